// A play of the playbook: a formation, a part for each of its players, and how often it has been called.
#pragma once

#include "match/Formation.h"
#include "match/PlayerDescription.h"
#include "match/TeamSide.h"

#include <string_view>

/// The four lists of a playbook.
enum class PlayType
{
    Run,
    Pass,
    Special,
    Kickoff
};

constexpr int NUM_PLAY_TYPES = 4;

/// What an offensive play aims at, for the computer's play caller.
enum class PlayCategory
{
    Unknown = -1,
    NoCategory,
    Spread,
    Left,
    Right,
    ShortSpread,
    ShortLeft,
    ShortRight,
    LongSpread,
    LongLeft,
    LongRight
};

/// How often a play has been called. Opponents get wise to one that is called too often.
struct PlaySelections
{
    int iThisPossession = 0;
    std::array<int, NUM_SIDES> aiThisGame{};
    std::array<int, NUM_SIDES> aiThisQuarter{};
};

class FootballPlay : public RefCounted
{
public:
    FootballPlay(Ref<Formation> spFormation, PlayType eType, std::uint32_t uiAccess, float fHoldLine,
                 PlayCategory eCategory);

    /// Reads the name and the seven players of a "Play" element; false when the play cannot be used.
    bool Parse(const TiXmlElement& kElement);

    static PlayCategory GetCategoryFromString(std::string_view kName);
    /// 0 to 11 for the name of one of the standard defenses, else -1.
    static int GetDefenseCategoryIndex(std::string_view kName);

    const std::string& GetName() const { return m_kName; }
    /// Whether the name holds the word, in any letter case.
    bool NameContains(std::string_view kWord) const;
    const Formation& GetFormation() const { return *m_spFormation; }
    PlayType GetType() const { return m_eType; }
    PlayCategory GetCategory() const { return m_eCategory; }
    std::uint32_t GetAccess() const { return m_uiAccess; }
    /// Seconds for which the line holds.
    float GetHoldLine() const { return m_fHoldLine; }
    const std::array<PlayerDescription, PLAYERS_ON_FIELD>& GetPlayers() const { return m_akPlayers; }
    PlaySelections& GetSelections() { return m_kSelections; }

private:
    Ref<Formation> m_spFormation;
    std::uint32_t m_uiAccess = 0;
    std::string m_kName;
    PlayType m_eType = PlayType::Run;
    std::array<PlayerDescription, PLAYERS_ON_FIELD> m_akPlayers;
    float m_fHoldLine = 0.0f;
    PlayCategory m_eCategory = PlayCategory::Unknown;
    PlaySelections m_kSelections;
};
