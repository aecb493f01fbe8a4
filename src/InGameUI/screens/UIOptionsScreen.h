// The options during a match: the front end's options movie, filled with the current settings. It goes back
// to the menu that opened it.
#pragma once

#include "InGameUI/UIObject.h"
#include "InGameUI/UIScreenID.h"

#include <string_view>

namespace engine
{
class Movie;
}

namespace IGUI
{
class UIOptionsScreen : public UIScreen
{
public:
    static constexpr UIScreenID ID = SCREEN_OPTIONS;
    static UIOptionsScreen* Create();

    /// The front end's options menu uses the same variables.
    static void PushSettings(engine::Movie& kMovie);
    static void ReadSettings(const engine::Movie& kMovie);

    /// Plays the sound that the movie names with a word.
    static void PlayUISound(std::string_view kWord);

    UIOptionsScreen();
    ~UIOptionsScreen() override;
    void Update(float fTime, float fDeltaTime) override;
    void Show(const UIObjectShowParams* pkParams) override;
    void Hide() override;

    void SetReturnScreen(UIScreenID eScreen) { m_eReturnScreen = eScreen; }

private:
    void LoadMovie();
    void ReleaseMovie();
    void OnButtonRelease(std::string_view kButton);
    void OnSendString(std::string_view kText);
    void PreviewVolumes() const;
    void Close();

    Ref<engine::Movie> m_spMovie;
    UIScreenID m_eReturnScreen = SCREEN_PAUSE_MENU;
    bool m_bScoreboardWasHidden = false;
    bool m_bSettingsRead = false;

    /// Frames: below 0 while the movie settles, above 0 while the screen closes.
    int m_iCountdown = 0;
};
} // namespace IGUI
