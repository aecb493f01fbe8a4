// The quarterback's life cycle, his choice of receiver, and his turning into a runner.
#include "characters/Human.h"

#include "Obstacle/ObstacleManager.h"
#include "behaviors/Behavior.h"
#include "characters/Dog.h"
#include "characters/animation/AnimationStateMachine.h"
#include "core/config/CharacterConfiguration.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "input/InputManager.h"
#include "match/FootballPlay.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"
#include "match/Practice.h"
#include "match/TeamManager.h"
#include "world/WorldManager.h"

#include <algorithm>

namespace
{
// Seconds from the start of the run effect until UpdateRunEffect holds the match.
constexpr float RUN_EFFECT_DELAY = 0.15f;
/// A search of this range finds next to nothing, and one of this angle looks all around.
constexpr float TOKEN_SEARCH_RANGE = 100.0f;
constexpr float ALL_AROUND = 100.0f;

// Each share is taken off the roll in turn. With odds of 30, 20 and 40, a roll of 45 drops to 15,
// then to -5, and gives FewestArf. A roll of 95 is still 45 at the end, not below 40, so there is
// no search.
std::optional<ObstacleSearchMode> RollSearchMode(const QBTargetingChecks::HavePropList& kOdds)
{
    float fRoll = engine::RandomUnit() * 100.0f;
    if ((fRoll -= kOdds.fPercHighestProp) < 0.0f)
        return ObstacleSearchMode::MostArf;
    if ((fRoll -= kOdds.fPercLowestProp) < 0.0f)
        return ObstacleSearchMode::FewestArf;
    return fRoll < kOdds.fPercRandomProp ? std::optional(ObstacleSearchMode::Random) : std::nullopt;
}
} // namespace

Human::Human(TeamManager* pkTeam) : Character(pkTeam) {}
Human::~Human() = default;

bool Human::Initialize(CharacterConfiguration* pkConfig)
{
    if (!Character::Initialize(pkConfig))
    {
        // The scramble flags are set on this path too, so a failed base initialization does not
        // leave the behavior without them.
        SetScrambleFlags();
        return false;
    }

    QM_ASSERT(GetBallAttachNode());
    SetDesiredSpeed(m_fBaseSpeed, false);
    m_pkQBMoveAnim = GetAnimMachine()->GetStateByName("QBMove");
    QM_ASSERT(m_pkQBMoveAnim);
    if (!GetBallSnapLocator())
        QM_REPORT("No snap locator found");

    FindPropParts();
    for (const LauncherInfo& kLauncher : pkConfig->m_kLaunchers)
        LoadLauncher(kLauncher);
    std::ranges::sort(m_kHiddenObjects);
    // Only neighbouring repeats are found, which is why the list is sorted first. The result is
    // the leftover tail, which the next line cuts off.
    const auto kRepeats = std::ranges::unique(m_kHiddenObjects);
    m_kHiddenObjects.erase(kRepeats.begin(), kRepeats.end());
    SetScrambleFlags();
    return true;
}

// Does nothing for a human who has no "QBScramble" behavior.
void Human::SetScrambleFlags() const
{
    if (Behavior* pkScramble = GetNamedBehavior("QBScramble"))
        pkScramble->SetActivateFlags(OVERRIDE_ACTIVE);
}

void Human::Terminate()
{
    m_kLaunchers.clear();
    // A countdown left over from a match that ended in it would hold the next match at its start.
    ms_fRunEffectTimer = 0.0f;
    Character::Terminate();
}

void Human::SetInterruptableAnimations()
{
    Character::SetInterruptableAnimations();
    SetScrambleStatesInterruptable();
}

// A part that is not found is reported and left out, so ShowPropParts can use each pointer
// unchecked. The list is added to, not rebuilt, so a second call would enter the parts twice.
void Human::FindPropParts()
{
    for (const std::string& kName : GetConfig()->m_kPropParts)
    {
        if (engine::SceneObject* pkPart = GetSceneRoot()->FindByName(kName))
            m_kPropParts.push_back(pkPart);
        else
            QM_REPORT("'%s' prop part ('%s') not found\n", GetModelString(), kName.c_str());
    }
    ShowPropParts(false);
}

void Human::ShowPropParts(bool bShow) const
{
    for (engine::SceneObject* pkPart : m_kPropParts)
        pkPart->SetHidden(!bShow);
}

void Human::ResetToStart(bool bPlace)
{
    Character::ResetToStart(bPlace);
    m_bLauncherAttached = false;
    m_bWaitingForRunInput = false;
    m_pkTargetReceiver = nullptr;
    SetDesiredSpeed(m_fBaseSpeed, false);
    for (engine::SceneObject* pkObject : m_kHiddenObjects)
        pkObject->SetHidden(false);
}

