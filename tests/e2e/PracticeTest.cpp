// Practice mode from the title, with a pupil who does as he is told and with some who do not.
#include "match/Practice.h"
#include "InGameUI/hud/HUD.h"
#include "Shell/Varnel_UI.h"
#include "drive/harness/GameView.h"
#include "drive/harness/MenuView.h"
#include "drive/players/Monkey.h"
#include "drive/players/Pupil.h"
#include "drive/runs/PracticeRun.h"
#include "drive/runs/Runs.h"
#include "match/FootballPlay.h"
#include "match/MatchContext.h"
#include "match/ScoreManager.h"
#include "support/MatchFixture.h"

#include <gmock/gmock.h>

namespace
{
/// Rests his hand, with the pointer in one place.
class Idler : public drive::Player
{
public:
    // The place is a fraction of the window, not a pixel: {0.5, 0.5} in a window of 800 by 600
    // becomes the pixel 400, 300.
    explicit Idler(engine::Vec2 place) : m_place(place) {}

    void Act(drive::Hand& hand) override
    {
        // Buttons are let go in each frame, so one that an earlier player was holding does not
        // stay down.
        hand.ReleaseButtons();
        hand.MoveToward(m_place * engine::Vec2(GetApp()->GetWindow().GetSize()));
    }

private:
    engine::Vec2 m_place;
};

/// Does what the texts say, except that he keeps his hands still while the ball is in play.
class Loafer : public drive::Player
{
public:
    void Act(drive::Hand& hand) override
    {
        // A lesson can pause the game in the middle of a play to show a text. The pupil still
        // handles those frames, or the text would never be answered and the play would not go on.
        if (drive::IsPlayLive() && !GetApp()->IsGamePaused())
            return hand.ReleaseButtons();
        m_pupil.Act(hand);
    }

private:
    drive::Pupil m_pupil{1};
};

/// Does what the texts say, except that he steers for the sideline while the ball is in play.
class Straggler : public drive::Player
{
public:
    void Act(drive::Hand& hand) override
    {
        if (drive::IsPlayLive() && !GetApp()->IsGamePaused())
            return m_idler.Act(hand);
        m_pupil.Act(hand);
    }

private:
    // Close to the left edge at half height: in a window 1000 pixels wide the pointer heads for x
    // = 20.
    Idler m_idler{{0.02f, 0.5f}};
    drive::Pupil m_pupil{1};
};

/// Does what the texts say, except that he chooses his play before the text that asks for it is out.
class Hurrier : public drive::Player
{
public:
    void Act(drive::Hand& hand) override
    {
        const bool asked = Practice::GetInstance()->GetSituation() == SAY_SELECT_PASS;
        // Both conditions are needed: the text has to be the one that asks for a pass, and the
        // screen with the buttons has to be up. In any other frame he is an ordinary pupil.
        if (!asked || !drive::IsScreenShown(IGUI::SCREEN_PLAY_SELECT))
            return m_pupil.Act(hand);
        const std::vector<drive::ScreenButton> buttons = drive::FindButtons(IGUI::SCREEN_PLAY_SELECT);
        const auto pass =
            std::ranges::find(buttons, std::string_view("PASS IT!"), &drive::ScreenButton::label);
        // The button may not be on the screen in this frame. The bot then acts in the pupil's
        // place, and the end iterator is not dereferenced below.
        if (pass == buttons.end())
            return m_bot.Act(hand);
        hand.MoveToward(pass->pixel);
        hand.Click();
    }

private:
    drive::Pupil m_pupil{1};
    drive::Bot m_bot{1};
};

/// Does what the texts say, except that he kicks as soon as he is told to, before the text is out.
class Kicker : public drive::Player
{
public:
    void Act(drive::Hand& hand) override
    {
        constexpr int FLICK_PERIOD = 15;
        const int text = Practice::GetInstance()->GetSituation();
        // He differs from the pupil only while one of the two swing texts is still being typed.
        // Once it is out the pupil takes over again.
        if ((text != SAY_KICKOFF_SWING && text != SAY_TRY_SWING) || !drive::IsPracticeTextTyping())
            return m_pupil.Act(hand);
        // One flick in 15 typing frames, at counts 15, 30, 45 and so on. The count is not reset
        // between texts, so the first flick of a later text can come sooner than 15 frames in.
        if (++m_frame % FLICK_PERIOD == 0)
            hand.Move({0, -40});
    }

private:
    drive::Pupil m_pupil{1};
    int m_frame = 0;
};

// The common ground of the practice tests. Its helpers all work on the fixture's one harness, so a
// lesson goes on from where the last helper left it, and one player can take over from another in
// the middle of a play.
class Lessons : public MatchFixture
{
protected:
    static int GetText() { return Practice::GetInstance()->GetSituation(); }

