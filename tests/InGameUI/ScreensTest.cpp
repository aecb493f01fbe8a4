/*
 * Plays through the in-game screens of real matches, from the coin toss to the reports, and checks
 * what a player can read and click and what the match makes of it. Each test starts at the toss or
 * at a chosen down, sets stock, score or quarter directly in the shared game objects, then acts
 * through the fixture and compares labels, texts and states. Stock is set before the screen that
 * lists it is opened. Tests that provoke an error compare the collected reports and then clear
 * them. A helper class builds a media folder that lacks one file or holds a changed one, and it
 * has to be in place before the match starts.
 */
#include "InGameUI/ScreenFixture.h"

#include "InGameUI/ItemCatalogue.h"
#include "InGameUI/hud/HUD.h"
#include "InGameUI/screens/UIARFBonusScreen.h"
#include "InGameUI/screens/UIConfirmationScreen.h"
#include "InGameUI/screens/UIMenuScreen.h"
#include "InGameUI/screens/UIPlayPanel.h"
#include "InGameUI/screens/UITreatandBallsPanel.h"
#include "characters/Character.h"
#include "core/config/ItemModelTable.h"
#include "core/config/UI_OutputData.h"
#include "core/framework/QmFileLoader.h"
#include "engine/base/Files.h"
#include "engine/movie/Movie.h"
#include "input/InputManager.h"
#include "match/FootballPlay.h"
#include "match/Practice.h"
#include "match/ScoreManager.h"
#include "world/Football.h"

#include <filesystem>

using namespace IGUI;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Plays the toss in two halves, so that a first toss and an overtime toss can share them. The coin
// is not fixed: both halves find out from the screen who won or who chooses, and the checks follow
// that result.
class CoinFlip : public ScreenFixture
{
protected:
    static constexpr std::array PICTURES_OF_THE_TOSS = {"HUD\\CoinflipPanels\\panel_height4.NIF",
                                                        "HUD\\ZudOveHeads.NIF", "HUD\\ZudOveTails.NIF",
                                                        "HUD\\blue_bar.NIF"};

    /// Calls heads and flips. True when the call was right.
    bool Toss()
    {
        // Pointing and clicking are separate here so that the picture is taken with the pointer on
        // the button.
        PointAt(SCREEN_COIN_FLIP, "HEADS");
        Shoot("coin call");
        ClickInPlace();
        EXPECT_TRUE(Shows(SCREEN_COIN_FLIP, "You Chose Heads!"));
        // The choice stays on the screen for a while before the prompt to flip replaces it.
        Step(90);
        EXPECT_TRUE(Shows(SCREEN_COIN_FLIP, "Click to Flip the Coin!"));
        Shoot("coin confirm");

        // The second click lands while the coin flies, and must not hurry it.
        ClickInPlace();
        ClickInPlace();
        // If the second click cut the flight short, the result would already be readable here.
        EXPECT_FALSE(Shows(SCREEN_COIN_FLIP, "It's"));
        EXPECT_TRUE(WaitFor(SCREEN_COIN_FLIP, "It's"));
        Shoot("coin result");

        // The call is heads, so heads on the screen means that the player has won, and the verdict
        // must agree.
        const bool bWon = Shows(SCREEN_COIN_FLIP, "It's Heads");
        EXPECT_TRUE(Shows(SCREEN_COIN_FLIP, bWon ? "YOU WIN" : "YOU LOSE"));
        return bWon;
    }

    /// Returns the side that the summary says will receive.
    TeamSide ChooseEndAndFinish()
    {
        EXPECT_TRUE(WaitFor(SCREEN_COIN_FLIP, "FIELD SELECTION"));
        Shoot("coin ends");
        // This word in the field selection tells that the end is the player's to choose. If it is
        // the computer's, nothing is clicked and the screen goes on by itself.
        const bool bPlayerChooses = Shows(SCREEN_COIN_FLIP, "PLAYER");
        if (bPlayerChooses)
            Click(SCREEN_COIN_FLIP, "SOUTH");

        EXPECT_TRUE(WaitFor(SCREEN_COIN_FLIP, "will receive!"));
        Shoot("coin summary");
        const TeamSide eReceiver = Shows(SCREEN_COIN_FLIP, "Milo will receive!") ? SIDE_AWAY : SIDE_HOME;
        // The player has the away side. If the home side receives, the away side kicks, so the two
        // values must be equal whoever won the toss.
        EXPECT_EQ(bPlayerChooses, eReceiver == SIDE_HOME) << "the kicking side chooses the end";

        EXPECT_TRUE(WaitFor(SCREEN_PLAY_SELECT, "KICK"));
        // At a kick-off the kicking side counts as the offense, the opposite of the receiver.
        EXPECT_EQ(Match().GetOffenseSide(), OtherSide(eReceiver));
        EXPECT_TRUE(!bPlayerChooses || Match().GetCoinEnd() == CoinEnd::South);
        return eReceiver;
    }
};

