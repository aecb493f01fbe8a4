// The third course: downs, kicks and defense, against a team that plays back.
#include "characters/Character.h"
#include "match/MatchContext.h"
#include "match/practice/PracticeScript.h"

namespace
{
constexpr float LINE_UP_TIME = 0.1f;

enum DownsSubStep
{
    DOWNS_INTRO,
    DOWNS_AWAIT_SELECTION,
    DOWNS_CHOOSE_FIRST_PLAY,
    DOWNS_YELLOW_LINE,
    DOWNS_WHAT_IS_A_DOWN,
    DOWNS_FOUR_CHANCES,
    DOWNS_GO,
    DOWNS_PLAYING,
    DOWNS_PRAISE,
    DOWNS_AWAIT_NEXT_SELECTION,
    DOWNS_CHOOSE_PLAY,
    DOWNS_CHANCES_LEFT
};

enum DefenseSubStep
{
    DEFENSE_INTRO,
    DEFENSE_AWAIT_SELECTION,
    DEFENSE_AWAIT_NEXT_SELECTION,
    DEFENSE_CHOOSE_PLAY,
    DEFENSE_CHANCES_LEFT,
    DEFENSE_HOLD_TO_DEFEND,
    DEFENSE_HOLD_TO_PURSUE,
    DEFENSE_AWAIT_CATCH,
    DEFENSE_TACKLE,
    DEFENSE_PLAYING,
    DEFENSE_FIRST_DOWN,
    DEFENSE_TIPS,
    DEFENSE_DONE
};

/// By down, from the first.
constexpr std::array OFFENSE_CHANCES = {SAY_NOTHING, SAY_SECOND_DOWN, SAY_THIRD_DOWN, SAY_FOURTH_DOWN};
// Unlike OFFENSE_CHANCES it has a text for first down too, because Defense pauses for one before
// every play.
constexpr std::array DEFENSE_CHANCES = {SAY_DEFEND_FIRST_DOWN, SAY_DEFEND_SECOND_DOWN, SAY_DEFEND_THIRD_DOWN,
                                        SAY_DEFEND_FOURTH_DOWN};

size_t GetDownIndex()
{
    // A down outside the four would read past the lessons' texts: it is told as the nearest of them.
    return std::clamp(TheMatch().GetDown(), 1, GameStateManager::LAST_DOWN) - 1;
}

bool HasKickMeterReached(KickMeter::Phase ePhase)
{
    // A phase that came and went between two frames still counts. This relies on the phases being
    // declared in the order in which the meter passes them.
    return TheHUD().GetKickMeter().GetPhase() >= ePhase;
}

/// Only the snapper, the holder and the kicker move while the user learns to kick.
void FreezeBystanders()
{
    using namespace PlayerPosition;
    for (int iPosition : {LT, RT, WR1, WR2})
        PracticeScript::GetUserTeam().GetPlayerByPosition(iPosition)->m_uiOverrideFlags |=
            OVERRIDE_SKIP_TRANSITION;
    for (Character* pkDefender : TheWorld().GetHomeTeam()->GetDefenseLineup())
        pkDefender->m_uiOverrideFlags |= OVERRIDE_SKIP_TRANSITION;
}
} // namespace

// A choice is seen in two stages, first the selection opening and then its closing. With the
// closing test alone, the frames before it opens would already count as a play chosen. Sub-steps
// without a case here are texts, and these wait for a click.
void PracticeScript::Downs(bool bEntered)
{
    if (bEntered)
    {
        Show(SAY_DOWNS_INTRO);
        m_kRules.bInputLock = m_kRules.bForcedPlayOnce = m_kRules.bTwoBlankLines = true;
        m_kMemory.bCameFromDowns = true;
    }

    switch (m_iSubStep)
    {
    case DOWNS_AWAIT_SELECTION:
        if (!IsChoosingPlay())
            break;
        m_kRules.bPossessionChangeHold = false;
        m_iSubStep = DOWNS_CHOOSE_FIRST_PLAY;
        break;
    case DOWNS_AWAIT_NEXT_SELECTION:
        if (IsChoosingPlay())
            m_iSubStep = DOWNS_CHOOSE_PLAY;
        break;
    case DOWNS_CHOOSE_FIRST_PLAY:
    case DOWNS_CHOOSE_PLAY:
        if (!IsChoosingPlay())
            BeginDown();
        break;
    case DOWNS_PLAYING:
        JudgeDown();
        break;
    default:
        if (Clicked())
            AnswerDownsText();
    }
}

