// Between the quarters: the scenes, the reports and the result.
#include "characters/CharacterTuning.h"
#include "characters/Human.h"
#include "core/app/PCVarnelApp.h"
#include "engine/base/Random.h"
#include "input/InputManager.h"
#include "input/InputSystem.h"
#include "match/FullPlaybook.h"
#include "match/MatchContext.h"
#include "match/ScriptManager.h"
#include "world/Ball.h"

namespace
{
constexpr float QUARTER_EFFECT_DELAY = 2.0f;
constexpr float QUARTER_CALL_DELAY = 0.5f;
constexpr float RESULT_COUNTDOWN = 0.5f;

/// By the index of the quarter that has ended.
constexpr const char* NEXT_QUARTER_CALLS[] = {"Play_2nd_qtr", "Play_3rd_qtr", "Play_4th_qtr"};

MatchResult GetResult()
{
    const int iHomeLead = TheScore().GetScore(SIDE_HOME) - TheScore().GetScore(SIDE_AWAY);
    if (iHomeLead == 0)
        return MatchResult::Tie;
    return iHomeLead > 0 ? MatchResult::HomeLeads : MatchResult::AwayLeads;
}

/// From the third quarter on a scene shows who is ahead.
std::string GetSceneName(int iQuarter)
{
    constexpr int FIRST_QUARTER_WITH_RESULT = 3;
    constexpr const char* ENDINGS[] = {"HomeWin.nif", "HomeLose.nif", "HomeTie.nif"};
    // ENDINGS is indexed by MatchResult and must keep that enum's order. Quarter 2 gives
    // "EndOf2.nif" whatever the score, while a home lead after quarter 3 gives
    // "EndOf3HomeWin.nif".
    return "EndOf" + std::to_string(iQuarter) +
           (iQuarter < FIRST_QUARTER_WITH_RESULT ? ".nif" : ENDINGS[static_cast<int>(GetResult())]);
}

void CoolDownSelections(const Playbook& kPlaybook, const TeamManager& kTeam)
{
    const CharacterTuning& kTuning = kTeam.GetRosterQuarterback()->GetActiveCharacterTuning();
    // The fraction is dropped: 3.7 cools by 3, so a count of 5 falls to 2 and one of 2 stops at 0
    // instead of going negative.
    const int iCoolDown = static_cast<int>(kTuning.GetTooMuchPlaySelectRow().fCD_per_QT);
    kPlaybook.ForEachSelections(
        [iCoolDown](PlaySelections& kSelections)
        {
            for (int& iCount : kSelections.aiThisGame)
                iCount = std::max(iCount - iCoolDown, 0);
        });
}

/// The season's opponent, who plays at home, gets fresh treats for every quarter.
void GiveSeasonTreats(int iQuarter)
{
    Human& kQuarterback = *TheWorld().GetHomeTeam()->GetRosterQuarterback();
    kQuarterback.ApplyTuningModifiers(0, Ball::STATE_INTACT);
    const SeasonTreatsTuning& kRow =
        kQuarterback.GetActiveCharacterTuning().kCPU_TREATS_in_SEASON.at(iQuarter - 1);
    // The order must match the treat kinds in aiTreats, as the loop below pairs them by index. The
    // casts drop fractions, so 1.8 gives one treat.
    const std::array afGifts = {kRow.fFocus, kRow.fBoost, kRow.fAgility, kRow.fPower};

    UI_OutputData::TreatCounts& aiTreats = TheSettings().m_akTeams[SIDE_HOME].m_aiTreats;
    // The first quarter starts from nothing and gets the fixed gifts alone. Later quarters add to
    // what is left, and then draw random extras.
    if (iQuarter == 1)
        aiTreats = {};
    for (size_t i = 0; i < aiTreats.size(); ++i)
        aiTreats[i] += static_cast<int>(afGifts[i]);
    if (iQuarter == 1)
        return;
    // Each draw picks one kind anew, so the same kind can come up more than once.
    for (int i = 0; i < static_cast<int>(kRow.fRANDOM); ++i)
        ++aiTreats[engine::Random() % NUM_TREAT_KINDS];
}

void SkipScene(float fTime)
{
    ScriptManager::GetInstance()->StopScript(fTime);
    TheSound().StopMusic();
    TheSound().StopAll();
    // StopAll comes first, so the field's emitters have to be started again after it.
    TheSound().StartSceneEmitters(TheField().GetSoundEmitters());
}

void AnnounceWinner(TeamSide eWinner)
{
    const VOTimers& kDelays = AnnouncerDelays();
    const std::string& kWinner = GetQuarterbackSoundName(eWinner);
    const std::string& kLoser = GetQuarterbackSoundName(OtherSide(eWinner));
    TheSound().PlayMusic(kWinner + "_Touchdown");
    TheSound().PostDelayedEvent("Play_" + kLoser + "_Lose", kDelays.m_fLoseDelay);
    TheSound().PostDelayedEvent("Play_" + kWinner + "_Win", kDelays.m_fWinDelay);
    TheSound().PostDelayedEvent("Play_" + kWinner, kDelays.m_fResultsDelay);
    // Delays count from this moment, so the second is added to the first: with 4 and 1 the name
    // comes at 4 and "wins" at 5.
    TheSound().PostDelayedEvent("Play_wins", kDelays.m_fResultsDelay + kDelays.m_fResultsDelay2);
}

/// The quarter, 1 to 4, that a break follows.
int GetEndedQuarter(MatchState eBreak)
{
    // Relies on the four break states following one another in MatchState: EndOfQuarter3 lies 2
    // after EndOfQuarter1 and gives 3.
    return static_cast<int>(eBreak) - static_cast<int>(MatchState::EndOfQuarter1) + 1;
}
} // namespace

