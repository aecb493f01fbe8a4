// A test that plays on the real game: the built media, a computer on each side, and a virtual clock. Every
// such test also checks that nothing was reported and that nothing is left alive afterwards.
#pragma once

#include "characters/Dog.h"
#include "characters/Human.h"
#include "drive/harness/Harness.h"
#include "drive/runs/MatchRun.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"
#include "match/TeamManager.h"
#include "support/ReportCapture.h"
#include "world/Ball.h"
#include "world/WorldManager.h"
#include "world/field/FieldManager.h"

#include <gtest/gtest.h>

/// Play states read by name in a test's failures.
inline void PrintTo(PlayState state, std::ostream* out)
{
    *out << PlayManager::GetPlayStateName(state);
}

class MatchFixture : public testing::Test
{
protected:
    static constexpr float STEP = 1.0f / drive::FRAMES_PER_SECOND;

    /// A flat field without obstacles, and the same medium dogs on both sides.
    static drive::MatchSetup PlainSetup();

    /// Boots the game. With VARNEL_TEST_SHOTS set to a folder, it pictures its screens there.
    void StartGame(unsigned seed = 1);
    /// Boots the game and runs it to the first frame of a match.
    void StartMatch(const drive::MatchSetup& setup = PlainSetup(), unsigned seed = 1);
    /// Plays on to the next ordinary down, in a plain match when none is on, and lines the teams up for these
    /// two plays of the playbook: first and ten, that many yards from the goal. Ends in state OnTheLine.
    void LineUp(std::string_view offense = "Short Leash", std::string_view defense = "Short Pass",
                float yardsToGoal = 60.0f);
    /// Plays on to the next ordinary down as LineUp does, then lines the teams up for a conversion try in its
    /// place, as after a touchdown: on the field's try spot, with these two plays. Ends in state OnTheLine.
    void LineUpTry(std::string_view offense = "Nail That Kick!", std::string_view defense = "Block It!");
    void TearDown() override;

    /// A treat lasts so many plays, and neither team has any of its own to toss. Call it before LineUp.
    static void RationTreats(TreatKind kind, int plays);
    /// In the treat state before the play that LineUp called, the team's quarterback tosses a treat to one of
    /// his dogs. Gives the dog that ate it; ends in state OnTheLine.
    Dog& FeedTreat(TeamManager& team, TreatKind kind);

    void Step(int frames = 1) { m_harness->Step(frames); }
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30.0f);
    bool RunToState(PlayState state, float seconds = 30.0f);

    static WorldManager& World() { return *WorldManager::GetInstance(); }
    static FieldManager& Field() { return *World().GetFieldManager(); }
    static GameStateManager& Match() { return *GameStateManager::GetInstance(); }
    static PlayManager& Play() { return *PlayManager::GetInstance(); }
    static Ball& MatchBall() { return *World().GetFootball(); }
    static Human& Quarterback() { return *World().GetOffenseTeam()->GetRosterQuarterback(); }
    /// The dog at a position of the offense or the defense.
    static Dog& DogAt(PlayerPosition::Enum position);
    /// Stands a character on the ground at a point, facing a direction.
    static void Place(Character& character, const Vec3& point, const Vec3& facing);
    /// Lets the ball fall loose just above a point, nobody carrying it.
    static void DropLooseBall(const Vec3& point);

    /// Clear it after provoking a report on purpose.
    ReportCapture m_reports;
    std::string m_mediaFolder; ///< the built media when empty; set it before the game starts
    bool m_draw = false;       ///< render every frame offscreen; set it before the game starts
    std::unique_ptr<drive::Harness> m_harness;

private:
    void PlayOnToADown();
    void CallPlays(std::string_view offense, std::string_view defense);
};
