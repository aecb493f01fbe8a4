// The base of everything on a field that characters jump, climb, ride or set off. An obstacle is built
// from a run of scene nodes and their extra data; it never moves a character itself, but hands him a list
// of behaviour entries that do.
#pragma once

#include "characters/ObstacleUse.h"
#include "core/framework/MessageHandler.h"
#include "core/framework/Types.h"

#include <cstdint>
#include <source_location>
#include <string>
#include <vector>

namespace engine
{
class Node;
class SceneObject;
} // namespace engine

class Character;

enum class ObstacleType
{
    Basic,
    Path,
    Trigger,
    Mesa,
    Rideable,
    Invalid
};

/// The scene nodes of one obstacle; the first carries its attributes.
using ObstacleInitList = std::vector<engine::SceneObject*>;

/// Bit n stands for the characters of size class n.
using SizeClassMask = std::uint32_t;
constexpr SizeClassMask ALL_DOG_SIZES = 7;

/// Whether the mask holds the character's size class.
bool AdmitsSizeOf(SizeClassMask uiMask, const Character& kCharacter);

/// A jump off an obstacle.
struct ExitJump
{
    Vec3 kTarget{0.0f};
    int iBlock = 1;
    /// The jump is stretched or shortened to land on the target, rather than just made toward it.
    bool bLandOnTarget = false;
    bool bOntoAssociate = false;
};

class Obstacle : public RefCounted, public MessageHandler
{
public:
    /// Ids below this one are characters'.
    static constexpr int FIRST_ID = 5000;
    /// A mesa with such an id only marks a special-assignment region.
    static constexpr int FIRST_REGION_ID = 6000;

    /// Reads "ObstacleType" and "ID"; Invalid and -1 when either is missing or out of range.
    static bool ReadTypeAndID(const engine::SceneObject& kNode, ObstacleType& eType, int& iID);

    Obstacle(int iID, ObstacleType eType);
    ~Obstacle() override;

    virtual bool Initialize(const ObstacleInitList& kInitList);
    /// Resolves the ids that the obstacle names, once every character exists.
    virtual bool Finalize();
    virtual void Update(float fTime, float fStep);
    virtual void Terminate();

    /// How fast the character earns ARF points here; 0 for not at all.
    virtual float GetArfScale(const Character*) const { return 0.0f; }
    /// The character starts using the obstacle.
    virtual void SetUser(Character*) {}
    /// The character, or with none anybody, stops using it.
    virtual void ClearUser(const Character*) {}
    /// Offers the obstacle to a character who uses none; true when he takes it.
    virtual bool TryEnter(Character* pkCharacter) { return IsCharacterInRange(pkCharacter); }
    virtual bool IsCharacterInside(const Character*) const { return false; }
    virtual bool GetTargetLevelCheck() const { return m_bTargetLevelCheck; }
    /// One frame for its user; true when new behaviour entries wait for him.
    virtual bool UpdateUser(Character*) { return false; }
    /// Whether a jump from the start point in that direction lands here, and where.
    virtual bool CanEnter(Character* pkCharacter, const Vec3& kStart, const Vec3& kDirection,
                          ObstacleHitInfo& kHit);
    /// Takes over a character who has jumped here from another obstacle.
    virtual void ForceEnter(Character* pkCharacter) = 0;
    /// Offers an approach to a character who is looking for an obstacle.
    virtual bool GetEntryCandidate(Character*, ObstacleCandidate&) { return false; }
    /// Fills in the approach of a character who is sent here.
    virtual bool GetEntryInfo(Character*, ObstacleCandidate&) { return true; }
    /// The next point to steer to on the way to a target point, or none.
    virtual const Vec3* GetApproachPoint(Character*, const Vec3&) { return nullptr; }
    /// A point at which defenders lie in wait; none past the last.
    virtual const Vec3* GetMarkerPoint(int) const { return nullptr; }
    virtual void CheckWithinSpecialAssignmentRegion(Character*) {}
    /// A place for a dog to pee, dig or sniff.
    virtual bool IsDogActionTrigger() const { return false; }
    /// How many defenders a special assignment sends to lie in wait here.
    virtual int GetAssignmentCount() const { return 0; }