bool GameStateManager::IsQuarterBreak() const
{
    return m_eState >= MatchState::EndOfQuarter1 && m_eState <= MatchState::EndOfQuarter4;
}

void GameStateManager::UpdateQuarterEffect(float fTime)
{
    // A break that ends before the effect is due, as after a skipped scene, drops it, so it cannot
    // start over the next play.
    if (!IsQuarterBreak())
        m_kQuarterEffectTime.reset();
    if (!m_kQuarterEffectTime || fTime < *m_kQuarterEffectTime)
        return;
    m_kQuarterEffectTime.reset();

    const int iLeadersMap = static_cast<int>(GetResult());
    if (m_eState == MatchState::EndOfQuarter2)
    {
        StartEffect("HalfTime", iLeadersMap);
        TheSound().PostDelayedEvent("Play_Halftime", QUARTER_CALL_DELAY);
    }
    else if (m_eState != MatchState::EndOfQuarter4)
    {
        StartEffect("EndOfQuarter", iLeadersMap);
    }
    else if (GetResult() != MatchResult::Tie)
    {
        StartEffect("Win", iLeadersMap);
    }
    else
    {
        StartEffect("Overtime", iLeadersMap);
        TheSound().PostDelayedEvent("Play_Overtime", QUARTER_CALL_DELAY);
        TheSound().LoadBank(SoundManager::SLOT_MUSIC, "Flyin.bnk");
    }
}

void GameStateManager::UpdateQuarterBreak(float fTime)
{
    if (m_bStateChanged)
        EnterQuarterBreak(fTime);

    const ScriptManager& kScripts = *ScriptManager::GetInstance();
    // Skipping may end the scene at once, hence the second check below: the break can then go on
    // in the same update.
    if (kScripts.IsScriptRunning() && InputManager::GetInstance().IsSelectPressed())
        SkipScene(fTime);
    if (kScripts.IsScriptRunning())
        return;

    // Has to leave before the lines below: NEXT_QUARTER_CALLS has no entry for a fourth break.
    if (m_eState == MatchState::EndOfQuarter4)
        return FinishFinalWhistle(fTime);
    if (m_eState == MatchState::EndOfQuarter2 && IsWaitingForReport())
        return;

    // The 1-based number of the ended quarter is also the 0-based index of the next: after quarter
    // 1 the index becomes 1 and the call is entry 0, "Play_2nd_qtr".
    const int iEnded = GetEndedQuarter(m_eState);
    TheScore().SetQuarterIndex(iEnded);
    TheScore().ResetQuarterClock();
    RequestState(MatchState::PlaySelect);
    TheSound().PostDelayedEvent(NEXT_QUARTER_CALLS[iEnded - 1], AnnouncerDelays().m_fPlaySelectDelay);
}