// Covers both outcomes of a random toss in one run. The first toss asks the winner to kick or
// receive; the overtime toss goes from the result straight to the choice of an end, and its winner
// receives.
TEST_F(CoinFlip, TheWinnerChoosesAndOvertimeTossesAgainWithoutTheQuestion)
{
    ASSERT_TRUE(StartAtCoinFlip());
    const bool bWon = Toss();
    ASSERT_TRUE(WaitFor(SCREEN_COIN_FLIP, bWon ? "Milo WINS AND CHOOSES!" : "Kai WINS AND CHOOSES!"));
    Shoot("coin kick or receive");
    // Clicked even when the computer has won, to show that the click is then ignored.
    Click(SCREEN_COIN_FLIP, "Kick");
    EXPECT_EQ(Shows(SCREEN_COIN_FLIP, "FIELD SELECTION"), bWon) << "only the winner's click counts";
    const TeamSide eReceiver = ChooseEndAndFinish();
    // Only a winning player has chosen to kick, which makes the home side the receiver. After a
    // lost toss the computer may pick either.
    EXPECT_TRUE(!bWon || eReceiver == SIDE_HOME);
    // The toss comes again in overtime at the earliest: its pictures need not take memory meanwhile.
    for (const char* pszPicture : PICTURES_OF_THE_TOSS)
        EXPECT_FALSE(QmFileLoader::IsTextureCached(pszPicture)) << pszPicture;
    // Each play hides the toss again, which is not up: the pictures that the loader keeps stay with it.
    EXPECT_TRUE(QmFileLoader::LoadTexture(PICTURES_OF_THE_TOSS[0]));
    Screens().HideScreen(SCREEN_COIN_FLIP);
    EXPECT_TRUE(QmFileLoader::IsTextureCached(PICTURES_OF_THE_TOSS[0]));

    // A kick-off has no categories to go back to.
    const Texts kKickoffs = Buttons(SCREEN_PLAY_SELECT);
    ClickInPlace(engine::MouseButton::Right);
    EXPECT_EQ(Buttons(SCREEN_PLAY_SELECT), kKickoffs);
    Shoot("kickoff plays");

    Screens().HideScreen(SCREEN_PLAY_SELECT);
    // The quarter is set before the toss is requested, as it decides which kind of toss is played.
    ScoreManager::GetInstance()->SetQuarterIndex(ScoreManager::OVERTIME);
    Match().RequestState(MatchState::CoinFlip);
    ASSERT_TRUE(WaitFor(SCREEN_COIN_FLIP, "Coin Toss"));
    for (const char* pszPicture : PICTURES_OF_THE_TOSS)
        EXPECT_TRUE(QmFileLoader::IsTextureCached(pszPicture)) << pszPicture;
    Shoot("coin toss again");
    const bool bWonAgain = Toss();
    // No kick or receive is clicked this time: a win gives the away side the ball, a loss gives it
    // to the home side.
    EXPECT_EQ(ChooseEndAndFinish(), bWonAgain ? SIDE_AWAY : SIDE_HOME);
}

using PlaySelect = ScreenFixture;

// Walks from the categories to a page of plays, forward and back, and out again with the right
// button. Choosing a play must hand it to the team, start the play and take the screen down.
TEST_F(PlaySelect, PagesThroughACategoryAndStartsTheChosenPlay)
{
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    EXPECT_THAT(Buttons(SCREEN_PLAY_SELECT), ElementsAre("RUN IT!", "PASS IT!"));
    PointAt(SCREEN_PLAY_SELECT, "RUN IT!");
    Shoot("categories");

    Click(SCREEN_PLAY_SELECT, "PASS IT!");
    Shoot("plays");
    const Texts kFirstPage = Buttons(SCREEN_PLAY_SELECT);
    // The arrows carry no text and are found by part of their picture's file name.
    Click(SCREEN_PLAY_SELECT, "RightArrow");
    const Texts kSecondPage = Buttons(SCREEN_PLAY_SELECT);
    // Only the first entry is compared, because the buttons both pages share, such as the arrows,
    // may appear in both lists.
    EXPECT_THAT(kFirstPage, Not(Contains(kSecondPage.at(0))));
    Click(SCREEN_PLAY_SELECT, "LeftArrow");
    EXPECT_EQ(Buttons(SCREEN_PLAY_SELECT), kFirstPage);

    ClickInPlace(engine::MouseButton::Right);
    EXPECT_THAT(Buttons(SCREEN_PLAY_SELECT), ElementsAre("RUN IT!", "PASS IT!"));

    Click(SCREEN_PLAY_SELECT, "RUN IT!");
    Click(SCREEN_PLAY_SELECT, "Crossbones");
    EXPECT_EQ(GetTeam(SIDE_AWAY).GetChosenPlay()->GetName(), "Crossbones");
    EXPECT_EQ(Match().GetState(), MatchState::PlayInProgress);
    EXPECT_FALSE(drive::IsScreenShown(SCREEN_PLAY_SELECT));
}

// Diagrams stay cached while the player pages, so that going back is cheap, and those not on the
// last page are dropped once a play is chosen. Both halves are checked: too early a release and
// none at all.
TEST_F(PlaySelect, LetsGoOfTheDiagramsPagedPastOnceThePlayIsChosen)
{
    const auto IsDiagramCached = [](std::string kPlay)
    {
        // The file name has underscores where the play's name has spaces: a play called "A B"
        // would be looked up as "A_B.NIF".
        std::ranges::replace(kPlay, ' ', '_');
        return QmFileLoader::IsTextureCached("HUD\\Plays\\Diagrams\\" + kPlay + ".NIF");
    };
    // The arrows, which have no label, go by their pictures' names.
    const auto ShownPlays = []
    {
        Texts kPlays = Buttons(SCREEN_PLAY_SELECT);
        std::erase_if(kPlays, [](const std::string& kButton) { return kButton.ends_with(".NIF"); });
        return kPlays;
    };
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    Click(SCREEN_PLAY_SELECT, "PASS IT!");
    const Texts kPagedPast = ShownPlays();
    Click(SCREEN_PLAY_SELECT, "RightArrow");
    const Texts kShown = ShownPlays();
    // The test needs a full page: it clicks the middle entry and later expects each of the three
    // diagrams to remain cached.
    ASSERT_EQ(kShown.size(), 3u);
    for (const std::string& kPlay : kPagedPast)
        EXPECT_TRUE(IsDiagramCached(kPlay)) << kPlay << " is gone before the play is chosen";

    Click(SCREEN_PLAY_SELECT, kShown[1]);
    ASSERT_EQ(Match().GetState(), MatchState::PlayInProgress);
    for (const std::string& kPlay : kPagedPast)
    {
        // A play that appears on both pages is still on a slot, so its diagram is rightly kept.
        if (std::ranges::find(kShown, kPlay) == kShown.end())
        {
            EXPECT_FALSE(IsDiagramCached(kPlay)) << kPlay;
        }
    }
    for (const std::string& kPlay : kShown)
        EXPECT_TRUE(IsDiagramCached(kPlay)) << kPlay << " is still on its slot";
}

