// The rules of football, as tables of small scenes. Yards count from the end line behind the offense as it
// stands at the snap, so that one table serves both directions and both sides.
#include "core/config/UI_OutputData.h"
#include "match/ScoreManager.h"
#include "support/MatchFixture.h"
#include "world/field/FieldConfig.h"

namespace
{
// Expect checks both the try and the kickoff flag for each value, so Down also means that neither
// is set.
enum class Next
{
    Down,
    Try,
    Kickoff
};

// Yards and sides are those of the side that had the ball in the scene, even when the other side
// has it afterwards. A side that takes over on its own 30 is therefore at 90.
struct Outcome
{
    bool bSameOffense;
    Next eNext;
    float fLine;
    int iDown = 1;
    /// Counted from the line when it is a first down.
    std::optional<float> kLineToGain = std::nullopt;
};

// These are counted from the end line, with the ten yards of the end zone included: 30 is the
// 20-yard line, and the goal line to reach is at 110.
constexpr float TOUCHBACK = 30.0f;
constexpr float TRY_SPOT = 90.0f;
constexpr float KICKOFF = 45.0f;

// Turns a yard counted from one end into the same spot counted from the other. The field is 120
// long, so 30 becomes 90, and doing it twice gives the first number back.
float Mirror(float fYard)
{
    return FIELD_LENGTH - fYard;
}

class Rules : public MatchFixture
{
protected:
    /// Runs the scene with either side on offense, in either direction.
    void ForEachSideAndDirection(const std::function<void()>& kScene)
    {
        // The match is lined up once for a test. Later scenes, and later calls from a loop in the
        // test, reuse it and start over through the two resets below.
        if (!m_harness)
            LineUp();
        // The tables hold fixed numbers, so a change to the field's configuration stops here and
        // not as a row of puzzling failures. The try spot is configured from the other end, hence
        // the mirror.
        ASSERT_EQ(Field().GetConfig().touchbackSpot, TOUCHBACK);
        ASSERT_EQ(Field().GetConfig().arfSpot, Mirror(TRY_SPOT));
        ASSERT_EQ(Field().GetConfig().kickoffSpot, KICKOFF);
        for (TeamSide eSide : {SIDE_HOME, SIDE_AWAY})
        {
            for (CoinEnd eEnd : {CoinEnd::North, CoinEnd::South})
            {
                m_eOffense = eSide;
                // The coin gives the ball to the other side, so m_eOffense kicks off; with South
                // as the end of the coin result it kicks towards the north.
                m_bNorth = eEnd == CoinEnd::South;
                SCOPED_TRACE(testing::Message() << (eSide == SIDE_HOME ? "home" : "away")
                                                << (m_bNorth ? " going north" : " going south"));
                Match().Reset();
                Score().Reset();
                Match().SetCoinResult(OtherSide(eSide), eEnd);
                Match().SetupKickoff();
                kScene();
            }
        }
    }

    /// Turns the opening kickoff into an ordinary down of the kicking side.
    void SetDown(int iDown, float fLine, float fLineToGain)
    {
        // Processing sets a down and a line to gain of its own, so the wanted values have to be
        // written after it.
        Finish(RESULT_BALL_SPOTTED, fLine, true);
        Match().SetDown(iDown);
        Match().SetFirstDownLine(ToYard(fLineToGain));
    }

    void Finish(std::uint32_t uiResult, float fDeadAt, bool bOffenseHasBall)
    {
        // The spot and the side in possession must be in place before the result is processed,
        // since the next line, direction and offense follow from them.
        Match().SetDeadBallPoint(Field().FieldToWorld({FIELD_WIDTH / 2.0f, ToYard(fDeadAt)}));
        Match().SetEndOfPlaySide(bOffenseHasBall ? m_eOffense : OtherSide(m_eOffense));
        Match().AddPlayResult(uiResult);
        Match().ProcessPlayResult();
        // Results add up as bits; one left behind would count again in the next Finish of the same
        // scene.
        Match().RemovePlayResult(uiResult);
    }

    void RunOutClock(int iQuarterIndex)
    {
        // The index counts from zero: 0 leads to EndOfQuarter1 and 2 to EndOfQuarter3.
        Score().SetQuarterIndex(iQuarterIndex);
        Score().SetClockRunning(true);
        // One second more than is left on the clock makes sure that it reaches the end. This does
        // not end the quarter by itself; the break is requested when the next result is processed.
        Score().Update(0.0f, Score().GetQuarterClock() + 1.0f);
    }