void PracticeScript::AnswerDownsText()
{
    switch (m_iSubStep)
    {
    case DOWNS_INTRO:
        // The lesson is played on offense, so a user on defense first gets a possession change,
        // entered before CutPlayShort ends the play.
        if (GetUserTeam().IsOnDefense())
        {
            TheMatch().AddPlayResult(RESULT_POSSESSION_CHANGE);
            TheMatch().RequestState(MatchState::PlayOver);
            m_kRules.bPossessionChangeHold = true;
        }
        // The play that is cut short brings up first down.
        CutPlayShort();
        TheMatch().SetDown(0);
        return Say(SAY_NOTHING, DOWNS_AWAIT_SELECTION);
    case DOWNS_YELLOW_LINE:
        m_kRules.bCameraHold = false;
        return Say(SAY_WHAT_IS_A_DOWN, DOWNS_WHAT_IS_A_DOWN);
    case DOWNS_WHAT_IS_A_DOWN:
        return Say(SAY_FOUR_CHANCES, DOWNS_FOUR_CHANCES);
    case DOWNS_FOUR_CHANCES:
        return Say(SAY_GO_FOR_FIRST_DOWN, DOWNS_GO);
    case DOWNS_PRAISE:
        // This text came with PauseAndSay, so its answer must lift the pause; the opening texts
        // were shown without one and are answered with a plain Say.
        return ResumeInto(DOWNS_AWAIT_NEXT_SELECTION);
    case DOWNS_GO:
        m_kRules.bInputLock = false;
        return Say(SAY_NOTHING, DOWNS_PLAYING);
    default:
        return ResumeInto(DOWNS_PLAYING);
    }
}

void PracticeScript::BeginDown()
{
    // Cleared before the play so that JudgeDown sees only what this down brings.
    m_kEvents.bPlayProcessed = m_kEvents.bFirstDownReached = false;
    if (m_iSubStep == DOWNS_CHOOSE_FIRST_PLAY)
    {
        m_kRules.bCameraHold = true;
        Say(SAY_YELLOW_LINE, DOWNS_YELLOW_LINE);
    }
    else if (GetDownIndex() > 0)
    {
        // OFFENSE_CHANCES has no text for index 0, so a later first down is played without a
        // pause.
        PauseAndSay(OFFENSE_CHANCES[GetDownIndex()], DOWNS_CHANCES_LEFT);
    }
    else
    {
        m_iSubStep = DOWNS_PLAYING;
    }
}

// No way on is chosen until the play is processed. Then the order of the branches matters: an
// ended step without a conversion try skips to the kickoff, a conversion try or a ball lost short
// starts the kicks, the first of the first downs is praised, and otherwise the next play is
// chosen.
void PracticeScript::JudgeDown()
{
    // Stands before the wait below, so the rule is in force before the play has been processed.
    if (m_kEvents.bStepEnded && TheScore().GetArfBonus() != 0)
        m_kRules.bFixedPlay = true;
    if (!m_kEvents.bPlayProcessed)
        return;

    if (TheMatch().IsConversionTry() || m_kEvents.bStepEnded)
        Practice::MarkProgress(LESSON_DOWNS);
    if (m_kEvents.bStepEnded && !TheMatch().IsConversionTry())
    {
        m_kRules.bKeepBallSpot = m_kRules.bKickLock = false;
        SetStep(STEP_KICKOFF);
    }
    else if (TheMatch().IsConversionTry() || (!m_kEvents.bFirstDownReached && GetUserTeam().IsOnDefense()))
    {
        // A ball lost short of the line also moves on to kicking, but leaves this lesson undone.
        StartLesson(LESSON_KICKS, false);
    }
    else if (m_kEvents.bFirstDownReached && !std::exchange(m_kMemory.bFirstDownShown, true))
    {
        // The exchange sets bFirstDownShown only when a first down was reached; later ones go on
        // to the next selection without a text.
        PauseAndSay(SAY_FIRST_DOWN_MADE, DOWNS_PRAISE);
    }
    else
    {
        m_iSubStep = DOWNS_AWAIT_NEXT_SELECTION;
    }
}

