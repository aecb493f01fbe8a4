#include "behaviors/dog/BehaviorLine.h"

#include "behaviors/BehaviorUtil.h"
#include "characters/animation/AnimationState.h"
#include "characters/animation/AnimationStateMachine.h"
#include "core/config/GameplayConfiguration.h"
#include "engine/scene/BoundingVolume.h"
#include "match/FootballPlay.h"
#include "match/Practice.h"
#include "world/Ball.h"

#include <algorithm>

using namespace BehaviorUtil;

namespace
{

/// The places in Linemen.
enum LinePlace
{
    PLACE_LEFT,
    PLACE_CENTER,
    PLACE_RIGHT,
    NUM_PLACES
};
constexpr PlayerPosition::Enum OFFENSE_POSITIONS[] = {PlayerPosition::LT, PlayerPosition::C,
                                                      PlayerPosition::RT};
constexpr PlayerPosition::Enum DEFENSE_POSITIONS[] = {PlayerPosition::RDE, PlayerPosition::N,
                                                      PlayerPosition::LDE};

/// A move code, which is also what a play gives as a mode: a way (ahead, left or right) added to a base.
enum MoveCode
{
    CODE_BARK = 0,
    CODE_FORWARD = 3,
    CODE_FORWARD_LEFT = 4,
    CODE_FORWARD_RIGHT = 5,
    CODE_BACK = 6
};
constexpr int NUM_WAYS = 3;
constexpr int OPENING_BY_PLACE[] = {CODE_FORWARD_LEFT, CODE_FORWARD, CODE_FORWARD_RIGHT};

/// The move table; each backward move lies NUM_WAYS after the forward move that it answers, and the lunge
/// into the line comes last.
constexpr const char* MOVE_STATES[] = {"LineMoveForward", "LineMoveForwardRight",  "LineMoveForwardLeft",
                                       "LineMoveBack",    "LineMoveBackwardRight", "LineMoveBackwardLeft",
                                       "LineInto"};
constexpr int LINE_INTO = 6;
constexpr int NUM_MOVES = static_cast<int>(std::size(MOVE_STATES));
constexpr int FORWARD_MOVE_BY_WAY[] = {0, 2, 1};

constexpr float LINE_SPEED = 0.25f;
constexpr float LONGEST_OPENING_BARK = 1.5f;
constexpr float DEFAULT_HOLD_TIME = 4.5f;
constexpr float TEST_MODE_HOLD_TIME = 4000.0f;
constexpr float UNOPPOSED_HOLD_TIME = 300.0f;
constexpr float JUKE_WIDTH = 100.0f;

void Force(Character& kDog, AnimationState* pkState)
{
    kDog.GetAnimMachine()->ForceState(pkState);
}

void Force(Character& kDog, const char* pszState)
{
    Force(kDog, FindAnimation(kDog, pszState));
}

void Request(Character& kDog, AnimationState* pkState)
{
    kDog.GetAnimMachine()->RequestState(pkState);
}

/// A dog without a step of its own scrambles; one without the lunge snarls.
AnimationState* FindMove(Character& kDog, int iMove)
{
    if (AnimationState* pkMove = FindAnimation(kDog, MOVE_STATES[iMove]))
        return pkMove;
    return FindAnimation(kDog, iMove == LINE_INTO ? "DogAngryLoop" : "ScrambleForward");
}

float RollDuelLength()
{
    if (World().GetGameplayConfiguration()->IsOffensePlaybookTestMode())
        return TEST_MODE_HOLD_TIME;
    const float fHoldLine = World().GetOffenseTeam()->GetChosenPlay()->GetHoldLine();
    return (fHoldLine != 0.0f ? fHoldLine : DEFAULT_HOLD_TIME) + RandomUnit() - 0.5f;
}

bool IsBallPastLine()
{
    return Match().IsPastLineOfScrimmage(World().GetFootball()->GetFieldPosition(),
                                         World().GetOffenseTeam()->GetPlayDirection());
}

bool IsStillDueling(const Character* pkLineman)
{
    return pkLineman->m_iLineState > LINE_DUEL_OVER;
}

} // namespace