    void Expect(const Outcome& kOutcome, bool bEndsChanged = false) const
    {
        // Whoever has the ball now attacks the way the scene began if exactly one of the two
        // holds: the same side has it, or the ends were changed. A turnover reverses the
        // direction, and so does a change of ends without one.
        const bool bOwnWay = kOutcome.bSameOffense != bEndsChanged;
        EXPECT_EQ(Match().GetOffenseSide(), kOutcome.bSameOffense ? m_eOffense : OtherSide(m_eOffense));
        EXPECT_EQ(Match().GetAttackDirection(), bOwnWay == m_bNorth ? DIRECTION_NORTH : DIRECTION_SOUTH);
        EXPECT_EQ(Match().IsConversionTry(), kOutcome.eNext == Next::Try);
        EXPECT_EQ(Match().IsKickoffPending(), kOutcome.eNext == Next::Kickoff);
        // The expected line is converted with the direction at the start of the scene, also after
        // a turnover or a change of ends.
        EXPECT_NEAR(Match().GetLineOfScrimmage().fLongitudinal, ToYard(kOutcome.fLine), 0.01f);
        // The down and the line to gain are not compared for a try or a kickoff, so the rows of
        // the tables can leave them out.
        if (kOutcome.eNext != Next::Down)
            return;
        EXPECT_EQ(Match().GetDown(), kOutcome.iDown);
        // Ten yards on in the direction of the side that has the ball now: a first down at 60.1
        // needs 70.1, while an interception at 70 needs 60.
        const float fLineToGain = kOutcome.kLineToGain.value_or(kOutcome.fLine + (bOwnWay ? 10.0f : -10.0f));
        EXPECT_NEAR(Match().GetFirstDownLine(), ToYard(fLineToGain), 0.01f);
    }

    // Field yards grow to the north, so a side going south has its count turned round.
    float ToYard(float fFromOwnEnd) const { return m_bNorth ? fFromOwnEnd : Mirror(fFromOwnEnd); }
    static ScoreManager& Score() { return *ScoreManager::GetInstance(); }