// From CHOOSE_PLAY on, each stage waits for the game to show what the text asked for and not for a
// click: the selection closing, the accuracy phase, the power phase, then the ball leaving.
void PracticeScript::KickForArf(bool bEntered)
{
    enum
    {
        CHOOSE_CATEGORY,
        READ_LIST,
        CHOOSE_PLAY,
        START_METER,
        STOP_METER,
        SWING,
        IN_THE_AIR
    };
    if (bEntered)
    {
        Show(SAY_SELECT_KICKS);
        Unlock({LESSON_KICKS});
        m_kRules.bKickMeterLock = m_kMemory.bCameFromDowns = false;
    }
    if (ThePlay().GetState() < PlayState::QBPossession)
        FreezeBystanders();

    switch (m_iSubStep)
    {
    case CHOOSE_CATEGORY:
    case READ_LIST:
        IntroducePlayList(SAY_SELECT_KICK_PLAY, m_iSubStep == READ_LIST);
        break;
    case CHOOSE_PLAY:
        if (IsChoosingPlay())
            break;
        m_kRules.bFixedPlay = m_kRules.bTwoBlankLines = m_kRules.bKickLock = false;
        Say(SAY_TRY_START_METER, START_METER);
        break;
    case START_METER:
        if (HasKickMeterReached(KickMeter::PHASE_ACCURACY))
            Say(SAY_TRY_STOP_METER, STOP_METER);
        break;
    case STOP_METER:
        if (HasKickMeterReached(KickMeter::PHASE_POWER))
            Say(SAY_TRY_SWING, SWING);
        break;
    case SWING:
        if (!ThePlay().IsBallInTransfer())
            break;
        m_kRules.bForcedPlayOnce = m_kRules.bForbidConversion = true;
        m_kRules.bAskForConversion = m_kRules.bKeepBallSpot = false;
        Say(SAY_NOTHING, IN_THE_AIR);
        break;
    case IN_THE_AIR:
        if (!IsChoosingPlay())
            break;
        m_kRules.bForbidInterception = false;
        SetStep(STEP_KICKOFF);
        break;
    }
}

void PracticeScript::Kickoff(bool bEntered)
{
    enum
    {
        INTRO,
        CHOOSE_PLAY,
        START_METER
    };
    if (bEntered)
    {
        m_kRules.bKickMeterLock = false;
        m_kRules.bTwoBlankLines = true;
        PauseAndSay(SAY_KICKOFF_INTRO, INTRO);
    }

    if (m_iSubStep == INTRO && Clicked())
    {
        m_kRules.bKeepPossession = false;
        Resume();
        // CHOOSE_PLAY has no stage that waits for the selection to open, so it must be open when
        // the intro is clicked away; otherwise the play would count as chosen in the next frame.
        Say(SAY_SELECT_KICKOFF, CHOOSE_PLAY);
    }
    else if (m_iSubStep == CHOOSE_PLAY && !IsChoosingPlay())
    {
        m_kRules.bTwoBlankLines = false;
        Say(SAY_KICKOFF_START_METER, START_METER);
    }
    else if (m_iSubStep == START_METER && HasKickMeterReached(KickMeter::PHASE_ACCURACY))
    {
        GoOnWith(STEP_KICKOFF_METER);
    }
}

void PracticeScript::KickoffMeter(bool bEntered)
{
    enum
    {
        STOP_METER,
        SWING,
        IN_THE_AIR
    };
    if (bEntered)
        Show(SAY_KICKOFF_STOP_METER);

    if (m_iSubStep == STOP_METER && HasKickMeterReached(KickMeter::PHASE_POWER))
    {
        Say(SAY_KICKOFF_SWING, SWING);
    }
    else if (m_iSubStep == SWING && ThePlay().IsBallInTransfer() && !IsTyping())
    {
        // Cleared while the ball is in flight, so IN_THE_AIR waits for the end of this kick and
        // not of an earlier play.
        m_kEvents.bPlayProcessed = false;
        Say(SAY_NOTHING, IN_THE_AIR);
    }
    else if (m_iSubStep == IN_THE_AIR && m_kEvents.bPlayProcessed)
    {
        Practice::MarkProgress(LESSON_KICKS);
        StartLesson(LESSON_DEFENSE, false);
    }
}

