#include "behaviors/flow/ConditionSwitches.h"

#include "behaviors/BehaviorUtil.h"
#include "characters/Dog.h"
#include "match/FootballPlay.h"

using namespace BehaviorUtil;

namespace
{

/// The first entry of a two-way switch answers its question with yes.
size_t EntryFor(bool bYes)
{
    return bYes ? 0 : 1;
}

} // namespace

size_t PossessionSwitchBehavior::GetSwitchIndex() const
{
    return EntryFor(m_pkOwner->OnTeamWithBall());
}

size_t UserSwitch::GetSwitchIndex() const
{
    return m_pkOwner->IsUserControlled() && !m_pkOwner->m_kControl.bAutopilot ? USER_ENTRY : COMPUTER_ENTRY;
}

void UserSwitch::OnStop()
{
    m_pkOwner->m_kControl.bAutopilot = false;
    SwitchBehavior::OnStop();
}

void UserSwitch::OnComplete()
{
    m_pkOwner->m_kControl.bAutopilot = false;
    SwitchBehavior::OnComplete();
}

void UserSwitch::OnFail()
{
    m_pkOwner->m_kControl.bAutopilot = false;
    SwitchBehavior::OnFail();
}

size_t ScoreSwitch::GetSwitchIndex() const
{
    return EntryFor(m_pkOwner->DidMyTeamScore());
}

size_t BallCarrierSwitch::GetSwitchIndex() const
{
    return EntryFor(m_pkOwner->IsBallCarrier());
}

size_t TreatSwitchBehavior::GetSwitchIndex() const
{
    // By TreatKind, up to TREAT_NONE. A focus treat is never only held, so it has no such entry.
    constexpr size_t ACTIVE_ENTRIES[] = {4, 1, 2, 3, 0};
    constexpr size_t HELD_ENTRIES[] = {0, 5, 6, 7, 0};

    if (!m_pkOwner->IsCharacterType(CharacterType::Dog))
        return 0;
    const TreatKind eActive = m_pkOwner->GetActiveTreat();
    return eActive != TREAT_NONE ? ACTIVE_ENTRIES[eActive] : HELD_ENTRIES[m_pkOwner->GetHeldTreat()];
}

size_t IsKickSwitchBehavior::GetSwitchIndex() const
{
    return EntryFor(Match().IsKickPlay());
}

size_t PlayOverSwitchBehavior::GetSwitchIndex() const
{
    const PlayState eState = Play().GetState();
    return EntryFor(eState >= PlayState::Incomplete && eState <= PlayState::DownedTouched);
}

RunRouteSwitch::RunRouteSwitch(Character* pkOwner, Ref<Behavior> spRoute, Ref<Behavior> spPossession)
    : SwitchBehavior(pkOwner, 2)
{
    m_kEntries = {std::move(spRoute), std::move(spPossession)};
}

size_t RunRouteSwitch::GetSwitchIndex() const
{
    if (Play().GetState() != PlayState::ReceiverPossession)
        return EntryFor(true);
    return EntryFor(!m_pkOwner->m_kRoute.bFinished && m_pkOwner->IsBallCarrier() &&
                    !m_pkOwner->IsUserControlled());
}

void RunRouteSwitch::OnCoreStart()
{
    // Only a runner, or the taker of a pitch, has a route that goes on after the catch.
    constexpr int PITCH_THROW_TYPE = 1;
    const FootballPlay* pkPlay = m_pkOwner->GetTeam() ? m_pkOwner->GetTeam()->GetChosenPlay() : nullptr;
    const auto* pkDog = dynamic_cast<const Dog*>(m_pkOwner);
    const bool bRunPlay = pkPlay && pkPlay->GetType() == PlayType::Run;
    if (!bRunPlay && !(pkDog && pkDog->GetThrowType() == PITCH_THROW_TYPE))
        m_pkOwner->m_kRoute.bFinished = true;
    SwitchBehavior::OnCoreStart();
}

void RunRouteSwitch::PostChildUpdate(float fDeltaTime)
{
    if (Play().GetState() == PlayState::ReceiverPossession && m_pkOwner->IsBallCarrier())
        WatchForRouteEnd();
    SwitchBehavior::PostChildUpdate(fDeltaTime);
}

/// The runner is on its own once it has reached its first point past the line, or has run out of route.
void RunRouteSwitch::WatchForRouteEnd()
{
    PlayRoute& kRoute = m_pkOwner->m_kRoute;
    if (kRoute.bFinished || kRoute.iIndex < 0)
        return;

    if (kRoute.iIndex >= std::ssize(kRoute.kPoints))
        kRoute.bFinished = true;
    else if (kRoute.kPoints[kRoute.iIndex].bPastLine)
    {
        if (kRoute.iFirstStepPastLine < 0)
            kRoute.iFirstStepPastLine = kRoute.iIndex;
        kRoute.bFinished = kRoute.iFirstStepPastLine < kRoute.iIndex;
    }
}
