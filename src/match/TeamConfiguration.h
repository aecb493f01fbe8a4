// What one team brings to a match before any character exists: the configurations of its eight members, the
// tuning of its quarterback's balls and its end-zone logo.
#pragma once

#include "core/config/CharacterConfiguration.h"
#include "core/config/UI_OutputData.h"

namespace engine
{
class Texture;
}

class TeamConfiguration : public RefCounted
{
public:
    /// Fresh, worn and spent. A spent ball has no tuning file.
    static constexpr int NUM_BALL_STATES = 3;

    /// The record must outlive the configuration.
    explicit TeamConfiguration(UI_OutputData::TeamData& kTeamData);
    ~TeamConfiguration() override;

    UI_OutputData::TeamData& GetTeamData() const { return m_kTeamData; }

    /// Member 0 is the quarterback.
    CharacterConfiguration* GetCharacterConfiguration(int iMember) const;
    const std::string& GetQuarterbackDirString() const;

    /// The modify-data record that a ball lays over its carrier's tuning.
    const CharacterTuning& GetBallTuning(int iBallSlot, int iBallState) const;

    /// Null when the quarterback has none.
    engine::Texture* GetEndZoneLogo() const;

private:
    void CreateCharacterConfigurations();
    void InitializePerBallTuning(const std::string& kFolder, int iQuarterbackID);

    UI_OutputData::TeamData& m_kTeamData;
    std::array<std::array<CharacterTuning, NUM_BALL_STATES>, NUM_BALL_SLOTS> m_aakBallTuning;
    std::array<Ref<CharacterConfiguration>, NUM_TEAM_MEMBERS> m_aspCharacters;
    Ref<engine::Texture> m_spEndZoneLogo;
};
