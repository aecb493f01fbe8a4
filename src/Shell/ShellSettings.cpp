// The options menu and the match settings overlay.
#include "Shell/Varnel_UI.h"

#include "core/app/OptionsMovie.h"

#include <cmath>

namespace
{
// Carries the options and the match settings between the save data and the movies: the Push
// methods hand over the stored values, and the Get methods bring back what the player chose. The
// options pass as a whole through OptionsMovie, the match settings one variable at a time.
bool IsQuarterLength(float fMinutes)
{
    // Infinity would pass the second test alone, so the first is needed; a NaN fails both.
    return std::isfinite(fMinutes) && fMinutes > 0.0f;
}

bool IsTreatLevel(int iLevel)
{
    return iLevel >= 0 && iLevel < GeneralData::NUM_TREAT_LEVELS;
}
} // namespace

void Varnel_UI::PushSettings()
{
    if (m_kMovies.kMain)
        OptionsMovie::Push(*m_kMovies.kMain.Get(), m_spSaveData->m_kOptions);
}

void Varnel_UI::GetSettingsFromMovie()
{
    if (m_kMovies.kMain)
        OptionsMovie::Read(*m_kMovies.kMain.Get(), m_spSaveData->m_kOptions);
    m_kMovies.bSaveCompletedPending = true;
}

void Varnel_UI::PushMatchSettings()
{
    ShellMovie& kMovie = m_kMovies.akOverlays[SETTINGS_SLIDER].kMovie;
    kMovie.Set("_root.iGameType", UI_OutputData::GetInstance().m_eGameMode);
    kMovie.Set("_root.fQuarterLength", m_spSaveData->m_fQuarterMinutes);
    kMovie.Set("_root.iTreatFrequency", m_spSaveData->m_iTreatFrequency);
    kMovie.Set("_root.iSpecialBalls", m_spSaveData->m_iSpecialBalls);
}

void Varnel_UI::GetMatchSettingsFromMovie()
{
    const ShellMovie& kMovie = m_kMovies.akOverlays[SETTINGS_SLIDER].kMovie;

    // A value that no match can be played with leaves the setting as it was.
    if (float fMinutes = 0.0f; kMovie.Read("_root.fQuarterLength", fMinutes) && IsQuarterLength(fMinutes))
        m_spSaveData->m_fQuarterMinutes = fMinutes;
    if (int iLevel = 0; kMovie.Read("_root.iTreatFrequency", iLevel) && IsTreatLevel(iLevel))
        m_spSaveData->m_iTreatFrequency = iLevel;
    kMovie.Read("_root.iSpecialBalls", m_spSaveData->m_iSpecialBalls);
}

void Varnel_UI::PushKeyboardTexts(ShellMovie& kMovie)
{
    kMovie.Set("_root.sKeyboardTitleText", m_kEdit.kKeyboardTitle);
    kMovie.Set("_root.sHelpText", m_kEdit.kKeyboardHelp);
}