// Runs a table of downs on one match. On offense a third down offers no kick even at 60 yards, and
// a fourth down offers none at 30.5 but one at 40. A try offers one from 5 yards on a first down,
// with a label that depends on the player's side.
TEST_F(PlaySelect, OffersKicksOnlyOnALongFourthDownOrATry)
{
    // A null pcKick means that the list must end after the run and the pass.
    const struct
    {
        TeamSide eOffense;
        int iDown;
        float fYardsToGoal;
        bool bTry;
        const char* pcKick;
    } CASES[] = {
        {SIDE_AWAY, 3, 60.0f, false, nullptr},           {SIDE_AWAY, 4, 30.5f, false, nullptr},
        {SIDE_AWAY, 4, 40.0f, false, "JUST FOR KICKS!"}, {SIDE_HOME, 4, 25.0f, false, nullptr},
        {SIDE_HOME, 4, 80.0f, false, "JUST FOR KICKS!"}, {SIDE_AWAY, 1, 5.0f, true, "JUST FOR KICKS!"},
        {SIDE_HOME, 1, 5.0f, true, "STOP THAT KICK!"},
    };
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    for (const auto& kCase : CASES)
    {
        // Set before SetDown, which reads it to pick the situation that the screen is shown with.
        Match().SetConversionTry(kCase.bTry);
        SetDown(kCase.eOffense, kCase.iDown, kCase.fYardsToGoal);

        Texts kExpected = kCase.eOffense == SIDE_AWAY ? Texts{"RUN IT!", "PASS IT!"}
                                                      : Texts{"STOP THE RUN!", "STOP THE PASS!"};
        if (kCase.pcKick)
            kExpected.push_back(kCase.pcKick);
        // The lists are compared whole and in order, so a kick that is offered wrongly fails as
        // surely as one that is absent.
        EXPECT_EQ(Buttons(SCREEN_PLAY_SELECT), kExpected) << kCase.fYardsToGoal;
    }
}

using TreatsAndBalls = ScreenFixture;

// Follows one pass play on the line: the ball list is opened, closed and opened again, a ball is
// picked, then a treat is picked, thrown and eaten. An open list holds the play in its own state;
// closing it or finishing the treat lets the play return to the line.
TEST_F(TreatsAndBalls, AListHoldsThePlayAndOffersOnlyWhatIsLeft)
{
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    UI_OutputData::TeamData& kTeam = UI_OutputData::GetInstance().m_akTeams[SIDE_AWAY];
    // The entries are counts by kind of treat. Only the second and the fourth are above zero, so
    // the list must show two treats and the button that closes it.
    kTeam.m_aiTreats = {0, 2, 0, 1};
    for (auto& kSlot : kTeam.m_akBallSlots)
        kSlot.m_bAvailable = true;
    ASSERT_TRUE(CallAPass());
    EXPECT_THAT(Buttons(SCREEN_TREATS_AND_BALLS), ElementsAre("TREATS", "BALLS"));
    Shoot("on the line");

    // Closing the list takes the stock anew: a ball that was usable a moment ago is spent now.
    Click(SCREEN_TREATS_AND_BALLS, "BALLS");
    EXPECT_EQ(Play().GetState(), PlayState::TreatAndSpecialBallUI);
    // A worn ball can still be chosen, a spent one cannot. Both change while the list is open, so
    // only a list built anew can show it.
    GetTeam(SIDE_AWAY).GetBall(1)->SetSpecialState(Ball::STATE_WORN);
    GetTeam(SIDE_AWAY).GetBall(2)->SetSpecialState(Ball::STATE_SPENT);
    Click(SCREEN_TREATS_AND_BALLS, "close_btn");
    EXPECT_EQ(Play().GetState(), PlayState::OnTheLine);

    Click(SCREEN_TREATS_AND_BALLS, "BALLS");
    // The ball in slot 1 appears with its damaged picture, and the one in slot 2 has gone from the
    // list.
    EXPECT_THAT(Buttons(SCREEN_TREATS_AND_BALLS),
                ElementsAre("default_ball_icon.NIF", "damaged_bunny_slippers_icon.NIF", "frisbee.NIF",
                            "close_btn.NIF"));
    // Resting the pointer on the ball brings up its description, and the click further down relies
    // on the pointer still being there.
    PointAt(SCREEN_TREATS_AND_BALLS, "bunny");
    EXPECT_TRUE(Shows(SCREEN_TREATS_AND_BALLS, "Easy to catch over short distance."));
    Shoot("ball list");
    ClickInPlace();
    EXPECT_EQ(GetTeam(SIDE_AWAY).GetCurrentBallSlot(), 1);

    Click(SCREEN_TREATS_AND_BALLS, "TREATS");
    EXPECT_THAT(Buttons(SCREEN_TREATS_AND_BALLS),
                ElementsAre(HasSubstr("violet"), HasSubstr("red"), "close_btn.NIF"));
    PointAt(SCREEN_TREATS_AND_BALLS, "violet");
    // The texts match exactly, with the space after the name and the one before the count. The
    // count is the 2 set in the stock.
    EXPECT_THAT(Read(SCREEN_TREATS_AND_BALLS), IsSupersetOf({"Boost Treat ", " x2"}));
    Shoot("treat list");
    ClickInPlace();
    EXPECT_EQ(GetTeam(SIDE_AWAY).GetSelectedTreat(), TREAT_BOOST);
    // Choosing a treat does not release the play as closing the list does: it is still to be
    // thrown.
    EXPECT_EQ(Play().GetState(), PlayState::TreatAndSpecialBallUI);

    // The play goes on when the treat has been thrown and eaten.
    Step(45);
    Shoot("treat aim");
    // This click throws the treat at the place where the pointer rests.
    ClickInPlace();
    EXPECT_TRUE(RunUntil([] { return Play().GetState() == PlayState::OnTheLine; }, 20.0f));
    // Once a treat has been eaten in this play the treats can no longer be opened, while the balls
    // still can.
    EXPECT_THAT(Buttons(SCREEN_TREATS_AND_BALLS), ElementsAre("BALLS"));
    Step(30);
    Shoot("treat eaten");
}

