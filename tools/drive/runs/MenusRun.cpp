// varnel-drive menus: wanders through the menus at random. A match that it starts is left again by the pause
// menu.
#include "drive/runs/Runs.h"

#include "drive/harness/GameView.h"
#include "drive/harness/MenuView.h"
#include "drive/players/Monkey.h"

#include <map>

namespace drive
{
namespace
{

constexpr int DEFAULT_FRAMES = 100'000;
constexpr int LONGEST_WITHOUT_BUTTONS = 15 * FRAMES_PER_SECOND;
constexpr int LONGEST_IN_ONE_MENU = 600 * FRAMES_PER_SECOND;

/// Blind clicks alone would seldom get far, so once in this many frames one is aimed.
constexpr int AIMED_CLICK = 12;

/// Backs out of the question, since quitting would end the run.
bool RefuseToQuit(Harness& harness)
{
    harness.GetHand().Tap(engine::Key::Escape);
    return harness.Step(2);
}

/// Notices a menu that offers nothing to click, or never lets go.
class DeadEndWatch
{
public:
    bool IsStuck(const Harness& harness, bool hasButtons)
    {
        const int frame = harness.GetFrameCount();
        if (std::exchange(m_place, harness.GetPlace()) != harness.GetPlace())
            m_arrivalFrame = m_lastButtonFrame = frame;
        if (hasButtons)
            m_lastButtonFrame = frame;
        return frame - m_lastButtonFrame > LONGEST_WITHOUT_BUTTONS ||
               frame - m_arrivalFrame > LONGEST_IN_ONE_MENU;
    }

private:
    std::string m_place;
    int m_arrivalFrame = 0;
    int m_lastButtonFrame = 0;
};

/// Counts the arrivals in each menu, so that a run shows how far it wandered.
class MenuVisits
{
public:
    void Note(const std::string& place)
    {
        constexpr std::string_view MENU = "Menu ";
        if (std::exchange(m_place, place) != place && place.starts_with(MENU))
            ++m_visits[place.substr(MENU.size())];
    }

    void Print() const
    {
        JsonObject visits;
        for (const auto& [menu, count] : m_visits)
            visits.Add(menu, count);
        JsonObject().Add("menus_visited", visits).Print();
    }

private:
    std::string m_place;
    std::map<std::string, int> m_visits;
};

} // namespace

bool RunMenus(Harness& harness, const Arguments& arguments, PlayLog&)
{
    Monkey monkey(arguments.harness.seed);
    std::mt19937 random(arguments.harness.seed);
    DeadEndWatch watch;
    MenuVisits visits;
    bool isRunning = true;
    while (isRunning && harness.GetFrameCount() < arguments.frames.value_or(DEFAULT_FRAMES))
    {
        visits.Note(harness.GetPlace());
        const std::vector<MovieButton> buttons = FindMovieButtons();
        if (watch.IsStuck(harness, std::ranges::count(buttons, true, &MovieButton::enabled) > 0))
        {
            PrintStall(harness);
            return false;
        }

        if (IsInMatch())
        {
            harness.GetHand().ReleaseButtons();
            isRunning = LeaveMatch(harness);
        }
        else if (std::ranges::count(buttons, "confirmQuit", &MovieButton::id) > 0)
        {
            isRunning = RefuseToQuit(harness);
        }
        else if (!buttons.empty() && random() % AIMED_CLICK == 0)
        {
            isRunning = ClickAt(harness, buttons[random() % buttons.size()].pixel);
        }
        else
        {
            monkey.Act(harness.GetHand());
            isRunning = harness.Step();
        }
    }
    visits.Print();
    return isRunning;
}

} // namespace drive