    TeamSide m_eOffense = SIDE_HOME;
    bool m_bNorth = true;
};

TEST_F(Rules, APlayLeadsToTheNext)
{
    constexpr std::uint32_t TURNOVER = RESULT_BALL_SPOTTED | RESULT_POSSESSION_CHANGE;
    const struct
    {
        const char* pcName;
        int iDown;
        std::uint32_t uiResult;
        float fDeadAt;
        Outcome kOutcome;
        int iArfBonus = 2;
    } SCENES[] = {
        {"a short gain", 1, RESULT_BALL_SPOTTED, 54, {true, Next::Down, 54, 2, 60}},
        {"a loss", 3, RESULT_BALL_SPOTTED, 44, {true, Next::Down, 44, 4, 60}},
        {"a first down", 4, RESULT_BALL_SPOTTED, 60.1f, {true, Next::Down, 60.1f}},
        {"a turnover on downs", 4, RESULT_BALL_SPOTTED, 59, {false, Next::Down, 59}},
        {"an interception", 2, TURNOVER, 70, {false, Next::Down, 70}},
        {"a touchback", 2, TURNOVER, 114, {false, Next::Down, Mirror(TOUCHBACK)}},
        {"a touchdown", 4, RESULT_TOUCHDOWN, 112, {true, Next::Try, TRY_SPOT}},
        {"a touchdown with no bonus to try for", 1, RESULT_TOUCHDOWN, 112, {true, Next::Kickoff, KICKOFF}, 0},
        {"a defensive touchdown",
         1,
         RESULT_TOUCHDOWN | RESULT_POSSESSION_CHANGE,
         5,
         {false, Next::Try, Mirror(TRY_SPOT)}},
        {"a safety", 2, RESULT_SAFETY, 5, {true, Next::Kickoff, KICKOFF}},
        {"a field goal", 4, RESULT_KICK, 50, {true, Next::Kickoff, KICKOFF}},
    };
    for (const auto& kScene : SCENES)
    {
        SCOPED_TRACE(kScene.pcName);
        ForEachSideAndDirection(
            [&]
            {
                SetDown(kScene.iDown, 50, 60);
                // With no bonus to play for, the try is left out and the kickoff follows the
                // touchdown directly.
                Score().SetArfBonus(kScene.iArfBonus);
                // The side that ends up with the ball is derived from the result bits, so a row
                // cannot contradict itself.
                Finish(kScene.uiResult, kScene.fDeadAt, !(kScene.uiResult & RESULT_POSSESSION_CHANGE));
                Expect(kScene.kOutcome);
                EXPECT_EQ(Match().GetRequestedState(), MatchState::PlaySelect);
            });
    }
}

TEST_F(Rules, AFumbleBeforeAnyPossessionUsesNoDown)
{
    ForEachSideAndDirection(
        [&]
        {
            // Fourth down without a gain would normally hand the ball over. After the fumble mark
            // it stays fourth down at 50 with the same line to gain.
            SetDown(4, 50, 60);
            Match().MarkPrePossessionFumble();
            Finish(RESULT_BALL_SPOTTED, 50, true);
            Expect({true, Next::Down, 50, 4, 60});
        });
}

TEST_F(Rules, TheTryIsPlayedEvenWithoutTimeAndAKickoffFollowsHoweverItEnds)
{
    for (std::uint32_t uiTry : {RESULT_TOUCHDOWN, RESULT_KICK, RESULT_BALL_SPOTTED})
    {
        ForEachSideAndDirection(
            [&]
            {
                SetDown(1, 100, 110);
                Score().SetArfBonus(9);
                // The clock is already out when the touchdown is scored. The break has to wait for
                // the try, so PlaySelect comes first and EndOfQuarter4 only after the second
                // Finish.
                RunOutClock(ScoreManager::FOURTH_QUARTER);
                Finish(RESULT_TOUCHDOWN, 112, true);
                EXPECT_EQ(Match().GetRequestedState(), MatchState::PlaySelect);

                // The dead ball spot of the try has no influence: all three results lead to the
                // kickoff line. The bonus of 9 falls back to the base value.
                Finish(uiTry, 95, true);
                Expect({true, Next::Kickoff, KICKOFF});
                EXPECT_EQ(Score().GetArfBonus(), ScoreManager::BASE_ARF_BONUS);
                EXPECT_EQ(Match().GetRequestedState(), MatchState::EndOfQuarter4);
            });
    }
}

TEST_F(Rules, TheTeamsChangeEndsAfterTheFirstAndThirdQuarters)
{
    for (const auto& [iQuarterIndex, eBreak] :
         {std::pair(0, MatchState::EndOfQuarter1), std::pair(2, MatchState::EndOfQuarter3)})
    {
        ForEachSideAndDirection(
            [&]
            {
                SetDown(2, 28, 40);
                RunOutClock(iQuarterIndex);
                Finish(RESULT_BALL_SPOTTED, 30, true);
                // The spot on the grass is mirrored and the drive goes on: the ball at 30 comes to
                // 90, the line to gain at 40 to 80, and second down becomes third.
                Expect({true, Next::Down, 90, 3, 80}, true);
                EXPECT_EQ(Match().GetRequestedState(), eBreak);
            });
    }
}

TEST_F(Rules, TheSideThatReceivedKicksOffTheSecondHalfWhoeverHasTheBall)
{
    for (bool bKeepsBall : {true, false})
    {
        ForEachSideAndDirection(
            [&]
            {
                SetDown(1, 50, 60);
                RunOutClock(1);
                Finish(RESULT_BALL_SPOTTED | (bKeepsBall ? 0u : RESULT_POSSESSION_CHANGE), 55, bKeepsBall);
                // m_eOffense kicked off the match, so the other side kicks now, from its own 45,
                // which is 75 in this count. Who had the ball last makes no difference.
                Expect({false, Next::Kickoff, Mirror(KICKOFF)});
                EXPECT_EQ(Match().GetRequestedState(), MatchState::EndOfQuarter2);
            });
    }
}

TEST_F(Rules, OvertimeHasNoClockAndEndsWithTheFirstScore)
{
    for (std::uint32_t uiScore : {RESULT_SAFETY, RESULT_TOUCHDOWN, RESULT_KICK})
    {
        ForEachSideAndDirection(
            [&]
            {
                SetDown(1, 50, 60);
                // A clock that has run out means nothing in overtime, so the spotted ball below
                // leads to another play.
                RunOutClock(ScoreManager::OVERTIME);
                Finish(RESULT_BALL_SPOTTED, 55, true);
                EXPECT_EQ(Match().GetRequestedState(), MatchState::PlaySelect);
                Finish(uiScore, 5, true);
                // Overtime ends through the same state as the fourth quarter, and a touchdown gets
                // there without a try.
                EXPECT_EQ(Match().GetRequestedState(), MatchState::EndOfQuarter4);
            });
    }
}

TEST_F(Rules, ATiedMatchGoesToAnotherCoinFlipAndADecidedOneBackToTheMenus)
{
    LineUp();
    const auto EndRegulation = [](int iHome, int iAway)
    {
        Score().SetScore(SIDE_HOME, iHome);
        Score().SetScore(SIDE_AWAY, iAway);
        // The score is set by hand and the kick only tells that one was made; the final 10 below
        // shows that processing adds no points for it.
        Match().AddPlayResult(RESULT_KICK);
        Match().RequestState(MatchState::PlayOver);
    };
    const auto& akTeams = UI_OutputData::GetInstance().m_akTeams;

    RunOutClock(ScoreManager::FOURTH_QUARTER);
    EndRegulation(7, 7);
    ASSERT_TRUE(RunUntil([] { return Match().GetState() == MatchState::CoinFlip; }));
    EXPECT_EQ(Score().GetQuarterIndex(), ScoreManager::OVERTIME);
    EXPECT_FALSE(akTeams[SIDE_HOME].m_kResults.m_bMatchCompleted);

    // The new period has to be under way before it is ended; the coin flip is still showing at
    // this point.
    ASSERT_TRUE(RunToState(PlayState::OnTheLine, 60.0f));
    EndRegulation(7, 10);
    ASSERT_TRUE(RunUntil([] { return Match().GetState() == MatchState::Exit; }, 60.0f));
    EXPECT_TRUE(akTeams[SIDE_HOME].m_kResults.m_bMatchCompleted &&
                akTeams[SIDE_AWAY].m_kResults.m_bMatchCompleted);
    EXPECT_EQ(akTeams[SIDE_AWAY].m_kResults.m_iScore, 10);
}

TEST_F(Rules, TheComputersPlayOvertimeUntilAScoreDecidesTheMatch)
{
    // Overtime has no clock, so only a score can end it; a period that ends tied is tossed for again.
    constexpr float LONGEST_OVERTIME = 1200.0f;
    LineUp();
    RunOutClock(ScoreManager::FOURTH_QUARTER);
    Score().SetScore(SIDE_HOME, 7);
    Score().SetScore(SIDE_AWAY, 7);
    Match().AddPlayResult(RESULT_KICK);
    Match().RequestState(MatchState::PlayOver);
    ASSERT_TRUE(RunUntil([] { return Match().GetState() == MatchState::CoinFlip; }));

    int iSnaps = 0;
    const auto countSnapsUntilTheEnd = [&iSnaps]
    {
        // The condition is tested again and again during a run, so HasStateChanged is needed to
        // count a snap once and not for as long as the state lasts.
        iSnaps += Match().GetState() == MatchState::PlayInProgress && Play().HasStateChanged() &&
                  Play().GetState() == PlayState::SnapBall;
        return Match().GetState() == MatchState::Exit;
    };
    ASSERT_TRUE(RunUntil(countSnapsUntilTheEnd, LONGEST_OVERTIME));
    // One snap would mean that the match was decided by the kickoff alone, without an ordinary
    // play.
    EXPECT_GE(iSnaps, 2) << "a kickoff and at least one more play";
    EXPECT_EQ(Score().GetQuarterIndex(), ScoreManager::OVERTIME);

    const auto& akTeams = UI_OutputData::GetInstance().m_akTeams;
    EXPECT_NE(Score().GetScore(SIDE_HOME), Score().GetScore(SIDE_AWAY));
    for (TeamSide eSide : {SIDE_HOME, SIDE_AWAY})
    {
        EXPECT_TRUE(akTeams[eSide].m_kResults.m_bMatchCompleted);
        EXPECT_EQ(akTeams[eSide].m_kResults.m_iScore, Score().GetScore(eSide));
    }
}
} // namespace

TEST_F(Rules, APlayStartsOnlyWhenBothSidesHaveChosenOne)
{
    LineUp();
    // Goes through a finished play to reach the selection of the next one.
    Match().AddPlayResult(RESULT_BALL_SPOTTED);
    Match().RequestState(MatchState::PlayOver);
    ASSERT_TRUE(RunUntil([] { return Match().GetState() == MatchState::PlaySelect; }));
    World().GetAwayTeam()->SetChosenPlay(nullptr);

    // Not even for a frame: the teams would run a play that nobody set up.
    Match().RequestState(MatchState::PlayInProgress);
    // A single step is enough: the request must be refused at once, and both the match and the
    // play are checked right after it.
    Step();
    EXPECT_EQ(Match().GetState(), MatchState::PlaySelect);
    EXPECT_EQ(Play().GetState(), PlayState::NullState);
}
