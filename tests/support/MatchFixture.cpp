/*
 * Boots the real game through a harness and steers it by writing to the match, play and world
 * managers directly. LineUp and LineUpTry let the computer play on to an ordinary down, overwrite
 * the line and the down while plays are still being chosen, then call both plays and run until the
 * teams are on the line. Waiting goes through RunUntil, which steps the harness. TearDown shuts
 * the game down and fails the test on leftovers.
 */
#include "support/MatchFixture.h"

#include "core/config/TuningData.h"
#include "core/config/UI_OutputData.h"
#include "match/FullPlaybook.h"
#include "world/field/FieldConfig.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace
{
constexpr float LONGEST_WAIT_FOR_A_DOWN = 300.0f;
constexpr float YARDS_TO_GO = 10.0f;

// A missing play is a fatal failure, but it leaves only this function. The ASSERT_NO_FATAL_FAILURE
// around CallPlays hands it on to the test.
void Call(TeamManager& team, const Playbook& playbook, std::string_view name)
{
    FootballPlay* play = playbook.FindPlay(name);
    ASSERT_TRUE(play) << "The playbook has no " << name;
    team.SetChosenPlay(play);
}
} // namespace

drive::MatchSetup MatchFixture::PlainSetup()
{
    return {.field = "GenericField",
            .home = {"Kai", "Boxer", "Labrador"},
            .away = {"Roxy", "Boxer", "Labrador"},
            .quarterMinutes = 5.0f};
}

void MatchFixture::StartGame(unsigned seed)
{
    // getenv gives null when the variable isn't set, so an empty string stands in for it below.
    const char* shotsFolder = std::getenv("VARNEL_TEST_SHOTS");
    m_harness = std::make_unique<drive::Harness>(
        drive::HarnessOptions{.seed = seed,
                              .mediaFolder = m_mediaFolder,
                              .draw = m_draw,
                              .shotsFolder = shotsFolder ? shotsFolder : ""});
    ASSERT_TRUE(m_harness->IsStarted());
    // The start-up banner is no complaint.
    if (m_harness->GetReportCount() == 0)
        m_reports.Clear();
}

void MatchFixture::StartMatch(const drive::MatchSetup& setup, unsigned seed)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(seed));
    ASSERT_TRUE(drive::StartMatch(*m_harness, setup));
}

void MatchFixture::LineUp(std::string_view offense, std::string_view defense, float yardsToGoal)
{
    ASSERT_NO_FATAL_FAILURE(PlayOnToADown());
    const bool north = Match().GetAttackDirection() == DIRECTION_NORTH;
    // The direction of attack decides the signs: going north from 60 yards out, the line is
    // NORTH_GOAL_LINE - 60 and the first down 10 further north; going south, both are mirrored.
    const float line = north ? NORTH_GOAL_LINE - yardsToGoal : SOUTH_GOAL_LINE + yardsToGoal;
    Match().SetLineOfScrimmage({FIELD_WIDTH / 2.0f, line});
    Match().SetFirstDownLine(line + (north ? YARDS_TO_GO : -YARDS_TO_GO));
    Match().SetDown(1);
    ASSERT_NO_FATAL_FAILURE(CallPlays(offense, defense));
}

void MatchFixture::LineUpTry(std::string_view offense, std::string_view defense)
{
    ASSERT_NO_FATAL_FAILURE(PlayOnToADown());
    // The try spot counts from the end line behind the goal that the offense has just reached.
    const bool north = Match().GetAttackDirection() == DIRECTION_NORTH;
    const float spot = Field().GetConfig().arfSpot;
    // This has to come after PlayOnToADown, which waits for a down that is not a conversion try.
    Match().SetConversionTry(true);
    Match().SetLineOfScrimmage({FIELD_WIDTH / 2.0f, north ? FIELD_LENGTH - spot : spot});
    Match().SetFirstDownLine(north ? NORTH_GOAL_LINE : SOUTH_GOAL_LINE);
    Match().SetDown(1);
    ASSERT_NO_FATAL_FAILURE(CallPlays(offense, defense));
}

