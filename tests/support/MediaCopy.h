// A copy of the built media that a test may change. Its files are links to the real ones where the two
// folders share a file system, and copies where they don't.
#pragma once

#include <filesystem>
#include <system_error>

inline void CopyBuiltMedia(const std::filesystem::path& kFolder)
{
    namespace fs = std::filesystem;
    const fs::path kBuilt = "../MediaDemo/Win32";
    fs::remove_all(kFolder);
    std::error_code kLinkError;
    fs::copy(kBuilt, kFolder, fs::copy_options::recursive | fs::copy_options::create_hard_links, kLinkError);
    if (!kLinkError)
        return;
    fs::remove_all(kFolder);
    fs::copy(kBuilt, kFolder, fs::copy_options::recursive);
}
