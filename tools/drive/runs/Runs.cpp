/*
 * Turns the command line into Arguments and runs the command that it names. ParseArguments accepts
 * only names in the COMMANDS table, and Drive relies on that when it looks the command up again.
 * Drive owns the harness and the play log for the whole run, passes both to the command, and sums
 * up at the end in one JSON object and an exit code.
 */
#include "drive/runs/Runs.h"

#include "drive/players/Bot.h"
#include "drive/players/Monkey.h"
#include "engine/base/Text.h"

#include <cstdlib>
#include <sstream>

namespace drive
{
namespace
{

struct Command
{
    std::string_view name;
    bool (*run)(Harness&, const Arguments&, PlayLog&);
};

// The table serves both the check of the command line and the call, so a command added here is
// known to both.
constexpr Command COMMANDS[] = {
    {"match", RunMatch},
    {"menus", RunMenus},
    {"season", RunSeason},
    {"practice", RunPractice},
};

const Command* FindCommand(std::string_view name)
{
    const auto found = std::ranges::find(COMMANDS, name, &Command::name);
    return found == std::end(COMMANDS) ? nullptr : found;
}

// Takes exactly three names between commas. "a,,c" passes and leaves the second empty, for the
// seed to draw; "a,b" fails in the third read, and "a,b,c,d" leaves text over, so the end is not
// reached.
bool ParseTeam(const std::string& text, MatchSetup::Team& team)
{
    std::istringstream names(text);
    for (std::string& name : team)
        std::getline(names, name, ',');
    return names.eof() && !names.fail();
}

/// An option that takes a value.
bool ParseOption(const std::string& name, const std::string& value, Arguments& arguments)
{
    const std::optional<int> number = engine::ParseInt(value);
    if (name == "--home" || name == "--away")
        return ParseTeam(value, name == "--home" ? arguments.match.home : arguments.match.away);
    // An empty optional compares as less than any value, so text that is no number is refused
    // along with zero and negative minutes.
    if (name == "--quarter")
        return (arguments.match.quarterMinutes = engine::ParseFloat(value)) > 0.0f;
    // The same comparison refuses words and negative numbers here, but lets 0 through, which is
    // the first lesson.
    if (name == "--lesson" || name == "--frames")
        return ((name == "--lesson" ? arguments.lesson : arguments.frames) = number) >= 0;

    if (name == "--seed" && number)
        arguments.harness.seed = *number;
    else if (name == "--media")
        arguments.harness.mediaFolder = value;
    else if (name == "--shots")
        arguments.harness.shotsFolder = value;
    else if (name == "--field")
        arguments.match.field = value;
    else if (name == "--player" && (value == "none" || value == "bot" || value == "monkey"))
        arguments.player = value;
    else
        return false;
    return true;
}

std::unique_ptr<Player> MakePlayer(const std::string& kind, unsigned seed)
{
    if (kind == "bot")
        return std::make_unique<Bot>(seed);
    if (kind == "monkey")
        return std::make_unique<Monkey>(seed);
    // No player at all, which RunMatch passes on as hasPlayer = false.
    return nullptr;
}

// Sorts its own copy. The position is rounded down: of 100 timings, p50 is the one at index 49 and
// p99 the one at index 98. Without timings both are 0.
JsonObject GetPercentiles(std::vector<float> milliseconds)
{
    std::ranges::sort(milliseconds);
    const auto at = [&](double share)
    { return milliseconds.empty() ? 0.0 : milliseconds[(milliseconds.size() - 1) * share]; };
    return JsonObject().Add("p50", at(0.5), 2).Add("p99", at(0.99), 2);
}

} // namespace

std::optional<Arguments> ParseArguments(std::span<const std::string> words)
{
    if (words.empty() || !FindCommand(words[0]))
        return std::nullopt;

    Arguments arguments{.command = words[0]};
    for (std::size_t i = 1; i < words.size(); ++i)
    {
        // Stays with the option while i moves on to its value below. An option at the very end has
        // no value, and the whole line is refused.
        const std::string& name = words[i];
        if (name == "--draw")
            arguments.harness.draw = true;
        else if (++i == words.size() || !ParseOption(name, words[i], arguments))
            return std::nullopt;
    }
    return arguments;
}

bool RunMatch(Harness& harness, const Arguments& arguments, PlayLog& log)
{
    const std::unique_ptr<Player> player = MakePlayer(arguments.player, arguments.harness.seed);
    MatchSetup setup = arguments.match;
    setup.hasPlayer = player != nullptr;
    return StartMatch(harness, setup) && PlayMatch(harness, player.get(), log) &&
           harness.Step(FRAMES_PER_SECOND);
}

int Drive(const Arguments& arguments)
{
    Harness harness(arguments.harness);
    PlayLog log([](const PlayRecord& play) { play.ToJson().Print(); });
    // A harness that did not start skips the command but still gets its summary, with finished as
    // false.
    const bool finished = harness.IsStarted() && FindCommand(arguments.command)->run(harness, arguments, log);
    const int leaked = harness.Finish();

    JsonObject summary;
    summary.Add("finished", finished).Add("frames", harness.GetFrameCount()).Add("score", log.GetScore());
    summary.Add("reports", harness.GetReportCount()).Add("leaked_objects", leaked);
    summary.Add("update_ms", GetPercentiles(harness.GetTimings().update));
    if (arguments.harness.draw)
        summary.Add("frame_ms", GetPercentiles(harness.GetTimings().frame));
    summary.Print();
    // Reaching the end is not enough: a single report or leaked object also makes the run fail.
    return finished && harness.GetReportCount() == 0 && leaked == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace drive
