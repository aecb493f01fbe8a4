// A prop that a dog jumps over, or onto and off again: a log, a crate, a hay bale. One dog uses it at a time.
#pragma once

#include "Obstacle/Obstacle.h"
#include "core/framework/QmMath.h"

struct ObsTakeOff;

class ObstacleBasic : public Obstacle
{
public:
    explicit ObstacleBasic(int iID, ObstacleType eType = ObstacleType::Basic);

    bool Initialize(const ObstacleInitList& kInitList) override;
    bool Finalize() override;
    void Update(float fTime, float fStep) override;

    void SetUser(Character* pkCharacter) override { m_pkUser = pkCharacter; }
    void ClearUser(const Character* pkCharacter) override;
    bool TryEnter(Character* pkCharacter) override;
    bool IsCharacterInside(const Character* pkCharacter) const override;
    bool UpdateUser(Character* pkCharacter) override;
    bool CanEnter(Character* pkCharacter, const Vec3& kStart, const Vec3& kDirection,
                  ObstacleHitInfo& kHit) override;
    void ForceEnter(Character* pkCharacter) override;
    bool GetEntryCandidate(Character* pkCharacter, ObstacleCandidate& kCandidate) override;
    bool GetEntryInfo(Character* pkCharacter, ObstacleCandidate& kCandidate) override;
    const Vec3* GetApproachPoint(Character* pkCharacter, const Vec3& kTarget) override;
    const Vec3* GetMarkerPoint(int iIndex) const override;
    /// The helper of a special assignment is never jumped, so its points stand for defenders.
    int GetAssignmentCount() const override { return m_iArfPoints; }

    /// Whether a run from the start point meets the body within the limit; a negative one is none.
    bool CrossesBody(const Vec3& kStart, const Vec3& kDirection, float fLimit) const;
    /// Whether the obstacle may be entered from there.
    bool IsOutsideEntryWedges(const Vec3& kPoint) const;
    /// Turns a direction out of the exit wedges by the shortest way; true when it had to.
    bool AdjustExitDirection(Vec3& kDirection) const;

protected:
    void ComputeBodySphere();
    /// Whether the obstacle is free and the character is running at it.
    bool IsBeingApproached(Character* pkCharacter) const;
    /// Whether it is time for the character to jump onto the obstacle, and how. One who can never get on
    /// from where he is may be told to give up on it.
    bool TestJumpOn(Character* pkCharacter, ObsTakeOff& kTakeOff, bool bTurnAwayWhenOutOfReach) const;
    /// Hands the character a jump over, or one on and off again. A forced one is landing here already.
    bool BuildUseBehaviors(Character* pkCharacter, bool bForced);
    /// Lets him stand on the platform that the driver carries.
    void GiveArtificialTerrain(Character* pkCharacter) const;

    Vec3 m_kGroundPoint{0.0f};
    bool m_bHasGround = false;
    bool m_bUseShortExitJump = false;

private:
    /// The directions from A round to B, which are barred.
    struct Wedge
    {
        bool Contains(const Vec3& kDirection, float fTolerance) const;

        bool bForExit = true;
        bool bForEntry = false;
        Vec3 kA{0.0f};
        Vec3 kB{0.0f};
        /// The same in the driver's frame.
        Vec3 kLocalA{0.0f};
        Vec3 kLocalB{0.0f};
    };

    void ReadWedges(const ObstacleInitList& kInitList);
    void AddWedge(const engine::Node& kFirst, const engine::Node& kSecond);
    void TakeWedgesIntoDriverFrame();
    Vec3 LeaveExitWedges(Vec3 kDirection, Vec3 Wedge::*pkEdge) const;
    const Vec3* FindMarkerOnTheWay(const Character& kCharacter, const Vec3& kTarget) const;

    int m_iArfPoints = 0;
    SizeClassMask m_uiCanJumpOver = ALL_DOG_SIZES;
    SizeClassMask m_uiJumpOverOverride = 0;
    SizeClassMask m_uiCanJumpOn = ALL_DOG_SIZES;
    SizeClassMask m_uiJumpOnOverride = 0;
    QmMath::HorizCircularBound m_kBody{Vec3(0.0f), 0.5f};
    bool m_bNeedsLocalWedges = true;
    std::vector<Wedge> m_kWedges;
    Character* m_pkUser = nullptr;
};