// Forces the snap between choosing a treat and throwing it. Both the selection and the mark that a
// treat is out must be reset, because a mark that survived would block a later list.
TEST_F(TreatsAndBalls, ASnapWhileATreatIsOutLeavesNoneOutToHoldTheNextChoice)
{
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    UI_OutputData::GetInstance().m_akTeams[SIDE_AWAY].m_aiTreats = {0, 2, 0, 0};
    ASSERT_TRUE(CallAPass());
    Click(SCREEN_TREATS_AND_BALLS, "TREATS");
    Click(SCREEN_TREATS_AND_BALLS, "violet");
    // Without a treat chosen and out, the checks after the snap would pass without proving
    // anything.
    ASSERT_EQ(GetTeam(SIDE_AWAY).GetSelectedTreat(), TREAT_BOOST);
    ASSERT_TRUE(GetTeam(SIDE_AWAY).IsTreatOut());

    // A cadence that began before the list was opened may still end in the snap.
    Play().RequestState(PlayState::SnapMotion);
    Step(2);
    EXPECT_EQ(GetTeam(SIDE_AWAY).GetSelectedTreat(), TREAT_NONE);
    EXPECT_FALSE(GetTeam(SIDE_AWAY).IsTreatOut()) << "the next list could never be closed";
}

// Puts the computer on offense near the goal in the fourth quarter with three treats of one kind,
// a position in which it picks that treat. The item strip is then checked to describe treats while
// the computer's list is open, and the list must go once the treat is selected.
TEST_F(TreatsAndBalls, TheComputerPointsAtATreatOfItsListBeforeItThrowsOne)
{
    ASSERT_TRUE(StartAtDown(SIDE_HOME, 1, 10.0f));
    UI_OutputData::TeamData& kTeam = UI_OutputData::GetInstance().m_akTeams[SIDE_HOME];
    kTeam.m_aiTreats = {0, 0, 0, 3};
    ScoreManager::GetInstance()->SetQuarterIndex(ScoreManager::FOURTH_QUARTER);
    // The player defends here, so the pass chosen is the one to stop.
    ASSERT_TRUE(CallAPass());
    ASSERT_EQ(GetTeam(SIDE_HOME).GetCpuTreatChoice(), TREAT_POWER);
    ASSERT_TRUE(WaitFor(SCREEN_TREATS_AND_BALLS, "Select a treat!"));

    // Where the computer's pointer rests on its list, the strip describes a treat, not a ball.
    const auto* pkScreen = Screens().GetScreen(SCREEN_TREATS_AND_BALLS);
    // Depends on the layout: the panel is the second child of the screen, and its body is the
    // panel's first child. The null checks stop the test if that changes.
    auto* pkPanel = dynamic_cast<UITreatandBallsPanel*>(pkScreen->GetChildren().at(1).get());
    ASSERT_NE(pkPanel, nullptr);
    auto* pkBody = dynamic_cast<UIContainerObject*>(pkPanel->GetChildren().front().get());
    ASSERT_NE(pkBody, nullptr);
    std::vector<UIButton*> kItems;
    for (const auto& pkChild : pkBody->GetChildren())
    {
        if (auto* pkButton = dynamic_cast<UIButton*>(pkChild.get()))
            kItems.push_back(pkButton);
    }
    // The second button is used below, so a shorter list must stop the test here.
    ASSERT_GE(kItems.size(), 2U);
    // Called directly instead of moving the hand, as the pointer in question is the computer's.
    pkPanel->ShowItemInfo(EVENT_CURSOR_OVER, *kItems[1]);
    // The second button stands for treat 1. Its stock was set to 0 above, so the strip must read "
    // x0".
    const TreatItem& kPointed = ItemCatalogue::GetTreat(1);
    EXPECT_THAT(Read(SCREEN_TREATS_AND_BALLS),
                IsSupersetOf(Texts{std::string(kPointed.pcName) + " ", kPointed.pcDescription, " x0"}));
    // The ball with the same index 1. Its name would appear if the strip took the index for a ball
    // slot.
    const BallItem& kBall =
        ItemCatalogue::GetBall(ItemModelTable::GetQuarterbackBall(GetQuarterbackID(SIDE_HOME), 1));
    EXPECT_FALSE(Shows(SCREEN_TREATS_AND_BALLS, kBall.pcName));
    Shoot("computer treat list");

    EXPECT_TRUE(RunUntil([] { return GetTeam(SIDE_HOME).GetSelectedTreat() == TREAT_POWER; }, 3.0f));
    EXPECT_FALSE(Shows(SCREEN_TREATS_AND_BALLS, "Select a treat!"));
}

using OverlaysOnTheLine = ScreenFixture;