// After the intro the downs run in a loop: choose a play, read the chances left, wait for a catch
// or the end of the play, and let JudgeDefense end the lesson or lead back to the selection.
void PracticeScript::Defense(bool bEntered)
{
    if (bEntered)
    {
        Unlock({LESSON_DEFENSE});
        m_kRules.bTwoBlankLines = m_kRules.bForcedPlayOnce = true;
        PauseAndSay(SAY_DEFENSE_INTRO, DEFENSE_INTRO);
    }

    switch (m_iSubStep)
    {
    case DEFENSE_AWAIT_SELECTION:
        if (!IsChoosingPlay())
            break;
        // Counts from the opening of the selection. DEFENSE_CHOOSE_PLAY needs both a closed
        // selection and a spent timer, so a very quick choice waits out the rest.
        m_fDelayTimer = LINE_UP_TIME;
        Say(SAY_SELECT_DEFENSE, DEFENSE_CHOOSE_PLAY);
        break;
    case DEFENSE_AWAIT_NEXT_SELECTION:
        if (IsChoosingPlay())
            m_iSubStep = DEFENSE_CHOOSE_PLAY;
        break;
    case DEFENSE_CHOOSE_PLAY:
        if (IsChoosingPlay() || m_fDelayTimer > 0.0f)
            break;
        // Update sets m_bUserTeamHadBall whenever the user's team carries the ball, so it is
        // cleared for each down; a carry from before would pass for a ball won in JudgeDefense.
        m_kEvents.bPlayProcessed = m_kEvents.bFirstDownReached = m_bUserTeamHadBall = false;
        PauseAndSay(DEFENSE_CHANCES[GetDownIndex()], DEFENSE_CHANCES_LEFT);
        break;
    // A play that ends without a catch gets no text about tackling. Its flag stays set, and
    // DEFENSE_PLAYING judges it in the next frame.
    case DEFENSE_AWAIT_CATCH:
        if (ThePlay().GetState() == PlayState::ReceiverPossession)
            PauseAndSay(SAY_TACKLE, DEFENSE_TACKLE);
        else if (m_kEvents.bPlayProcessed)
            m_iSubStep = DEFENSE_PLAYING;
        break;
    case DEFENSE_PLAYING:
        if (m_kEvents.bPlayProcessed)
            JudgeDefense();
        break;
    default:
        if (Clicked())
            AnswerDefenseText();
    }
}

void PracticeScript::AnswerDefenseText()
{
    switch (m_iSubStep)
    {
    case DEFENSE_INTRO:
        TheMatch().SetDown(1);
        Resume();
        // Set directly and not through ResumeInto, which leaves the intro text up until the
        // selection opens and SAY_SELECT_DEFENSE replaces it.
        m_iSubStep = DEFENSE_AWAIT_SELECTION;
        return;
    case DEFENSE_CHANCES_LEFT:
        // On first down two more texts follow with the game still paused; on the other downs play
        // resumes at once.
        return GetDownIndex() == 0 ? Say(SAY_HOLD_TO_DEFEND, DEFENSE_HOLD_TO_DEFEND)
                                   : ResumeInto(DEFENSE_AWAIT_CATCH);
    case DEFENSE_HOLD_TO_DEFEND:
        return Say(SAY_HOLD_TO_PURSUE, DEFENSE_HOLD_TO_PURSUE);
    case DEFENSE_HOLD_TO_PURSUE:
        return ResumeInto(DEFENSE_AWAIT_CATCH);
    case DEFENSE_TACKLE:
        return ResumeInto(DEFENSE_PLAYING);
    case DEFENSE_FIRST_DOWN:
        return Say(SAY_DEFENSE_TIPS, DEFENSE_TIPS);
    case DEFENSE_TIPS:
        return ResumeInto(DEFENSE_AWAIT_NEXT_SELECTION);
    case DEFENSE_DONE:
        Unlock({LESSON_HANDLER});
        return StartLesson(m_kMemory.bCameFromDowns ? LESSON_DOWNS : LESSON_FREE_PLAY);
    }
}

void PracticeScript::JudgeDefense()
{
    // Also true when the ball was taken and lost again within the play: the team is back on
    // defense then, but m_bUserTeamHadBall remembers the carry.
    const bool bWonTheBall = !GetUserTeam().IsOnDefense() || m_bUserTeamHadBall;
    if (bWonTheBall || m_kEvents.bStepEnded)
    {
        Practice::MarkProgress(LESSON_DEFENSE);
        Unlock({LESSON_FREE_PLAY});
        PauseAndSay(bWonTheBall ? SAY_DEFENSE_HELD : SAY_DEFENSE_BEATEN, DEFENSE_DONE);
    }
    else if (m_kEvents.bFirstDownReached)
    {
        PauseAndSay(SAY_FIRST_DOWN_ALLOWED, DEFENSE_FIRST_DOWN);
    }
    else
    {
        m_iSubStep = DEFENSE_AWAIT_NEXT_SELECTION;
    }
}

void PracticeScript::FreePlay(bool bEntered)
{
    // These two rules are set in every frame, unlike those below, which are changed once on
    // entering.
    m_kRules.bForcedPlayOnce = true;
    m_kRules.bClockHold = false;
    if (!bEntered)
        return;
    // Two entries of the step table lead here, so the lesson to mark is asked for and not named.
    Practice::MarkProgress(m_kPractice.GetCurrentLesson());
    m_kRules.bNoFriendlyHits = m_kRules.bForbidInterception = m_kRules.bKeepPossession = false;
    m_kRules.bDrillEndsAtPlayEnd = false;
    // The play under way was started by the drill's rules; the free game begins with a fresh one.
    CutPlayShort();
}