void BehaviorLine::OnCoreStart()
{
    Behavior::OnCoreStart();
    m_pkOwner->m_spLineBehavior = this;
    if (m_pkOwner->m_iLineState < LINE_NOT_IN_PLAY)
        SetUpDuel();
    else if (m_bEnded)
        m_pkOwner->m_iLineState = LINE_FREE;
}

void BehaviorLine::SetUpDuel()
{
    Force(*m_pkOwner, "DogBarkAtLine");
    const auto* pkData = GetData<BehaviorLineData>();
    if (m_spData && !pkData)
        QM_REPORT_IN("BehaviorLine::OnCoreStart", "Invalid data type.\n");
    m_iMode = pkData ? pkData->m_iMode : m_pkOwner->m_iLineState;

    m_fBarkTimer = m_fElapsed = 0.0f;
    m_fBarkDelay = RandomUnit() * LONGEST_OPENING_BARK;
    m_fDuelLength = RollDuelLength();
    m_pkOwner->SetDesiredSpeedMultiplier(LINE_SPEED, true);
    PairUp();

    // A slanting opening is followed up with more steps than a straight one.
    constexpr int SLANTING_STEPS = 4;
    constexpr int STRAIGHT_STEPS = 2;
    m_iMoveLimit = m_iMode == CODE_BARK ? 0 : (m_iMode % NUM_WAYS != 0 ? SLANTING_STEPS : STRAIGHT_STEPS);
    m_pkOwner->m_iLineState = LINE_WAITING;
    // A dog keeps its line node from snap to snap, and last play's finished duel must not cut this one short.
    m_iMoveCount = 0;
    m_bEnded = false;
    m_bSetUp = true;
}

void BehaviorLine::FindLinemen()
{
    for (int i = 0; i < NUM_PLACES; ++i)
    {
        m_apkOffense[i] = World().GetCharacterByPosition(OFFENSE_POSITIONS[i]);
        m_apkDefense[i] = World().GetCharacterByPosition(DEFENSE_POSITIONS[i]);
    }
    m_pkQuarterback = World().GetCharacterByPosition(PlayerPosition::QB);
}

/// The six linemen pass through one another for as long as they duel.
void BehaviorLine::PairUp()
{
    FindLinemen();
    const bool bOffense = m_pkOwner->OnOffense();
    const Linemen& apkOwnLine = bOffense ? m_apkOffense : m_apkDefense;
    const auto iPlace = std::ranges::find(apkOwnLine, m_pkOwner) - apkOwnLine.begin();
    m_pkOpponent = bOffense ? nullptr : m_pkQuarterback;
    if (iPlace == NUM_PLACES)
    {
        m_iMode = CODE_BARK;
        m_fDuelLength = UNOPPOSED_HOLD_TIME;
        return;
    }

    for (const Linemen& apkLine : {m_apkOffense, m_apkDefense})
    {
        for (const Character* pkLineman : apkLine)
        {
            if (pkLineman != m_pkOwner)
                m_pkOwner->m_kCollisionIgnoreIDs.AddID(pkLineman->GetUniqueID());
        }
    }
    if (!bOffense)
        return;
    m_pkOpponent = m_apkDefense[iPlace];
    if (m_iMode == BehaviorLineData::MODE_BY_POSITION)
        m_iMode = OPENING_BY_PLACE[iPlace];
}

void BehaviorLine::PostChildUpdate(float fDeltaTime)
{
    if (m_bEnded)
        return;
    if (m_pkOwner->OnOffense())
        UpdateOffense(fDeltaTime);
    else
        UpdateDefense();
}