// Holding the right button on offense hides the scoreboard, and letting go brings it back. With
// the practice rule set, the same button must leave the scoreboard alone.
TEST_F(OverlaysOnTheLine, ShowWhileTheOffenseHoldsTheButtonInPlaceOfTheScoreboard)
{
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    ASSERT_TRUE(CallAPass());
    Screens().HideScreen(SCREEN_TREATS_AND_BALLS);
    Step(2);
    // The scoreboard has to be visible first, or the change on holding the button would show
    // nothing.
    ASSERT_FALSE(HUD::GetInstance()->IsScoreboardHidden());

    Hand().Hold(engine::MouseButton::Right, true);
    Step(10);
    EXPECT_TRUE(HUD::GetInstance()->IsScoreboardHidden()) << "while it is held";
    Shoot("play overlays");
    Hand().Hold(engine::MouseButton::Right, false);
    Step(2);
    EXPECT_FALSE(HUD::GetInstance()->IsScoreboardHidden());

    // A lesson that shows them keeps them up without a button, and the scoreboard with them.
    Practice::GetInstance()->GetRules().bPlayOverlaysShown = true;
    Hand().Hold(engine::MouseButton::Right, true);
    Step(10);
    EXPECT_FALSE(HUD::GetInstance()->IsScoreboardHidden());
    Hand().Hold(engine::MouseButton::Right, false);
    // The rules belong to a shared instance, so the flag is put back before the test ends.
    Practice::GetInstance()->GetRules().bPlayOverlaysShown = false;
}

using PauseMenu = ScreenFixture;

// Goes through the pause menu in one run: into the options and back, a refused quit, a return to
// the game and a quit that is confirmed. The options are a movie of their own, so the cursor and
// the scoreboard must give way to it, and a setting changed in it must arrive in the output data.
TEST_F(PauseMenu, LeadsToTheOptionsBackToTheGameAndOutOfIt)
{
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    ASSERT_TRUE(CallAPass());
    PressEscape();
    EXPECT_TRUE(GetApp()->IsGamePaused());
    PointAt(SCREEN_PAUSE_MENU, "OPTIONS");
    Shoot("pause");
    // A copy, not a reference: it must keep the position from before the click to be compared with
    // the later one.
    const UIRect kPointedAt = Screens().GetCursor(0)->GetRect();
    // If the cursor were at 0 already, a reset to 0 would go unnoticed in the checks below.
    ASSERT_NE(kPointedAt.iX, 0);

    ClickInPlace();
    ASSERT_EQ(GetApp()->GetMovies().size(), 1u);
    EXPECT_FALSE(Screens().IsCursorShown(0));
    EXPECT_EQ(Screens().GetCursor(0)->GetRect().iX, kPointedAt.iX) << "a cursor that is not placed stays put";
    EXPECT_EQ(Screens().GetCursor(0)->GetRect().iY, kPointedAt.iY);
    EXPECT_TRUE(HUD::GetInstance()->IsScoreboardHidden());
    Step(30);
    Shoot("options");
    EXPECT_FALSE(IsDrawnOver(SCREEN_TREATS_AND_BALLS, "TREATS")) << "the movie is all that the options draw";

    // Stands for the player moving the music slider. The value is read from the movie as the
    // options close.
    GetApp()->GetMovies().front()->SetVariable("_root.iSettingMusic", 3);
    PressEscape();
    ASSERT_TRUE(WaitFor(SCREEN_PAUSE_MENU, "PAWS!"));
    EXPECT_THAT(GetApp()->GetMovies(), IsEmpty());
    // Reads the options and puts the defaults back in one step, so that the changed volume does
    // not stay in the shared data.
    EXPECT_EQ(std::exchange(UI_OutputData::GetInstance().m_kOptions, {}).m_iMusicVolume, 3);

    Click(SCREEN_PAUSE_MENU, "QUIT GAME");
    EXPECT_TRUE(Shows(SCREEN_CONFIRMATION, "Return to Title Menu and lose progress?"));
    Shoot("confirmation");
    Click(SCREEN_CONFIRMATION, "NO");
    Click(SCREEN_PAUSE_MENU, "CANCEL");
    EXPECT_FALSE(GetApp()->IsGamePaused());
    // CANCEL lies over the field. If its click also went to the game, the play would have left the
    // line.
    EXPECT_EQ(Play().GetState(), PlayState::OnTheLine) << "the click must not reach the game";

    PressEscape();
    Click(SCREEN_PAUSE_MENU, "QUIT GAME");
    Click(SCREEN_CONFIRMATION, "YES");
    EXPECT_TRUE(RunUntil([] { return !drive::IsInMatch(); }, 2.0f));
}

// Calls the menu's exit handler with a different screen as its target. The confirmation must still
// come up, and exactly one report must name the failed check, the handler and its source file.
TEST_F(PauseMenu, AWayOnThatIsAskedOfAnotherScreenIsReportedAndTakenFromTheMenu)
{
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    ASSERT_TRUE(CallAPass());
    PressEscape();
    Step(3);
    UIScreen* pkMenu = Screens().GetScreen(SCREEN_PAUSE_MENU);
    UIScreen* pkElsewhere = Screens().GetScreen(SCREEN_PLAY_SELECT);
    UIEventHandleData kData(pkElsewhere);
    (*pkMenu->GetEventHandleObj(UIMenuScreen::EVENT_EXIT_GAME))(UIMenuScreen::EVENT_EXIT_GAME, pkElsewhere,
                                                                kData);
    EXPECT_TRUE(Shows(SCREEN_CONFIRMATION, "Return to Title Menu and lose progress?"));
    EXPECT_THAT(m_reports.Lines(),
                ElementsAre(AllOf(HasSubstr("\"pkScreen\""), HasSubstr("IGUI::UIEHOExitGame::"),
                                  HasSubstr("UIPauseMenuScreen.cpp"))));
    m_reports.Clear();
}

