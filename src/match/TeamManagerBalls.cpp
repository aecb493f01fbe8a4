// The quarterback's four balls: building them, their wear, and choosing one for a play.
#include "characters/CharacterTuning.h"
#include "characters/Human.h"
#include "core/config/CharacterConfiguration.h"
#include "core/config/ItemModelTable.h"
#include "engine/base/Random.h"
#include "match/MatchContext.h"
#include "match/TeamConfiguration.h"
#include "world/Football.h"

namespace
{
/// The settings of the special-balls option.
enum SpecialBallsOption
{
    SPECIAL_BALLS_NONE,
    SPECIAL_BALLS_ONE,
    SPECIAL_BALLS_ALL
};

Ref<Football> CreateBall(int iKind, const std::string& kModel)
{
    auto spBall = MakeRef<Football>(iKind, kModel);
    spBall->Initialize({});
    return spBall;
}

/// A launcher is no ball itself: its model is that of what it fires.
std::string GetBallModel(int iKind, const CharacterConfiguration& kQuarterback)
{
    if (!ItemModelTable::IsLauncher(iKind))
        return ItemModelTable::GetModelName(iKind);
    for (const LauncherInfo& kLauncher : kQuarterback.m_kLaunchers)
    {
        if (kLauncher.m_iItemType == iKind && !kLauncher.m_kAmmoFile.empty())
            return kLauncher.m_kAmmoFile;
    }
    // A launcher that the quarterback has no entry for, or whose entry names no ammo, still gets a
    // model here.
    return "Ball_GemFootball/Ball.kfm";
}

// The slot indexes a four-entry array, so it must lie in 0 to 3. Outside an exhibition a slot is
// available only in a season and with a tuned value above zero. Slot 0 is fixed at 0.0f and comes
// out unavailable, which ChooseCpuBall never reads, as it looks from slot 1 on.
bool IsAvailableAtStart(int iSlot, const Human& kQuarterback)
{
    const UI_OutputData& kSettings = TheSettings();
    if (kSettings.m_eGameMode == GAME_MODE_EXHIBITION)
        return kSettings.m_iSpecialBalls == SPECIAL_BALLS_ALL ||
               (kSettings.m_iSpecialBalls == SPECIAL_BALLS_ONE && iSlot <= 1);

    const SeasonBallsTuning::Balls& kBalls =
        kQuarterback.GetActiveCharacterTuning().kCPU_BALLS_in_SEASON.kStartOf_Game;
    return kSettings.IsSeason() &&
           std::array{0.0f, kBalls.fBall_2, kBalls.fBall_3, kBalls.fBall_4}[iSlot] > 0.0f;
}
} // namespace

Football* TeamManager::GetBall(int iSlot) const
{
    // at() throws on a slot out of range. The caller gets a bare pointer, which does not keep the
    // ball alive.
    return m_aspBalls.at(iSlot);
}

Football* TeamManager::GetTreatBall() const
{
    return m_spTreatBall;
}

void TeamManager::CreateBalls()
{
    m_spTreatBall = CreateBall(Ball::ORDINARY_BALL, "Ball_Treat/Base_idle.kfm");
    for (int iSlot = 0; iSlot < NUM_BALL_SLOTS; ++iSlot)
    {
        const int iKind = ItemModelTable::GetQuarterbackBall(GetConfiguration().GetTeamData().m_iQBID, iSlot);
        m_aspBalls[iSlot] = CreateBall(iKind, GetBallModel(iKind, *GetRosterQuarterback()->GetConfig()));
    }
}

void TeamManager::SetupBallRecords()
{
    UI_OutputData::TeamData& kTeam = GetConfiguration().GetTeamData();
    const bool bExhibition = TheSettings().m_eGameMode == GAME_MODE_EXHIBITION;
    if (bExhibition)
        kTeam.m_aiTreats =
            TuningData::GetInstance()->m_kGeneral.m_aaiExhibitionTreats.at(TheSettings().m_iTreatLevel);

    // Outside an exhibition a person's balls keep their wear from match to match.
    Human& kQuarterback = *GetRosterQuarterback();
    // The member itself is the loop counter because GetCurrentBall() takes no slot: each pass
    // makes one slot current, so the state and hit points below land on that slot's ball.
    for (m_iCurrentBallSlot = 0; m_iCurrentBallSlot < NUM_BALL_SLOTS; ++m_iCurrentBallSlot)
    {
        UI_OutputData::BallSlot& kRecord = kTeam.m_akBallSlots[m_iCurrentBallSlot];
        if (bExhibition || IsComputerControlled())
        {
            // Has to come before the record is filled, which reads its hit points back from the
            // quarterback's carrier tuning.
            kQuarterback.ApplyBallTuning();
            kRecord = {IsAvailableAtStart(m_iCurrentBallSlot, kQuarterback), Ball::STATE_INTACT,
                       kQuarterback.GetBallCarrierTuning().kBallsandLaunchers.fHP};
        }
        GetCurrentBall()->SetSpecialState(kRecord.m_iState);
        GetCurrentBall()->SetHitPoints(kRecord.m_fHitPoints);
    }
    // The loop ends with the member one past the last slot, where GetCurrentBall() has no ball to
    // give.
    m_iCurrentBallSlot = 0;
}

