/*
 * Builds one team's configurations from its record: eight characters, the tuning of the
 * quarterback's balls and the end-zone logo. All loading happens in the constructor, and the
 * getters then hand out what is held. The quarterback's ID leads to the balls and his folder to
 * the logo, so member 0 comes first.
 */
#include "match/TeamConfiguration.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "engine/base/Text.h"
#include "engine/scene/Texture.h"

namespace
{
constexpr int HIGHEST_TUNING_VERSION = 3;
// The last of the three ball states is never loaded and keeps its default-constructed record.
constexpr int NUM_TUNED_BALL_STATES = 2;

// Indexed by member number. INVALID marks the half of the game that a member sits out.
struct RosterEntry
{
    PlayerPosition::Enum eOffense;
    PlayerPosition::Enum eDefense;
};

/// The quarterback plays only offense and the safety only defense; the six between play both ways.
constexpr RosterEntry ROSTER[NUM_TEAM_MEMBERS] = {
    {PlayerPosition::QB, PlayerPosition::INVALID}, {PlayerPosition::C, PlayerPosition::N},
    {PlayerPosition::LT, PlayerPosition::RDE},     {PlayerPosition::RT, PlayerPosition::LDE},
    {PlayerPosition::RB, PlayerPosition::LB},      {PlayerPosition::WR1, PlayerPosition::DB1},
    {PlayerPosition::WR2, PlayerPosition::DB2},    {PlayerPosition::INVALID, PlayerPosition::S},
};
} // namespace

TeamConfiguration::TeamConfiguration(UI_OutputData::TeamData& kTeamData) : m_kTeamData(kTeamData)
{
    // Has to run before the logo is loaded, because GetQuarterbackDirString reads member 0.
    CreateCharacterConfigurations();
    m_spEndZoneLogo = QmFileLoader::LoadTexture(
        engine::Format("EndZoneLogos/%s_EndZone_Logo_BM.NIF", GetQuarterbackDirString().c_str()), false,
        false);
}

TeamConfiguration::~TeamConfiguration() = default;

void TeamConfiguration::CreateCharacterConfigurations()
{
    for (int i = 0; i < NUM_TEAM_MEMBERS; ++i)
    {
        // Members 1 to 7 reach their ID through the breed slot: if member 2 has slot 5, his ID is
        // m_aiDogIDs[5]. The quarterback has an ID of his own and always gets slot 0.
        const int iBreedSlot = i == 0 ? 0 : m_kTeamData.GetBreedSlot(i);
        const int iID = i == 0 ? m_kTeamData.m_iQBID : m_kTeamData.m_aiDogIDs[iBreedSlot];
        m_aspCharacters[i] = MakeRef<CharacterConfiguration>(
            i, iBreedSlot, iID, CharacterIDs::GetDirString(iID), ROSTER[i].eOffense, ROSTER[i].eDefense);
        m_aspCharacters[i]->LoadConfigFile();
    }
    InitializePerBallTuning(CharacterIDs::GetDirString(m_kTeamData.m_iQBID), m_kTeamData.m_iQBID);
}

void TeamConfiguration::InitializePerBallTuning(const std::string& kFolder, int iQuarterbackID)
{
    // Lives until the function returns, so that every Parse below runs inside it.
    const CharacterTuning::ModifyDataScope kModifyData;
    for (int iSlot = 0; iSlot < NUM_BALL_SLOTS; ++iSlot)
    {
        const std::string kStem =
            ItemModelTable::GetStem(ItemModelTable::GetQuarterbackBall(iQuarterbackID, iSlot));
        for (int iState = 0; iState < NUM_TUNED_BALL_STATES; ++iState)
        {
            // The state number ends the file name: a stem of Ball gives Ball0.xml and Ball1.xml in
            // the quarterback's folder. A file that fails to load is reported, and its record
            // stays at the defaults.
            const std::string kFile = engine::Format("%s/%s%d.xml", kFolder.c_str(), kStem.c_str(), iState);
            const QmDebugSystem::FileScope kScope(kFile);
            if (const TiXmlElement* pkRoot =
                    QmFileLoader::LoadXML(kFile, "TuningData", HIGHEST_TUNING_VERSION, false))
                m_aakBallTuning[iSlot][iState].Parse(pkRoot);
            else
                QM_REPORT("Unable to load ball config %s.\n", kFile.c_str());
        }
    }
}

CharacterConfiguration* TeamConfiguration::GetCharacterConfiguration(int iMember) const
{
    // An index outside the roster throws. The configuration stays owned by this object.
    return m_aspCharacters.at(iMember);
}

const std::string& TeamConfiguration::GetQuarterbackDirString() const
{
    return m_aspCharacters[0]->GetFolder();
}

const CharacterTuning& TeamConfiguration::GetBallTuning(int iBallSlot, int iBallState) const
{
    return m_aakBallTuning.at(iBallSlot).at(iBallState);
}

engine::Texture* TeamConfiguration::GetEndZoneLogo() const
{
    return m_spEndZoneLogo;
}