// Gives the confirmation a mode outside the known ones and then answers YES. Showing and answering
// must each report it, in that order, and neither the screen nor the match may end.
TEST_F(PauseMenu, AConfirmationInABadModeSaysSoWhenShownAndAnsweredAndDoesNothing)
{
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    ASSERT_TRUE(CallAPass());
    PressEscape();
    Step(3);
    auto* pkConfirmation = Screens().GetScreen<UIConfirmationScreen>();
    // The cast makes a value of 2, the number that both reports must quote.
    pkConfirmation->SetQuestion(0, static_cast<UIConfirmationScreen::Mode>(2), SCREEN_PAUSE_MENU);
    Screens().HideScreen(SCREEN_PAUSE_MENU);
    Screens().ShowScreen(SCREEN_CONFIRMATION);
    // The handler is called directly with the button, so the answer does not depend on where the
    // pointer is.
    pkConfirmation->HandleEnd(FindButton(SCREEN_CONFIRMATION, "YES"));
    Step(3);
    EXPECT_TRUE(drive::IsScreenShown(SCREEN_CONFIRMATION));
    EXPECT_TRUE(drive::IsInMatch());
    EXPECT_THAT(m_reports.Lines(), ElementsAre(AllOf(HasSubstr("Confirmation screen is in a bad mode: 2."),
                                                     HasSubstr("IGUI::UIConfirmationScreen::Show (")),
                                               AllOf(HasSubstr("Confirmation screen is in a bad mode: 2."),
                                                     HasSubstr("IGUI::UIConfirmationScreen::HandleEnd ("))));
    m_reports.Clear();
}

// Sends the toss's choice handler a screen of another type. It still returns true, and the single
// report must carry the name of the handler and the file of the toss.
TEST_F(CoinFlip, AChoiceSentToAnotherObjectIsReportedAsTheScreensOwnHandler)
{
    ASSERT_TRUE(StartAtCoinFlip());
    UIScreen* pkToss = Screens().GetScreen(SCREEN_COIN_FLIP);
    UIScreen* pkElsewhere = Screens().GetScreen(SCREEN_PLAY_SELECT);
    UIEventHandleData kData(pkElsewhere);
    EXPECT_TRUE((*pkToss->GetEventHandleObj(EVENT_CHOICE))(EVENT_CHOICE, pkElsewhere, kData));
    EXPECT_THAT(
        m_reports.Lines(),
        ElementsAre(AllOf(HasSubstr("Assert (\"pkScreen\") failed!"),
                          HasSubstr("IGUI::UIEHOCoinFlipAdvanceState::operator() (UICoinFlipScreen.cpp:"))));
    m_reports.Clear();
}

namespace
{
/// The built media, but for one file of the top folder or of a folder in it: links to everything else, in a
/// folder of the test's own. Something else can be written in the file's place.
class MediaWithout
{
public:
    // Links all of the top folder but the first part of the path. For "UI/OptionsCursor.swf" that
    // part is "UI", which is then made as a real folder and filled with links to everything but
    // the movie. For "PlayBook.xml" the first part is the file itself, and nothing more is needed.
    explicit MediaWithout(const std::filesystem::path& kFile)
        : m_kFolder(std::filesystem::temp_directory_path() / "varnel-media-XXXXXX"), m_kFile(kFile)
    {
        // The call overwrites the six X characters in place, which is why the path is held in a
        // writable string and not in a filesystem path.
        m_kFolder = mkdtemp(m_kFolder.data());
        const std::string kTop = kFile.begin()->string();
        LinkAll(BUILT, m_kFolder, kTop);
        if (kFile.has_parent_path())
        {
            std::filesystem::create_directory(m_kFolder + "/" + kTop);
            LinkAll(BUILT / kTop, m_kFolder + "/" + kTop, kFile.filename());
        }
    }
    // Removing a link leaves its target alone, so the built media stay as they are.
    ~MediaWithout() { std::filesystem::remove_all(m_kFolder); }

    // A copy would own the same folder and remove it a second time, or while the other is still in
    // use.
    MediaWithout(const MediaWithout&) = delete;
    MediaWithout& operator=(const MediaWithout&) = delete;

    // Ends in a slash because file names are appended to it directly.
    std::string GetRoot() const { return m_kFolder + "/"; }

    /// The built file, with every one of the texts replaced.
    void WriteChanged(const std::vector<std::pair<std::string, std::string>>& kChanges) const
    {
        // A file that cannot be read becomes an empty text, and the first change then fails
        // because its old words are not found.
        const engine::Bytes kBytes = engine::ReadFile((BUILT / m_kFile).string()).value_or(engine::Bytes());
        std::string kText(kBytes.begin(), kBytes.end());
        for (const auto& [kOld, kNew] : kChanges)
        {
            const std::size_t uiAt = kText.find(kOld);
            // Leaves the method before anything is written, so a change that does not fit cannot
            // pass for an applied one.
            ASSERT_NE(uiAt, std::string::npos) << kOld;
            kText.replace(uiAt, kOld.size(), kNew);
        }
        // The name is free, as no link was made for it. Writing through a link would change the
        // built file itself.
        engine::WriteFile(GetRoot() + m_kFile.string(), kText);
    }

private:
    static void LinkAll(const std::filesystem::path& kFrom, const std::filesystem::path& kTo,
                        const std::string& kLeftOut)
    {
        for (const auto& kEntry : std::filesystem::directory_iterator(kFrom))
        {
            if (kEntry.path().filename() != kLeftOut)
                std::filesystem::create_symlink(kEntry.path(), kTo / kEntry.path().filename());
        }
    }

