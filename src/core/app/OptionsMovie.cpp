/*
 * Copies the player's options between the options struct and the variables of a movie. Two tables
 * pair a variable name with a pointer to a struct member, and Push and Read walk the same tables,
 * so a number or per-player switch added as one row travels in both directions. The window mode is
 * handled by hand on both sides, because it belongs to the application and not to the struct.
 */
#include "core/app/OptionsMovie.h"

#include "core/app/PCVarnelApp.h"
#include "engine/movie/Movie.h"

namespace OptionsMovie
{
namespace
{
using Options = UI_OutputData::Options;

constexpr const char* FULL_SCREEN_VARIABLE = "_root.bDisplayFull";

constexpr std::pair<const char*, int Options::*> NUMBER_SETTINGS[] = {
    {"_root.eHTS_SettingHelpText", &Options::m_iHelpText},
    {"_root.eQBR_settingQBRotation", &Options::m_iQBRotation},
    {"_root.eSS_settingSpeakers", &Options::m_iSpeakers},
    {MUSIC_VARIABLE, &Options::m_iMusicVolume},
    {SFX_VARIABLE, &Options::m_iSFXVolume},
};

/// Each is followed by the player's number.
constexpr std::pair<const char*, std::array<bool, MAX_NUM_WIIMOTES> Options::*> PLAYER_SETTINGS[] = {
    {"_root.bSettingAutoSwapP", &Options::m_abAutoSwap},
    {"_root.bSettingAutoTackleP", &Options::m_abAutoTackle},
};

} // namespace

void Push(engine::Movie& kMovie, const Options& kOptions)
{
    for (const auto& [pcPrefix, pMember] : PLAYER_SETTINGS)
    {
        // The movie numbers its players from 1 and the array from 0, so element 0 goes to
        // "_root.bSettingAutoSwapP1".
        for (int i = 0; i < MAX_NUM_WIIMOTES; ++i)
            kMovie.SetVariable(pcPrefix + std::to_string(i + 1), (kOptions.*pMember)[i]);
    }
    kMovie.SetVariable(FULL_SCREEN_VARIABLE, GetApp()->IsFullScreen());
    for (const auto& [pcVariable, pMember] : NUMBER_SETTINGS)
        kMovie.SetVariable(pcVariable, kOptions.*pMember);
}

void Read(const engine::Movie& kMovie, Options& kOptions)
{
    for (const auto& [pcPrefix, pMember] : PLAYER_SETTINGS)
    {
        for (int i = 0; i < MAX_NUM_WIIMOTES; ++i)
        {
            if (const auto kValue = kMovie.GetVariable(pcPrefix + std::to_string(i + 1)))
                (kOptions.*pMember)[i] = kValue->ToBool();
        }
    }
    for (const auto& [pcVariable, pMember] : NUMBER_SETTINGS)
    {
        if (const auto kValue = kMovie.GetVariable(pcVariable))
            kOptions.*pMember = kValue->ToInt();
    }
    // Needs a live application object, as Push does: GetApp gives null without one.
    if (const auto kFullScreen = kMovie.GetVariable(FULL_SCREEN_VARIABLE))
        GetApp()->SetFullScreen(kFullScreen->ToBool());
}
} // namespace OptionsMovie
