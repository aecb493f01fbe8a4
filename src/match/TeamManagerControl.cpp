// Which character each of the team's users controls, as the ball moves.
#include "characters/CharacterTuning.h"
#include "characters/Dog.h"
#include "characters/Human.h"
#include "match/FootballPlay.h"
#include "match/MatchContext.h"
#include "world/Ball.h"

#include <algorithm>
#include <ranges>

namespace
{
/// Facing the ball is worth up to twice this many units of distance.
constexpr float FACING_BONUS = 500.0f;

bool IsBallLoose()
{
    return ThePlay().GetState() == PlayState::LooseBall || ThePlay().GetState() == PlayState::PuntedBall;
}

Dog* GetPassTarget()
{
    // Asks the quarterback of the team on offense, even when the caller is the defense, and may
    // answer null.
    return TheWorld().GetOffenseTeam()->GetRosterQuarterback()->GetTargetReceiver();
}

/// Where the ball is, or is about to be.
Vec3 GetFocusOfPlay()
{
    // The order matters: a loose ball counts before any carrier, a carrier before the receiver's
    // catch point, and the quarterback is the last resort.
    if (IsBallLoose())
        return TheWorld().GetFootball()->GetPosition();
    if (const Character* pkCarrier = TheWorld().GetBallCarrier())
        return pkCarrier->GetPosition();
    if (const Dog* pkReceiver = GetPassTarget(); pkReceiver && pkReceiver->HasCatchPoint())
        return pkReceiver->GetCatchPoint();
    return TheWorld().GetOffenseTeam()->GetRosterQuarterback()->GetPosition();
}

/// He has been out of the play, or off the screen, for too long.
bool IsLeftBehind(const Character& kCharacter)
{
    // Either timer at exactly zero is enough.
    return kCharacter.m_kControl.fInactiveTimer == 0.0f || kCharacter.m_kControl.fOffScreenTimer == 0.0f;
}

/// The nearest free dog that would serve the user of that entry better.
Character* FindBetterDog(const ProximityList& kNearCarrier, const ProximityEntry& kCurrent)
{
    // The first match is returned, so "nearest" depends on the list running from near to far. For
    // a user at distance 300, a free dog at 200 will do and one at 400 will not; if the user's dog
    // is left behind, the one at 400 will do as well.
    for (const ProximityEntry& kEntry : kNearCarrier)
    {
        const Character& kDog = *kEntry.pkCharacter;
        if (!kDog.IsUserControlled() && kDog.HasOverride(OVERRIDE_ACTIVE) && kDog.m_bOnScreen &&
            (IsLeftBehind(*kCurrent.pkCharacter) || kEntry.fDistance < kCurrent.fDistance))
            return kEntry.pkCharacter;
    }
    return nullptr;
}
} // namespace

bool TeamManager::HasController(int iController) const
{
    // NO_CONTROLLER is ruled out first because AddController may store it in the array, where the
    // search would find it.
    return iController != NO_CONTROLLER &&
           std::ranges::find(m_aiControllers, iController) != m_aiControllers.end();
}

void TeamManager::AddController(int iController)
{
    // A fifth controller, or one past the four the game knows, would be written beyond the team's slots and
    // options.
    if (m_iControllerCount == MAX_NUM_WIIMOTES || iController < NO_CONTROLLER ||
        iController >= MAX_NUM_WIIMOTES)
        return;
    // NO_CONTROLLER takes up a slot too, but is neither released nor queued.
    m_aiControllers[m_iControllerCount++] = iController;
    if (iController != NO_CONTROLLER)
        ReleaseController(iController);
    AssignPendingControllers();
}

int TeamManager::RotateControllers()
{
    if (m_iControllerCount > 1)
        std::rotate(m_aiControllers.begin(), m_aiControllers.begin() + 1,
                    m_aiControllers.begin() + m_iControllerCount);
    return GetFirstController();
}

void TeamManager::RefreshControllerAssignments()
{
    for (int iController : std::span(m_aiControllers).first(m_iControllerCount))
    {
        if (iController != NO_CONTROLLER)
            m_abAutoSwap[iController] = TheSettings().m_kOptions.m_abAutoSwap[iController];
    }
}

void TeamManager::RefreshUserControl(int iController)
{
    // AssignControllers empties the queue this fills and queues only the team's own controllers.
    // One that is no longer among them therefore just loses its character.
    if (iController != NO_CONTROLLER)
        ReleaseController(iController);
    AssignControllers();
}

