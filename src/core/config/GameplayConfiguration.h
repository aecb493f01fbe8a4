// The set-up of one match: the two teams and the field. Until the game first leaves the menus it reads
// "GameplayConfig.xml" and seeds UI_OutputData from it; after that it only reads UI_OutputData.
#pragma once

#include "core/config/Identifiers.h"
#include "core/framework/Types.h"

#include <array>
#include <string>

class TeamConfiguration;
class TiXmlElement;

class GameplayConfiguration : public RefCounted
{
public:
    /// A toss decided in advance.
    struct CoinFlipOverride
    {
        bool m_bEnabled = false;
        TeamSide m_eTeam = SIDE_AWAY; ///< the receiving side
        int m_iDirection = 1;         ///< 0 north, 1 south
    };

    GameplayConfiguration();
    ~GameplayConfiguration() override;

    TeamConfiguration* GetTeamConfiguration(int iSide) const;
    /// The field's folder.
    const std::string& GetFieldName() const { return m_kFieldName; }
    const CoinFlipOverride& GetCoinFlipOverride() const { return m_kCoinFlip; }
    bool IsOffensePlaybookTestMode() const { return m_bOffensePlaybookTestMode; }

    /// Moves a controller to "Home", "Away" or the "CPU".
    static void SetControllerAssignment(int iControllerID, std::string_view kSide);

    /// Reads a "Home" or "Away" element into that side's record in UI_OutputData.
    static void ParseTeamData(const TiXmlElement* pkTeam, TeamSide eSide);

private:
    void LoadFile();
    void ParseField(const TiXmlElement* pkRoot);
    void ParseCoinFlip(const TiXmlElement* pkCoinFlip);
    /// The test mode, and what it and the practice mode make of the toss.
    void ParseTestMode(const TiXmlElement* pkRoot);

    std::array<Ref<TeamConfiguration>, NUM_SIDES> m_aspTeams;
    std::string m_kFieldName;
    CoinFlipOverride m_kCoinFlip;
    bool m_bOffensePlaybookTestMode = false;
};
