// A raised platform that dogs jump onto, run across and jump off; or, as negative space, a gap to jump over.
// One with a region id is neither: when the ball carrier enters its outline, defenders are sent to their
// posts.
#pragma once

#include "Obstacle/MesaShapeData.h"
#include "Obstacle/Obstacle.h"

#include <memory>

class TeamManager;

class ObstacleMesa : public Obstacle
{
public:
    explicit ObstacleMesa(int iID) : Obstacle(iID, ObstacleType::Mesa) {}

    bool Initialize(const ObstacleInitList& kInitList) override;
    bool Finalize() override;

    bool TryEnter(Character* pkCharacter) override;
    bool CanEnter(Character* pkCharacter, const Vec3& kStart, const Vec3& kDirection,
                  ObstacleHitInfo& kHit) override;
    void ForceEnter(Character* pkCharacter) override;
    void CheckWithinSpecialAssignmentRegion(Character* pkCharacter) override;

protected:
    void ComputeRadius(const ObstacleInitList& kInitList) override;

private:
    /// How far outside its outline a mesa starts watching a character.
    static constexpr float APPROACH_MARGIN = 500.0f;

    /// A corner of the outline.
    struct MesaPoint
    {
        int iID = -1;
        int iNext = -1; ///< Negative at the end of a chain.
        Vec3 kPosition{0.0f};
    };

    // ObstacleMesa.cpp
    std::vector<MesaPoint> InitBuildMesaPointList(const ObstacleInitList& kInitList) const;
    MesaPoint ReadMesaPoint(const engine::Node& kNode) const;
    bool InitLinkMesaPoints(const std::vector<MesaPoint>& kPoints);
    bool IsInRegion(const Character& kCharacter) const;
    void AssignDefenders(TeamManager& kDefense) const;
    void AssignGuards(TeamManager& kDefense) const;

    // ObstacleMesaJumps.cpp
    Vec3 DropOntoTop(const Vec3& kPoint) const;
    void JumpOffEdge(Character& kDog, const Vec3& kEdge);
    void JumpAcross(Character& kDog, const MesaIntersection& kGap);
    bool JumpOn(Character& kDog, const MesaIntersection& kTop);

    bool m_bNegativeSpace = false;
    bool m_bMustClear = false;
    int m_iArfPoints = 0;
    SizeClassMask m_uiCanJumpOn = ALL_DOG_SIZES;
    SizeClassMask m_uiJumpOnOverride = 0;
    bool m_bUseShortExitJump = false;
    std::unique_ptr<MesaShapeData> m_spShape;
};
