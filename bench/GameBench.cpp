// Measures the whole game, one thing a run, so that each has its own peak of memory. bench/speed.sh runs them
// all.
//   game_bench menus | game_bench FIELD | game_bench memory [MATCHES]
#include "drive/harness/GameView.h"
#include "drive/harness/MenuView.h"
#include "drive/runs/MatchRun.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

using namespace drive;

namespace
{

constexpr std::size_t MEASURED_FRAMES = 450;
constexpr float FRAME_MILLISECONDS = 1000.0f / FRAMES_PER_SECOND;
/// Long enough for any field to play its measured frames.
constexpr int LONGEST_MATCH_FRAMES = 600 * FRAMES_PER_SECOND;

class Stopwatch
{
public:
    float Milliseconds() const
    {
        return std::chrono::duration<float, std::milli>(Clock::now() - m_start).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_start = Clock::now();
};

float Percentile(std::vector<float> values, double share)
{
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(static_cast<double>(values.size() - 1) * share));
}

/// "VmRSS" is the memory in use now, "VmHWM" its peak.
int ReadMebibytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
    {
        if (line.starts_with(key))
            return engine::ParseInt(line.substr(key.size() + 1)).value_or(0) / 1024;
    }
    return 0;
}

float TimeStep(Harness& harness)
{
    const Stopwatch stopwatch;
    harness.Step();
    return stopwatch.Milliseconds();
}

/// The frames of a menu while the pointer wanders over it.
void MeasureMenu(Harness& harness, const char* name)
{
    std::vector<float> frames;
    for (float angle = 0.0f; frames.size() < MEASURED_FRAMES / 3; angle += 0.05f)
    {
        harness.GetApp().GetCursor().SetPosition(
            Vec2(512.0f + 400.0f * std::cos(angle), 384.0f + 330.0f * std::sin(1.7f * angle)));
        frames.push_back(TimeStep(harness));
    }
    std::printf("%-14s frame %5.1f ms, 99%% %5.1f ms   peak %3d MiB\n", name, Percentile(frames, 0.5),
                Percentile(frames, 0.99), ReadMebibytes("VmHWM"));
}

/// The seconds until the title menu, from making the application, for a player who waits out the logo and
/// for one who presses escape to skip it. A player also waits for the beat of the frames, which the harness
/// skips.
void MeasureStartUp()
{
    for (const bool skipsLogo : {false, true})
    {
        const Stopwatch startUp;
        Harness harness({.draw = true});
        float waited = startUp.Milliseconds();
        for (int frame = 0; harness.IsStarted() && !IsInMenu("Title"); ++frame)
        {
            if (skipsLogo)
                harness.GetHand().Tap(engine::Key::Escape);
            waited += std::max(TimeStep(harness), FRAME_MILLISECONDS);
            if (frame == 0 && !skipsLogo)
                std::printf("first picture after %.2f s\n", waited / 1000.0f);
        }
        std::printf("title after %.2f s%s\n", waited / 1000.0f,
                    skipsLogo ? " when the logo is skipped" : ", the logo held");
    }
}

bool MeasureMenus()
{
    MeasureStartUp();
    Harness harness({.draw = true});
    if (!WaitForMenus(harness) || !harness.RunUntil([] { return IsInMenu("Title"); }, 30.0f))
        return false;
    MeasureMenu(harness, "title");
    for (const char* menu : {"quickMatch", "custom", "options"})
    {
        if (!ClickThrough(harness, {menu}))
            return false;
        MeasureMenu(harness, menu);
        if (!ClickThrough(harness, {"back"}))
            return false;
    }
    return true;
}

/// Live frames, drawn and then spared. The frames between plays go undrawn, which keeps the run short.
struct PlayTimings
{
    std::vector<float> drawnUpdate;
    std::vector<float> update; ///< of frames that are not drawn, as in an unattended match
};

bool MeasurePlays(Harness& harness, PlayTimings& plays, int& mostTriangles)
{
    const FrameTimings& timings = harness.GetTimings();
    for (int frame = 0; plays.update.size() < MEASURED_FRAMES; ++frame)
    {
        const bool drawing = timings.frame.size() < MEASURED_FRAMES;
        harness.SetDrawing(drawing && IsPlayLive());
        const std::size_t updates = timings.update.size();
        if (frame == LONGEST_MATCH_FRAMES || !harness.Step())
            return false;
        mostTriangles = std::max(mostTriangles, harness.GetApp().GetRenderer()->GetTriangleCount());
        if (timings.update.size() > updates && harness.GetOptions().draw)
            plays.drawnUpdate.push_back(timings.update.back());
        else if (timings.update.size() > updates && !drawing)
            plays.update.push_back(timings.update.back());
    }
    return true;
}

bool MeasureField(const char* field)
{
    // Under the harness's clock the loading screen shows frames while the match loads, and then runs through
    // the rest of its shortest showing at once: the wall time from its first frame to its last is the load
    // and a little more.
    std::vector<float> loadingFrames;
    const Stopwatch stopwatch;
    Harness harness(
        {.draw = true, .onLoadingFrame = [&] { loadingFrames.push_back(stopwatch.Milliseconds()); }});
    if (!StartMatch(harness, {.field = field}) || loadingFrames.empty())
        return false;
    const float load = loadingFrames.back() - loadingFrames.front();

    PlayTimings plays;
    int mostTriangles = 0;
    if (!MeasurePlays(harness, plays, mostTriangles))
        return false;
    const std::vector<float>& frames = harness.GetTimings().frame;
    std::printf(
        "%-14s frame %5.1f ms, 99%% %5.1f ms   update %.2f ms, drawn %.2f ms   load %.2f s   peak %3d "
        "MiB   %6d triangles\n",
        field, Percentile(frames, 0.5), Percentile(frames, 0.99), Percentile(plays.update, 0.5),
        Percentile(plays.drawnUpdate, 0.5), load / 1000.0f, ReadMebibytes("VmHWM"), mostTriangles);
    return true;
}

bool MeasureMemory(int matches)
{
    Harness harness;
    for (int match = 1; match <= matches; ++match)
    {
        PlayLog log([](const PlayRecord&) {});
        if (!StartMatch(harness, {.quarterMinutes = 0.25f}) || !PlayMatch(harness, nullptr, log))
            return false;
        if (match == 1 || match % 10 == 0)
            std::printf("after match %2d: %d MiB\n", match, ReadMebibytes("VmRSS"));
    }
    return harness.Finish() == 0 && harness.GetReportCount() == 0;
}

bool Measure(const std::string& what, const char* count)
{
    if (what == "memory")
        return MeasureMemory(engine::ParseInt(count).value_or(50));
    return what == "menus" ? MeasureMenus() : MeasureField(what.c_str());
}

} // namespace

int main(int count, char** arguments)
{
    return count > 1 && Measure(arguments[1], arguments[count - 1]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