    void Enter()
    {
        StartGame();
        ASSERT_TRUE(drive::EnterPractice(*m_harness, true));
    }

    /// False when the time runs out first.
    bool PlayUntil(drive::Player& player, const std::function<bool()>& condition, int seconds = 120)
    {
        // The limit is a frame number and not a time of day, so a slow machine gets as many frames
        // as a fast one: 120 seconds are 120 * FRAMES_PER_SECOND frames from now.
        const int lastFrame = m_harness->GetFrameCount() + seconds * drive::FRAMES_PER_SECOND;
        // The loop stops on success and on timeout alike, so the condition is asked once more to
        // tell them apart. It can therefore run twice in the last frame, and a condition that
        // changes what it captures must bear that.
        return drive::PracticeUntil(*m_harness, player, m_log,
                                    [&] { return condition() || m_harness->GetFrameCount() >= lastFrame; }) &&
               condition();
    }

    bool Choose(int lesson)
    {
        // Tests choose the same lesson again and again, and a mark left from an earlier round
        // would make it look completed before it has been taken. The lesson is used as an index as
        // it is, so it must be a valid one.
        UI_OutputData::GetInstance().m_kPractice.m_abCompleted[lesson] = false;
        return drive::ChooseLesson(*m_harness, lesson) && m_harness->Step(2);
    }

    bool Finish(int lesson)
    {
        // Whoever played before may have left a button down, so the hand is emptied before a fresh
        // pupil takes over. The lesson is not chosen again here: it is finished from whatever
        // point it has reached.
        drive::Pupil pupil(1);
        m_harness->GetHand().ReleaseButtons();
        return drive::TakeLesson(*m_harness, pupil, m_log, lesson);
    }

    /// For up to a minute, or until that has opened the menu.
    void FoolAround()
    {
        // The monkey's seed is drawn first and the length of its stay second, both from m_random,
        // so the fooling around repeats from run to run. A further draw anywhere before would
        // shift those that follow.
        drive::Monkey monkey(m_random());
        // The result is dropped on purpose, since running out of time is as good an end as the
        // menu. The stay is 0 to 59 seconds; with 0 the limit is the present frame, so the wait is
        // over as soon as it is checked.
        PlayUntil(
            monkey, [] { return drive::IsScreenShown(IGUI::SCREEN_PRACTICE_MENU); },
            static_cast<int>(m_random() % 60));
        m_harness->GetHand().ReleaseButtons();
        Step(2);
    }