void MatchFixture::RationTreats(TreatKind kind, int plays)
{
    for (UI_OutputData::TeamData& team : UI_OutputData::GetInstance().m_akTeams)
        team.m_aiTreats = {};
    TuningData::GetInstance()->m_afTreatDurations[kind] = static_cast<float>(plays);
}

Dog& MatchFixture::FeedTreat(TeamManager& team, TreatKind kind)
{
    Play().RequestState(PlayState::TreatAndSpecialBallUI);
    team.SelectTreat(kind);
    // EXPECT rather than ASSERT, here and below, because ASSERT can only return from a void
    // function and this one owes its caller a dog.
    EXPECT_TRUE(RunUntil([&] { return team.IsTreatThrown(); }, 5.0f));
    // The target is read between the two waits, while the treat is thrown but still out. The cast
    // throws if the target is not a dog.
    Dog& dog = dynamic_cast<Dog&>(*team.GetTreatTarget());
    EXPECT_TRUE(RunUntil([&] { return !team.IsTreatOut(); }, 5.0f));
    Play().RequestState(PlayState::OnTheLine);
    EXPECT_TRUE(RunToState(PlayState::OnTheLine));
    return dog;
}

void MatchFixture::PlayOnToADown()
{
    if (!m_harness)
        StartMatch();
    // Kickoffs and conversion tries are ruled out by name, since PlaySelect alone does not tell
    // them from an ordinary down.
    const auto isCallingADown = []
    {
        return Match().GetState() == MatchState::PlaySelect && !Match().IsKickoffPending() &&
               !Match().IsConversionTry();
    };
    ASSERT_TRUE(RunUntil(isCallingADown, LONGEST_WAIT_FOR_A_DOWN));
}

void MatchFixture::CallPlays(std::string_view offense, std::string_view defense)
{
    FullPlaybook& playbook = *FullPlaybook::GetInstance();
    const TeamSide side = Match().GetOffenseSide();
    Call(*World().GetOffenseTeam(), playbook.GetOffense(side), offense);
    Call(*World().GetDefenseTeam(), playbook.GetDefense(OtherSide(side)), defense);
    Match().RequestState(MatchState::PlayInProgress);
    ASSERT_TRUE(RunToState(PlayState::OnTheLine));
}

void MatchFixture::TearDown()
{
    if (!m_harness)
        return;
    // Finish comes first, so that reports made while the game shuts down are caught by the next
    // check too.
    EXPECT_EQ(m_harness->Finish(), 0) << "objects left alive";
    EXPECT_THAT(m_reports.Lines(), testing::IsEmpty());
}

bool MatchFixture::RunUntil(const std::function<bool()>& condition, float seconds)
{
    return m_harness->RunUntil(condition, seconds);
}

bool MatchFixture::RunToState(PlayState state, float seconds)
{
    return RunUntil(
        [state] { return Match().GetState() == MatchState::PlayInProgress && Play().GetState() == state; },
        seconds);
}

Dog& MatchFixture::DogAt(PlayerPosition::Enum position)
{
    return dynamic_cast<Dog&>(*World().GetCharacterByPosition(position));
}

void MatchFixture::Place(Character& character, const Vec3& point, const Vec3& facing)
{
    // Only x and z of the facing count, and its length doesn't matter. Facing +z gives an angle of
    // 0, facing +x gives -90 degrees.
    character.SetWorldTransform(engine::RotationY(std::atan2(-facing.x, facing.z)), point);
}

void MatchFixture::DropLooseBall(const Vec3& point)
{
    World().SetBallCarrier(nullptr);
    MatchBall().PlaceForPlay();
    MatchBall().GetSceneRoot()->SetTranslate(point + Vec3(0.0f, 10.0f, 0.0f));
    // Brings the ball's world position up to date, so that the throw starts from the new place 10
    // above the point.
    MatchBall().GetSceneRoot()->UpdateTransforms();
    Play().RequestState(PlayState::LooseBall);
    MatchBall().Throw(point, 0.1f, false, false);
}