    /// Where a character lands who jumps off from the start point in that direction: on the best associated
    /// obstacle, which is then to take him over, or else as planned.
    ExitJump AimExitJump(Character* pkCharacter, const Vec3& kStart, const Vec3& kDirection,
                         const ExitJump& kPlanned) const;
    /// A character who was heading here gives up, and does not come back in this play.
    void TurnAway(Character* pkCharacter) const;
    /// The farthest associated obstacle that a jump from the start point in that direction lands on.
    bool GetBestAssociatedEntry(Character* pkCharacter, const Vec3& kStart, const Vec3& kDirection,
                                ObstacleHitInfo& kHit) const;
    /// Whether an eligible character is within the radius. Also tells him whether the loose ball is.
    bool IsCharacterInRange(Character* pkCharacter) const;
    /// Fills the candidate when this approach suits the character's search and lies more nearly ahead of
    /// him than the best score so far, which it then raises.
    bool TestApproach(const Character* pkCharacter, ObstacleCandidate& kCandidate, const Vec3& kApproach,
                      const Vec3& kTarget, float& fBestScore);
    /// Tells the character what not to collide with while he uses the obstacle.
    void CopyCollisionExcludes(Character* pkCharacter) const;

    int GetID() const { return m_iID; }
    ObstacleType GetType() const { return m_eObstacleType; }
    engine::SceneObject* GetCollisionNode() const { return m_pkCollisionNode; }
    const std::string& GetName() const { return m_kName; }
    bool IsActive() const { return m_bActive; }
    const Vec3& GetPosition() const { return m_kPosition; }
    float GetRadius() const { return m_fRadius; }
    bool UsesSwitchableTerrain() const { return m_bUseSwitchableTerrain; }
    SizeClassMask GetEligibility() const { return m_uiEligibility; }
    bool IsEligible(const Character* pkCharacter) const;
    bool ExcludesID(int iID) const;

    /// A character is not offered the same obstacle twice in one play.
    bool IsVisitedBy(const Character* pkCharacter) const;
    void MarkVisited(const Character* pkCharacter);
    void ClearVisited() { m_uiVisitedMask = 0; }

protected:
    struct AssociatedObstacle
    {
        int iID = -1;
        Obstacle* pkObstacle = nullptr;
    };

    /// Widens the radius to the reach of the node tree.
    virtual void ComputeRadius(const ObstacleInitList& kInitList);
    /// The orientation of what the driver carries.
    Mat3 GetDriverRotation() const;

    int m_iID = -1;
    ObstacleType m_eObstacleType = ObstacleType::Invalid;
    bool m_bActive = true;
    std::string m_kName;
    engine::SceneObject* m_pkBasisNode = nullptr;
    Vec3 m_kPosition{0.0f};
    engine::SceneObject* m_pkCollisionNode = nullptr;
    std::string m_kBasisObject;
    float m_fRadius = -1.0f;
    SizeClassMask m_uiEligibility = ALL_DOG_SIZES;
    bool m_bUseSwitchableTerrain = false;
    bool m_bMoveWithDriver = false;
    bool m_bUseDriverCollision = false;
    bool m_bUseArtificialTerrain = false;
    Character* m_pkDriver = nullptr;
    float m_fArtificialTerrainRadius = 50.0f;
    std::vector<AssociatedObstacle> m_kAssocObstacles;
    std::vector<int> m_kCollExclude;
    std::vector<Vec3> m_kMarkerPoints;

private:
    void ReadAttributes(const engine::SceneObject& kNode);
    std::vector<int> ReadIDList(const engine::SceneObject& kNode, const char* pcKey) const;
    bool ResolveIDs();
    bool ResolveDriver();
    bool HasOwnCollision() const { return m_pkCollisionNode && !m_bUseDriverCollision; }
    void SetCollidee(bool bCollidee, const std::source_location& kCaller = std::source_location::current());
    void UpdateActivation();
    void FollowDriver(float fTime);

    std::string m_kActivateMessage;
    std::string m_kDeactivateMessage;
    int m_iDriverCharacter = -1;
    Vec3 m_kDriverOffset{0.0f};
    bool m_bTargetLevelCheck = false;
    bool m_bIsCollidee = false;
    std::uint32_t m_uiVisitedMask = 0;
};
