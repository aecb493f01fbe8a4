/*
 * Reads, writes and lists files, and sums up their contents as fingerprints. Sources builds on the
 * other functions: it fingerprints a file, a whole folder or just the names in it, and remembers
 * the answer for as long as it lives.
 */
#include "host/Files.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>

namespace fs = std::filesystem;

namespace media
{

std::optional<std::string> ReadFile(const fs::path& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A short read counts as failure, while an empty file gives an empty string and not nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes)
{
    // An absent file never equals the bytes, so even an empty one gets created.
    if (ReadFile(path) == bytes)
        return;
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors that would otherwise stay hidden in the buffer.
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> ListFiles(const fs::path& folder)
{
    std::vector<std::string> files;
    if (!fs::is_directory(folder))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    {
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    // Directory order is unspecified, and the fingerprints of folders depend on the order of the
    // names.
    std::ranges::sort(files);
    return files;
}

std::string Fingerprint(std::string_view bytes)
{
    constexpr uint64_t FNV_BASIS = 0xcbf29ce484222325;
    constexpr uint64_t FNV_PRIME = 0x100000001b3;
    uint64_t hash = FNV_BASIS;
    // This is 64-bit FNV-1a. The cast gives the same result whether char is signed or not.
    for (const char byte : bytes)
        hash = (hash ^ static_cast<uint8_t>(byte)) * FNV_PRIME;
    char digits[17];
    std::snprintf(digits, sizeof(digits), "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

std::string NamesBelow(const std::string& folder)
{
    return folder + std::string(NAMES_BELOW);
}

std::string Sources::FingerprintOf(const std::string& input)
{
    // Held while the files are read, so a second thread asking for the same input waits and gets
    // the finished fingerprint.
    const std::lock_guard lock(m_mutex);
    const auto [entry, isNew] = m_fingerprints.try_emplace(input);
    if (isNew)
    {
        std::string contents;
        if (input.ends_with(NAMES_BELOW))
        {
            for (const std::string& file :
                 ListFiles(PathOf(input.substr(0, input.size() - NAMES_BELOW.size()))))
                contents += file + '\n';
        }
        else
        {
            const fs::path path = PathOf(input);
            // A file gives its bytes and an empty list, a folder its list of names with their
            // fingerprints. A missing input counts as empty, so its fingerprint differs once it
            // appears with contents.
            contents = ReadFile(path).value_or("");
            for (const std::string& file : ListFiles(path))
                contents += file + Fingerprint(ReadFile(path / file).value_or(""));
        }
        entry->second = Fingerprint(contents);
    }
    return entry->second;
}

} // namespace media
