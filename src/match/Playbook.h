// The formations and plays of one side of the ball, listed by type.
#pragma once

#include "match/FootballPlay.h"

#include <functional>
#include <map>

using PlayList = std::vector<FootballPlay*>;

class Playbook
{
public:
    /// The access bit of everything that is open to all teams on all fields.
    static constexpr std::uint32_t ACCESS_EVERYONE = 0x80000000;

    /// Reads an "Offense" or "Defense" element, keeping what shares a bit with the access mask. What is
    /// broken is reported and skipped.
    void Initialize(const TiXmlElement* pkElement, std::uint32_t uiAccessMask);
    /// Shares the formations and plays of another playbook that the mask admits.
    void Select(const Playbook& kMaster, std::uint32_t uiAccessMask);

    /// The plays of a type that can be called now.
    PlayList GetPlays(PlayType eType) const;
    /// The punts, or during a conversion try all other special plays.
    PlayList GetSpecialPlays() const;
    /// The formation of that name, or none.
    const Formation* FindFormation(const std::string& kName) const;
    /// The first play of that exact name, or none.
    FootballPlay* FindPlay(std::string_view kName) const;
    /// Visits the counters of every play.
    void ForEachSelections(const std::function<void(PlaySelections&)>& kVisit) const;

private:
    void ReadFormations(const TiXmlElement& kFormations, std::uint32_t uiAccessMask);
    void ReadPlays(const TiXmlElement& kList, std::uint32_t uiAccessMask);
    Ref<FootballPlay> CreatePlay(const TiXmlElement& kElement, PlayType eType, std::uint32_t uiAccess) const;

    std::array<std::vector<Ref<FootballPlay>>, NUM_PLAY_TYPES> m_akPlays;
    std::map<std::string, Ref<Formation>> m_kFormations;
};
