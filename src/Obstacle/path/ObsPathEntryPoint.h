// An end of a path at which characters get on and off. A window, the wedge between two nodes, says from where
// it may be approached; exit targets say where to go on leaving.
#pragma once

#include "Obstacle/Obstacle.h"
#include "Obstacle/path/ObsPathPoint.h"

#include <cfloat>
#include <span>

class ObsPathNDS;
class ObsPathEntryPoint;

/// What an entry point's window makes of a character.
struct ObsEntryWindow
{
    bool bMayEnter = false;
    /// Near enough, and heading straight enough at the point, to go in without a detour.
    bool bLinedUp = false;
    const ObsPathEntryPoint* pkEntryPoint = nullptr;
    /// Radians between his heading and the line through him and the point; the sign gives the side.
    float fAngle = 0.0f;
    float fDistance = 0.0f;
};

class ObsPathEntryPoint
{
public:
    struct ExitTarget
    {
        ExitTarget(const ObsPathPoint& kPoint, const engine::Node& kNode);

        Vec3 kPosition{0.0f};
        Vec3 kDirection{0.0f};
        SizeClassMask uiEligibility = ALL_DOG_SIZES;
        /// He leaves toward it, but need not land on it.
        bool bDirectionOnly = true;
    };

    explicit ObsPathEntryPoint(const ObsPathPoint& kPoint) : m_kPoint(kPoint) {}

    /// Reads the children of the point's nodes; true when both window nodes are among them.
    bool Initialize(std::span<engine::Node* const> kChildren);

    const ObsPathPoint& GetPoint() const { return m_kPoint; }
    const ObsPathNDS* GetChain() const { return m_pkChain; }
    void SetChain(const ObsPathNDS* pkChain) { m_pkChain = pkChain; }
    /// The character who has just come in here.
    const Character* GetUser() const { return m_pkUser; }
    void SetUser(const Character* pkUser) { m_pkUser = pkUser; }

    /// Whether the character stands in the window, facing the point; the result says how he stands there.
    bool TestWindow(const Character& kCharacter, ObsEntryWindow& kResult) const;
    /// Whether the window is deep enough to send anybody to.
    bool IsApproachable() const;
    /// On the ground once MeasureWindowCenter has found it; until then at UNMEASURED_HEIGHT.
    const Vec3& GetWindowCenter() const { return m_kWindowCenter; }
    /// Finds the ground under the window centre the first time that an offer needs it.
    void MeasureWindowCenter(bool bSwitchableTerrain);
    /// The last exit target that suits the character, or none.
    const ExitTarget* FindExitTarget(const Character& kCharacter) const;

    static constexpr float UNMEASURED_HEIGHT = FLT_MAX;

private:
    const ObsPathPoint& m_kPoint;
    const ObsPathNDS* m_pkChain = nullptr;
    Vec3 m_kToLeft{0.0f};
    Vec3 m_kToRight{0.0f};
    Vec3 m_kWindowCenter{0.0f};
    float m_fWindowRadius = 0.0f;
    const Character* m_pkUser = nullptr;
    std::vector<ExitTarget> m_kExitTargets;
};
