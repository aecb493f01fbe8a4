/*
 * Names become full paths under g_mediaRoot as plain text, without a look at the disk, and full
 * paths are then looked up and read, or written. FileExists and ReadFile both go through FindFile,
 * which accepts a different case in names below the root, while WriteFile uses the path exactly as
 * given. SetMediaRoot has to come first, because paths joined earlier keep the old root.
 */
#include "engine/base/Files.h"

#include "engine/base/Report.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine
{
namespace
{

namespace fs = std::filesystem;

constexpr std::uintmax_t LARGEST_FILE = 256u << 20;

std::string g_mediaRoot = "/";

std::string WithForwardSlashes(std::string_view name)
{
    std::string result(name);
    std::ranges::replace(result, '\\', '/');
    return result;
}

std::optional<fs::path> FindEntryNoCase(const fs::path& folder, const fs::path& name)
{
    std::error_code error;
    // An exact match wins; otherwise the first entry that differs only in case does, in whatever
    // order the folder lists them. An unreadable folder yields an empty listing and so nothing.
    if (fs::exists(folder / name, error))
        return folder / name;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    {
        if (EqualsNoCase(entry.path().filename().native(), name.native()))
            return entry.path();
    }
    return std::nullopt;
}

std::optional<fs::path> FindFile(const std::string& path)
{
    std::error_code error;
    if (fs::is_regular_file(path, error))
        return path;
    if (!path.starts_with(g_mediaRoot))
        return std::nullopt;

    // The walk corrects the case one folder at a time, since each step needs the real name of the
    // folder before it.
    std::optional<fs::path> found = g_mediaRoot;
    for (const fs::path& part : fs::path(path.substr(g_mediaRoot.size())))
    {
        found = FindEntryNoCase(*found, part);
        if (!found)
            return std::nullopt;
    }
    return fs::is_regular_file(*found, error) ? found : std::nullopt;
}

} // namespace

bool SetMediaRoot(const std::string& folder)
{
    std::error_code error;
    // The empty part adds the closing slash. Without it the prefix tests would take /data/media2
    // for something inside /data/media.
    g_mediaRoot = (fs::absolute(WithForwardSlashes(folder), error) / "").lexically_normal();
    return fs::is_directory(g_mediaRoot, error);
}

const std::string& GetMediaRoot()
{
    return g_mediaRoot;
}

std::optional<std::string> JoinMediaPath(std::string_view name)
{
    // Normalizing first leaves any climb out of the root as a leading "..": a/../../b becomes ../b
    // and is refused.
    const fs::path relative = fs::path(WithForwardSlashes(name)).relative_path().lexically_normal();
    if (name.find('\0') != std::string_view::npos || (!relative.empty() && *relative.begin() == ".."))
        return std::nullopt;
    return g_mediaRoot + relative.native();
}

std::optional<std::string> JoinSiblingPath(std::string_view file, std::string_view name)
{
    const fs::path relative = fs::path(WithForwardSlashes(name)).relative_path();
    const std::string joined = (fs::path(file).parent_path() / relative).lexically_normal();
    if (file.starts_with(g_mediaRoot) && !joined.starts_with(g_mediaRoot))
        return std::nullopt;
    return joined;
}

bool FileExists(const std::string& path)
{
    return FindFile(path).has_value();
}

std::optional<Bytes> ReadFile(const std::string& path)
{
    const std::optional<fs::path> found = FindFile(path);
    if (!found)
        return std::nullopt;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(*found, error);
    if (error || size > LARGEST_FILE)
        return std::nullopt;

    Bytes bytes(size);
    std::ifstream stream(*found, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::optional<Bytes> ReadFileOrReport(const std::string& path)
{
    std::optional<Bytes> bytes = ReadFile(path);
    if (!bytes)
        Report("'%s' cannot be read", path.c_str());
    return bytes;
}

bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    return WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool WriteFile(const std::string& path, std::string_view text)
{
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    std::ofstream stream(path, std::ios::binary);
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so good() also tells of a write that fails only then, and of a
    // file that never opened.
    stream.close();
    return stream.good();
}

} // namespace engine
