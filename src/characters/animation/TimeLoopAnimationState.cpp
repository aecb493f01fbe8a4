/*
 * Repeats an animation until its loop time has run out, and then lets it end in the usual way.
 */
#include "characters/animation/TimeLoopAnimationState.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmXml.h"
#include "engine/base/Random.h"

Ref<SMState> TimeWindowLoopAnimationStateInfo::CreateState() const
{
    return MakeRef<TimeWindowLoopAnimationState>(*this);
}

void TimeWindowLoopAnimationStateInfo::LoadIndividual(const TiXmlElement& kElement)
{
    if (!QmXml::ProbeChild(&kElement, "WindowTimeLower", m_fLower))
        QM_REPORT("Requires a lower time parameter.\n");
    if (!QmXml::ProbeChild(&kElement, "WindowTimeUpper", m_fUpper))
        QM_REPORT("Requires an upper time parameter.\n");
}

void TimeWindowLoopAnimationState::Enter()
{
    // The time must be set before the base Enter copies it into the countdown. A window of 2 to 5
    // and a draw of 0.5 give 3.5 seconds.
    SetLoopTime(engine::Lerp(m_kWindow.m_fLower, m_kWindow.m_fUpper, engine::RandomUnit()));
    TimeLoopAnimationState::Enter();
}

void TimeLoopAnimationState::Enter()
{
    AnimationState::Enter();
    m_fRemaining = m_fLoopTime;
}

void TimeLoopAnimationState::Update(float fDeltaTime)
{
    AnimationState::Update(fDeltaTime);
    if (std::exchange(m_bRestartPending, false))
    {
        Exit();
        // The qualified call leaves the countdown alone; this class's own Enter would refill it at
        // each repeat.
        AnimationState::Enter();
    }
    m_fRemaining -= fDeltaTime;
}

void TimeLoopAnimationState::OnStateEnd()
{
    // With 3 seconds to fill, a 2 second sequence plays twice.
    if (m_fRemaining > 0.0f)
        m_bRestartPending = true;
    else
        AnimationState::OnStateEnd();
}
