// Whole-file reading and writing, and the fingerprints that tell whether an input has changed.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace media
{

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes the file and its folders, unless it already holds these bytes.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// The files below a folder, relative to it and sorted.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

/// Sixteen hexadecimal digits that depend on every byte.
std::string Fingerprint(std::string_view bytes);

/// The input that stands for the names of the files below a folder, and not for what they hold: a job that
/// lists a folder runs again when a file comes or goes there, and for a changed file only if it read it.
constexpr std::string_view NAMES_BELOW = "/*";
std::string NamesBelow(const std::string& folder);

/// The project's source tree. Inputs are named relative to its root, or absolutely when they belong to
/// the system (fonts). Safe to use from several threads.
class Sources
{
public:
    explicit Sources(std::filesystem::path root) : m_root(std::move(root)) {}

    std::filesystem::path PathOf(const std::string& input) const { return m_root / input; }

    /// The fingerprint of a file, of all that a folder holds or of the names below it, taken once for each
    /// build.
    std::string FingerprintOf(const std::string& input);

private:
    std::filesystem::path m_root;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_fingerprints;
};

} // namespace media
