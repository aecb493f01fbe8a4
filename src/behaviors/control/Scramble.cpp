/*
 * Steers the quarterback while he has the ball, and asks for the play state that follows. The
 * user's node turns the movement inputs into a shuffle direction each frame and asks for the pass
 * on the pass input. The computer's node settles its outcome at the start: outside the two drills,
 * a roll against the odds for the situation picks a fumble, a hurried throw, a run or a receiver,
 * and the state is stored with its delay. Updates then count towards that delay, with at most one
 * dodge on the way, and an engaged opponent close by can call for the throw at once.
 */
#include "behaviors/control/Scramble.h"

#include "behaviors/BehaviorUtil.h"
#include "core/framework/MessageDispatcher.h"
#include "match/FootballPlay.h"
#include "match/Practice.h"

#include <algorithm>

using namespace BehaviorUtil;

namespace
{
constexpr float DRILL_THROW_DELAY = 20.0f;
constexpr float FUMBLE_DELAY = 1.0f;
constexpr float SHANK_DELAY = 0.4f;
constexpr float RUSHER_RANGE = 450.0f;
// Rolls start at 0, so a band that ends here holds none of them.
constexpr float NO_BAND = -1.0f;
constexpr int HIGHEST_ROLL = 100;

/// The ways in which a play does not end in a proper throw, in the order of their bands.
enum Mishap
{
    // These values index the band ends in Odds and the limits in Roll, so all three must keep the
    // same order.
    MISHAP_FUMBLE,
    MISHAP_SHANK,
    MISHAP_RUN,
    NUM_MISHAPS
};

/// Receivers 0 to 2 are the running back and the two wide receivers.
Character* GetReceiver(const TeamManager& kTeam, size_t uiReceiver)
{
    return kTeam.GetPlayerByPosition(PlayerPosition::RB + static_cast<int>(uiReceiver));
}

float GetBarkTime(const TeamManager& kTeam, size_t uiReceiver)
{
    const auto& akPlayers = kTeam.GetChosenPlay()->GetPlayers();
    const auto kPlayer = std::ranges::find(akPlayers, PlayerPosition::RB + static_cast<int>(uiReceiver),
                                           &PlayerDescription::ePosition);
    // A position missing from the chosen play gives no wait, so the throw is asked for in the
    // first update that adds any time.
    return kPlayer != akPlayers.end() ? kPlayer->fBarkTime : 0.0f;
}

size_t PickAnyReceiver()
{
    return RollBetween(0, TeamManager::NUM_RECEIVERS - 1);
}
} // namespace

UserHumanControlScramble::UserHumanControlScramble(const UserHumanControlScrambleInfo& kInfo,
                                                   Character* pkOwner)
    : HumanControl(kInfo, pkOwner)
{
    AddActivateFlags(OVERRIDE_TURN_LOCK);
}

ShuffleDirection UserHumanControlScramble::ReadShuffleDirection() const
{
    // Up, neither, down; and in each row left, neither, right.
    constexpr ShuffleDirection DIRECTIONS[3][3] = {{SHUFFLE_UP_LEFT, SHUFFLE_UP, SHUFFLE_UP_RIGHT},
                                                   {SHUFFLE_LEFT, SHUFFLE_STILL, SHUFFLE_RIGHT},
                                                   {SHUFFLE_DOWN_LEFT, SHUFFLE_DOWN, SHUFFLE_DOWN_RIGHT}};
    // Gives the row or column in the table: 0 for the first input, 2 for the last, 1 for neither.
    // The first wins when both are held, so up with down counts as up. Up and right together read
    // [0][2], which is SHUFFLE_UP_RIGHT.
    const auto ReadAxis = [this](InputTriggerID eFirst, InputTriggerID eLast)
    {
        if (m_pkOwner->CheckInputEvent(eFirst))
            return 0;
        return m_pkOwner->CheckInputEvent(eLast) ? 2 : 1;
    };

    if (Practice::GetInstance()->GetRules().bMoveLock)
        return SHUFFLE_STILL;
    return DIRECTIONS[ReadAxis(QB_MOVE_UP, QB_MOVE_DOWN)][ReadAxis(QB_MOVE_LEFT, QB_MOVE_RIGHT)];
}

