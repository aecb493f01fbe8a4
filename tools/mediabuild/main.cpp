// mediabuild: turns the recipes in media/ into the game's media folder. See docs/media.md.
#include "host/Build.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

namespace
{

constexpr const char* USAGE =
    "usage: mediabuild [--output DIR] [--cache DIR] [--jobs N] [--force] [--verbose] "
    "[RECIPE[:JOB]...]\n";

// Starts from the defaults and lets the words override them, a later one replacing an earlier one.
// Words without a leading dash collect as filters. An empty result makes main print the usage and
// fail.
std::optional<media::BuildOptions> ParseOptions(const std::vector<std::string>& words)
{
    media::BuildOptions options;
    options.root = MEDIABUILD_ROOT;
    options.output = MEDIABUILD_OUTPUT;
    const char* sharedCache = std::getenv("VARNEL_MEDIA_CACHE");
    // The environment variable replaces the built-in cache folder, and --cache replaces both.
    options.cache = sharedCache ? sharedCache : MEDIABUILD_CACHE;
    // hardware_concurrency may return 0 when the number is unknown.
    options.threads = std::max(1u, std::thread::hardware_concurrency());
    for (size_t i = 0; i < words.size(); ++i)
    {
        const std::string& word = words[i];
        const bool hasValue = i + 1 < words.size();
        // The increment skips the value in the next round. An option that lacks its value as the
        // last word falls through to the dash test and is refused.
        if (word == "--output" && hasValue)
            options.output = words[++i];
        else if (word == "--cache" && hasValue)
            options.cache = words[++i];
        else if (word == "--jobs" && hasValue)
            options.threads = static_cast<unsigned>(std::max(1, std::atoi(words[++i].c_str())));
        else if (word == "--force")
            options.force = true;
        else if (word == "--verbose")
            options.verbose = true;
        else if (word.starts_with('-'))
            return std::nullopt;
        else
            options.filters.push_back(word);
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    // Leaves out argv[0], the program's own name.
    const std::optional<media::BuildOptions> options = ParseOptions({argv + 1, argv + argc});
    if (!options)
    {
        std::fputs(USAGE, stderr);
        return EXIT_FAILURE;
    }
    const media::BuildReport report = media::Build(*options);
    for (const std::string& error : report.errors)
        std::fprintf(stderr, "error: %s\n", error.c_str());
    std::printf("media: %d files; %d jobs run, %d up to date, %zu failed\n", report.files, report.jobsRun,
                report.jobsCached, report.errors.size());
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
