// Runs the real application unattended: on a virtual clock, without a sound device, and with a Hand in place
// of the mouse and the keyboard. The same seed gives the same run. One harness exists at a time.
#pragma once

#include "core/app/PCVarnelApp.h"
#include "drive/harness/Hand.h"

#include <functional>

namespace drive
{

constexpr int FRAMES_PER_SECOND = 30;

struct HarnessOptions
{
    unsigned seed = 1;
    std::string mediaFolder; ///< the game's own when empty
    bool draw = false;       ///< render every frame, offscreen
    std::string shotsFolder; ///< gets a picture at each new screen and play state
    /// Called for each frame of the loading screen, which runs inside one Step.
    std::function<void()> onLoadingFrame;
};

/// Wall-clock milliseconds of the frames of running plays.
struct FrameTimings
{
    std::vector<float> update;
    std::vector<float> frame; ///< update and finished drawing; only with HarnessOptions::draw
};

class Harness
{
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    /// False when the application could not start; it has said why.
    bool IsStarted() const { return m_started; }
    const HarnessOptions& GetOptions() const { return m_options; }
    /// Draws the frames from now on, or spares them, on a harness made with HarnessOptions::draw. The game
    /// plays the same either way.
    void SetDrawing(bool draw) { m_options.draw = draw; }
    PCVarnelApp& GetApp() const;
    Hand& GetHand() { return m_hand; }

    /// Runs frames. False once the game has quit.
    bool Step(int frames = 1);
    /// Runs frames until the condition holds. False when the time runs out or the game quits first.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    int GetFrameCount() const { return m_frames; }

    /// Where the game is, in words such as "PlayInProgress Cadence HelpText" or "Menu Title".
    const std::string& GetPlace() const { return m_place; }
    /// True after two minutes in one place.
    bool IsStalled() const;
    /// Starts that count again, for progress that the place does not show or while the game waits for its
    /// player.
    void NoteProgress() { m_lastProgressFrame = m_frames; }

    /// Saves the picture of the next frame in the shots folder, if there is one.
    void Shoot(const std::string& label);

    const FrameTimings& GetTimings() const { return m_timings; }
    int GetReportCount() const;
    /// Ends the application and returns how many counted objects it left behind.
    int Finish();

private:
    class App;

    void AfterUpdate();
    void SaveShot();

    HarnessOptions m_options;
    int m_initialObjects = 0;
    int m_initialReports = 0;
    std::unique_ptr<App> m_app;
    Hand m_hand;
    bool m_started = false;

    int m_frames = 0;
    std::string m_place;
    int m_lastProgressFrame = 0;
    std::optional<int> m_shotFrame; ///< when the place, which has settled by then, is to be pictured
    std::string m_shotLabel;        ///< set while this frame is to be pictured
    FrameTimings m_timings;
};

} // namespace drive
