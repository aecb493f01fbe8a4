// The tuning that a character plays with: its own, bent by the difficulty, the ball and the score.
#include "characters/Character.h"

#include "core/config/GameplayConfiguration.h"
#include "core/config/TuningData.h"
#include "match/GameStateManager.h"
#include "match/ScoreManager.h"
#include "match/TeamConfiguration.h"
#include "match/TeamManager.h"
#include "world/Football.h"
#include "world/WorldManager.h"

namespace
{
// Levels count from 0, so these two are the third and the fourth.
constexpr int ARF_LEVEL = 2;
constexpr int OVERTIME_LEVEL = 3;

using Rubberbands = std::array<TuningData::Rubberband, TuningData::NUM_RUBBERBAND_LEVELS>;

/// Adds the records of the levels that a margin reaches. The third also needs ARF points, the fourth
/// overtime.
void CollectRubberbands(const Rubberbands& akLevels, int iMargin, bool bArfLevelOpen,
                        std::vector<const CharacterTuning*>& kRecords)
{
    const ScoreManager& kScore = *ScoreManager::GetInstance();
    for (int iLevel = 0; iLevel < TuningData::NUM_RUBBERBAND_LEVELS; ++iLevel)
    {
        const TuningData::Rubberband& kLevel = akLevels[iLevel];
        // A negative margin counts as 0, so a level that asks for a margin of 0 applies at any
        // score. Levels add up: with levels at 7 and 14, a margin of 15 collects both.
        bool bApplies = static_cast<float>(std::max(iMargin, 0)) >= kLevel.m_fMargin;
        if (iLevel == ARF_LEVEL)
            bApplies &= bArfLevelOpen && static_cast<float>(kScore.GetArfBonus()) >= kLevel.m_fARFs;
        if (iLevel == OVERTIME_LEVEL)
            bApplies &= kScore.GetQuarterIndex() == ScoreManager::OVERTIME;
        if (bApplies)
            kRecords.push_back(kLevel.m_spTuning.get());
    }
}
} // namespace

// A ball carrier is tested for first. A character without a team has no working tuning to use and
// plays with its config's own.
const CharacterTuning& Character::GetActiveCharacterTuning() const
{
    if (IsBallCarrier())
        return *m_pkBallCarrierTuning;
    return m_pkTeam ? *m_pkWorkingTuning : m_spConfig->m_kTuning;
}

// Needs a team. Both tunings are rebuilt from the config's base each time, so repeated calls do
// not pile modifiers up. From there the records go on in a fixed order: difficulty, ball,
// rubberbands, season record.
void Character::ApplyTuningModifiers(int iBallSlot, int iBallState)
{
    const TuningData& kData = *TuningData::GetInstance();
    const bool bSeason = UI_OutputData::GetInstance().IsSeason();
    const bool bComputer = m_pkTeam->IsComputerControlled();
    const auto ApplyToBoth = [this](const CharacterTuning* pkRecord)
    {
        // Several of the records are optional, and a null one changes nothing.
        if (!pkRecord)
            return;
        m_pkBallCarrierTuning->ApplyModifyData(*pkRecord);
        m_pkWorkingTuning->ApplyModifyData(*pkRecord);
    };

    *m_pkWorkingTuning = *m_pkBallCarrierTuning = m_spConfig->m_kTuning;
    // Difficulty bends computer teams only, and only in a season.
    if (bSeason && bComputer)
        ApplyToBoth(kData.m_spDifficulty.get());

    // The ball belongs to the offense, so its tuning comes from that team's configuration even
    // when this character is defending.
    const bool bHomeBall = GameStateManager::GetInstance()->GetOffenseSide() == SIDE_HOME;
    const TeamConfiguration& kOffense =
        *WorldManager::GetInstance()->GetGameplayConfiguration()->GetTeamConfiguration(bHomeBall ? SIDE_HOME
                                                                                                 : SIDE_AWAY);
    // Goes to the ball carrier's tuning alone; the working tuning stays free of the ball's effect.
    m_pkBallCarrierTuning->ApplyModifyData(kOffense.GetBallTuning(iBallSlot, iBallState));

    const ScoreManager& kScore = *ScoreManager::GetInstance();
    // At 14 to 21 the lead is -7: the losing levels see a margin of 7, and the winning levels see
    // -7, which counts as 0.
    const int iLead = kScore.GetScore(m_pkTeam->GetSide()) - kScore.GetScore(OtherSide(m_pkTeam->GetSide()));
    std::vector<const CharacterTuning*> kRecords;
    // For a trailing team the third level is open at any time; for a leading one only while it has
    // the ball.
    CollectRubberbands(kData.m_akLosing, -iLead, true, kRecords);
    CollectRubberbands(kData.m_akWinning, iLead, OnTeamWithBall(), kRecords);
    // Added last, so it is applied on top of the rubberbands.
    if (bSeason)
        kRecords.push_back(bComputer ? kData.m_spDifficultyMax.get() : kData.m_spHumanMax.get());
    for (const CharacterTuning* pkRecord : kRecords)
        ApplyToBoth(pkRecord);

    // Finalised once every record is in, and before ApplyMovementTuning reads the result.
    m_pkBallCarrierTuning->Finalize();
    m_pkWorkingTuning->Finalize();
    ApplyMovementTuning();
}