void UserHumanControlScramble::OnCoreStart()
{
    HumanControl::OnCoreStart();
    World().SetBallCarrier(m_pkOwner);
    m_pkOwner->m_eShuffleDirection = ReadShuffleDirection();
    ClearPointerMotion();
}

void UserHumanControlScramble::PostChildUpdate(float)
{
    m_pkOwner->m_eShuffleDirection = ReadShuffleDirection();
    // The input counts only while the owner still carries the ball, which may have changed hands
    // since the start.
    if (m_pkOwner->IsBallCarrier() && m_pkOwner->CheckInputEvent(PLAYER_PASS))
        Play().RequestState(PlayState::PossessionToPassed);
}

/// Where each band of the roll ends. The treat band is counted from the top.
struct AIHumanControlScramble::Odds
{
    template <class Checks>
    explicit Odds(const Checks& kChecks)
        : afMishaps{kChecks.fPercFumble, kChecks.fPercFumble + kChecks.fPercShank,
                    kChecks.fPercFumble + kChecks.fPercShank + kChecks.fPercQBRun}
    {
        // The throw bands follow the mishaps end to end, each starting where the last one stopped.
        // The tables do not all need the same fields: a band whose field is absent keeps NO_BAND
        // and takes up no room.
        float fEnd = afMishaps.back();
        if constexpr (requires { kChecks.fPercThrowRandom; })
            fRandom = fEnd += kChecks.fPercThrowRandom;
        if constexpr (requires { kChecks.fPercThrowFarthest; })
            fFarthest = fEnd += kChecks.fPercThrowFarthest;
        if constexpr (requires { kChecks.fPercThrowTreat; })
            fTreat = kChecks.fPercThrowTreat;
        if constexpr (requires { kChecks.fPercThrowOne; })
        {
            fThree = fEnd += kChecks.fPercThrowThree;
            fTwo = fEnd += kChecks.fPercThrowTwo;
            fOne = fEnd += kChecks.fPercThrowOne;
        }
    }

    /// NUM_MISHAPS for a roll that is a throw.
    Mishap GetMishap(int iRoll) const
    {
        // The first end above the roll names the band. With 5, 10 and 20 percent the ends are 5,
        // 15 and 35: a roll of 14 is a shank, 15 a run, and 35 runs off the array to give
        // NUM_MISHAPS. A mishap of 0 percent shares its end with the one before and is never
        // found.
        const auto kBand =
            std::ranges::find_if(afMishaps, [iRoll](float fEnd) { return static_cast<float>(iRoll) < fEnd; });
        return static_cast<Mishap>(kBand - afMishaps.begin());
    }

    std::array<float, NUM_MISHAPS> afMishaps;
    float fRandom = NO_BAND;
    float fFarthest = NO_BAND;
    float fTreat = NO_BAND;
    float fThree = NO_BAND;
    float fTwo = NO_BAND;
    float fOne = NO_BAND;
};

AIHumanControlScramble::AIHumanControlScramble(const AIHumanControlScrambleInfo& kInfo, Character* pkOwner)
    : HumanControl(kInfo, pkOwner)
{
    AddActivateFlags(OVERRIDE_TURN_LOCK);
}

void AIHumanControlScramble::OnCoreStart()
{
    HumanControl::OnCoreStart();
    m_fElapsed = m_fStepTimer = 0.0f;
    m_bDodged = m_bPressureChecked = false;
    m_pkOwner->m_eShuffleDirection = SHUFFLE_STILL;

    const PracticeRules& kRules = Practice::GetInstance()->GetRules();
    if (kRules.bDrillA || kRules.bDrillB)
        Plan(PlayState::PossessionToPassed, DRILL_THROW_DELAY);
    else
        Decide();
}