void BehaviorLine::UpdateOffense(float fDeltaTime)
{
    m_fElapsed += fDeltaTime;
    if (Play().HasStateChanged() && Play().GetState() == PlayState::ReceiverPossession && IsBallPastLine())
        m_fElapsed = m_fDuelLength;

    if (!IsStepDue())
    {
        m_fBarkTimer += fDeltaTime;
        return;
    }
    m_fBarkTimer = m_fBarkDelay = 0.0f;
    if (IsDuelOn())
        LeadMove(ChooseMove());
    else
        EndDuel();
    ++m_iMoveCount;
}

bool BehaviorLine::IsStepDue() const
{
    if (m_fBarkDelay > 0.0f)
        return m_fBarkTimer >= m_fBarkDelay;
    const AnimationStateMachine& kMachine = *m_pkOwner->GetAnimMachine();
    return !kMachine.GetCurrentState() || !kMachine.GetNextState() ||
           kMachine.GetCurrentState() == kMachine.GetNextState();
}

/// The middle of the line does not give way before one of its ends has.
bool BehaviorLine::IsDuelOn() const
{
    return m_fElapsed < m_fDuelLength || Practice::GetInstance()->GetRules().bNoDefense ||
           (m_pkOwner == m_apkOffense[PLACE_CENTER] && IsStillDueling(m_apkOffense[PLACE_LEFT]) &&
            IsStillDueling(m_apkOffense[PLACE_RIGHT]));
}

/// The play's opening and its follow-up steps, a long bark, and from then on barks with the odd shove. Also
/// sets the pause before the next move.
int BehaviorLine::ChooseMove()
{
    constexpr float STEP_TIME = 0.25f;
    constexpr float LONG_BARK_TIME = 1.2f;
    constexpr float BARK_TIME = 0.8f;
    constexpr float SHOVE_TIME = 0.1f;
    constexpr float TIME_JITTER = 0.2f;
    constexpr float BARK_BELOW = 0.8f;
    constexpr float BACK_BELOW = 0.9f;

    if (m_iMoveCount == 0)
    {
        m_fBarkDelay = m_iMode == CODE_BARK ? STEP_TIME : 0.0f;
        return m_iMode;
    }
    if (m_iMoveCount <= m_iMoveLimit)
    {
        m_fBarkDelay = STEP_TIME;
        return m_iMode < CODE_BACK ? CODE_FORWARD : CODE_BACK;
    }
    if (m_iMoveCount == m_iMoveLimit + 1)
    {
        m_fBarkDelay = LONG_BARK_TIME + RandomUnit() * TIME_JITTER;
        return CODE_BARK;
    }
    const float fRoll = RandomUnit();
    m_fBarkDelay = (fRoll < BARK_BELOW ? BARK_TIME : SHOVE_TIME) + RandomUnit() * TIME_JITTER;
    if (fRoll < BARK_BELOW)
        return CODE_BARK;
    return fRoll < BACK_BELOW ? CODE_BACK : CODE_FORWARD;
}

void BehaviorLine::LeadMove(int iMoveCode)
{
    // A code below zero whose way is none of the three names no move: the dog barks instead.
    if (iMoveCode == CODE_BARK || !m_pkOpponent || iMoveCode % NUM_WAYS < 0)
    {
        TellOpponent(LINE_ANGRY);
        Force(*m_pkOwner, "DogAngryLoop");
        return;
    }
    const int iForward = FORWARD_MOVE_BY_WAY[iMoveCode % NUM_WAYS];
    const int iBackward = iForward + NUM_WAYS;
    const bool bAdvancing = iMoveCode < CODE_BACK;
    TellOpponent(LINE_FIRST_MOVE + (bAdvancing ? iBackward : iForward));
    PlayMove(bAdvancing ? iForward : iBackward);
}

void BehaviorLine::TellOpponent(int iLineState)
{
    if (m_pkOpponent)
        m_pkOpponent->m_iLineState = iLineState;
}

