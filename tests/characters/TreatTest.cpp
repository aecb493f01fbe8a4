// What makes a dog better or worse than its breed: treats, and the modifiers of its tuning.
#include "characters/CharacterTuning.h"
#include "core/config/TuningData.h"
#include "match/ScoreManager.h"
#include "match/TeamConfiguration.h"
#include "support/MatchFixture.h"

#include <tinyxml.h>

namespace
{
// Checks what changes a dog's abilities during a match: treats tossed by the quarterback, and
// tuning changes from the score, the ball and the season. The treat tests feed a dog or snap the
// ball during the toss, then follow the treat through the play and the next set-ups. The modifier
// tests start from a plain speed of 1000, install changes parsed from small XML records, and
// compare the speed that comes out.
class TreatTest : public MatchFixture
{
protected:
    /// Has the computer's quarterback toss a treat that lasts so many plays, and gives the dog that got it.
    Dog& Feed(TreatKind kind, int plays)
    {
        StartMatch();
        // The ration is set before the line-up and the toss, so the treat is handed out with this
        // number of plays.
        RationTreats(kind, plays);
        LineUp();
        return FeedTreat(*World().GetOffenseTeam(), kind);
    }

    /// The snap comes while the treat flies, or cuts the eating short before the bite that tells the team.
    TeamManager& TossAndSnap(bool swallowed)
    {
        StartMatch();
        LineUp();
        TeamManager& team = *World().GetOffenseTeam();
        Play().RequestState(PlayState::TreatAndSpecialBallUI);
        team.SelectTreat(TREAT_BOOST);
        // For a swallowed treat this waits for a narrow window: the selection is already cleared
        // but the treat still counts as thrown. The snap is requested right then.
        const auto isFar = [&]
        { return team.IsTreatThrown() && (!swallowed || team.GetSelectedTreat() == TREAT_NONE); };
        EXPECT_TRUE(RunUntil(isFar, 5.0f));
        Play().RequestState(PlayState::SnapMotion);
        EXPECT_TRUE(RunToState(PlayState::SnapMotion));
        return team;
    }
};

TEST_F(TreatTest, ABoostSpeedsItsDogUpOnceAndRunsOut)
{
    Dog& dog = Feed(TREAT_BOOST, 3);
    EXPECT_EQ(dog.GetHeldTreat(), TREAT_BOOST);
    ASSERT_TRUE(RunToState(PlayState::QBPossession));
    // Holding a boost isn't enough; it waits until the dog has the ball.
    EXPECT_FALSE(dog.IsBoostTreatActive());

    // Shortened to one second so that the boost can run out within the 1.1 second wait below.
    const_cast<CharacterTuning&>(dog.GetBallCarrierTuning()).kTreatPerformance.kBoost.fDuration = 1.0f;
    Place(dog, Field().FieldToWorld({5.0f, 60.0f}), Quarterback().GetForward());
    World().SetBallCarrier(&dog);
    Play().RequestState(PlayState::ReceiverPossession);
    ASSERT_TRUE(RunUntil([&] { return dog.IsBoostTreatActive(); }, 0.5f));
    EXPECT_EQ(dog.GetHeldTreat(), TREAT_NONE);
    EXPECT_TRUE(RunUntil([&] { return dog.m_fCurrentSpeed > 1.35f * dog.m_fBaseSpeed; }, 1.0f));
    EXPECT_TRUE(RunUntil([&] { return !dog.IsBoostTreatActive(); }, 1.1f));

    // A treat that was used hands its mark on; one that ran out unused does not (below).
    dog.GetTeam()->SetupPlay();
    EXPECT_FALSE(dog.GetTeam()->IsTreatInUse());
    EXPECT_TRUE(dog.GetTeam()->WasTreatInUse());
}

TEST_F(TreatTest, AFocusTreatWorksAtOnceAndAllThroughThePlay)
{
    Dog& dog = Feed(TREAT_FOCUS, 3);
    EXPECT_TRUE(dog.IsFocusTreatActive());
    ASSERT_TRUE(RunToState(PlayState::SnapBall));
    // Relies on the order of the play states: those after DefenderPossession come once the play is
    // over.
    ASSERT_TRUE(RunUntil([] { return Play().GetState() > PlayState::DefenderPossession; }, 60.0f));
    EXPECT_TRUE(dog.IsFocusTreatActive());
}

TEST_F(TreatTest, TheBubbleGoesAwayWithTheBallOnceThePlayIsOver)
{
    Dog& dog = Feed(TREAT_FOCUS, 3);
    const engine::SceneObject& bubble = *dog.GetSceneRoot()->FindByName("Bubble");
    EXPECT_FALSE(bubble.IsHidden());
    ASSERT_TRUE(RunToState(PlayState::QBPossession));
    dog.StartRunEffect();
    ASSERT_TRUE(RunToState(PlayState::ReceiverPossession, 1.0f));
    EXPECT_FALSE(bubble.IsHidden());

    Play().SetEndOfPlayFlags(EOP_TACKLE);
    ASSERT_TRUE(RunUntil([] { return Play().GetState() > PlayState::DefenderPossession; }, 10.0f));
    Step();
    // The treat is still active, so the bubble must have been hidden by the end of the play and
    // not by the treat running out.
    EXPECT_TRUE(dog.IsFocusTreatActive());
    EXPECT_TRUE(bubble.IsHidden()) << "the focus treat's icon outlived the play";
}

TEST_F(TreatTest, ATreatStillFlyingAtTheSnapIsLost)
{
    TeamManager& team = TossAndSnap(false);
    EXPECT_FALSE(team.IsTreatOut());
    // The lost treat is also deselected and gives no dog an effect.
    EXPECT_EQ(team.GetSelectedTreat(), TREAT_NONE);
    EXPECT_FALSE(team.IsTreatInUse());
}

TEST_F(TreatTest, ATreatSwallowedAsTheBallIsSnappedIsEatenAllTheSame)
{
    TeamManager& team = TossAndSnap(true);
    EXPECT_FALSE(team.IsTreatOut());
    EXPECT_TRUE(team.IsTreatInUse());
}

TEST_F(TreatTest, AnUnusedTreatLastsItsNumberOfPlays)
{
    Dog& dog = Feed(TREAT_ARF, 2);
    TeamManager& team = *dog.GetTeam();
    // Of the two plays, the first set-up leaves the treat in hand and the second takes it away.
    // Since it ran out unused, WasTreatInUse stays false, unlike after the boost.
    team.SetupPlay();
    EXPECT_TRUE(dog.IsHoldingArfTreat());
    EXPECT_TRUE(team.IsTreatInUse());
    team.SetupPlay();
    EXPECT_FALSE(dog.IsHoldingArfTreat());
    EXPECT_FALSE(team.IsTreatInUse());
    EXPECT_FALSE(team.WasTreatInUse());
}

class ModifierTest : public MatchFixture
{
protected:
    // Neutralises the ball's tuning with a change of nothing and fixes the running speed at 1000,
    // so an expected speed is simply 1000 times the factors that apply.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LineUp());
        m_dog = &DogAt(PlayerPosition::WR1);
        TeamConfiguration& team = m_dog->GetTeam()->GetConfiguration();
        m_ballTuning = const_cast<CharacterTuning*>(&team.GetBallTuning(0, Ball::STATE_INTACT));
        *m_ballTuning = *ChangeOfSpeed("+0");
        m_dog->GetConfig()->m_kTuning.kSpeed.fRunningSpeed = 1000.0f;
    }