void TeamManager::AssignControllers()
{
    BuildControlCandidates(true);
    // Old entries would keep their places at the front; clearing them makes the queue follow the
    // order of m_aiControllers, so that the first controller gets the first candidate.
    m_kPendingControllers.clear();
    for (int iController : std::span(m_aiControllers).first(m_iControllerCount))
    {
        if (iController != NO_CONTROLLER)
            ReleaseController(iController);
    }
    AssignPendingControllers();
}

Character* TeamManager::GetCharacterControlledBy(int iController) const
{
    const Lineup kLineup = GetLineup();
    const auto kIt = std::ranges::find(kLineup, iController, &Character::GetControllingUser);
    return kIt == kLineup.end() ? nullptr : *kIt;
}

bool TeamManager::HasAutoSwapUser(const Character& kCharacter) const
{
    // The user is looked up only once there is one, because the value for no user is not an index
    // into the array.
    return kCharacter.IsUserControlled() && m_abAutoSwap.at(kCharacter.GetControllingUser());
}

void TeamManager::ReleaseController(int iController)
{
    // A controller queued twice would be given two characters. It is queued even if it controls
    // nobody at the moment, which is how a newly added one gets its first character.
    if (std::ranges::find(m_kPendingControllers, iController) == m_kPendingControllers.end())
        m_kPendingControllers.push_back(iController);
    if (Character* pkCharacter = Character::GetUserCharacter(iController))
        pkCharacter->SetControllingUser(NO_USER, false);
}

// Rebuilds the list in order of preference. With bEligibleOnly the defense goes without its
// linemen and the offense without players who are not receivers. In any role but these two the
// list stays empty.
void TeamManager::BuildControlCandidates(bool bEligibleOnly)
{
    m_kControlCandidates.clear();
    if (m_eRole == TeamRole::Defense)
    {
        for (int iPosition = PlayerPosition::S; iPosition < PlayerPosition::NUM_POSITIONS; ++iPosition)
        {
            const bool bLineman = iPosition >= PlayerPosition::N && iPosition <= PlayerPosition::LDE;
            if (!bEligibleOnly || !bLineman)
                m_kControlCandidates.push_back({0.0f, m_apkPositions[iPosition]});
        }
    }
    else if (m_eRole == TeamRole::Offense)
    {
        if (!DrillRules().bLessonTeam)
            m_kControlCandidates.push_back({0.0f, GetRosterQuarterback()});
        // A lesson may hand the user round before a play is called: there is none to read the others from.
        if (!m_pkChosenPlay)
            return;
        // The rank is raised by one so that even a receiver of rank 0 gets priority 1 and sorts
        // behind the quarterback's 0. The stable sort leaves equal ranks in the order of the play.
        for (const PlayerDescription& kPlayer : m_pkChosenPlay->GetPlayers())
        {
            // He is first already; a second entry would hand a user who switches away straight back to him.
            if (kPlayer.ePosition != PlayerPosition::QB && (!bEligibleOnly || kPlayer.bReceiver))
                m_kControlCandidates.push_back({static_cast<float>(kPlayer.iReceiverRank + 1),
                                                GetLineup()[kPlayer.ePosition % PLAYERS_ON_FIELD]});
        }
        std::ranges::stable_sort(m_kControlCandidates, {}, &ControlCandidate::fPriority);
    }
}

void TeamManager::AssignPendingControllers(std::size_t uiStart, bool bAssigning)
{
    // Emptied as it is used: a controller left over from the last pass would get a second dog from the next.
    for (int iController : std::exchange(m_kPendingControllers, {}))
    {
        // The search wraps round: from 3 in a list of five it tries 3, 4, 0, 1, 2. With no
        // candidates the body is not entered, so there is no remainder by zero, and the controller
        // goes without a character until it is queued again.
        for (size_t i = 0; i < m_kControlCandidates.size(); ++i)
        {
            Character& kCandidate =
                *m_kControlCandidates[(uiStart + i) % m_kControlCandidates.size()].pkCharacter;
            // Candidates already taken are passed over, including those given out earlier in this
            // same call, so two waiting controllers get different characters.
            if (!kCandidate.IsUserControlled())
            {
                kCandidate.SetControllingUser(iController, bAssigning);
                break;
            }
        }
    }
}

