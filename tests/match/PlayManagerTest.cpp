/*
 * Checks how a play ends and what follows from it: the state chosen for the dead ball, the points,
 * the statistics, the clock, and the effects, screens and calls shown for it. Most tests line up a
 * running match, put the ball and its carrier where the case needs them, set end-of-play flags as
 * if the game had noticed those events, and then run frames until the next play is chosen.
 * GiveBall has to come before the flags, since the outcome depends on who holds the ball and
 * where. Scenes that must hold for either team run twice, with offense and direction swapped in
 * between. Match and score are shared by the cases of a test, so the cases reset what they
 * compare.
 */
#include "InGameUI/UIManager.h"
#include "InGameUI/hud/HUD.h"
#include "InGameUI/screens/UIARFBonusScreen.h"
#include "core/sound/SoundManager.h"
#include "drive/harness/GameView.h"
#include "engine/audio/AudioEngine.h"
#include "match/ScoreManager.h"
#include "support/MatchFixture.h"
#include "world/effects/EffectManager.h"

namespace
{
using enum PlayState;

TEST(PlayRequests, APendingTouchdownOrOutOfBoundsIsNotOverwritten)
{
    // The first request, the second, and the one that must be left. A touchdown replaces an out of
    // bounds but not the other way round, and NullState replaces nothing.
    const PlayState CASES[][3] = {
        {Tackle, Fumble, Fumble},
        {OutOfBounds, Tackle, OutOfBounds},
        {Tackle, OutOfBounds, OutOfBounds},
        {OutOfBounds, TD, TD},
        {TD, OutOfBounds, TD},
        {Tackle, NullState, Tackle},
        {TreatAndSpecialBallUI, Cadence, TreatAndSpecialBallUI},
    };
    for (const auto& [eFirst, eSecond, eKept] : CASES)
    {
        // A new manager for each case, so that no request is pending from the one before.
        PlayManager kPlay;
        kPlay.RequestState(eFirst);
        kPlay.RequestState(eSecond);
        EXPECT_EQ(kPlay.GetRequestedState(), eKept)
            << PlayManager::GetPlayStateName(eFirst) << ", " << PlayManager::GetPlayStateName(eSecond);
    }
}

class PlayEnding : public MatchFixture
{
protected:
    enum Carrier
    {
        NOBODY,
        OFFENSE,
        DEFENSE
    };

    /// The ball lies so many yards from the goal that the offense attacks.
    void GiveBall(Carrier eCarrier, float fYardsToGoal)
    {
        // Distances may leave the field of play: -2 is two yards inside the end zone under attack,
        // and 103 is behind the offense's own goal line.
        const bool bNorth = Match().GetAttackDirection() == DIRECTION_NORTH;
        const FieldCoord kSpot{FIELD_WIDTH / 2.0f,
                               bNorth ? NORTH_GOAL_LINE - fYardsToGoal : SOUTH_GOAL_LINE + fYardsToGoal};
        // The ball is placed at the line of scrimmage, so the line is moved for a moment and then
        // put back. Without that, yards and downs would be measured from the ball's new place.
        const FieldCoord kLine = Match().GetLineOfScrimmage();
        Match().SetLineOfScrimmage(kSpot);
        MatchBall().PlaceForPlay();
        // Updates with no time passing bring the ball to its new place without letting it move on.
        MatchBall().Update(World().GetGameClock(), 0.0f);
        MatchBall().PostUpdate(World().GetGameClock(), 0.0f);
        Match().SetLineOfScrimmage(kLine);
        // A carrier is taken from the side's own dogs, a running back or a linebacker.
        World().SetBallCarrier(eCarrier == NOBODY
                                   ? nullptr
                                   : &DogAt(eCarrier == OFFENSE ? PlayerPosition::RB : PlayerPosition::LB));
    }

    void EndPlay(std::uint32_t uiFlags)
    {
        Play().SetEndOfPlayFlags(uiFlags);
        // A failure here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(RunUntil([] { return Match().GetState() == MatchState::PlaySelect; }));
    }