    // Made absolute because a relative link target would be resolved from the folder of the link,
    // not from the working directory.
    inline static const std::filesystem::path BUILT = std::filesystem::absolute("../MediaDemo/Win32");

    std::string m_kFolder;
    std::filesystem::path m_kFile;
};
} // namespace

// With the movie absent the options cannot be drawn, so the click must lead back to the pause menu
// with no movie left open. The menu has to keep working, which the return to the game shows.
TEST_F(PauseMenu, WithoutItsMovieTheOptionsScreenGivesWayAtOnce)
{
    const MediaWithout kMedia("UI/OptionsCursor.swf");
    // Set before the match starts, since the media are loaded from this folder.
    m_mediaFolder = kMedia.GetRoot();
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    ASSERT_TRUE(CallAPass());
    PressEscape();
    Click(SCREEN_PAUSE_MENU, "OPTIONS");
    EXPECT_TRUE(Shows(SCREEN_PAUSE_MENU, "PAWS!"));
    EXPECT_FALSE(drive::IsScreenShown(SCREEN_OPTIONS));
    EXPECT_THAT(GetApp()->GetMovies(), IsEmpty());
    EXPECT_GE(m_reports.Count("OptionsCursor.swf"), 1);
    m_reports.Clear();

    Click(SCREEN_PAUSE_MENU, "CANCEL");
    EXPECT_FALSE(GetApp()->IsGamePaused());
}

// Feeds the play panel bad input in several stages, all on one match: a play name with a path in
// it, events without their data, scrolling among categories, a slot without its handler and a
// missing situation. At each stage the panel must report the fault and keep its state.
TEST_F(PlaySelect, APlayNameCannotLeadOutOfTheDiagramsAndAMessageWithoutItsDataChangesNothing)
{
    // The name leads to a picture that is there.
    const MediaWithout kMedia("PlayBook.xml");
    kMedia.WriteChanged({{"Name=\"Crossbones\"", "Name=\"../RunIcon\""}});
    m_mediaFolder = kMedia.GetRoot();
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    Click(SCREEN_PLAY_SELECT, "RUN IT!");
    UIButton* pkSlot = FindButton(SCREEN_PLAY_SELECT, "../RunIcon");
    ASSERT_TRUE(pkSlot);
    // Joined to the folder of the diagrams, "../RunIcon" would reach a picture one folder up. The
    // error picture shows that the name was refused.
    EXPECT_EQ(pkSlot->GetTexture()->GetFile(), "HUD\\Plays\\ErrorIcon.NIF");

    const Texts kPage = Buttons(SCREEN_PLAY_SELECT);
    UIObject* pkPanel = pkSlot->GetParent();
    // The plain base type carries neither a category nor a play, so both events reach the panel
    // without what they need.
    UIEventHandleData kBare(pkSlot);
    pkPanel->HandleUIEvent(EVENT_CATEGORY_SELECTED, kBare);
    pkPanel->HandleUIEvent(EVENT_CHOICE, kBare);
    EXPECT_EQ(Buttons(SCREEN_PLAY_SELECT), kPage);
    EXPECT_EQ(GetTeam(SIDE_AWAY).GetChosenPlay(), nullptr);
    EXPECT_EQ(m_reports.Count("pkCatData"), 1);
    EXPECT_EQ(m_reports.Count("pkPlayData"), 1);
    // Clearing between the stages keeps each count to the reports of its own stage.
    m_reports.Clear();

    // The categories have no plays to page through.
    auto* pkPlayPanel = dynamic_cast<UIPlayPanel*>(pkPanel);
    ASSERT_TRUE(pkPlayPanel);
    // The right button leads back to the categories, where no list of plays is current.
    ClickInPlace(engine::MouseButton::Right);
    const Texts kCategories = Buttons(SCREEN_PLAY_SELECT);
    UIEHDPlayScroll kScroll(pkSlot, true);
    pkPanel->HandleUIEvent(EVENT_SCROLL_PLAYS, kScroll);
    EXPECT_EQ(Buttons(SCREEN_PLAY_SELECT), kCategories);
    EXPECT_EQ(m_reports.Count("UIPlayPanel::GetNextPlayIter"), 3);
    EXPECT_EQ(m_reports.Count("m_pkCurrPlays"), 3);
    m_reports.Clear();

    // A slot that has lost its select handler still shows what it stands for.
    FindButton(SCREEN_PLAY_SELECT, "PASS IT!")->ChangeEvent(nullptr, EVENT_SELECT);
    Click(SCREEN_PLAY_SELECT, "RUN IT!");
    EXPECT_THAT(Read(SCREEN_PLAY_SELECT), Not(Contains("PASS IT!")));
    EXPECT_EQ(m_reports.Count("pkEHO"), 1);
    m_reports.Clear();

    // Shown without the situation, the panel is left as it was.
    pkPlayPanel->Show(nullptr);
    EXPECT_EQ(m_reports.Count("pkScreenParams"), 1);
    m_reports.Clear();
}

using Reports = ScreenFixture;