AIHumanControlScramble::Odds AIHumanControlScramble::GetOdds() const
{
    const ReceiverThrowChecks& kChecks = m_pkOwner->GetActiveCharacterTuning().kRECEIVER_THROW_Checks;
    const bool bProp = m_pkOwner->m_kSearch.kCandidate.pkObstacle != nullptr;
    if (m_pkOwner->GetTeam()->IsTreatInUse())
        return bProp ? Odds(kChecks.kHaveTreat_TargetingProp) : Odds(kChecks.kHaveTreat);
    return bProp ? Odds(kChecks.kTargetingProp) : Odds(kChecks.kNotTargetingProp);
}

/// A roll on a mishap that has happened often enough in this drive is drawn again, until it lands on a mishap
/// that may still happen or every mishap has been found used up. Rolls on throws are drawn again too.
int AIHumanControlScramble::Roll(const Odds& kOdds) const
{
    const auto& kLimits = m_pkOwner->GetActiveCharacterTuning().kRECEIVER_THROW_Checks.kMaxPerPossession;
    const DriveCounters& kCounts = Match().GetDriveCounters();
    // The last entry stands for throws. Roll tests for NUM_MISHAPS before it looks here, so that
    // entry decides nothing.
    const bool abAllowed[] = {static_cast<float>(kCounts.iFumbles) < kLimits.fMaxFumble,
                              static_cast<float>(kCounts.iShanks) < kLimits.fMaxShank,
                              static_cast<float>(kCounts.iQBRuns) < kLimits.fMaxQBRun, false};

    int iRoll = RollBetween(0, HIGHEST_ROLL);
    Mishap eMishap = kOdds.GetMishap(iRoll);
    if (eMishap == NUM_MISHAPS || abAllowed[eMishap])
        return iRoll;

    // If drawing again might never end, the used-up mishap stands.
    if (!CanRedrawEnd(kOdds, abAllowed))
        return iRoll;

    std::array<bool, NUM_MISHAPS> abFoundUsedUp{};
    abFoundUsedUp[eMishap] = true;
    while (!std::ranges::all_of(abFoundUsedUp, std::identity{}))
    {
        iRoll = RollBetween(0, HIGHEST_ROLL);
        eMishap = kOdds.GetMishap(iRoll);
        // Skipping throws keeps a used-up mishap from adding to their share; its chance goes to
        // the other mishaps.
        if (eMishap == NUM_MISHAPS)
            continue;
        if (abAllowed[eMishap])
            return iRoll;
        abFoundUsedUp[eMishap] = true;
    }
    // Every mishap has reached its limit, so the last one drawn happens all the same.
    return iRoll;
}

/// A mishap without a single roll of its own is never landed on, so drawing again would go on for ever unless
/// an allowed mishap has rolls, or every mishap has.
bool AIHumanControlScramble::CanRedrawEnd(const Odds& kOdds, std::span<const bool> kAllowed)
{
    // The extra slot takes the rolls that are throws. If only fumbles and runs have rolls and both
    // are used up, shanks could never be found, and the answer is false.
    std::array<bool, NUM_MISHAPS + 1> abHasRolls{};
    for (int i = 0; i <= HIGHEST_ROLL; ++i)
        abHasRolls[kOdds.GetMishap(i)] = true;
    bool bAllHaveRolls = true;
    for (int i = 0; i < NUM_MISHAPS; ++i)
    {
        if (kAllowed[i] && abHasRolls[i])
            return true;
        bAllHaveRolls = bAllHaveRolls && abHasRolls[i];
    }
    return bAllHaveRolls;
}

