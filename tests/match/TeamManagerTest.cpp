/*
 * Both teams of a match are driven through line-ups, flocks, user control, the computer's treats
 * and the hints, mostly without letting the play run. LineUp comes first in nearly every test,
 * since the characters and the chosen play are taken from the match it sets up. Tests then put
 * dogs in place, add controllers and push the play into a state with EnterState, which also lets
 * both teams reassign their users. Settings and the table of users are shared across the program,
 * so some tests restore or check them at the end.
 */
#include "match/FootballPlay.h"
#include "match/ScoreManager.h"
#include "match/TeamConfiguration.h"
#include "support/MatchFixture.h"
#include "world/Football.h"

#include <array>
#include <tuple>

namespace
{
using namespace PlayerPosition;

class Team : public MatchFixture
{
protected:
    static TeamManager& Offense() { return *World().GetOffenseTeam(); }
    static TeamManager& Defense() { return *World().GetDefenseTeam(); }

    /// Lines up, with nobody in a flock yet, for a test that builds its own.
    void LineUpWithoutFlocks()
    {
        LineUp();
        for (Character* pkPlayer : Offense().GetLineup())
            pkPlayer->m_kFlock = {};
    }

    /// Stands each dog of a line-up without flocks at his place, so far from the point that he runs to, and
    /// links the three in a ring in that order, the first leading.
    void PlaceARingOfThree(const std::array<std::tuple<Dog*, Vec3, float>, 3>& akDogs)
    {
        for (const auto& [pkDog, kAt, fToGoal] : akDogs)
        {
            // The goal lies straight ahead along z at the given distance, so the distance to the
            // goal is exactly fToGoal wherever the dog stands.
            Place(*pkDog, kAt, engine::UNIT_Z);
            pkDog->SetSteeringGoal({.eMode = SteeringGoal::Mode::Point, .kPoint = kAt + Vec3(0, 0, fToGoal)});
        }
        // The modulo closes the ring: after index 2 comes (2 + 1) % 3 = 0. Assigning a whole new
        // state also drops any member or slot chosen earlier.
        for (size_t i = 0; i < akDogs.size(); ++i)
            std::get<0>(akDogs[i])->m_kFlock = {.pkNext = std::get<0>(akDogs[(i + 1) % akDogs.size()]),
                                                .bLeader = i == 0};
    }

    /// The ring runs from the leader through the second and the third back to him.
    static void ExpectRing(const Dog& kLeader, const Dog& kSecond, const Dog& kThird)
    {
        EXPECT_EQ(kLeader.m_kFlock.pkNext, &kSecond);
        EXPECT_EQ(kSecond.m_kFlock.pkNext, &kThird);
        EXPECT_EQ(kThird.m_kFlock.pkNext, &kLeader);
        EXPECT_TRUE(kLeader.m_kFlock.bLeader);
        EXPECT_FALSE(kSecond.m_kFlock.bLeader || kThird.m_kFlock.bLeader);
    }

    static int GetPositionOfUser(int iController)
    {
        const Character* pkCharacter = Character::GetUserCharacter(iController);
        // INVALID stands for a user without a character, so a test that only rules out one
        // position must rule out INVALID as well.
        return pkCharacter ? pkCharacter->GetPlayerPosition() : INVALID;
    }

    static int FindReceiverOfRank(int iRank)
    {
        // The rank has to exist in the chosen play, because the search result is used without a
        // check for the end.
        const auto& akPlayers = Offense().GetChosenPlay()->GetPlayers();
        return std::ranges::find_if(akPlayers, [=](const PlayerDescription& kPlayer)
                                    { return kPlayer.bReceiver && kPlayer.iReceiverRank == iRank; })
            ->ePosition;
    }