void TeamManager::RankCandidatesByBall()
{
    const Vec3 kFocus = GetFocusOfPlay();
    for (ControlCandidate& kCandidate : m_kControlCandidates)
    {
        const Character& kPlayer = *kCandidate.pkCharacter;
        // A player in any other line state keeps the priority he already had, but is still sorted
        // with the rest.
        if (kPlayer.m_iLineState != LINE_NOT_IN_PLAY && kPlayer.m_iLineState != LINE_FREE)
            continue;
        Vec3 kToBall = kFocus - kPlayer.GetPosition();
        const float fDistance = engine::Unitize(kToBall);
        // Lower is better. At 800 units, a dog facing the ball gets 800 - 2 * 500 = -200, one
        // side-on 300 and one with his back to it 800. The first two thus come before a dog only
        // 600 away who faces the other way.
        kCandidate.fPriority = fDistance - (engine::Dot(kPlayer.GetForward(), kToBall) + 1.0f) * FACING_BONUS;
    }
    std::ranges::stable_sort(m_kControlCandidates, {}, &ControlCandidate::fPriority);
}

void TeamManager::ReleaseUnrankedAutoSwapUsers()
{
    // Needs the list sorted by RankCandidatesByBall. With two controllers whose users are on the
    // first and fourth candidates, only the fourth is let go, and the assignment that follows
    // gives that user the second. Users without auto-swap stay where they are.
    const auto kBest = m_kControlCandidates | std::views::take(m_iControllerCount);
    for (const Character* pkPlayer : GetLineup())
    {
        if (HasAutoSwapUser(*pkPlayer) &&
            std::ranges::count(kBest, pkPlayer, &ControlCandidate::pkCharacter) == 0)
            ReleaseController(pkPlayer->GetControllingUser());
    }
}

void TeamManager::UpdateUserControl()
{
    const PlayState eState = ThePlay().GetState();
    if (eState == PlayState::Cadence)
        UpdateCadenceOverlays();
    // Compares by the order of the PlayState values, so a state inserted among them changes when
    // this runs.
    if (eState < PlayState::BallPassed || eState > PlayState::DefenderPossession)
        return;

    // Everyone is a candidate here, linemen included, unlike in AssignControllers.
    BuildControlCandidates(false);
    const PlayState eOwnPossession =
        m_eRole == TeamRole::Offense ? PlayState::ReceiverPossession : PlayState::DefenderPossession;
    if (ThePlay().IsBallInTransfer())
        FollowTransfer();
    else if (eState == eOwnPossession)
        TakeBallCarrier();
    else
        FollowBall();
    // The branches above mostly just queue controllers and rank the list; here the queued ones are
    // handed out from the best candidate down. With an empty queue nothing happens.
    AssignPendingControllers(0, true);
}

void TeamManager::FollowTransfer()
{
    Human* pkQuarterback = GetQuarterback();
    if (!pkQuarterback || !pkQuarterback->IsUserControlled())
        return;

    Dog* pkReceiver = pkQuarterback->GetTargetReceiver();
    if (TheMatch().IsKickoffPending() || TheMatch().IsKickPlay())
    {
        // On a kick the user is not tied to a receiver: he is queued, and the ranking decides whom
        // UpdateUserControl gives him.
        ReleaseController(pkQuarterback->GetControllingUser());
        RankCandidatesByBall();
    }
    else if (pkReceiver && !pkReceiver->IsUserControlled() && pkReceiver->GetTeam() == this)
    {
        // Control passes directly, without the queue, so the assignment at the end of
        // UpdateUserControl does not touch this user.
        pkQuarterback->SetControllingUser(NO_USER, true);
        pkReceiver->SetControllingUser(GetFirstController(), true);
    }
}

void TeamManager::FollowBall()
{
    if (const Human* pkQuarterback = GetQuarterback(); pkQuarterback && HasAutoSwapUser(*pkQuarterback))
        ReleaseController(pkQuarterback->GetControllingUser());
    // Must come before the next call, which reads the best candidates off the front of the list.
    RankCandidatesByBall();
    ReleaseUnrankedAutoSwapUsers();
}