    // Builds a tuning record holding a single change to the running speed, such as "x1.1" to
    // multiply or "+0" to add. The caller owns it.
    static std::unique_ptr<CharacterTuning> ChangeOfSpeed(const std::string& change)
    {
        TiXmlDocument document;
        document.Parse(("<Data><CharacterTuning><Speed><RunningSpeed>" + change +
                        "</RunningSpeed></Speed></CharacterTuning></Data>")
                           .c_str());
        auto record = std::make_unique<CharacterTuning>();
        // Has to stay alive until Parse returns, so that the text is read as a change and not as a
        // plain value.
        const CharacterTuning::ModifyDataScope scope;
        record->Parse(document.RootElement());
        return record;
    }

    // Sets both scores before applying the modifiers, because they depend on the margin. Calls can
    // be repeated: each result starts again from the configured speed.
    float SpeedAtScore(int own, int other)
    {
        const TeamSide side = m_dog->GetTeam()->GetSide();
        ScoreManager::GetInstance()->SetScore(side, own);
        ScoreManager::GetInstance()->SetScore(OtherSide(side), other);
        m_dog->ApplyTuningModifiers(0, Ball::STATE_INTACT);
        return m_dog->m_fBaseSpeed;
    }

    Dog* m_dog = nullptr;
    CharacterTuning* m_ballTuning = nullptr;
};