    // Plays pile up here for the whole test, so tests that count them remember the size first and
    // compare with that.
    drive::PlayLog m_log;
    // A fixed seed, so a failure found by the random tests comes back on the next run.
    std::mt19937 m_random{1};
};

TEST_F(Lessons, AreAllFinishedInOrderAndLeaveOnlyTheirProgressBehind)
{
    StartGame();
    ASSERT_TRUE(drive::RunPractice(*m_harness, {}, m_log));
    EXPECT_THAT(GetApp()->GetFrontEnd()->GetSaveData().m_kPractice.m_abCompleted, testing::Each(true));

    drive::Bot bot(1);
    ASSERT_TRUE(drive::StartMatch(*m_harness, {.hasPlayer = true}));
    // The match has to get as far as a second down, so the checks below see the rules after real
    // play and not only after the start.
    ASSERT_TRUE(PlayUntil(
        bot, [] { return Match().GetDown() == 2; }, 300));
    EXPECT_FALSE(UI_OutputData::GetInstance().IsPractice());
    using Switches = std::array<bool, sizeof(PracticeRules)>;
    // Comparing the switches as an array of bools covers a switch added later without a change
    // here. It needs PracticeRules to hold nothing but bools: the cast does not compile when the
    // sizes differ or the type is not trivially copyable.
    EXPECT_EQ(std::bit_cast<Switches>(Practice::GetInstance()->GetRules()),
              std::bit_cast<Switches>(PracticeRules{}));
}

TEST_F(Lessons, LeftHalfwayKeepTheProgressMadeBefore)
{
    StartGame();
    ASSERT_TRUE(drive::EnterPractice(*m_harness, false));
    ASSERT_TRUE(Choose(LESSON_FOLLOW_BONE) && Finish(LESSON_FOLLOW_BONE));
    drive::Pupil pupil(1);
    // The next lesson is not chosen from the menu; the pupil plays on until the first has led to
    // it. That way the unlocking comes from the lesson's own end.
    ASSERT_TRUE(
        PlayUntil(pupil, [] { return Practice::GetInstance()->GetCurrentLesson() == LESSON_TRICKS; }));
    // Nobody plays for these five seconds, so the tricks lesson is under way but cannot have been
    // finished when the match is left.
    Step(5 * drive::FRAMES_PER_SECOND);

    m_harness->GetHand().ReleaseButtons();
    ASSERT_TRUE(drive::LeaveMatch(*m_harness) && drive::WaitForMenus(*m_harness));
    // Read from the save data after the return to the menus, not from the running practice,
    // because the progress has to survive leaving.
    const auto& kProgress = GetApp()->GetFrontEnd()->GetSaveData().m_kPractice;
    EXPECT_TRUE(kProgress.m_abCompleted[LESSON_FOLLOW_BONE]);
    EXPECT_TRUE(kProgress.m_abUnlocked[LESSON_TRICKS]);
    EXPECT_FALSE(kProgress.m_abCompleted[LESSON_TRICKS]);

    ASSERT_TRUE(drive::EnterPractice(*m_harness, false));
    ASSERT_TRUE(drive::ClickScreenButton(*m_harness, IGUI::SCREEN_PRACTICE_MENU, "Doggy Handling"));
    const auto buttons = drive::FindButtons(IGUI::SCREEN_PRACTICE_MENU);
    // The menu is read after a second entry: the unlocked lesson is offered once, and the one
    // further on, which was never reached, is not there.
    EXPECT_EQ(std::ranges::count(buttons, "Tricky Dog", &drive::ScreenButton::label), 1);
    EXPECT_EQ(std::ranges::count(buttons, "Free Dog", &drive::ScreenButton::label), 0);
    ASSERT_TRUE(drive::ClickScreenButton(*m_harness, IGUI::SCREEN_PRACTICE_MENU, "Tricky Dog"));
    EXPECT_TRUE(Finish(LESSON_TRICKS));
}

TEST_F(Lessons, AnswerAMistakeAndCanStillBeFinished)
{
    constexpr engine::Vec2 MIDDLE(0.5f, 0.5f);
    // One row is one mistake. The pupil obeys up to and including lastTextObeyed, then the idler
    // or the loafer takes over, and any one of the answers will do. In the second row he obeys
    // SAY_HOLD_FOR_HELP, the pointer then rests at the left edge, and SAY_OUT_OF_BOUNDS must
    // follow.
    const struct
    {
        Lesson lesson;
        PracticeText lastTextObeyed;
        std::vector<PracticeText> answers;
        // Only the idler uses it. The rows that loaf spell out MIDDLE merely because the values
        // are given in order and loafs comes after it.
        engine::Vec2 pointer = MIDDLE;
        bool loafs = false; ///< only while the ball is in play, else he does nothing at all
    } MISTAKES[] = {
        {LESSON_FOLLOW_BONE, SAY_NOTHING, {SAY_BONE_REMINDER}},
        {LESSON_FOLLOW_BONE, SAY_HOLD_FOR_HELP, {SAY_OUT_OF_BOUNDS}, {0.02f, 0.5f}},
        {LESSON_TRICKS, SAY_TRICKS_HOLD, {SAY_TRICKS_HOLD}},
        {LESSON_THROW, SAY_HIKE, {SAY_TOO_LATE, SAY_TOO_LATE_AGAIN}},
        {LESSON_PLAYS, SAY_LATER_CATCH_POINTS, {SAY_MISSED_THROWS}},
        {LESSON_HANDLER, SAY_HANDLER_BACK, {SAY_PRACTICE_MOVEMENT, SAY_TRY_AGAIN}, {0.5f, 0.0f}},
        {LESSON_DOWNS, SAY_GO_FOR_FIRST_DOWN, {SAY_SECOND_DOWN}, MIDDLE, true},
        {LESSON_DEFENSE,
         SAY_HOLD_TO_PURSUE,
         {SAY_DEFEND_SECOND_DOWN, SAY_FIRST_DOWN_ALLOWED, SAY_DEFENSE_BEATEN},
         MIDDLE,
         true},
    };
    Enter();
    for (const auto& mistake : MISTAKES)
    {
        // The trace shows the row's index, counted from 0, so a failure in the throw lesson reads
        // 3.
        SCOPED_TRACE(&mistake - MISTAKES);
        drive::Pupil pupil(1);
        Idler idler(mistake.pointer);
        Loafer loafer;
        ASSERT_TRUE(Choose(mistake.lesson));
        // SAY_NOTHING means that the mistake starts with the lesson itself, with no text obeyed
        // first.
        if (mistake.lastTextObeyed != SAY_NOTHING)
        {
            // Two waits: the first ends when the text appears, the second when it has been obeyed.
            // With the first alone, the idler would take over before the pupil had done what the
            // text asks.
            ASSERT_TRUE(PlayUntil(pupil, [&] { return GetText() == mistake.lastTextObeyed; }));
            ASSERT_TRUE(PlayUntil(pupil,
                                  [&]
                                  {
                                      // For SAY_HIKE the ball coming into play counts as well, so
                                      // the throw can be missed from the snap on even if the text
                                      // is still the same.
                                      return GetText() != mistake.lastTextObeyed ||
                                             (mistake.lastTextObeyed == SAY_HIKE && drive::IsPlayLive());
                                  }));
        }
        // The cast is needed because the two players are different classes, and the conditional
        // operator needs one common type.
        EXPECT_TRUE(PlayUntil(
            mistake.loafs ? static_cast<drive::Player&>(loafer) : idler,
            [&] { return std::ranges::count(mistake.answers, GetText()) > 0; }, 60))
            << "at text " << GetText();
        // The lesson is not chosen anew, so this shows that it recovers from the mistake by
        // itself.
        EXPECT_TRUE(Finish(mistake.lesson));
    }
}

TEST_F(Lessons, ShowTheKickMeterOnlyWhenTheLessonBeforeLeftItUnlocked)
{
    Enter();
    const auto isMeterShown = [] { return HUD::GetInstance()->GetKickMeter().IsShown(); };
    // The same lesson is chosen twice with the downs lesson in between. Only that lesson can
    // account for the two different answers.
    ASSERT_TRUE(Choose(LESSON_KICKS));
    EXPECT_TRUE(isMeterShown()) << "nothing has locked it yet";
    ASSERT_TRUE(Choose(LESSON_DOWNS));
    EXPECT_FALSE(isMeterShown());
    ASSERT_TRUE(Choose(LESSON_KICKS));
    EXPECT_FALSE(isMeterShown()) << "the downs lesson locked it";

    drive::Pupil pupil(1);
    ASSERT_TRUE(PlayUntil(pupil, [] { return GetText() == SAY_TRY_START_METER; }));
    // The idler never clicks, so the meter has to be brought up by the lesson and not by something
    // the player does.
    Idler idler({0.5f, 0.5f});
    EXPECT_TRUE(PlayUntil(idler, isMeterShown, 5)) << "the lesson asks for a click on it";
}

TEST_F(Lessons, LeaveNoDrillOfTheLessonsBeforeToFreePlay)
{
    Enter();
    drive::Pupil pupil(1);
    // A reference, so the waits and the last two checks read the switches as they stand at that
    // moment.
    const PracticeRules& rules = Practice::GetInstance()->GetRules();
    ASSERT_TRUE(Choose(LESSON_TRICKS));
    // Each drill is seen switched on before its lesson is left; otherwise finding it off at the
    // end would prove nothing.
    ASSERT_TRUE(PlayUntil(pupil, [&] { return rules.bDrillA; }));
    ASSERT_TRUE(Choose(LESSON_PLAYS));
    ASSERT_TRUE(PlayUntil(pupil, [&] { return rules.bDrillB; }));
    ASSERT_TRUE(Choose(LESSON_FREE_PLAY));
    EXPECT_FALSE(rules.bDrillA);
    EXPECT_FALSE(rules.bDrillB);
}

TEST_F(Lessons, OfDefenseLeadOnToFreePlayAfterATouchdownInTheDowns)
{
    Enter();
    ASSERT_TRUE(Choose(LESSON_DOWNS));
    drive::Pupil pupil(1);
    const auto lesson = [] { return Practice::GetInstance()->GetCurrentLesson(); };
    // A catch counts only when the away team has the ball, which is the side whose plays the pupil
    // chooses. It also makes sure that there is a carrier to dereference below.
    const auto receiver = []
    {
        const Character* carrier = World().GetBallCarrier();
        return Play().GetState() == PlayState::ReceiverPossession && carrier &&
               carrier->GetTeam() == World().GetAwayTeam();
    };
    ASSERT_TRUE(PlayUntil(pupil, receiver));

    // Over the goal line at once, with no ARF points for a try: the kick for them is skipped, and the
    // lesson goes on to the kickoff.
    ScoreManager::GetInstance()->SetArfBonus(0);
    Character& carrier = *World().GetBallCarrier();
    FieldCoord scored = Field().WorldToFieldCoordCore(carrier.GetPosition());
    // Two units past the line that the team is attacking: added when it heads north, subtracted
    // when it heads south. The lateral position is kept, so the dog stays between the sidelines.
    scored.fLongitudinal =
        Match().GetAttackDirection() == DIRECTION_NORTH ? NORTH_GOAL_LINE + 2.0f : SOUTH_GOAL_LINE - 2.0f;
    Place(carrier, Field().FieldToWorld(scored), {0.0f, 0.0f, 1.0f});
    ASSERT_TRUE(PlayUntil(pupil, [] { return GetText() == SAY_KICKOFF_INTRO; }));
    // The wait is for any change of lesson, not for the expected one, so a wrong successor shows
    // up in the comparison below and not as a timeout.
    ASSERT_TRUE(PlayUntil(
        pupil, [&] { return lesson() != LESSON_DOWNS; }, 300));
    ASSERT_EQ(lesson(), LESSON_DEFENSE);
    ASSERT_TRUE(PlayUntil(
        pupil, [&] { return lesson() != LESSON_DEFENSE; }, 600));
    EXPECT_EQ(lesson(), LESSON_FREE_PLAY);
}

TEST_F(Lessons, ChosenDuringAPlayEndItAtOnceAndForceNoPlayOnThoseThatAskForOne)
{
    Enter();
    // The downs lesson is in the list too, so choosing the running lesson again in the middle of
    // its own play is covered.
    for (const int lesson : {LESSON_THROW, LESSON_PLAYS, LESSON_DOWNS, LESSON_KICKS, LESSON_DEFENSE})
    {
        SCOPED_TRACE(testing::Message() << "lesson " << lesson);
        drive::Pupil pupil(1);
        ASSERT_TRUE(Choose(LESSON_DOWNS));
        // The pause has to be over as well: the choice must fall into a play that is moving, not
        // one halted by a text.
        ASSERT_TRUE(PlayUntil(pupil, [] { return drive::IsPlayLive() && !GetApp()->IsGamePaused(); }));
        ASSERT_TRUE(Choose(lesson));

        // Left to the dead-ball pause, the play would run on under the new lesson, which would take its
        // carrier for a catch of its own.
        const float deadAt = WorldManager::GetInstance()->GetGameClock();
        ASSERT_TRUE(PlayUntil(pupil,
                              []
                              {
                                  // The comparison relies on the order of PlayState: the states up
                                  // to Cadence are taken as those before the snap, so a new state
                                  // must be put on the right side of it.
                                  return GameStateManager::GetInstance()->GetState() !=
                                             MatchState::PlayInProgress ||
                                         PlayManager::GetInstance()->GetState() <= PlayState::Cadence;
                              }));
        // The limit is on the game clock and not in frames: the old play must be gone before that
        // clock has moved on by 0.5.
        EXPECT_LT(WorldManager::GetInstance()->GetGameClock() - deadAt, 0.5f);

        // The kick and defense lessons open by asking for a play: the one chosen is played.
        EXPECT_TRUE(Finish(lesson));
    }
}

TEST_F(Lessons, ChosenDuringPlaySelectionStartAfterThePlayHasBegun)
{
    Enter();
    for (const int lesson : {LESSON_FREE_TOSS, LESSON_KICKS, LESSON_DEFENSE, LESSON_FREE_HANDLER})
    {
        SCOPED_TRACE(testing::Message() << "lesson " << lesson);
        drive::Pupil pupil(1);
        // Free play is only the way to the play selection screen here. The lesson under test is
        // chosen while that screen is still open.
        ASSERT_TRUE(Choose(LESSON_FREE_PLAY));
        ASSERT_TRUE(PlayUntil(pupil, [] { return drive::IsScreenShown(IGUI::SCREEN_PLAY_SELECT); }));
        ASSERT_TRUE(Choose(lesson));
        EXPECT_TRUE(Finish(lesson));
    }
}

TEST_F(Lessons, ChosenWhileTheHandlerLessonHoldsTheMatchDoNotKeepItHeld)
{
    Enter();
    for (const int lesson : {LESSON_FREE_TOSS, LESSON_FREE_HANDLER})
    {
        SCOPED_TRACE(testing::Message() << "lesson " << lesson);
        drive::Pupil pupil(1);
        ASSERT_TRUE(Choose(LESSON_HANDLER));
        // The choice has to come while the hold is in force. If the hold outlasted the handler
        // lesson, the new one could not be played, so finishing it is the proof.
        ASSERT_TRUE(PlayUntil(pupil, [] { return GetApp()->IsWorldHeld(); }));
        ASSERT_TRUE(Choose(lesson));
        EXPECT_TRUE(Finish(lesson));
    }
}

TEST_F(Lessons, OfFollowingTheBoneSayThatTheDogWentOutAndBeginAgainWithTheDogReady)
{
    Enter();
    ASSERT_TRUE(Choose(LESSON_FOLLOW_BONE));
    drive::Pupil pupil(1);
    ASSERT_TRUE(PlayUntil(pupil, [] { return GetText() == SAY_DOG_HAS_BALL; }));
    // Waits for the text to appear and then to give way, so the dog is carried out between two
    // tips and not during one.
    ASSERT_TRUE(PlayUntil(pupil, [] { return GetText() != SAY_DOG_HAS_BALL; }));

    // Out of bounds a second later, while the next tip is still to come.
    Idler idler({0.5f, 0.5f});
    Step(drive::FRAMES_PER_SECOND);
    Character& carrier = *World().GetBallCarrier();
    FieldCoord beyond = Field().WorldToFieldCoordCore(carrier.GetPosition());
    // Lateral positions start from 0 at the sideline, so -2 is two units outside it, whatever the
    // spot was before.
    beyond.fLateral = -2.0f;
    Place(carrier, Field().FieldToWorld(beyond), {1.0f, 0.0f, 0.0f});
    // The tip that was due comes first; the word on the dog follows it.
    EXPECT_TRUE(PlayUntil(
        idler, [] { return GetText() == SAY_KEEP_BONE_UP; }, 10))
        << "at text " << GetText();
    // The pupil replaces the idler here because the tip that came first has to be obeyed before
    // the lesson gets to its next text.
    EXPECT_TRUE(PlayUntil(
        pupil, [] { return GetText() == SAY_OUT_OF_BOUNDS; }, 10))
        << "at text " << GetText();
    EXPECT_TRUE(PlayUntil(
        pupil, [] { return GetText() == SAY_DOG_READY; }, 30))
        << "at text " << GetText();
    // The lesson is still the same one: it has started over and has not moved on to the next.
    EXPECT_EQ(Practice::GetInstance()->GetCurrentLesson(), LESSON_FOLLOW_BONE);
}

TEST_F(Lessons, OfPlaysRunThePlaysThatTheUserChose)
{
    Enter();
    ASSERT_TRUE(Choose(LESSON_PLAYS));
    drive::Pupil pupil(1);
    // Asked afresh at each use, since the chosen play changes in the course of the lesson.
    const auto chosen = [] { return World().GetAwayTeam()->GetChosenPlay(); };

    // The catch drill hands the quarterback over in the middle of its play, which goes on as it was.
    ASSERT_TRUE(PlayUntil(pupil, [] { return GetText() == SAY_LATER_CATCH_POINTS; }));
    const FootballPlay* passPlay = chosen();
    ASSERT_TRUE(passPlay);
    // If the pass were the lesson's own play, finding it unchanged after the drill would not show
    // that the user's choice was kept.
    ASSERT_NE(passPlay, Practice::GetInstance()->GetLessonPlay()) << "a play of his own";
    ASSERT_TRUE(PlayUntil(pupil, [] { return GetText() != SAY_LATER_CATCH_POINTS; }));
    EXPECT_EQ(chosen(), passPlay) << chosen()->GetName();

    // The drill leaves the lesson play pending, so it comes first; the run play chosen after it is played.
    ASSERT_TRUE(PlayUntil(
        pupil, [] { return GetText() == SAY_THROW_RUN_PLAY; }, 300));
    EXPECT_EQ(chosen()->GetType(), PlayType::Run) << chosen()->GetName();
}

TEST_F(Lessons, OfPlaysShowThePlayListNoteToSomebodyWhoHasChosenAlreadyAndGoOn)
{
    Enter();
    ASSERT_TRUE(Choose(LESSON_PLAYS));
    Hurrier hurrier;
    bool chosenWhileAsked = false;
    bool listExplained = false;
    ASSERT_TRUE(PlayUntil(hurrier,
                          [&]
                          {
                              // The flags gather over the frames, because each of these moments
                              // may last only a few. The screen being gone while the text is still
                              // typing shows that he chose early.
                              chosenWhileAsked |= GetText() == SAY_SELECT_PASS &&
                                                  drive::IsPracticeTextTyping() &&
                                                  !drive::IsScreenShown(IGUI::SCREEN_PLAY_SELECT);
                              listExplained |= GetText() == SAY_PASS_PLAY_LIST;
                              return GetText() == SAY_RECEIVER_PATHS;
                          }));
    // This is the premise of the test: unless the choice came early, the check on the list note
    // says nothing about the hurried case.
    ASSERT_TRUE(chosenWhileAsked);
    EXPECT_TRUE(listExplained);
}

TEST_F(Lessons, OfKickingLetTheKickoffTextBeReadOutAndGoOnToDefenseAfterTheKickoff)
{
    Enter();
    ASSERT_TRUE(Choose(LESSON_KICKS));
    Kicker kicker;
    ASSERT_TRUE(PlayUntil(
        kicker, [] { return GetText() == SAY_KICKOFF_SWING; }, 300));
    // Plays logged before the kickoff; the last line expects exactly one more, so the kickoff must
    // not be played twice.
    const size_t kickoff = m_log.GetPlays().size();

    // The frame in which the ball is kicked, while the text is still being typed.
    bool typing = false;
    ASSERT_TRUE(PlayUntil(kicker,
                          [&]
                          {
                              // Holds the value of the check before, since the kick may end the
                              // typing. PlayUntil asks again after success, and that second answer
                              // uses the value just stored, so the text must still be typing in
                              // the frame of the kick too.
                              const bool wasTyping = std::exchange(typing, GetText() == SAY_KICKOFF_SWING &&
                                                                               drive::IsPracticeTextTyping());
                              return wasTyping && PlayManager::GetInstance()->IsBallInTransfer();
                          }));
    EXPECT_EQ(GetText(), SAY_KICKOFF_SWING);
    ASSERT_TRUE(PlayUntil(
        kicker, [] { return Practice::GetInstance()->GetCurrentLesson() != LESSON_KICKS; }, 300));
    EXPECT_EQ(Practice::GetInstance()->GetCurrentLesson(), LESSON_DEFENSE);
    EXPECT_EQ(m_log.GetPlays().size(), kickoff + 1);
}

TEST_F(Lessons, OfExploringBeginAgainAfterEveryPlayThatGoesOut)
{
    // The lesson begins again in the frame that hands the play over, so the play it cuts short has had its
    // end already.
    Enter();
    ASSERT_TRUE(Choose(LESSON_EXPLORE));
    Straggler straggler;
    for (int play = 1; play <= 3; ++play)
    {
        SCOPED_TRACE(testing::Message() << "play " << play);
        // Declared inside the loop, so each round has to see the opening text again before its
        // play goes live.
        bool begunAgain = false;
        ASSERT_TRUE(PlayUntil(straggler,
                              [&]
                              {
                                  begunAgain |= GetText() == SAY_EXPLORE;
                                  return drive::IsPlayLive();
                              }));
        EXPECT_TRUE(begunAgain);
        ASSERT_TRUE(PlayUntil(straggler, [] { return !drive::IsPlayLive(); }));
        // The play must have ended by going out. A tackle would also end it, but would not test
        // the restart that is meant here.
        ASSERT_EQ(PlayManager::GetInstance()->GetState(), PlayState::OutOfBounds);
    }
}

TEST_F(Lessons, OfExploringBeginAgainAfterATouchdownBeforeTheFirstClick)
{
    Enter();
    ASSERT_TRUE(Choose(LESSON_EXPLORE));
    ASSERT_EQ(GetText(), SAY_EXPLORE);
    // As a touchdown would leave the drill.
    GameStateManager::GetInstance()->SetDown(3);
    // The flag is set by hand together with a third down, in place of playing a drill through to a
    // touchdown.
    DrillEvents().bStepEnded = true;
    Step(2);
    // The down was 3 a moment ago, so 0 can only come from the lesson's setting up again. The
    // cleared flag below shows that the event was used up.
    EXPECT_EQ(GameStateManager::GetInstance()->GetDown(), 0) << "the lesson began again";
    EXPECT_FALSE(DrillEvents().bStepEnded);
    EXPECT_EQ(GetText(), SAY_EXPLORE);
    EXPECT_TRUE(Practice::GetInstance()->GetRules().bKeepBallSpot) << "the ball stays where it lies";
}

TEST_F(Lessons, OfDownsTellADownTheyHaveNoTextForAsTheNearestOne)
{
    Enter();
    // Both downs lie outside 1 to 4: 7 is told with the text of the fourth down, while 0 must end
    // with SAY_NOTHING.
    for (const auto& [down, text] : {std::pair{0, SAY_NOTHING}, std::pair{7, SAY_FOURTH_DOWN}})
    {
        SCOPED_TRACE(testing::Message() << "down " << down);
        ASSERT_TRUE(Choose(LESSON_DOWNS));
        drive::Pupil pupil(1);
        ASSERT_TRUE(PlayUntil(
            pupil, [] { return GetText() == SAY_GO_FOR_FIRST_DOWN; }, 120));
        // The screen has to close and open again, so one play lies between and the next choice is
        // the one that the altered down applies to.
        ASSERT_TRUE(PlayUntil(
            pupil, [] { return !drive::IsScreenShown(IGUI::SCREEN_PLAY_SELECT); }, 120));
        ASSERT_TRUE(PlayUntil(
            pupil, [] { return drive::IsScreenShown(IGUI::SCREEN_PLAY_SELECT); }, 120));
        // Set while the choice is still open, so the lesson finds this down when the screen
        // closes, and the game has had no play in which to change it.
        GameStateManager::GetInstance()->SetDown(down);
        ASSERT_TRUE(PlayUntil(
            pupil, [] { return !drive::IsScreenShown(IGUI::SCREEN_PLAY_SELECT); }, 120));
        Step(2);
        EXPECT_EQ(GetText(), text);
    }
}

TEST_F(Lessons, OfDownsBegunDuringAPlayStartAtFirstDown)
{
    Enter();
    drive::Pupil pupil(1);
    ASSERT_TRUE(Choose(LESSON_DOWNS));
    ASSERT_TRUE(PlayUntil(pupil, [] { return drive::IsPlayLive() && !GetApp()->IsGamePaused(); }));
    // The same lesson again, in the middle of its own play. The down of the play cut short must
    // not be carried over into the new start.
    ASSERT_TRUE(Choose(LESSON_DOWNS));
    ASSERT_TRUE(PlayUntil(
        pupil, [] { return GetText() == SAY_GO_FOR_FIRST_DOWN; }, 120));
    ASSERT_TRUE(PlayUntil(
        pupil, [] { return drive::IsPlayLive(); }, 120));
    EXPECT_EQ(GameStateManager::GetInstance()->GetDown(), 1);
}

TEST_F(Lessons, OfFreeHandlingGoOnPlayAfterPlay)
{
    Enter();
    ASSERT_TRUE(Choose(LESSON_FREE_HANDLER));
    EXPECT_TRUE(GetApp()->IsGamePaused()) << "it opens on its text";
    drive::Pupil pupil(1);
    const size_t firstPlay = m_log.GetPlays().size();
    // Five more plays than were logged at the start; the lesson must neither stall between them
    // nor lead on to another.
    EXPECT_TRUE(PlayUntil(
        pupil, [&] { return m_log.GetPlays().size() >= firstPlay + 5; }, 300));
    EXPECT_EQ(Practice::GetInstance()->GetCurrentLesson(), LESSON_FREE_HANDLER);
}

TEST_F(Lessons, CanBeLeftForAnyOtherAtAnyMoment)
{
    Enter();
    for (int lesson = 0; lesson < Practice::NUM_LESSONS; ++lesson)
    {
        // The lesson to be left may be any of them, even the one that is chosen next, so starting
        // a lesson over is covered as well.
        const int left = static_cast<int>(m_random() % Practice::NUM_LESSONS);
        SCOPED_TRACE(testing::Message() << "lesson " << left << ", then lesson " << lesson);
        ASSERT_TRUE(Choose(left));
        FoolAround();
        ASSERT_TRUE(Choose(lesson) && Finish(lesson));
    }
}

TEST_F(Lessons, CanBeFinishedAfterFoolingAround)
{
    Enter();
    for (int lesson = 0; lesson < Practice::NUM_LESSONS; ++lesson)
    {
        SCOPED_TRACE(testing::Message() << "then lesson " << lesson);
        ASSERT_TRUE(Choose(lesson));
        // Unlike the test above, the lesson is not chosen again after the monkey has been at it.
        // The pupil has to finish from whatever state it was left in, even with the menu open.
        FoolAround();
        ASSERT_TRUE(Finish(lesson));
    }
}
} // namespace