// Sets up a score and statistics for both teams and shows the report by hand. The best dog must
// come from the leading team, even though a dog of the other side has scored more.
TEST_F(Reports, HalftimeComparesTheTeamsAndNamesTheLeadersBestDog)
{
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    ScoreManager& kScore = *ScoreManager::GetInstance();
    kScore.SetQuarterIndex(1);
    kScore.SetScore(SIDE_AWAY, 12);
    // The last three numbers make up the total shown: 31 + 88 + 17 = 136 for the away side, and 45
    // + 20 + 9 = 74 for the home side.
    kScore.GetStatistics(SIDE_AWAY) = {2, 0, 6, 31, 88, 17};
    kScore.GetStatistics(SIDE_HOME) = {0, 1, 0, 45, 20, 9};
    Character& kStar = *GetTeam(SIDE_AWAY).GetRosterCharacter(4);
    kStar.m_iPointsScored = 6;
    // With 9 points against 6 this dog would be named if the report looked for the best of both
    // teams.
    GetTeam(SIDE_HOME).GetRosterCharacter(2)->m_iPointsScored = 9;

    Screens().HideScreen(SCREEN_PLAY_SELECT);
    Screens().ShowScreen(SCREEN_END_OF_QUARTER);
    // The report is given six seconds before its texts are read.
    Step(6 * drive::FRAMES_PER_SECOND);
    EXPECT_THAT(Read(SCREEN_END_OF_QUARTER), IsSupersetOf({"HALFTIME REPORT", "Kai", "Milo", "136", "74"}));
    EXPECT_TRUE(Shows(SCREEN_END_OF_QUARTER, ": " + kStar.m_kName));
    Shoot("halftime");

    Click(SCREEN_END_OF_QUARTER, "OK");
    EXPECT_FALSE(drive::IsScreenShown(SCREEN_END_OF_QUARTER));
}

// Spends the ball in use and ends the play. The report must name the team and the ball and stay
// until OK is clicked, which also lets the match leave its waiting state.
TEST_F(Reports, AWornBallIsReportedUntilThePlayerAgrees)
{
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    ASSERT_TRUE(CallAPass());
    GetTeam(SIDE_AWAY).SelectBall(1);
    GetTeam(SIDE_AWAY).GetCurrentBall()->SetSpecialState(Ball::STATE_SPENT);
    Screens().HideScreen(SCREEN_TREATS_AND_BALLS);
    // The player's runner had the modifier held at the whistle, which keeps the pointer where it was.
    InputManager::GetInstance().SetCapture(true);
    Match().RequestState(MatchState::EndOfPlayWait);
    Screens().ShowScreen(SCREEN_END_OF_PLAY);
    Step(3);

    // The exact list shows that no other ball and no other team is reported.
    EXPECT_THAT(Read(SCREEN_END_OF_PLAY), ElementsAre("TEAM Milo", "Bunny Slipper was destroyed!", "OK"));
    Shoot("ball report");
    Click(SCREEN_END_OF_PLAY, "OK");
    EXPECT_FALSE(drive::IsScreenShown(SCREEN_END_OF_PLAY));
    EXPECT_NE(Match().GetState(), MatchState::EndOfPlayWait);
}

// Looks at the announcement at three moments, after 25, 85 and 95 frames in all: not yet there,
// there, and gone without any click.
TEST_F(Reports, AnAnnouncementAppearsAfterItsDelayAndTakesItselfDown)
{
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    ASSERT_TRUE(CallAPass());
    Match().AnnouncePossession(1.0f, 3.0f, true);

    Step(25);
    EXPECT_THAT(Read(SCREEN_ARF_BONUS), IsEmpty());
    Step(60);
    EXPECT_THAT(Read(SCREEN_ARF_BONUS), ElementsAre("Milo's BALL!"));
    Shoot("announcement");
    Step(10);
    EXPECT_FALSE(drive::IsScreenShown(SCREEN_ARF_BONUS));
}

using ScreenList = ScreenFixture;

// Hiding takes effect at the next frame. Until then the screen still counts as shown and cannot be
// shown again, so a caller that hides and shows it within one frame gets false.
TEST_F(ScreenList, AHiddenScreenStaysListedUntilTheNextFrame)
{
    // The match builds the error screen as it starts, and it may never be needed.
    constexpr const char* ERROR_PANEL = "HUD\\JoinGame\\join_game_panel_p1.NIF";
    ASSERT_TRUE(StartAtCoinFlip());
    // Building the screen must not load its pictures; showing it does.
    EXPECT_FALSE(QmFileLoader::IsTextureCached(ERROR_PANEL));
    EXPECT_TRUE(Screens().ShowScreen(SCREEN_ERROR));
    EXPECT_TRUE(QmFileLoader::IsTextureCached(ERROR_PANEL));
    Shoot("error");

    Screens().HideScreen(SCREEN_ERROR);
    EXPECT_TRUE(Screens().IsScreenShown(SCREEN_ERROR));
    EXPECT_FALSE(Screens().ShowScreen(SCREEN_ERROR));
    Step();
    EXPECT_FALSE(Screens().IsScreenShown(SCREEN_ERROR));
}

using HelpText = ScreenFixture;

// The click replaces the hint, but the old text must still be there two seconds later and the new
// one must have come after three.
TEST_F(HelpText, ANewHintWaitsUntilTheOldOneHasFaded)
{
    ASSERT_TRUE(StartAtDown(SIDE_AWAY));
    ASSERT_TRUE(CallAPass());
    ASSERT_TRUE(WaitFor(SCREEN_HELP_TEXT, "Get Ready!"));
    EXPECT_TRUE(Shows(SCREEN_HELP_TEXT, "Milo:"));

    ClickInPlace();
    Step(2 * drive::FRAMES_PER_SECOND);
    EXPECT_TRUE(Shows(SCREEN_HELP_TEXT, "Get Ready!"));
    Step(drive::FRAMES_PER_SECOND);
    EXPECT_TRUE(Shows(SCREEN_HELP_TEXT, "Hike"));
}

// Asks for the message directly, so no incomplete pass has to be played. If the text were cut to
// fit, the end of its last line would be lost first.
TEST_F(HelpText, TheLongestHintKeepsItsLastWord)
{
    ASSERT_TRUE(StartAtCoinFlip());
    EXPECT_THAT(Play().GetHelpMessage(SIDE_AWAY, HELP_AFTER_INCOMPLETE_AGAIN, 0).akLines.back(),
                testing::EndsWith("ready!"));
}