void TeamManager::TakeBallCarrier()
{
    Character* pkCarrier = TheWorld().GetBallCarrier();
    if (!pkCarrier || pkCarrier->IsUserControlled() || IsComputerControlled())
        return;
    // Let go first, so that the controller does not hold two characters at once.
    if (Character* pkCurrent = GetCharacterControlledBy(GetFirstController()))
        pkCurrent->SetControllingUser(NO_USER, true);
    pkCarrier->SetControllingUser(GetFirstController(), true);
}

void TeamManager::AutoSwapToBallCarrier()
{
    const Character* pkCarrier = TheWorld().GetBallCarrier();
    // A loose ball that nobody holds can still be in these states: there is nobody to swap to.
    if (!pkCarrier)
        return;

    // Both lists are seen from the carrier; the one chosen holds this team's characters, whichever
    // side has the ball.
    const ProximityList& kNearCarrier =
        pkCarrier->GetTeam() == this ? pkCarrier->m_kTeammatesNear : pkCarrier->m_kOpponentsNear;
    // Walked from the far end, so the user farthest away chooses first. With users at 900 and 400
    // and free dogs at 100 and 300, the first takes the dog at 100 and the second the one at 300.
    for (const ProximityEntry& kEntry : std::views::reverse(kNearCarrier))
    {
        Character& kCurrent = *kEntry.pkCharacter;
        const float fCloseEnough = kCurrent.GetActiveCharacterTuning().kAutoSwap.kCooldown.fNoSwapDist;
        // A running no-swap timer holds even a user whose dog is left behind; being close enough
        // does not.
        if (!HasAutoSwapUser(kCurrent) || kCurrent.m_kControl.fNoSwapTimer > 0.0f ||
            (!IsLeftBehind(kCurrent) && kEntry.fDistance < fCloseEnough))
            continue;

        if (Character* pkBetter = FindBetterDog(kNearCarrier, kEntry))
        {
            // Read before the next line clears it.
            const int iUser = kCurrent.GetControllingUser();
            kCurrent.SetControllingUser(NO_USER, false);
            pkBetter->SetControllingUser(iUser, true);
        }
    }
}

bool TeamManager::CanSwitchFrom(const Character& kCharacter, const Character* pkTarget) const
{
    // Comes before the drill's rule, so a loose ball lets the user switch even where a drill
    // forbids it.
    if (IsBallLoose())
        return true;
    if (DrillRules().bNoUserSwitch)
        return false;
    // Up to PossessionToPassed the user may not leave the quarterback, afterwards not the carrier
    // or pass target. If that one is null, the comparison lets anyone go.
    return &kCharacter !=
           (ThePlay().GetState() > PlayState::PossessionToPassed ? pkTarget : GetQuarterback());
}

void TeamManager::SwitchUserCharacter(Character* pkCharacter)
{
    Character* pkTarget = TheWorld().GetBallCarrier() ? TheWorld().GetBallCarrier() : GetPassTarget();
    if (!CanSwitchFrom(*pkCharacter, pkTarget))
        return;

    // A negative user becomes 0, so a switch from a character nobody controls acts for controller
    // 0.
    const int iUser = std::max(pkCharacter->GetControllingUser(), 0);
    if (pkTarget && !pkTarget->IsUserControlled() && pkTarget->GetTeam() == this)
    {
        pkCharacter->SetControllingUser(NO_USER, false);
        pkTarget->SetControllingUser(iUser, false);
        return;
    }

    // Once the ball is on its way the user gets the best placed dog; before that, simply the next one.
    ReleaseController(iUser);
    const bool bByBall = IsBallLoose() || (pkTarget && ThePlay().GetState() != PlayState::QBPossession);
    if (bByBall)
        RankCandidatesByBall();
    // Equals the size of the list when the character is not in it. The index is taken after any
    // ranking, as that moves the entries.
    const size_t uiCurrent =
        std::ranges::find(m_kControlCandidates, pkCharacter, &ControlCandidate::pkCharacter) -
        m_kControlCandidates.begin();
    // Ranked by the ball, the search starts at the best dog, or at the second if the user is
    // leaving the best, who is free by now and would be handed straight back. Otherwise it starts
    // after the current one: index 4 of five gives 5, which wraps to 0. A character not in the
    // list also leads to 0.
    const bool bStartAfterCurrent = bByBall ? uiCurrent == 0 : uiCurrent < m_kControlCandidates.size();
    AssignPendingControllers(bStartAfterCurrent ? uiCurrent + 1 : 0);
}
