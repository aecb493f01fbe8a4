/*
 * Turns the match's state, sampled once a frame by Observe, into one PlayRecord per play. A record
 * opens in m_running when play is in progress, Follow keeps it up to date, and EndPlay moves it to
 * m_plays and tells the listener. Only a record whose play was snapped is kept.
 */
#include "drive/harness/PlayLog.h"

#include "drive/harness/GameView.h"
#include "match/FootballPlay.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"
#include "match/ScoreManager.h"
#include "match/TeamManager.h"
#include "world/Ball.h"
#include "world/WorldManager.h"
#include "world/field/FieldManager.h"

namespace drive
{
namespace
{

float ToYard(const Vec3& point)
{
    return WorldManager::GetInstance()->GetFieldManager()->WorldToFieldCoordCore(point).fLongitudinal;
}

/// After a score the match spots no ball, so the ball's last live place stands.
bool IsScore(PlayState state)
{
    return state == PlayState::TD || state == PlayState::Safety || state == PlayState::FGSuccess;
}

} // namespace

// The floats are written with one decimal: a spot of 34.56 becomes 34.6.
JsonObject PlayRecord::ToJson() const
{
    JsonObject json;
    json.Add("play", number).Add("quarter", quarter).Add("situation", situation);
    json.Add("offense", offense).Add("direction", direction).Add("down", down);
    json.Add("line", line).Add("first_down_line", firstDownLine).Add("call", call).Add("type", type);
    json.Add("states", states).Add("seconds", seconds).Add("spot", spot).Add("score", score).Add("arf", arf);
    return json;
}

void PlayLog::Observe()
{
    if (!IsInMatch())
    {
        // A match that is left in the middle of a play leaves no record of it.
        m_running.reset();
        return;
    }
    const ScoreManager& scores = *ScoreManager::GetInstance();
    // Read before EndPlay, which copies it into the record.
    m_score = {scores.GetScore(SIDE_HOME), scores.GetScore(SIDE_AWAY)};

    const GameStateManager& match = *GameStateManager::GetInstance();
    const bool playing = match.GetState() == MatchState::PlayInProgress;
    // HasStateChanged also ends a play when the match goes straight into the next one; a new
    // record then opens further down in this same call.
    if (m_running && (!playing || match.HasStateChanged()) && m_snapped)
        EndPlay();
    if (!playing)
    {
        m_running.reset();
        return;
    }
    if (!m_running)
    {
        m_running.emplace();
        m_snapped = false;
    }
    Follow(*m_running);
}

void PlayLog::NoteSituation(PlayRecord& play) const
{
    constexpr const char* TYPE_NAMES[NUM_PLAY_TYPES] = {"Run", "Pass", "Special", "Kickoff"};

    const GameStateManager& match = *GameStateManager::GetInstance();
    play.quarter = ScoreManager::GetInstance()->GetQuarterIndex() + 1;
    // A conversion try comes before a pending kickoff when both hold.
    play.situation = match.IsConversionTry() ? "try" : match.IsKickoffPending() ? "kickoff" : "down";
    play.offense = match.GetOffenseSide();
    play.direction = match.GetAttackDirection();
    play.down = match.GetDown();
    play.line = match.GetLineOfScrimmage().fLongitudinal;
    play.firstDownLine = match.GetFirstDownLine();
    // Without a chosen play, the call and type noted earlier stay.
    if (const FootballPlay* call = WorldManager::GetInstance()->GetOffenseTeam()->GetChosenPlay())
    {
        play.call = call->GetName();
        play.type = TYPE_NAMES[static_cast<int>(call->GetType())];
    }
}

void PlayLog::Follow(PlayRecord& play)
{
    const PlayManager& manager = *PlayManager::GetInstance();
    // Noted again in each frame up to and including the one that first shows the snap, so late
    // changes count and later ones do not.
    if (!m_snapped)
        NoteSituation(play);
    // Once set it stays set for the rest of the play, whatever state follows.
    m_snapped = m_snapped || (manager.GetState() >= PlayState::SnapMotion &&
                              manager.GetState() != PlayState::TreatAndSpecialBallUI);

    const std::string state = PlayManager::GetPlayStateName(manager.GetState());
    // Only repeats in a row are dropped: A, A, B, A is kept as A, B, A.
    if (manager.GetState() != PlayState::NullState && (play.states.empty() || play.states.back() != state))
        play.states.push_back(state);
    if (IsPlayLive())
    {
        play.seconds = manager.GetPlayDuration();
        play.spot = ToYard(WorldManager::GetInstance()->GetFootball()->GetWorldPosition());
    }
    else if (!IsScore(manager.GetState()))
    {
        play.spot = ToYard(GameStateManager::GetInstance()->GetDeadBallPoint());
    }
    // Keeps the highest total seen, so a drop before the record closes loses nothing.
    play.arf = std::max(play.arf, ScoreManager::GetInstance()->GetPlayTotal());
}

void PlayLog::EndPlay()
{
    // Needs a running record, which Observe has checked. m_running is empty before the listener is
    // called, and the reference it gets holds only until the next play is added to m_plays.
    PlayRecord& play = m_plays.emplace_back(*std::exchange(m_running, std::nullopt));
    play.number = static_cast<int>(m_plays.size());
    play.score = m_score;
    if (m_onPlay)
        m_onPlay(play);
}

} // namespace drive