void BehaviorLine::PlayMove(int iMove)
{
    AnimationState* pkMove = FindMove(*m_pkOwner, iMove);
    if (m_iMoveCount > 0)
    {
        Force(*m_pkOwner, pkMove);
        return;
    }
    Force(*m_pkOwner, FindMove(*m_pkOwner, LINE_INTO));
    Request(*m_pkOwner, pkMove);
}

void BehaviorLine::EndDuel()
{
    TellOpponent(LINE_DUEL_OVER);
    m_pkOwner->m_iLineState = LINE_DUEL_OVER;
    Force(*m_pkOwner, "DogAngryOut");
    m_pkOwner->ClearCollisionSlots(Character::ALL_COLLISION_IDS);
    m_bEnded = true;
}

void BehaviorLine::UpdateDefense()
{
    const int iState = m_pkOwner->m_iLineState;
    if (iState == LINE_DUEL_OVER)
    {
        // One who never lined up would not know the quarterback he breaks away at.
        if (!m_bSetUp)
            FindLinemen();
        BreakAway();
    }
    if (iState < LINE_ANGRY)
        return;

    // A play may give a mode past the last move, and there is no such move to mirror: the dog snarls instead.
    if (iState == LINE_ANGRY || iState - LINE_FIRST_MOVE >= NUM_MOVES)
    {
        if (m_iMoveCount == 0)
            Force(*m_pkOwner, FindMove(*m_pkOwner, LINE_INTO));
        Force(*m_pkOwner, "DogAngryLoop");
    }
    else
        PlayMove(iState - LINE_FIRST_MOVE);
    m_pkOwner->m_iLineState = LINE_WAITING;
    ++m_iMoveCount;
}

/// Jukes past the lineman or, when the ball has already gone by, turns after it.
void BehaviorLine::BreakAway()
{
    m_bEnded = true;
    m_pkOwner->ClearCollisionSlots(Character::ALL_COLLISION_IDS);
    Run(*m_pkOwner);
    const bool bLeft = ShouldJukeLeft();
    if (IsBallPastLine())
        Force(*m_pkOwner, bLeft ? "ReadyLeft135" : "ReadyRight135");
    else
        Force(*m_pkOwner, bLeft ? "DogJukeLeft" : "DogJukeRight");
    Request(*m_pkOwner, FindAnimation(*m_pkOwner, "DogRunning"));
}

bool BehaviorLine::ShouldJukeLeft()
{
    const int iRight = CountBlockers(JUKE_WIDTH);
    const int iLeft = CountBlockers(-JUKE_WIDTH);
    if (iLeft != iRight)
        return iLeft < iRight;
    const int iPosition = m_pkOwner->GetPlayerPosition();
    if (iPosition == PlayerPosition::LDE || iPosition == PlayerPosition::RDE)
        return iPosition == PlayerPosition::LDE;
    return !IsStillDueling(m_apkOffense[PLACE_RIGHT]);
}

/// How many linemen stand between the quarterback and a spot that far to the owner's right.
int BehaviorLine::CountBlockers(float fSideOffset)
{
    const Vec3 kGoal = m_pkQuarterback->GetPosition();
    const auto IsInTheWay = [&](const Character* pkLineman)
    {
        m_pkOwner->m_kAvoid.kSteeringPoint = kGoal;
        m_pkOwner->AvoidBoundingVolume(pkLineman->GetWorldVolume(), kGoal,
                                       fSideOffset * m_pkOwner->GetSide());
        return m_pkOwner->m_kAvoid.kSteeringPoint != kGoal;
    };
    return static_cast<int>(std::ranges::count_if(m_apkOffense, IsInTheWay));
}

BehaviorStatus BehaviorLine::GetMyStatusOnly()
{
    if (m_bEnded && (m_pkOwner->OnOffense() || m_pkOwner->FindMessage("juke_final") ||
                     m_pkOwner->FindMessage("start_trans")))
        m_pkOwner->m_iLineState = LINE_FREE;
    return CompleteIf(m_pkOwner->m_iLineState == LINE_FREE);
}
