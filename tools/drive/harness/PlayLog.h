// Watches a match frame by frame and writes down its plays. Sides and yards are the match's own.
#pragma once

#include "drive/harness/Json.h"

#include <functional>
#include <optional>

namespace drive
{

struct PlayRecord
{
    JsonObject ToJson() const;

    int number = 0;
    // As at the snap.
    int quarter = 0;
    std::string situation; ///< "down", "kickoff" or "try"
    int offense = 0;
    int direction = 0;
    int down = 0;
    float line = 0.0f;
    float firstDownLine = 0.0f;
    std::string call;
    std::string type;

    std::vector<std::string> states;
    float seconds = 0.0f; ///< of game time, from the snap to the dead ball
    float spot = 0.0f;
    // After the play.
    std::vector<int> score;
    int arf = 0; ///< what the play earned on obstacles
};

class PlayLog
{
public:
    using Listener = std::function<void(const PlayRecord&)>;

    explicit PlayLog(Listener onPlay = {}) : m_onPlay(std::move(onPlay)) {}

    /// Call it after every frame, also in the menus.
    void Observe();

    const std::vector<PlayRecord>& GetPlays() const { return m_plays; }
    /// As last seen in a match.
    const std::vector<int>& GetScore() const { return m_score; }

private:
    void NoteSituation(PlayRecord& play) const;
    void Follow(PlayRecord& play);
    void EndPlay();

    Listener m_onPlay;
    std::vector<PlayRecord> m_plays;
    std::optional<PlayRecord> m_running;
    bool m_snapped = false;
    std::vector<int> m_score = {0, 0};
};

} // namespace drive