void AIHumanControlScramble::Decide()
{
    const Odds kOdds = GetOdds();
    const int iRoll = Roll(kOdds);
    // With a treat band of 10, rolls of 90 and up fall in it. It is tested before the mishaps, so
    // a roll that lies in both is a throw.
    const bool bTreatBand = static_cast<float>(HIGHEST_ROLL - iRoll) <= kOdds.fTreat;
    const TeamManager& kTeam = *m_pkOwner->GetTeam();
    DriveCounters& kCounts = Match().GetDriveCounters();

    switch (bTreatBand ? NUM_MISHAPS : kOdds.GetMishap(iRoll))
    {
    case MISHAP_FUMBLE:
        Plan(PlayState::Fumble, FUMBLE_DELAY);
        // The message goes out at once, while the change of state waits for the delay.
        MessageDispatcher::PostMessage("fumble", m_pkOwner);
        ++kCounts.iFumbles;
        break;
    case MISHAP_SHANK:
        Plan(PlayState::PossessionToPassed, SHANK_DELAY);
        ++kCounts.iShanks;
        break;
    case MISHAP_RUN:
        Plan(PlayState::ReceiverPossession, kTeam.GetPlayArtTime());
        ++kCounts.iQBRuns;
        break;
    case NUM_MISHAPS:
        // Of the receiver chosen, only his bark time is kept: it sets when the throw comes, not
        // who gets it.
        Plan(PlayState::PossessionToPassed,
             GetBarkTime(kTeam,
                         bTreatBand ? FindTreatHolder() : ChooseReceiver(kOdds, static_cast<float>(iRoll))));
        break;
    }
}

void AIHumanControlScramble::Plan(PlayState eState, float fDelay)
{
    m_eDecision = eState;
    m_fDelay = fDelay;
}

size_t AIHumanControlScramble::FindTreatHolder() const
{
    // The lowest index wins when several receivers hold a treat; with no holder the pick is
    // random.
    for (size_t i = 0; i < TeamManager::NUM_RECEIVERS; ++i)
    {
        if (GetReceiver(*m_pkOwner->GetTeam(), i)->GetHeldTreat() != TREAT_NONE)
            return i;
    }
    return PickAnyReceiver();
}

size_t AIHumanControlScramble::ChooseReceiver(const Odds& kOdds, float fRoll) const
{
    if (fRoll < kOdds.fRandom)
        return PickAnyReceiver();
    if (fRoll < kOdds.fThree)
        return 2;
    if (fRoll < kOdds.fTwo)
        return 1;
    // The end is included here so that a roll of 100 still counts when the bands add up to 100.
    // With mishaps up to 20 and then 30, 30 and 20 percent, a roll of 49 gives receiver 2, 50
    // gives receiver 1, and 100 gives receiver 0.
    if (fRoll <= kOdds.fOne)
        return 0;
    // Distances mean something only with an obstacle to measure from. Rolls past the farthest band
    // take the nearest receiver.
    return m_pkOwner->m_kSearch.kCandidate.pkObstacle ? ChooseReceiverByProp(fRoll < kOdds.fFarthest)
                                                      : PickAnyReceiver();
}

size_t AIHumanControlScramble::ChooseReceiverByProp(bool bFarthest) const
{
    std::array<float, TeamManager::NUM_RECEIVERS> afDistances{};
    for (size_t i = 0; i < afDistances.size(); ++i)
        afDistances[i] = Util_DistanceXZ(m_pkOwner->GetTeam()->GetBarkPoint(i),
                                         m_pkOwner->m_kSearch.kCandidate.kApproachPoint);
    return (bFarthest ? std::ranges::max_element(afDistances) : std::ranges::min_element(afDistances)) -
           afDistances.begin();
}

void AIHumanControlScramble::PostChildUpdate(float fDeltaTime)
{
    m_fElapsed += fDeltaTime;
    // The flag is cleared as it is read, so it forces the planned state for one update only. Once
    // the delay is over, the request is repeated each frame until the node ends.
    if (std::exchange(m_pkOwner->m_bDecideNow, false) || m_fElapsed > m_fDelay)
        Play().RequestState(m_eDecision);
    else if (m_bDodged)
        UpdateDodge(fDeltaTime);
    else
        WatchForRusher();
    if (!m_bPressureChecked)
        CheckPressure();
}

