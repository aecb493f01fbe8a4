/*
 * Builds a football play from XML and looks up its category and defense names. The constructor
 * takes the formation and settings, while Parse supplies the name and the players' parts, so a
 * play is complete only after Parse has returned true.
 */
#include "match/FootballPlay.h"

#include "core/framework/QmXml.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <bitset>
#include <span>

namespace
{
// Positions are the PlayCategory values, so entries must not be reordered.
constexpr std::string_view CATEGORY_NAMES[] = {"No Category",  "Spread",     "Left",        "Right",
                                               "Short Spread", "Short Left", "Short Right", "Long Spread",
                                               "Long Left",    "Long Right"};

constexpr std::string_view DEFENSE_NAMES[] = {"Dog Wall",          "Strong Dog Left",    "Strong Dog Right",
                                              "Short Pass",        "Heavy Left",         "Heavy Right",
                                              "Long Pass",         "Heavy Left Blitz",   "Heavy Right Blitz",
                                              "Strong Left Blitz", "Strong Right Blitz", "Mad Dog Blitz"};

// The match is exact, case included, and an unknown name gives -1.
int IndexOf(std::span<const std::string_view> kNames, std::string_view kName)
{
    const auto kIt = std::ranges::find(kNames, kName);
    return kIt == kNames.end() ? -1 : static_cast<int>(kIt - kNames.begin());
}
} // namespace

FootballPlay::FootballPlay(Ref<Formation> spFormation, PlayType eType, std::uint32_t uiAccess,
                           float fHoldLine, PlayCategory eCategory)
    : m_spFormation(std::move(spFormation)), m_uiAccess(uiAccess), m_eType(eType), m_fHoldLine(fHoldLine),
      m_eCategory(eCategory)
{
}

// Too few players fail the parse, and surplus ones are ignored. Failure undoes nothing: the name
// and any parts already read stay changed.
bool FootballPlay::Parse(const TiXmlElement& kElement)
{
    m_kName = QmXml::Attribute(&kElement, "Name");
    const std::vector<const TiXmlElement*> kPlayers = QmXml::Children(&kElement, "Player");
    if (kPlayers.size() < m_akPlayers.size())
        return false;

    // Two parts for one place would leave a player with no part in the play, standing in his last one.
    std::bitset<PLAYERS_ON_FIELD> kFilled;
    for (size_t i = 0; i < m_akPlayers.size(); ++i)
    {
        if (!m_akPlayers[i].Parse(*kPlayers[i]))
            return false;
        // The remainder keeps the index inside the bitset, whose set() throws when out of range.
        kFilled.set(m_akPlayers[i].ePosition % PLAYERS_ON_FIELD);
    }
    return kFilled.all();
}

// An unknown name comes back as -1 cast to the enumeration, so callers must check before indexing
// with it.
PlayCategory FootballPlay::GetCategoryFromString(std::string_view kName)
{
    return static_cast<PlayCategory>(IndexOf(CATEGORY_NAMES, kName));
}

int FootballPlay::GetDefenseCategoryIndex(std::string_view kName)
{
    return IndexOf(DEFENSE_NAMES, kName);
}

bool FootballPlay::NameContains(std::string_view kWord) const
{
    return engine::ContainsNoCase(m_kName, kWord);
}