    /// Runs the scene for one side, hands the ball to the other with a tackle of its defender, and runs the
    /// scene again: the other side, attacking the other way.
    void ForBothOffenses(const std::function<void()>& kScene)
    {
        LineUp();
        const TeamSide eFirst = Match().GetOffenseSide();
        const PlayDirection eFirstDirection = Match().GetAttackDirection();
        kScene();

        // A scene may have finished its play or left it running; the turnover needs a running one.
        if (Match().GetState() != MatchState::PlayInProgress)
            LineUp();
        // Drops whatever state and flags the scene left, so that the tackle below decides.
        Play().Reset();
        GiveBall(DEFENSE, 50);
        EndPlay(EOP_TACKLE);
        LineUp();
        // Were the sides not swapped, the second run would only repeat the first.
        ASSERT_EQ(Match().GetOffenseSide(), OtherSide(eFirst));
        ASSERT_NE(Match().GetAttackDirection(), eFirstDirection);
        SCOPED_TRACE("the other side, the other way");
        kScene();
    }

    static ScoreManager& Score() { return *ScoreManager::GetInstance(); }

    /// What the dead ball brought: the type of the effect of that instance, and whether the announcer called
    /// it.
    struct Call
    {
        // Empty when no effect of that instance was active.
        std::string kEffectType;
        bool bAnnounced = false;
        bool bPossessionShown = false;
    };

