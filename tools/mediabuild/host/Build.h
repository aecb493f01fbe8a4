// The media build: finds the recipes, runs their jobs on a pool of threads and keeps the media folder in
// step with what they write.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace media
{

struct BuildOptions
{
    std::filesystem::path root;   ///< The project: it holds media/ and the tool's own sources.
    std::filesystem::path output; ///< The game's media folder.
    std::filesystem::path cache;
    unsigned threads = 1;
    bool force = false;   ///< Runs jobs even when the cache has their result.
    bool verbose = false; ///< Prints each job that runs, with its time.
    /// "text" picks the recipes whose path contains it, "text:name" those of their jobs whose name contains
    /// the rest. Without filters everything is built.
    std::vector<std::string> filters;
};

struct BuildReport
{
    int jobsRun = 0;
    int jobsCached = 0;
    int files = 0;
    std::vector<std::string> errors;
};

BuildReport Build(const BuildOptions& options);

} // namespace media
