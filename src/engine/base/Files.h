// The media root, and whole-file reading and writing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

using Bytes = std::vector<std::uint8_t>;

/// A relative folder is made absolute against the working directory. False when it does not exist.
bool SetMediaRoot(const std::string& folder);
/// Absolute, and ends with a slash.
const std::string& GetMediaRoot();

/// Joins a name to the media root. Either slash will do, and a leading one is still relative to the root.
/// Nothing when the name would leave the root. The file need not exist.
std::optional<std::string> JoinMediaPath(std::string_view name);
/// Joins a name that a file holds to that file's folder. Nothing when it would lead out of the media root.
std::optional<std::string> JoinSiblingPath(std::string_view file, std::string_view name);

/// These two take a full path, and match the part below the media root without regard to case.
bool FileExists(const std::string& path);
std::optional<Bytes> ReadFile(const std::string& path);
/// ReadFile, with a report when the file cannot be read.
std::optional<Bytes> ReadFileOrReport(const std::string& path);

/// Creates the folders on the way.
bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes);
bool WriteFile(const std::string& path, std::string_view text);

} // namespace engine
