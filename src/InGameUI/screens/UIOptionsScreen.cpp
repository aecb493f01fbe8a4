/*
 * Hosts a Flash movie as the options menu and passes data between it and the game. Show loads the
 * movie and pushes the stored options into it; the movie answers through command handlers that
 * preview volumes, play sounds, read the settings back or ask to close. Update runs one signed
 * countdown for settling and closing, and Close returns to the screen set as m_eReturnScreen.
 */
#include "InGameUI/screens/UIOptionsScreen.h"

#include "InGameUI/MatchAccess.h"
#include "InGameUI/UIManager.h"
#include "InGameUI/UISounds.h"
#include "InGameUI/UIStyle.h"
#include "core/app/OptionsMovie.h"
#include "core/app/PCVarnelApp.h"
#include "core/config/UI_OutputData.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Text.h"
#include "engine/movie/Movie.h"
#include "engine/movie/MovieManager.h"

namespace IGUI
{
namespace
{
// Settling is counted from -2 up to 0 and closing from 2 down to 0, so the sign of m_iCountdown
// tells which of the two is running.
constexpr int SETTLE_FRAMES = 2;
constexpr int CLOSE_FRAMES = 2;

constexpr std::pair<std::string_view, const char*> SOUND_WORDS[] = {
    {"Next", SOUND_SELECT},        {"Back", "Play_Back_01"},      {"Reset", "Play_Reset"},
    {"Select", SOUND_SELECT},      {"Rollover", SOUND_ROLLOVER},  {"Register", "Play_Register"},
    {"Keyover", "Play_Keyover"},   {"Keypress", "Play_Keypress"}, {"Error", "Play_Error"},
    {"Purchase", "Play_Purchase"},
};
} // namespace

UIOptionsScreen* UIOptionsScreen::Create()
{
    return UIManager::Build<UIOptionsScreen>();
}

UIOptionsScreen::UIOptionsScreen() : UIScreen(WhilePaused::TAKE_INPUT) {}

UIOptionsScreen::~UIOptionsScreen()
{
    ReleaseMovie();
}

void UIOptionsScreen::Show(const UIObjectShowParams* pkParams)
{
    // Remembered so that Close brings the scoreboard back only if this screen was the one to hide
    // it.
    m_bScoreboardWasHidden = HideScoreboard();
    SetAccessMask(ACCESS_NONE);
    m_bSettingsRead = false;

    // Takes a movie left from an earlier showing out of the application before m_spMovie is
    // overwritten.
    ReleaseMovie();
    LoadMovie();

    // Without the movie there would be no way out.
    m_iCountdown = m_spMovie ? -SETTLE_FRAMES : CLOSE_FRAMES;
    PostSound("Play_Options_Music");
    UIScreen::Show(pkParams);
}

void UIOptionsScreen::Hide()
{
    ReleaseMovie();
}

void UIOptionsScreen::LoadMovie()
{
    PCVarnelApp* pkApp = GetApp();
    m_spMovie = pkApp->LoadMovieFile(PCVarnelApp::GetLocalizedPath("UI/", "OptionsCursor.swf"));
    if (!m_spMovie)
        return;

    m_spMovie->SetCursorCount(1);
    // The handlers go in before the movie is added and invoked, so its first commands find them.
    // They capture this, which is why the destructor has to release the movie.
    m_spMovie->SetCommandHandler("ButtonRelease",
                                 [this](const auto&, const auto& kButton) { OnButtonRelease(kButton); });
    m_spMovie->SetCommandHandler("SendString",
                                 [this](const auto&, const auto& kText) { OnSendString(kText); });
    m_spMovie->SetCommandHandler("SendInt", [](const auto&, const auto&) {});
    pkApp->AddMovie(m_spMovie);
    PushSettings(*m_spMovie);
}

void UIOptionsScreen::ReleaseMovie()
{
    // Show, Hide and the destructor all call this, so a second call must do nothing.
    if (!m_spMovie)
        return;
    PCVarnelApp* pkApp = GetApp();
    pkApp->RemoveMovie(m_spMovie.Get());
    if (engine::MovieManager* pkMovies = pkApp->GetMovieManager())
        pkMovies->RemoveMovie(m_spMovie.Get());
    m_spMovie = nullptr;
}

void UIOptionsScreen::Update(float fTime, float fDeltaTime)
{
    if (m_iCountdown < 0)
    {
        ++m_iCountdown;
    }
    else if (m_iCountdown > 0)
    {
        // The back button sets 2: the first Update leaves 1, the second reaches 0 and closes. The
        // screen is thus not torn down from inside the movie's own handler.
        if (--m_iCountdown == 0)
            Close();
    }
    else if (m_bSettingsRead && m_spMovie)
    {
        // Reached only at countdown 0, so the movie gets no such call while it settles or closes.
        // Once the settings have been read, it is repeated with each Update.
        m_spMovie->Invoke("_root.SaveCompleted");
    }
    UIScreen::Update(fTime, fDeltaTime);
}

void UIOptionsScreen::Close()
{
    // Close also runs when the movie failed to load, as Show then starts the closing countdown
    // itself.
    if (m_spMovie)
        m_spMovie->SetActive(false);
    PostSound("Stop_Options_Music");
    if (!m_bScoreboardWasHidden)
        ShowScoreboard();

    UIManager::GetInstance()->HideScreen(ID);
    UIManager::GetInstance()->ShowScreen(m_eReturnScreen);
}

void UIOptionsScreen::OnButtonRelease(std::string_view kButton)
{
    if (engine::EqualsNoCase(kButton, "Options_Back_Btn"))
        m_iCountdown = CLOSE_FRAMES;
}

void UIOptionsScreen::OnSendString(std::string_view kText)
{
    if (kText == "OptionsGetSettings")
    {
        ReadSettings(*m_spMovie);
        m_bSettingsRead = true;
    }

    // Only the first underscore splits: "SND_Back" gives the key "SND" and the word "Back", which
    // plays Play_Back_01. "OptionsGetSettings" has no underscore and ends here.
    const std::size_t uiSplit = kText.find('_');
    if (uiSplit == std::string_view::npos)
        return;
    const std::string_view kKey = kText.substr(0, uiSplit);
    if (kKey == "Change")
        PreviewVolumes();
    else if (engine::ContainsNoCase(kKey, "SND"))
        PlayUISound(kText.substr(uiSplit + 1));
}

// The player hears a volume at once, but it is kept only when the settings are read.
void UIOptionsScreen::PreviewVolumes() const
{
    // A variable that the movie does not have leaves that volume as it is.
    if (const auto kMusic = m_spMovie->GetVariable(OptionsMovie::MUSIC_VARIABLE))
        SoundManager::GetInstance().SetMusicVolume(kMusic->ToInt());
    if (const auto kEffects = m_spMovie->GetVariable(OptionsMovie::SFX_VARIABLE))
        SoundManager::GetInstance().SetSFXVolume(kEffects->ToInt());
}

void UIOptionsScreen::PlayUISound(std::string_view kWord)
{
    for (const auto& [kKnownWord, pcEvent] : SOUND_WORDS)
    {
        // The match is exact, including case, and an unknown word plays nothing.
        if (kKnownWord == kWord)
            PostSound(pcEvent);
    }
}

void UIOptionsScreen::PushSettings(engine::Movie& kMovie)
{
    // The values go in before GFxDataPushed announces them, and the last flag before
    // GFxLoadCompleted; keep each call behind the variables it follows.
    OptionsMovie::Push(kMovie, UI_OutputData::GetInstance().m_kOptions);
    kMovie.SetVariable("_root.WiiMoteClicked", 0);
    kMovie.SetVariable("_root.bIsGFx", true);
    kMovie.SetArray("_root.aiWiiMoteActive", 0, {1, 0, 0, 0});
    kMovie.Invoke("_root.GFxDataPushed");
    kMovie.SetVariable("_root.bIsFinalShip", true);
    kMovie.Invoke("_root.GFxLoadCompleted");
}

void UIOptionsScreen::ReadSettings(const engine::Movie& kMovie)
{
    // The options are stored first, so that the assignments and volumes below are refreshed after
    // the new values are in place.
    OptionsMovie::Read(kMovie, UI_OutputData::GetInstance().m_kOptions);
    RefreshControllerAssignments();
    SoundManager::GetInstance().ApplyVolumeSettings();
}
} // namespace IGUI