void Human::SetupPlay(const PlayerDescription& kDescription)
{
    Character::SetupPlay(kDescription);
    ShowPropParts(false);
    AttachLauncher();
    ChoosePropTarget();
}

// Picks an obstacle downfield to send the play toward. A dog will use it, so his own size does not count.
void Human::ChoosePropTarget()
{
    // Set before the roll, so both hold even when no search is made.
    m_kSearch.bIgnoreHeading = m_kSearch.bIgnoreEligibility = true;
    const CharacterTuning& kTuning = GetActiveCharacterTuning();
    const std::optional<ObstacleSearchMode> kMode =
        RollSearchMode(kTuning.kTARGETING_AS_QB_Checks.kHavePropList);
    if (!kMode)
    {
        m_kSearch.bSearching = false;
        return;
    }

    const QBPropListChecks& kChecks = kTuning.kQB_PROP_LIST_Checks;
    const PlayType ePlayType = GetTeam()->GetChosenPlay()->GetType();
    // A play that is neither pass nor run, far from the goal, keeps this range of 0. Nearness to
    // the end zone is tested first and overrides the play type.
    QBPropListChecks::Search kSearch{0.0f, ALL_AROUND};
    if (GameStateManager::GetInstance()->GetYardsToGoal(GetPlayDirection()) <
        kChecks.kNearEndzone.fDistToEndzone)
        kSearch = {TOKEN_SEARCH_RANGE, kChecks.kNearEndzone.fDownfieldCone};
    else if (ePlayType == PlayType::Pass)
        kSearch = kChecks.kCPUPass;
    else if (ePlayType == PlayType::Run)
        kSearch = kChecks.kCPURun;

    // The search is made once and at once: its terms are set, the manager runs it for this
    // character, and the flag is then cleared so that it does not go on during the play.
    SetMoveOrientation(*kMode, kSearch.fDistPropSearch, kSearch.fDownfieldCone);
    ObstacleManager::GetInstance()->UpdateCharacter(this);
    m_kSearch.bSearching = false;
}

// The receiver is chosen on the one update in which the state changes, ahead of the base class
// update, so the target is already set when that runs. CheckTurnRunner comes before
// UpdateRunEffect, so a countdown it starts loses its first slice in the same update.
void Human::PreUpdate(float fTime, float fDeltaTime)
{
    const PlayManager& kPlay = *PlayManager::GetInstance();
    const PlayState eState = kPlay.GetState();
    if (kPlay.HasStateChanged() && eState == PlayState::PossessionToPassed)
        ChooseReceiver();
    if (kPlay.HasStateChanged() && eState > PlayState::BallHandOff &&
        eState != PlayState::TreatAndSpecialBallUI)
        DetachLauncher();

    Character::PreUpdate(fTime, fDeltaTime);
    CheckTurnRunner();
    UpdateRunEffect(fDeltaTime);
    WaitForRunInput();
}

Dog* Human::GetBarkingReceiver() const
{
    const TeamManager& kOffense = *WorldManager::GetInstance()->GetOffenseTeam();
    return kOffense.GetRole() == TeamRole::Offense ? kOffense.GetBarkingDog() : nullptr;
}

// The chance is in percent, and the first case that applies wins. It reads m_pkTargetReceiver, so
// ChooseReceiver must set the new target before asking; otherwise the focus treat of an earlier
// receiver would count.
float Human::GetInterceptionThrowChance() const
{
    const CharacterTuning& kTuning = GetActiveCharacterTuning();
    const GameStateManager& kMatch = *GameStateManager::GetInstance();
    if (m_pkTargetReceiver && m_pkTargetReceiver->IsFocusTreatActive())
        return 0.0f;
    if (kMatch.IsTooMuchBlitz())
        return kTuning.kTooMuchBlitz.kBlitz_OffChecks.fPercThrowToDef;
    if (kMatch.IsTooMuchPlaySelect())
        return kTuning.GetTooMuchPlaySelectRow().fPercThrowToDef;
    return kTuning.kIF_OPPONENT_HAS_BALL.kINTERCEPTION.fPercThrowToDef;
}