void TeamManager::SaveSpecialBallStates(TeamSide eSide) const
{
    // Slot 0 is left out, so its record keeps what it held. The side picks only the records; the
    // wear is read from this team's own balls, so the caller must pass the side this team plays
    // on.
    for (int iSlot = 1; iSlot < NUM_BALL_SLOTS; ++iSlot)
    {
        UI_OutputData::BallSlot& kRecord = TheSettings().m_akTeams.at(eSide).m_akBallSlots[iSlot];
        kRecord.m_iState = m_aspBalls[iSlot]->GetSpecialState();
        kRecord.m_fHitPoints = m_aspBalls[iSlot]->GetHitPoints();
    }
}

void TeamManager::SelectBall(int iSlot)
{
    if (GetBall(iSlot) == TheWorld().GetFootball())
        return;
    // The old ball must be reset before the slot changes, since GetCurrentBall() follows the slot.
    GetCurrentBall()->Reset();
    m_iCurrentBallSlot = iSlot;
    MakeCurrentBallTheMatchBall();
    if (m_eRole == TeamRole::Offense)
        EquipCurrentLauncher(true);

    for (int iPosition = 0; iPosition < PlayerPosition::NUM_POSITIONS; ++iPosition)
    {
        if (Character* pkPlayer = TheWorld().GetCharacterByPosition(iPosition))
            pkPlayer->ApplyBallTuning();
    }
}

void TeamManager::MakeCurrentBallTheMatchBall() const
{
    Ball* pkMatchBall = TheWorld().GetFootball();
    if (pkMatchBall == GetCurrentBall())
        return;
    // There may be no match ball yet. If there is one, it is reset whether or not it is among this
    // team's balls.
    if (pkMatchBall)
        pkMatchBall->Reset();
    TheWorld().SetFootball(GetCurrentBall());
    GetCurrentBall()->PlaceForPlay();
}

void TeamManager::EquipCurrentLauncher(bool bAttachNow) const
{
    const int iKind = GetCurrentBall()->GetKind();
    // Relies on the item kinds being numbered with the launchers from FIRST_LAUNCHER upwards.
    if (iKind >= ItemModelTable::FIRST_LAUNCHER)
        GetRosterQuarterback()->EquipLauncher(iKind, bAttachNow);
    else
        GetRosterQuarterback()->UnequipLauncher();
}

void TeamManager::ChooseCpuBallAndTreat()
{
    // Cleared first, so that a choice from an earlier call does not survive when no treat is
    // chosen now.
    m_eCpuTreatChoice = TREAT_NONE;
    if (m_eRole == TeamRole::Offense)
        ChooseCpuBall();
    // Practice never shows the screen through which a treat is thrown, so a chosen one would hold up the
    // snap.
    if (!TheSettings().IsPractice())
        ChooseCpuTreat();
}

void TeamManager::ChooseCpuBall()
{
    const TreatChoiceOdds& kOdds = GetRosterQuarterback()->GetActiveCharacterTuning().kTreatChoice;
    if (m_iCurrentBallSlot > 0)
    {
        const bool bSpent = GetCurrentBall()->GetSpecialState() == Ball::STATE_SPENT;
        // The odds are those of keeping the ball: at 30, a roll of 20 keeps it and a roll of 45
        // goes back to slot 0. Either way the method ends here, so one special ball is never
        // exchanged directly for another.
        if (RollPercent() > (bSpent ? kOdds.fKeepSpentBall : kOdds.fKeepSpecialBall))
            SelectBall(0);
        return;
    }

    std::vector<int> kUsable;
    for (int iSlot = 1; iSlot < NUM_BALL_SLOTS; ++iSlot)
    {
        // Availability stands in the record, but wear during the match is on the ball itself; the
        // record learns of it only through SaveSpecialBallStates.
        if (GetConfiguration().GetTeamData().m_akBallSlots[iSlot].m_bAvailable &&
            m_aspBalls[iSlot]->GetSpecialState() != Ball::STATE_SPENT)
            kUsable.push_back(iSlot);
    }
    // The test for empty also guards the remainder below against a division by zero. With slots 1
    // and 3 usable, a random 7 gives 7 % 2 = 1, the second entry, so slot 3.
    if (!kUsable.empty() && RollPercent() < kOdds.fUseSpecialBall)
        SelectBall(kUsable[engine::Random() % kUsable.size()]);
}