void AIHumanControlScramble::WatchForRusher()
{
    constexpr float SHORT = 0.4f;
    constexpr float LONG = 1.5f;
    // The lists are static because the node keeps only a view of the one it picks, and that view
    // must outlive this call.
    static const std::vector<DodgeStep> RIGHT_DODGES[] = {
        {{SHUFFLE_DOWN_RIGHT, SHORT}, {SHUFFLE_RIGHT, LONG}},
        {{SHUFFLE_RIGHT, LONG}, {SHUFFLE_DOWN_RIGHT, SHORT}},
        {{SHUFFLE_DOWN_RIGHT, SHORT}, {SHUFFLE_RIGHT, LONG}, {SHUFFLE_UP_RIGHT, SHORT}}};
    static const std::vector<DodgeStep> LEFT_DODGES[] = {
        {{SHUFFLE_DOWN_LEFT, SHORT}, {SHUFFLE_LEFT, LONG}},
        {{SHUFFLE_LEFT, LONG}, {SHUFFLE_DOWN_LEFT, SHORT}},
        {{SHUFFLE_DOWN_LEFT, SHORT}, {SHUFFLE_LEFT, LONG}, {SHUFFLE_UP_LEFT, SHORT}}};

    const ProximityEntry* pkRusher = FindNearest(m_pkOwner->m_kOpponentsNear, RUSHER_RANGE);
    // Only the nearest opponent is looked at; if his line state rules him out, a farther one does
    // not set off a dodge.
    if (!pkRusher || (pkRusher->pkCharacter->m_iLineState != LINE_NOT_IN_PLAY &&
                      pkRusher->pkCharacter->m_iLineState != LINE_FREE))
        return;
    const auto& akDodges =
        Dot(pkRusher->kDirection, m_pkOwner->GetSide()) < 0.0f ? RIGHT_DODGES : LEFT_DODGES;
    m_kDodgeSteps = akDodges[engine::Random() % std::size(akDodges)];
    // Nothing but a new start clears this, so there is one dodge for each start. The step timer is
    // still 0, so the first step begins in the next update.
    m_bDodged = true;
}

void AIHumanControlScramble::UpdateDodge(float fDeltaTime)
{
    m_fStepTimer -= fDeltaTime;
    if (m_fStepTimer > 0.0f)
        return;
    // After the last step the owner is held still. A dodge of two steps lasts about 1.9 seconds
    // and one of three about 2.3.
    if (m_kDodgeSteps.empty())
    {
        m_pkOwner->m_eShuffleDirection = SHUFFLE_STILL;
        return;
    }
    m_pkOwner->m_eShuffleDirection = m_kDodgeSteps.front().eDirection;
    m_fStepTimer = m_kDodgeSteps.front().fDuration;
    m_kDodgeSteps = m_kDodgeSteps.subspan(1);
}

void AIHumanControlScramble::CheckPressure()
{
    const auto& kChecks = m_pkOwner->GetActiveCharacterTuning().kDSDD_Checks.kQuarterback;
    // The check is repeated each frame until an engaged opponent is within the radius. The chance
    // to throw is then rolled once; if it fails, the plan stands and pressure is not looked at
    // again.
    m_bPressureChecked = FindNearest(m_pkOwner->m_kOpponentsEngaged, kChecks.fThreatRadius) != nullptr;
    if (!m_bPressureChecked || RollPercent() >= kChecks.fPercThrow)
        return;
    Play().RequestState(PlayState::PossessionToPassed);
    // Left set, the flag would make the next update ask for the planned state, which may be a
    // fumble or a run.
    m_pkOwner->m_bDecideNow = false;
}