// A spent ball leaves the present tuning in force, without a rebuild.
void Character::ApplyBallTuning()
{
    const int iState = m_pkTeam->GetCurrentBall()->GetSpecialState();
    if (iState != Ball::STATE_SPENT)
        ApplyTuningModifiers(m_pkTeam->GetCurrentBallSlot(), iState);
}

// Copies the active tuning into the turn and speed state. The copies do not follow later changes
// to the tuning, so this has to run after each rebuild.
void Character::ApplyMovementTuning()
{
    const CharacterTuning& kTuning = GetActiveCharacterTuning();
    const SpeedTuning& kSpeed = kTuning.kSpeed;
    const TreatPerformanceTuning& kTreats = kTuning.kTreatPerformance;

    // The current and the desired rate are reset along with the base, so a turn rate changed
    // during play is lost here.
    m_kTurn.fRate = m_kTurn.fDesiredRate = m_kTurn.fBaseRate = kTuning.kTurn.fTurnRate;
    m_kTurn.fWalkMultiplier = kTuning.kTurn.fWalkTurnRateMult;
    m_kTurn.fBoostFactor = kTreats.kBoost.fBoostTurn;
    m_kTurn.fPowerFactor = kTreats.kPower.fPowerTurn;

    m_fBaseSpeed = kSpeed.fRunningSpeed;
    // The slope modifiers are kept as differences from 1: 0.8 becomes -0.2, and a neutral 1
    // becomes 0.
    m_kRatings = {.fWalkRatio = kSpeed.fWalkRatio,
                  .fSprintRatio = kSpeed.fSprintRatio,
                  .fRunThreshold = kSpeed.fRunWalkThreshold,
                  .fSprintThreshold = kSpeed.fRunSprintThreshold,
                  .fBoostFactor = kTreats.kBoost.fBoostSpd,
                  .fPowerFactor = kTreats.kPower.fPowerSpd,
                  .fMinSlowDownRatio = kTuning.kLungeTargeting.fMinSlowDownRatio,
                  .fAcceleration = kSpeed.fRunningAcceleration,
                  .fDeceleration = kSpeed.fRunningDeceleration,
                  .fSprintTime = kSpeed.fSprintTime,
                  .fUphillSpeed = kSpeed.fRunUphillSpeedModifier - 1.0f,
                  .fUphillAcceleration = kSpeed.fRunUphillAccelModifier - 1.0f,
                  .fDownhillSpeed = kSpeed.fRunDownhillSpeedModifier - 1.0f,
                  .fDownhillAcceleration = kSpeed.fRunDownhillAccelModifier - 1.0f};
}