TEST_F(ModifierTest, TheLevelsOfAMarginAddUpButNotFromPlayToPlay)
{
    TuningData& data = *TuningData::GetInstance();
    data.m_akLosing = {{{7.0f, 0.0f, ChangeOfSpeed("x1.1")},
                        {14.0f, 0.0f, ChangeOfSpeed("x2")},
                        {1.0f, 9999.0f, ChangeOfSpeed("x3")}, // waits for ARF points
                        {1.0f, 0.0f, ChangeOfSpeed("x5")}}};  // waits for overtime
    data.m_akWinning[0] = {7.0f, 0.0f, ChangeOfSpeed("x0.5")};

    // Six behind is past the margin of the last two levels, but their other conditions keep them
    // out.
    EXPECT_FLOAT_EQ(SpeedAtScore(0, 6), 1000.0f);
    EXPECT_FLOAT_EQ(SpeedAtScore(0, 7), 1100.0f);
    // Both levels apply at 14 behind: 1000 x 1.1 x 2 = 2200. The 1100 from the call before isn't
    // carried over.
    EXPECT_FLOAT_EQ(SpeedAtScore(0, 14), 2200.0f);
    EXPECT_FLOAT_EQ(SpeedAtScore(7, 0), 500.0f);
}

TEST_F(ModifierTest, TheThirdLeadLevelIsOnlyForTheSideWithTheBall)
{
    TuningData::GetInstance()->m_akWinning[2] = {7.0f, 0.0f, ChangeOfSpeed("x2")};
    const TeamSide side = m_dog->GetTeam()->GetSide();
    // The lead is 7 both times; the side with the ball is all that differs.
    World().SetSideWithBall(OtherSide(side));
    EXPECT_FLOAT_EQ(SpeedAtScore(7, 0), 1000.0f);
    World().SetSideWithBall(side);
    EXPECT_FLOAT_EQ(SpeedAtScore(7, 0), 2000.0f);
}

TEST_F(ModifierTest, ABallChangesOnlyItsCarrier)
{
    *m_ballTuning = *ChangeOfSpeed("x0.8");
    EXPECT_FLOAT_EQ(SpeedAtScore(0, 0), 1000.0f);
    World().SetBallCarrier(m_dog);
    // Read from the active tuning, which follows the carrier without the modifiers being applied
    // again here: 1000 x 0.8 = 800.
    EXPECT_FLOAT_EQ(m_dog->GetActiveCharacterTuning().kSpeed.fRunningSpeed, 800.0f);
}

TEST_F(ModifierTest, TheSeasonMakesTheComputerBetterUpToItsLimit)
{
    TuningData& data = *TuningData::GetInstance();
    data.m_spDifficulty = ChangeOfSpeed("x1.5");
    data.m_spDifficultyMax = ChangeOfSpeed("max12");
    EXPECT_FLOAT_EQ(SpeedAtScore(0, 0), 1000.0f);

    UI_OutputData::GetInstance().m_eGameMode = GAME_MODE_SEASON;
    // The factor alone would give 1500; the limit written as 12 caps it at 1200. Outside a season
    // neither has an effect.
    EXPECT_FLOAT_EQ(SpeedAtScore(0, 0), 1200.0f);
    // The output data is a shared instance, so the mode is put back for whatever runs next.
    UI_OutputData::GetInstance().m_eGameMode = GAME_MODE_EXHIBITION;
}
TEST_F(ModifierTest, AQuarterbackPlaysAtHisTuningsSpeedWhateverHisSize)
{
    for (TeamManager* team : {World().GetOffenseTeam(), World().GetDefenseTeam()})
    {
        Human& quarterback = *team->GetRosterQuarterback();
        EXPECT_EQ(quarterback.m_fBaseSpeed, quarterback.GetActiveCharacterTuning().kSpeed.fRunningSpeed);
        // Guards against the equality above passing with both speeds at zero.
        EXPECT_GT(quarterback.m_fBaseSpeed, 400.0f);
    }
}

} // namespace