// He throws to the dog that barked last, or now and then to the defender next to it.
void Human::ChooseReceiver()
{
    m_pkTargetReceiver = GetBarkingReceiver();
    // If no dog has barked, the defenders near the quarterback himself are considered.
    const ProximityList& kDefenders =
        m_pkTargetReceiver ? m_pkTargetReceiver->m_kOpponentsNear : m_kOpponentsNear;
    // With a chance of 15, a roll of 0.10 goes on to the defender and one of 0.40 returns. A
    // chance of 0 always returns, so a receiver with an active focus treat keeps the throw.
    if (engine::RandomUnit() * 100.0f >= GetInterceptionThrowChance())
        return;

    const ProximityEntry& kNearest = kDefenders.front();
    const int iLineState = kNearest.pkCharacter->m_iLineState;
    if ((iLineState == LINE_NOT_IN_PLAY || iLineState == LINE_FREE) &&
        kNearest.fDistance < GetActiveCharacterTuning().kIF_OPPONENT_HAS_BALL.kINTERCEPTION.fRadiusCheck)
        m_pkTargetReceiver = dynamic_cast<Dog*>(kNearest.pkCharacter);
}

// Two things make him a runner: holding the ball beyond the play's art time, or carrying it past
// the line. The practice rule that pauses the quarterback lifts only the first.
void Human::CheckTurnRunner()
{
    PlayManager& kPlay = *PlayManager::GetInstance();
    const GameStateManager& kMatch = *GameStateManager::GetInstance();
    if (!IsBallCarrier() || kPlay.GetState() != PlayState::QBPossession || kMatch.IsKickPlay() ||
        kPlay.GetEndOfPlayFlags() != 0)
        return;

    const bool bLate = kPlay.GetPlayDuration() > GetTeam()->GetPlayArtTime() &&
                       !Practice::GetInstance()->GetRules().bQuarterbackPause;
    if (!bLate && !kMatch.IsWorldPointPastLine(GetPosition(), GetPlayDirection()))
        return;

    kPlay.RequestState(PlayState::ReceiverPossession);
    // A countdown still running means the effect has already been started, so only the change of
    // possession is asked for.
    if (ms_fRunEffectTimer > 0.0f)
        return;
    ms_fRunEffectTimer = RUN_EFFECT_DELAY;
    StartEffect("QBRun", "QBRun");
    // On an obstacle the running animation is left alone.
    if (IsOnOpenGround())
        GetAnimMachine()->ForceState(m_pkQBMoveAnim);
}

void Human::UpdateRunEffect(float fDeltaTime)
{
    if (Practice::GetInstance()->GetRules().bCatchTime ||
        PlayManager::GetInstance()->GetState() > PlayState::DefenderPossession)
        ms_fRunEffectTimer = 0.0f;
    // Zero or less means no countdown is pending, so the hold below happens once, on the update
    // that uses up the time. At 30 updates a second, 0.15 is spent on the fifth.
    if (ms_fRunEffectTimer <= 0.0f || (ms_fRunEffectTimer -= fDeltaTime) > 0.0f)
        return;

    HoldMatch();
    // A computer's quarterback has no input to wait for and gets his base speed back right away.
    if (!IsUserControlled())
    {
        SetDesiredSpeed(m_fBaseSpeed, false);
        return;
    }
    // On an obstacle he keeps his speed; WaitForRunInput likewise leaves him alone until he is on
    // open ground.
    if (IsOnOpenGround())
        SetSpeed(0.0f);
    m_bWaitingForRunInput = true;
}

// After the hold, a user's quarterback sets off only once the pointer is there to lead him.
void Human::WaitForRunInput()
{
    // Returning here keeps the flag set, so a wait interrupted by an obstacle resumes after it.
    if (!m_bWaitingForRunInput || !IsUserControlled() || !IsOnOpenGround())
        return;

    const InputSystem* pkInput = InputManager::GetInstance().GetInputSystem();
    m_bWaitingForRunInput = !pkInput->GetDataBuffer(GetControllingUser()).m_bValid;
    // The speed is put back to 0 on each waiting update. Once input is valid only the desired
    // speed is set, and UpdateSpeed brings him up to it.
    if (m_bWaitingForRunInput)
        SetSpeed(0.0f);
    else
        SetDesiredSpeed(m_fBaseSpeed, false);
}

void Human::UpdateSpeed(float fDeltaTime)
{
    const GameStateManager& kMatch = *GameStateManager::GetInstance();
    const bool bRunningUp = kMatch.GetState() == MatchState::PlayInProgress &&
                            (kMatch.IsConversionKickPlay() || kMatch.IsKickoffPending()) &&
                            PlayManager::GetInstance()->GetState() < PlayState::BallPassed;
    // In the run-up to a kick the configured speed, turned from metres into world units, is set
    // directly and the base class update is skipped. From BallPassed on, the normal update takes
    // over again; this relies on the order of the PlayState values.
    if (bRunningUp)
        SetSpeed(GetConfig()->m_kModel.m_kKickAnimData.m_fMoveSpeed * UNITS_PER_METRE);
    else
        Character::UpdateSpeed(fDeltaTime);
}