    /// Lets the teams answer a new play state, without anybody moving.
    static void EnterState(PlayState eState)
    {
        Play().RequestState(eState);
        // The update takes up the requested state with no time passing, and only then can the
        // teams hand out characters to suit it.
        Play().Update(World().GetGameClock(), 0.0f);
        Offense().UpdateUserControl();
        Defense().UpdateUserControl();
    }
};

TEST_F(Team, LinesUpByItsFormationInEitherDirection)
{
    std::set<PlayDirection> kDirections;
    for (int iDrive = 0; iDrive < 2; ++iDrive)
    {
        LineUp();
        kDirections.insert(Match().GetAttackDirection());
        // A receiver placed along the field stays on his side of the formation either way.
        auto& kWide = const_cast<PlayerStart&>(Offense().GetChosenPlay()->GetFormation().GetStart(WR1));
        // The receiver must stand far out, or landing on the wrong side would hardly exceed the
        // tolerance of 5 units used below.
        ASSERT_GT(std::abs(kWide.kTranslation.x), 100.0f);
        kWide.bFieldRelative = true;
        Offense().SetupPlay();
        // The formation belongs to the play and not to this test, so the flag is put back as soon
        // as the team has been set up with it.
        kWide.bFieldRelative = false;
        for (const TeamManager* pkTeam : {&Offense(), &Defense()})
        {
            const Vec3 kAhead =
                pkTeam->GetPlayDirection() == DIRECTION_NORTH ? engine::UNIT_Z : -engine::UNIT_Z;
            // Seen from the team: going north, Y cross Z gives +X as its left, and going south it
            // gives -X. Formation places are thus compared in the team's own frame, and the same
            // numbers hold for both directions.
            const Vec3 kLeft = engine::Cross(engine::UNIT_Y, kAhead);
            for (const Character* pkPlayer : pkTeam->GetLineup())
            {
                SCOPED_TRACE(EnumToString(pkPlayer->GetPlayerPosition()));
                const Vec3& kStart = pkTeam->GetChosenPlay()
                                         ->GetFormation()
                                         .GetStart(pkPlayer->GetPlayerPosition())
                                         .kTranslation;
                const Vec3 kFromBall = pkPlayer->GetPosition() - Match().GetLineOfScrimmagePoint();
                EXPECT_NEAR(engine::Dot(kFromBall, kLeft), kStart.x, 5.0f);
                EXPECT_NEAR(engine::Dot(kFromBall, kAhead), kStart.z, 5.0f);
                EXPECT_GT(engine::Dot(pkPlayer->GetForward(), kAhead), 0.9f);
            }
        }
        // The change of possession makes the next LineUp start a drive the other way, which is why
        // two directions are expected in the end.
        Match().AddPlayResult(RESULT_BALL_SPOTTED | RESULT_POSSESSION_CHANGE);
        Match().RequestState(MatchState::PlayOver);
    }
    EXPECT_EQ(kDirections.size(), 2u);
}

TEST_F(Team, NobodyLinesUpBehindTheEndLine)
{
    LineUp("Short Leash", "Long Pass", 1.0f);
    for (const Character* pkPlayer : World().GetAllPlayers())
    {
        const float fYard = Field().WorldToFieldCoordCore(pkPlayer->GetPosition()).fLongitudinal;
        // Half the length, give or take half the length less 0.99, is the range from 0.99 to
        // FIELD_LENGTH - 0.99, so one check covers both end lines.
        EXPECT_NEAR(fYard, FIELD_LENGTH / 2.0f, FIELD_LENGTH / 2.0f - 0.99f);
    }
}

TEST_F(Team, AFlockRunsFromTheFarthestFromItsGoalToTheNearestWhoLeadsAndIsFollowedInTurn)
{
    LineUpWithoutFlocks();

    // Side by side, each so far from where it is going; the two followers both like the leader's right.
    Dog& kFive = DogAt(WR1);
    Dog& kNine = DogAt(WR2);
    Dog& kOne = DogAt(RB);
    PlaceARingOfThree({std::tuple(&kFive, Vec3(-100, 0, 0), 50.0f),
                       std::tuple(&kNine, Vec3(-80, 0, 30), 90.0f), std::tuple(&kOne, Vec3(0, 0, 0), 10.0f)});

    Offense().SortPreCollisions(World().GetGameClock());
    // After the leader at 10 comes the farthest at 90, then 50, whose next is the leader again. So
    // each dog's pkNext is the one just ahead of him in the order, apart from the leader's, which
    // goes back to the end.
    ExpectRing(kOne, kNine, kFive);
    // The follower nearer the front chose first and took the place that both wanted.
    EXPECT_EQ(kFive.m_kFlock.pkChosenMember, &kOne);
    EXPECT_EQ(kFive.m_kFlock.iChosenSlot, FlockState::SLOT_RIGHT);
    EXPECT_EQ(kNine.m_kFlock.pkChosenMember, &kFive);
}

TEST_F(Team, OfTwoAsFarFromTheirGoalsTheFirstSeenAfterTheLastChoiceRunsAhead)
{
    LineUpWithoutFlocks();

    Dog& kBack = DogAt(RB);
    Dog& kLeft = DogAt(WR1);
    Dog& kRight = DogAt(WR2);
    // Two dogs tie at 50. After the left wing at 90, the search goes on from his place in the ring
    // and meets the right wing before the back, which leaves the back to lead. A search from the
    // start of the ring would take the back first and let the right wing lead.
    PlaceARingOfThree({std::tuple(&kBack, Vec3(0, 0, 0), 50.0f), std::tuple(&kLeft, Vec3(-60, 0, 0), 90.0f),
                       std::tuple(&kRight, Vec3(60, 0, 0), 50.0f)});

    // The farthest goes first; the look for the next begins after him, and finds the right wing first.
    Offense().SortPreCollisions(World().GetGameClock());
    ExpectRing(kBack, kLeft, kRight);
}

TEST_F(Team, GivesEachUserTheBestFreeCharacterAndLetsThemTakeTurns)
{
    LineUp();
    // Controller 2 comes first and gets the quarterback, 0 the first receiver. The 7 is refused,
    // while the -1 takes the third slot, which makes a count of 3.
    for (int iController : {2, 0, 7, -1})
        Offense().AddController(iController);
    Defense().AddController(1);
    // Nobody takes a slot too, but no character; a controller the game does not know is turned away.
    EXPECT_EQ(Offense().GetControllerCount(), 3);
    EXPECT_EQ(Offense().GetController(2), NO_CONTROLLER);
    EXPECT_EQ(GetPositionOfUser(2), QB);
    EXPECT_EQ(GetPositionOfUser(0), FindReceiverOfRank(1));
    EXPECT_EQ(GetPositionOfUser(1), S);

    // The return value is the controller that is now in front. Assigning again then swaps the two
    // characters between users 0 and 2.
    EXPECT_EQ(Offense().RotateControllers(), 0);
    Offense().AssignControllers();
    EXPECT_EQ(GetPositionOfUser(0), QB);
    EXPECT_EQ(GetPositionOfUser(2), FindReceiverOfRank(1));
}

TEST_F(Team, AMatchThatEndsLeavesNoUserWithOneOfItsCharacters)
{
    LineUp();
    Offense().AddController(0);
    Defense().AddController(1);
    ASSERT_NE(Character::GetUserCharacter(0), nullptr);
    ASSERT_NE(Character::GetUserCharacter(1), nullptr);

    // The next match hands its controllers round through the same table.
    EXPECT_EQ(m_harness->Finish(), 0) << "objects left alive";
    EXPECT_EQ(Character::GetUserCharacter(0), nullptr);
    EXPECT_EQ(Character::GetUserCharacter(1), nullptr);
}

TEST_F(Team, SwitchingBeforeTheSnapGoesRoundTheBacksAndNeverLeavesTheQuarterback)
{
    LineUp();
    Offense().AddController(0);
    Defense().AddController(1);
    Offense().SwitchUserCharacter(&Quarterback());
    EXPECT_EQ(GetPositionOfUser(0), QB);
    // The defense's first user begins with the safety, so four switches visit the three others and
    // come back to him.
    for (int iNext : {LB, DB1, DB2, S})
    {
        Defense().SwitchUserCharacter(Character::GetUserCharacter(1));
        EXPECT_EQ(GetPositionOfUser(1), iNext);
    }
}

TEST_F(Team, SwitchingOffTheQuarterbackAtALooseBallGivesSomebodyElse)
{
    LineUp();
    Offense().AddController(0);
    ASSERT_EQ(GetPositionOfUser(0), QB);

    // The ball lies by the sideline, and the quarterback stands over it, far from everybody else.
    const FieldCoord kLine = Match().GetLineOfScrimmage();
    // The line of scrimmage is moved only to have the ball placed 3 yards from the side, and is
    // put back once the ball has taken its position. The two updates with no time settle the ball
    // there before its position is read.
    Match().SetLineOfScrimmage({3.0f, kLine.fLongitudinal});
    MatchBall().PlaceForPlay();
    MatchBall().Update(World().GetGameClock(), 0.0f);
    MatchBall().PostUpdate(World().GetGameClock(), 0.0f);
    Match().SetLineOfScrimmage(kLine);
    const Vec3 kBall = MatchBall().GetPosition();
    Place(Quarterback(), kBall - engine::UNIT_X * 50.0f, engine::UNIT_X);
    // With no target receiver, a pass cannot be what moves the user to somebody else.
    ASSERT_EQ(Quarterback().GetTargetReceiver(), nullptr);

    EnterState(PlayState::LooseBall);
    // The new state alone leaves the user with the quarterback, who is nearest the ball, so the
    // change below comes from the switch.
    ASSERT_EQ(GetPositionOfUser(0), QB);
    Offense().SwitchUserCharacter(&Quarterback());
    EXPECT_NE(GetPositionOfUser(0), QB);
    EXPECT_NE(GetPositionOfUser(0), INVALID);
}

TEST_F(Team, UsersFollowTheBall)
{
    LineUp();
    Offense().AddController(0);
    Defense().AddController(1);
    Defense().AddController(2);
    UI_OutputData::GetInstance().m_kOptions.m_abAutoSwap[2] = false;
    // The changed option counts only once the assignments are refreshed.
    Defense().RefreshControllerAssignments();
    const int iWithoutAutoSwap = GetPositionOfUser(2);

    // The receiver stands face to face with his cover.
    Place(DogAt(WR2), DogAt(DB2).GetPosition() + DogAt(DB2).GetForward() * 150.0f, -DogAt(DB2).GetForward());
    World().SetBallCarrier(&DogAt(WR2));
    EnterState(PlayState::ReceiverPossession);
    EXPECT_EQ(GetPositionOfUser(0), WR2);
    // User 2 has turned the automatic swap off and keeps his dog when the ball is caught, but can
    // still switch by hand, as the cover being under a user's control shows below.
    EXPECT_EQ(GetPositionOfUser(2), iWithoutAutoSwap);
    Offense().SwitchUserCharacter(&DogAt(WR2));
    EXPECT_EQ(GetPositionOfUser(0), WR2) << "the carrier cannot be left";
    Defense().SwitchUserCharacter(Character::GetUserCharacter(2));
    EXPECT_TRUE(DogAt(DB2).IsUserControlled());

    // The safety must be free beforehand, or user 1 having him after the interception would prove
    // nothing.
    ASSERT_FALSE(DogAt(S).IsUserControlled());
    World().SetBallCarrier(&DogAt(S));
    EnterState(PlayState::DefenderPossession);
    EXPECT_EQ(GetPositionOfUser(1), S);
}

TEST_F(Team, SomebodyWhoJoinsDuringAPlayTakesAFreeDogAndLeavesTheOthersTheirs)
{
    LineUp();
    Defense().AddController(1);
    // His options are read when he leaves the join options.
    Defense().RefreshControllerAssignments();
    // The ball is caught far from the user's dog, so the ball's turn gives him another.
    Place(DogAt(WR2), DogAt(DB2).GetPosition() + DogAt(DB2).GetForward() * 150.0f, -DogAt(DB2).GetForward());
    World().SetBallCarrier(&DogAt(WR2));
    const Character* pkBefore = Character::GetUserCharacter(1);
    EnterState(PlayState::ReceiverPossession);
    const Character* pkFirst = Character::GetUserCharacter(1);
    // Had the ball not moved the user already, the check that joining leaves him alone would not
    // tell a kept dog from one that was handed out anew.
    ASSERT_NE(pkFirst, pkBefore);

    Defense().AddController(2);
    EXPECT_EQ(Character::GetUserCharacter(1), pkFirst);
    // Exactly one dog answers to user 1, so the newcomer has not caused him to hold two.
    EXPECT_EQ(std::ranges::count(Defense().GetLineup(), 1, &Character::GetControllingUser), 1);
    EXPECT_NE(GetPositionOfUser(2), INVALID);
}

TEST_F(Team, BeforeAPlayIsCalledAUserHandedRoundTakesTheQuarterback)
{
    LineUp();
    Offense().AddController(0);
    // Without a chosen play there is no ranking of receivers to go by, yet the user must still get
    // somebody.
    Offense().ResetPlaySelection();
    Offense().RefreshUserControl(0);
    EXPECT_EQ(GetPositionOfUser(0), QB);
}

TEST_F(Team, APassTakesTheQuarterbacksUserAlongToItsReceiver)
{
    LineUp();
    ASSERT_TRUE(RunToState(PlayState::PossessionToPassed));
    // The user joins while the quarterback still has the ball on its way out, so he is there to be
    // taken along once it is in the air.
    Offense().AddController(0);
    ASSERT_TRUE(RunUntil([] { return Play().IsBallInTransfer(); }));
    EXPECT_EQ(Character::GetUserCharacter(0), Quarterback().GetTargetReceiver());
}

TEST_F(Team, AComputerOffenseNearTheGoalLateInTheMatchAlwaysTreatsADogOnTheField)
{
    LineUp();
    // Only the last kind of treat is in stock, so the choice can be TREAT_POWER or nothing.
    Offense().GetConfiguration().GetTeamData().m_aiTreats = {0, 0, 0, 3};
    Offense().SetRole(TeamRole::None);
    Offense().SetRole(TeamRole::Offense);
    ScoreManager::GetInstance()->SetQuarterIndex(ScoreManager::FOURTH_QUARTER);
    Match().AddPlayResult(RESULT_BALL_SPOTTED);
    // The side that had the ball keeps it, so the next line-up near the goal is for the same
    // offense, whose treats were set above.
    Match().SetEndOfPlaySide(Match().GetOffenseSide());
    Match().RequestState(MatchState::PlayOver);

    LineUp("Short Leash", "Short Pass", 10.0f);
    EXPECT_EQ(Offense().GetCpuTreatChoice(), TREAT_POWER);
    ASSERT_TRUE(RunToState(PlayState::Cadence));
    // The choice is made at the line-up, but a dog has the treat only when the cadence has begun,
    // and no more than one dog gets it.
    EXPECT_EQ(std::ranges::count(Offense().GetLineup(), TREAT_POWER, &Character::GetHeldTreat), 1);
    EXPECT_TRUE(Offense().IsTreatInUse());
}

TEST_F(Team, InPracticeTheComputerKeepsItsTreatsSinceNobodyWouldSeeItChoose)
{
    LineUp("Short Leash", "Short Pass", 10.0f);
    Offense().GetConfiguration().GetTeamData().m_aiTreats = {0, 0, 0, 3};
    ScoreManager::GetInstance()->SetQuarterIndex(ScoreManager::FOURTH_QUARTER);
    UI_OutputData& kSettings = UI_OutputData::GetInstance();
    // The quarter, the treats and the distance are those of the test before, so only the game mode
    // can explain that nothing is chosen. The old mode is restored before the check because the
    // settings outlive this test.
    const GameMode eMode = std::exchange(kSettings.m_eGameMode, GAME_MODE_PRACTICE);
    Offense().SetRole(TeamRole::None);
    Offense().SetRole(TeamRole::Offense);
    Offense().SetupPlay();
    kSettings.m_eGameMode = eMode;
    EXPECT_EQ(Offense().GetCpuTreatChoice(), TREAT_NONE);
}

TEST_F(Team, HintsAreShownOnceAndOnlyToPeople)
{
    LineUp();
    const TeamSide eSide = Offense().GetSide();
    EXPECT_EQ(Play().GetHelpSituation(eSide), HELP_NONE);
    Offense().AddController(0);
    EXPECT_EQ(Play().GetHelpSituation(eSide), HELP_GET_READY);
    EXPECT_EQ(Play().GetHelpMessage(eSide, HELP_GET_READY, 0).akLines[1], "- Click to Get Ready!");
    // The last line is filled, so the text reaches the end of its room.
    EXPECT_FALSE(Play().GetHelpMessage(eSide, HELP_AFTER_INCOMPLETE_AGAIN, 0).akLines.back().empty())
        << "too long, and cut";

    EnterState(PlayState::Cadence);
    EXPECT_EQ(Play().GetHelpSituation(eSide), HELP_HIKE);
    EnterState(PlayState::OnTheLine);
    // Back on the line the first hint does not return, since it has been fetched already.
    EXPECT_EQ(Play().GetHelpSituation(eSide), HELP_NONE);
}

TEST_F(Team, AfterALandedPassOnlyTheOffenseIsToldOnceThatItMayTryAgain)
{
    LineUp();
    const TeamSide eSide = Offense().GetSide();
    Offense().AddController(0);
    Defense().AddController(1);
    EXPECT_EQ(Play().GetHelpSituation(eSide), HELP_GET_READY);
    EnterState(PlayState::Incomplete);
    Play().SetBallEvents(PLAY_EVENT_PASS_LANDED);
    // The defense has a user too, so it is its side and not the lack of a person that keeps the
    // hint from it.
    EXPECT_EQ(Play().GetHelpSituation(Defense().GetSide()), HELP_NONE);
    // Asking for the situation does not use the hint up; two questions in a row get the same
    // answer.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Play().GetHelpSituation(eSide), HELP_AFTER_INCOMPLETE_AGAIN)
            << "until another hint comes up";
    Play().GetHelpMessage(eSide, HELP_AFTER_INCOMPLETE_AGAIN, 0);
    Match().SetKickPlay(true);
    EXPECT_EQ(Play().GetHelpSituation(eSide), HELP_NONE) << "the kick is away";
    // The kick flag is lowered again so that the situation is the one that gave the hint before.
    // That it stays away now shows that it counts as shown.
    Match().SetKickPlay(false);
    EXPECT_EQ(Play().GetHelpSituation(eSide), HELP_NONE) << "shown once";
}
} // namespace