    /// Ends the play with these events and listens to the dead ball until the next call.
    Call EndAndListen(std::uint32_t uiFlags, const char* pcInstance, const char* pcAnnouncement)
    {
        Call kCall;
        Play().SetEndOfPlayFlags(uiFlags);
        // Relies on the order of the play states: Incomplete and those after it count as a dead
        // ball here.
        EXPECT_TRUE(RunUntil([] { return Play().GetState() >= Incomplete; }, 1.0f));
        // Two frames for effect and screen to appear. Both are read before the wait for the
        // announcer, which runs the match on and could outlast them.
        Step(2);
        if (const auto* pkEffect = EffectManager::GetInstance()->FindActiveEffect(pcInstance))
            kCall.kEffectType = pkEffect->kType;
        const auto* pkScreen = IGUI::UIManager::GetInstance()->GetScreen<IGUI::UIARFBonusScreen>();
        // The kind is looked at only while the screen is shown, so a kind left from an earlier
        // call does not count.
        kCall.bPossessionShown = drive::IsScreenShown(IGUI::SCREEN_ARF_BONUS) &&
                                 pkScreen->GetKind() == IGUI::UIARFBonusScreen::Kind::POSSESSION;
        const engine::AudioEngine& kAudio = *SoundManager::GetInstance().GetEngine();
        // Waits at most three seconds; a call that does not come in that time is recorded as not
        // announced.
        kCall.bAnnounced = RunUntil([&] { return kAudio.CountVoices(pcAnnouncement) > 0; }, 3.0f);
        EXPECT_TRUE(RunUntil([] { return Match().GetState() == MatchState::PlaySelect; }));
        return kCall;
    }
};

TEST_F(PlayEnding, TheFirstMatchingEventDecides)
{
    enum Kind
    {
        DOWN,
        PUNT,
        KICKED_TRY
    };
    // Stepping out and being tackled at once; out of bounds wins, unless the ball is behind the
    // offense's own goal line.
    constexpr std::uint32_t DOWNED = EOP_CARRIER_OUT_OF_BOUNDS | EOP_TACKLE;
    // Most cases set several flags, to show which one wins. The same flag can also mean different
    // things: a ball caught out of bounds is Incomplete on a normal down, OutOfBounds on a punt
    // and FGFail on a kicked try. Being tackled behind a goal line is a Safety for the offense at
    // 103, but a plain Tackle for a defender at -3, who is in the end zone his own side defends.
    const struct
    {
        std::uint32_t uiFlags;
        Kind eKind;
        Carrier eCarrier;
        float fYardsToGoal;
        PlayState eExpected;
    } CASES[] = {
        {EOP_CAUGHT_OUT_OF_BOUNDS | EOP_FUMBLE, DOWN, OFFENSE, 50, Incomplete},
        {EOP_CAUGHT_OUT_OF_BOUNDS, PUNT, DEFENSE, 50, OutOfBounds},
        {EOP_CAUGHT_OUT_OF_BOUNDS, KICKED_TRY, DEFENSE, 50, FGFail},
        {EOP_FUMBLE | EOP_CARRIER_IN_END_ZONE, DOWN, OFFENSE, 50, Fumble},
        {EOP_PRE_POSSESSION_FUMBLE | EOP_TACKLE, DOWN, NOBODY, 50, Fumble},
        {EOP_CARRIER_IN_END_ZONE | EOP_FIELD_GOAL | DOWNED, DOWN, OFFENSE, -2, TD},
        {EOP_CARRIER_IN_END_ZONE, PUNT, OFFENSE, -2, DownedTouched},
        {EOP_CARRIER_IN_END_ZONE, PUNT, DEFENSE, 102, TD},
        {EOP_FIELD_GOAL | EOP_PUNT_FIELDED | EOP_BALL_OUT_OF_PLAY, KICKED_TRY, NOBODY, -12, FGSuccess},
        {EOP_PUNT_FIELDED | EOP_BALL_OUT_OF_PLAY, PUNT, OFFENSE, 20, DownedTouched},
        {EOP_BALL_OUT_OF_PLAY | EOP_TACKLE, PUNT, NOBODY, 20, OutOfBounds},
        {EOP_BALL_OUT_OF_PLAY, KICKED_TRY, NOBODY, -12, FGFail},
        {DOWNED, DOWN, OFFENSE, 50, OutOfBounds},
        {EOP_TACKLE, DOWN, OFFENSE, 50, Tackle},
        {DOWNED, DOWN, OFFENSE, 103, Safety},
        {EOP_TACKLE, DOWN, DEFENSE, -3, Tackle},
        {EOP_TACKLE, DOWN, NOBODY, 50, OnTheLine},
    };
    ForBothOffenses(
        [&]
        {
            for (const auto& kCase : CASES)
            {
                SCOPED_TRACE(&kCase - CASES);
                Play().Reset();
                // A kicked try sets both marks, a punt only the first.
                Match().SetKickPlay(kCase.eKind != DOWN);
                Match().SetConversionTry(kCase.eKind == KICKED_TRY);
                GiveBall(kCase.eCarrier, kCase.fYardsToGoal);
                Play().SetEndOfPlayFlags(kCase.uiFlags);
                // Turns the flags into a request without running a frame, so ball and dogs stay
                // where the case put them.
                Play().LatchEvents();
                EXPECT_EQ(Play().GetRequestedState(), kCase.eExpected);

                // Only a tackle of nobody leaves the play open.
                Play().SetEndOfPlayFlags(EOP_CARRIER_IN_END_ZONE);
                // Once an event has decided the play, a later one is no longer taken as pending.
                EXPECT_EQ((Play().GetEndOfPlayFlags() & EOP_PENDING) != 0, kCase.eExpected == OnTheLine);
            }
            // The second side's scene starts from this match, and its turnover must be an ordinary
            // down.
            Match().SetKickPlay(false);
            Match().SetConversionTry(false);
        });
}

TEST_F(PlayEnding, ACatchBeatsThePassLandingInTheSameFrame)
{
    LineUp();
    Play().RequestState(ReceiverPossession);
    Play().SetBallEvents(PLAY_EVENT_PASS_LANDED);
    Play().LatchEvents();
    // The landing would make the pass incomplete; the possession asked for earlier in the frame
    // stands, and the event is used up rather than left for the next frame.
    EXPECT_EQ(Play().GetRequestedState(), ReceiverPossession);
    EXPECT_EQ(Play().GetBallEvents(), 0u);
}

TEST_F(PlayEnding, ScoresAreWorthWhatTheArfBonusSays)
{
    // With a bonus of 5, the same event is worth different points in a try: the end zone brings 5
    // instead of 6, and a field goal 3 instead of 8. A safety scores for the defense.
    const struct
    {
        const char* pcName;
        std::uint32_t uiFlags;
        bool bTry;
        float fYardsToGoal;
        int iOffense;
        int iDefense;
    } CASES[] = {
        {"touchdown", EOP_CARRIER_IN_END_ZONE, false, -2, 6, 0},
        {"run try", EOP_CARRIER_IN_END_ZONE, true, -2, 5, 0},
        {"kicked try", EOP_FIELD_GOAL, true, -12, 3, 0},
        {"field goal", EOP_FIELD_GOAL, false, -12, 8, 0},
        {"missed try", EOP_BALL_OUT_OF_PLAY, true, -12, 0, 0},
        {"safety", EOP_TACKLE, false, 103, 0, 2},
    };
    for (const auto& kCase : CASES)
    {
        SCOPED_TRACE(kCase.pcName);
        LineUp();
        // Remembered now, because the side on offense may have changed by the time the score is
        // read.
        const TeamSide eOffense = Match().GetOffenseSide();
        Score().Reset();
        Score().SetArfBonus(5);
        Match().SetConversionTry(kCase.bTry);
        GiveBall(OFFENSE, kCase.fYardsToGoal);
        EndPlay(kCase.uiFlags);
        EXPECT_EQ(Score().GetScore(eOffense), kCase.iOffense);
        EXPECT_EQ(Score().GetScore(OtherSide(eOffense)), kCase.iDefense);
        // The score was reset for this case, so its only score is also the best one.
        EXPECT_EQ(Score().GetStatistics(eOffense).iBestSingleScore, kCase.iOffense);
    }
}

TEST_F(PlayEnding, APassThatADefenderCatchesOutOfBoundsIsOnlyIncomplete)
{
    ForBothOffenses(
        [&]
        {
            const TeamSide eOffense = Match().GetOffenseSide();
            const float fLine = Match().GetLineOfScrimmage().fLongitudinal;
            GiveBall(DEFENSE, 30);
            EndPlay(EOP_CAUGHT_OUT_OF_BOUNDS);
            // The defender's catch does not count as a turnover: the down is used up, and the next
            // play starts from the same line.
            EXPECT_EQ(Match().GetOffenseSide(), eOffense);
            EXPECT_EQ(Match().GetDown(), 2);
            EXPECT_NEAR(Match().GetLineOfScrimmage().fLongitudinal, fLine, 0.01f);
        });
}

TEST_F(PlayEnding, ACatchCountsAsAPassWhenItWasMeantBeyondTheLine)
{
    // Yards beyond the line: where the pass was aimed, when it was aimed at him, and where he caught it.
    const struct
    {
        // Decides when present: aimed 5 yards beyond the line but caught 6 behind it is still a
        // pass. Without it, the place of the catch decides.
        std::optional<float> kAimedAt;
        float fCaughtAt;
        bool bPassing;
    } CASES[] = {
        {5.0f, -6.0f, true},
        {-3.0f, 6.0f, false},
        {std::nullopt, 6.0f, true},
        {std::nullopt, -6.0f, false},
    };
    for (const auto& kCase : CASES)
    {
        SCOPED_TRACE(testing::Message() << kCase.kAimedAt.value_or(-99.0f) << " " << kCase.fCaughtAt);
        ForBothOffenses(
            [&]
            {
                ASSERT_TRUE(RunToState(SnapMotion));
                const TeamSide eOffense = Match().GetOffenseSide();
                // Turns "beyond the line" into a direction along the field, whichever way the
                // offense attacks.
                const float fAhead = Match().GetAttackDirection() == DIRECTION_NORTH ? 1.0f : -1.0f;
                const auto Beyond = [&](float fYards)
                {
                    FieldCoord kSpot = Match().GetLineOfScrimmage();
                    kSpot.fLongitudinal += fAhead * fYards;
                    return Field().FieldToWorld(kSpot);
                };
                Dog& kReceiver = DogAt(PlayerPosition::RB);
                if (kCase.kAimedAt)
                {
                    const Vec3 kAim = Beyond(*kCase.kAimedAt);
                    kReceiver.SetCatchPoint({kAim.x, kAim.z});
                }
                // The receiver has to stand at the catch before the possession state is entered,
                // since his place is judged then.
                Place(kReceiver, Beyond(kCase.fCaughtAt), {0.0f, 0.0f, fAhead});
                // Puts the ball away from the line, so that the play gains yards and one of the
                // two statistics must change.
                GiveBall(OFFENSE, 30);
                Play().RequestState(ReceiverPossession);
                Step();

                // A copy, since the play changes the statistics; a reference would compare them
                // with themselves.
                const TeamStatistics kBefore = Score().GetStatistics(eOffense);
                EndPlay(EOP_TACKLE);
                const TeamStatistics& kAfter = Score().GetStatistics(eOffense);
                // The yards go to exactly one of the two, passing or rushing.
                EXPECT_EQ(kAfter.iPassingYards != kBefore.iPassingYards, kCase.bPassing);
                EXPECT_EQ(kAfter.iRushingYards != kBefore.iRushingYards, !kCase.bPassing);
            });
    }
}

TEST_F(PlayEnding, AStateThatExpectsACarrierCopesWithoutOne)
{
    // A loose ball that nobody holds can still reach these states; the offense then stands for the carrier.
    const struct
    {
        PlayState eState;
        // Whether the state finishes the play by itself. After a possession the play goes on and
        // needs a tackle to end it.
        bool bEnds;
        int iOffensePoints;
    } CASES[] = {
        {ReceiverPossession, false, 0},
        {DefenderPossession, false, 0},
        {OutOfBounds, true, 0},
        {TD, true, 6},
    };
    for (const auto& kCase : CASES)
    {
        SCOPED_TRACE(PlayManager::GetPlayStateName(kCase.eState));
        LineUp();
        const TeamSide eOffense = Match().GetOffenseSide();
        Score().Reset();
        World().SetBallCarrier(nullptr);
        Play().RequestState(kCase.eState);
        // Half a second in the state without a carrier; the state must neither fail nor give way
        // to another.
        Step(drive::FRAMES_PER_SECOND / 2);
        EXPECT_EQ(Play().GetState(), kCase.eState);
        if (kCase.bEnds)
        {
            ASSERT_TRUE(RunUntil([] { return Match().GetState() == MatchState::PlaySelect; }));
        }
        else
        {
            GiveBall(OFFENSE, 50);
            EndPlay(EOP_TACKLE);
        }
        EXPECT_EQ(Score().GetScore(eOffense), kCase.iOffensePoints);
        EXPECT_EQ(Score().GetScore(OtherSide(eOffense)), 0);
        // With nobody holding the ball there is no turnover, so the offense keeps it.
        EXPECT_EQ(Match().GetOffenseSide(), eOffense);
    }
}

TEST_F(PlayEnding, TheClockRunsFromTheSnapToTheWhistle)
{
    LineUp();
    const float fBefore = Score().GetQuarterClock();
    ASSERT_TRUE(RunToState(SnapMotion));
    // Lining up costs no time; the allowance is for the frames around the snap.
    EXPECT_NEAR(Score().GetQuarterClock(), fBefore, 2 * STEP);
    Step(drive::FRAMES_PER_SECOND);
    EndPlay(EOP_FUMBLE);
    // Only the second played has gone, although EndPlay runs on until the next play is chosen: the
    // clock stood still after the whistle.
    EXPECT_NEAR(Score().GetQuarterClock(), fBefore - 1.0f, 3 * STEP);
}
TEST_F(PlayEnding, AFakePuntPutsTheKickMeterAwayAtTheSnap)
{
    const struct
    {
        const char* pcOffense;
        const char* pcDefense;
        bool bFake;
    } CASES[] = {{"Fake-a-fake Punt", "Punt Return", true}, {"Short Leash", "Short Pass", false}};
    for (const auto& [pcOffense, pcDefense, bFake] : CASES)
    {
        SCOPED_TRACE(pcOffense);
        LineUp(pcOffense, pcDefense);
        KickMeter& kMeter = HUD::GetInstance()->GetKickMeter();
        // Shown by hand in both cases, so that only the snap of the fake can have put it away.
        kMeter.Show(true);
        ASSERT_TRUE(RunToState(SnapBall, 5.0f));
        EXPECT_EQ(kMeter.IsShown(), !bFake);
        // Clears the running play, so that the tackle below brings the match back to play
        // selection for the next case.
        Play().Reset();
        GiveBall(OFFENSE, 50);
        EndPlay(EOP_TACKLE);
    }
}

TEST_F(PlayEnding, APossessionsFirstDownsClimbThePraiseTableThroughATurnoverOnDowns)
{
    // Seven first downs for six steps: the last step repeats, as the table does not go beyond it.
    constexpr const char* PRAISE[] = {"Play_good_job",    "Play_going_strong", "Play_hot_dog",
                                      "Play_romp_n_roll", "Play_furrocios",    "Play_super_dogs",
                                      "Play_super_dogs"};
    LineUp();
    const TeamSide eOffense = Match().GetOffenseSide();
    for (size_t i = 0; i < std::size(PRAISE); ++i)
    {
        SCOPED_TRACE(i);
        LineUp();
        // The climb counts only within one possession, so the offense must not have changed.
        ASSERT_EQ(Match().GetOffenseSide(), eOffense);
        GiveBall(OFFENSE, 45);
        const Call kCall = EndAndListen(EOP_TACKLE, "FirstDown", PRAISE[i]);
        // The effects are numbered from 1 and stop at 6: for i = 0 it is FirstDown1, and for both
        // i = 5 and i = 6 it is FirstDown6.
        EXPECT_EQ(kCall.kEffectType, "FirstDown" + std::to_string(std::min<size_t>(i + 1, 6)));
        EXPECT_TRUE(kCall.bAnnounced);
    }

    LineUp();
    Match().SetDown(GameStateManager::LAST_DOWN);
    // Ten yards further back than the gains above, and so short of a first down on the last down.
    GiveBall(OFFENSE, 55);
    EXPECT_TRUE(EndAndListen(EOP_TACKLE, "FirstDown", "Play_good_job").bPossessionShown);

    // A turnover on downs is the match's business: the play saw no change of possession.
    LineUp();
    ASSERT_EQ(Match().GetOffenseSide(), OtherSide(eOffense));
    GiveBall(OFFENSE, 45);
    const Call kCall = EndAndListen(EOP_TACKLE, "FirstDown", "Play_super_dogs");
    // The other side's first gain starts at the top step and not at FirstDown1, because the count
    // was carried over.
    EXPECT_EQ(kCall.kEffectType, "FirstDown6");
    EXPECT_TRUE(kCall.bAnnounced);
}

TEST_F(PlayEnding, AFailedFourthDownAnnouncesWhoseBallItIs)
{
    // On fourth down, 55 yards from the goal is short and 45 is enough. The ball changes hands
    // only when a fourth down falls short, whether by a tackle or out of bounds, and only then is
    // the possession screen expected.
    const struct
    {
        const char* pcName;
        int iDown;
        float fYardsToGoal;
        std::uint32_t uiFlags;
        const char* pcInstance;
        const char* pcEffectType;
        const char* pcAnnouncement;
        bool bPossessionShown;
    } CASES[] = {
        {"third down short", 3, 55, EOP_TACKLE, "FirstDown", "", "Play_good_job", false},
        {"fourth down short", 4, 55, EOP_TACKLE, "FirstDown", "", "Play_good_job", true},
        {"fourth down past", 4, 45, EOP_TACKLE, "FirstDown", "FirstDown1", "Play_good_job", false},
        {"out short", 4, 55, EOP_CARRIER_OUT_OF_BOUNDS, "Out_of_bounds", "Out_of_bounds",
         "Play_out_of_bounds", true},
        {"out on third down", 3, 55, EOP_CARRIER_OUT_OF_BOUNDS, "Out_of_bounds", "Out_of_bounds",
         "Play_out_of_bounds", false},
    };
    for (const auto& kCase : CASES)
    {
        SCOPED_TRACE(kCase.pcName);
        LineUp();
        // Set after lining up, so that the chosen down applies to the play about to end.
        Match().SetDown(kCase.iDown);
        GiveBall(OFFENSE, kCase.fYardsToGoal);
        const Call kCall = EndAndListen(kCase.uiFlags, kCase.pcInstance, kCase.pcAnnouncement);
        EXPECT_EQ(kCall.kEffectType, kCase.pcEffectType);
        // A call is expected just where the case names an effect.
        EXPECT_EQ(kCall.bAnnounced, *kCase.pcEffectType != '\0');
        EXPECT_EQ(kCall.bPossessionShown, kCase.bPossessionShown);
    }
}
} // namespace
