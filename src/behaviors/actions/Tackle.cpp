/*
 * Chooses one of the owner's hit behaviours by the target's size and the angle between the two
 * headings, and runs it as a child.
 */
#include "behaviors/actions/Tackle.h"

#include "behaviors/BehaviorUtil.h"

namespace
{

/// The place of a hit behaviour within the group of the target's size.
enum HitDirection
{
    // These values form part of the hit key, so reordering them changes which behaviour is found.
    HIT_FROM_BEHIND,
    HIT_HEAD_ON,
    HIT_TARGET_HEADING_RIGHT,
    HIT_TARGET_HEADING_LEFT,
    NUM_HIT_DIRECTIONS
};

HitDirection GetHitDirection(const Character& kTackler, const Character& kTarget)
{
    // 22.5 degrees to either side.
    constexpr float IN_LINE = engine::PI / 8.0f;
    const float fAngle = Util_SignedAngleXZ(kTackler.GetForward(), kTarget.GetForward());
    if (std::abs(fAngle) < IN_LINE)
        return HIT_FROM_BEHIND;
    if (std::abs(fAngle) > engine::PI - IN_LINE)
        return HIT_HEAD_ON;
    return fAngle > 0.0f ? HIT_TARGET_HEADING_LEFT : HIT_TARGET_HEADING_RIGHT;
}

} // namespace

void PrepTackle::OnCoreStart()
{
    Behavior::OnCoreStart();
    if (!m_pkTarget)
        QM_REPORT("Trying to prepare tackle on NULL target.\n");
}

void AdjudicateTackle::Start()
{
    // A restart must not keep the hit chosen last time.
    ClearChildren();
    if (m_pkTarget)
    {
        m_pkOwner->m_uiOverrideFlags |= OVERRIDE_SKIP_TRANSITION;
        m_pkTarget->m_uiOverrideFlags |= OVERRIDE_SKIP_TRANSITION;
        // Size 2 with HIT_TARGET_HEADING_RIGHT gives 2 * 4 + 2 = 10.
        const int iKey = static_cast<int>(m_pkTarget->GetSize()) * NUM_HIT_DIRECTIONS +
                         GetHitDirection(*m_pkOwner, *m_pkTarget);
        if (const Behavior* pkHit = m_pkOwner->GetHitBehavior(iKey))
            AddChild(LinkNamedBehavior(pkHit->GetName()));
    }
    else
        QM_REPORT("Trying to execute tackle on NULL target.\n");
    InternalStart(0);
}