void GameStateManager::EnterQuarterBreak(float fTime)
{
    BeginQuarterBreak(fTime);
    m_bReportShown = false;
    // After the fourth quarter no next one is prepared, so GiveSeasonTreats is not asked for a
    // quarter 5.
    if (m_eState == MatchState::EndOfQuarter4)
        return EnterFinalWhistle(fTime);

    const int iEnded = GetEndedQuarter(m_eState);
    PrepareQuarter(iEnded + 1);
    if (ScriptManager::GetInstance()->StartScript(fTime, GetScriptPath(GetSceneName(iEnded))))
        TheSound().PlayMusic("First_Down");
}

void GameStateManager::EnterFinalWhistle(float fTime)
{
    const MatchResult eResult = GetResult();
    TheScore().SetArfBonus(ScoreManager::BASE_ARF_BONUS);
    TheWorld().LoadEndGameBanks();
    for (TeamSide eSide : {SIDE_HOME, SIDE_AWAY})
    {
        UI_OutputData::Results& kResults = TheSettings().m_akTeams[eSide].m_kResults;
        kResults.m_iScore = TheScore().GetScore(eSide);
        // A tie leads on to overtime, so the score is stored but the match is not yet marked as
        // completed.
        if (eResult != MatchResult::Tie)
            kResults.m_bMatchCompleted = true;
        TheWorld().GetTeam(eSide)->SaveSpecialBallStates(eSide);
    }

    if (eResult != MatchResult::Tie)
        AnnounceWinner(eResult == MatchResult::HomeLeads ? SIDE_HOME : SIDE_AWAY);
    ScriptManager::GetInstance()->StartScript(fTime, GetScriptPath(GetSceneName(GetEndedQuarter(m_eState))));
    // Set here, yet FinishFinalWhistle does not touch it until the scene has ended.
    m_fResultCountdown = RESULT_COUNTDOWN;
}

void GameStateManager::FinishFinalWhistle(float fTime)
{
    if (m_fResultCountdown > 0.0f)
    {
        m_fResultCountdown -= fTime;
        return;
    }
    // Overtime goes through the coin flip again. The tie is tested before the report, so a tied
    // game shows none here.
    if (GetResult() == MatchResult::Tie)
    {
        TheScore().SetQuarterIndex(ScoreManager::OVERTIME);
        TheScore().ResetQuarterClock();
        RequestState(MatchState::CoinFlip);
    }
    else if (!IsWaitingForReport())
    {
        PCVarnelApp::GetInstance()->StartFadeAndExit();
        RequestState(MatchState::Exit);
    }
}

bool GameStateManager::IsWaitingForReport()
{
    // The first call of a break opens the report, later calls just tell whether it is still up.
    // The call thus has a side effect and must wait until the scene is over.
    if (!std::exchange(m_bReportShown, true))
        TheScreens().ShowScreen(IGUI::SCREEN_END_OF_QUARTER);
    return TheScreens().IsScreenShown(IGUI::SCREEN_END_OF_QUARTER);
}

void GameStateManager::BeginQuarterBreak(float fTime)
{
    InputManager::GetInstance().GetInputSystem()->Reset();

    TeamManager& kOffense = *TheWorld().GetOffenseTeam();
    TeamManager& kDefense = *TheWorld().GetDefenseTeam();
    // Cooling lowers the counts of the whole game; PrepareQuarter clears those of the quarter. It
    // covers the attacking side's offense list and the defending side's defense list.
    CoolDownSelections(FullPlaybook::GetInstance()->GetOffense(kOffense.GetSide()), kOffense);
    CoolDownSelections(FullPlaybook::GetInstance()->GetDefense(kDefense.GetSide()), kDefense);
    if (TheSettings().m_kOptions.m_iQBRotation == UI_OutputData::ROTATE_EVERY_QUARTER)
    {
        kOffense.RotateControllers();
        kDefense.RotateControllers();
    }
    // A break entered at 300 shows its effect at 302, if it lasts that long.
    m_kQuarterEffectTime = fTime + QUARTER_EFFECT_DELAY;
}

void GameStateManager::PrepareQuarter(int iQuarter)
{
    const auto Clear = [](PlaySelections& kSelections) { kSelections.aiThisQuarter = {}; };
    FullPlaybook::GetInstance()->GetOffense(TheWorld().GetOffenseTeam()->GetSide()).ForEachSelections(Clear);
    FullPlaybook::GetInstance()->GetDefense(TheWorld().GetDefenseTeam()->GetSide()).ForEachSelections(Clear);
    if (TheSettings().IsSeason())
        GiveSeasonTreats(iQuarter);
}
