/*
 * Stores job results as files, in one folder for each job label. Find reads an entry's inputs
 * first and accepts it only if their fingerprints still match the sources, while Store names an
 * entry after its inputs and then drops the oldest ones. The constructor locks the folder, so both
 * work without other slots changing it.
 */
#include "host/Cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace media
{
namespace
{

constexpr size_t RESULTS_KEPT = 6;

using Table = std::map<std::string, std::string>;

// An entry is three tables (inputs, declared jobs, outputs): a count, then strings that follow their sizes.

void AppendString(std::string& entry, const std::string& text)
{
    // The size comes first, so a text may hold any bytes, newlines included: "abc" becomes "3", a
    // newline and "abc".
    entry += std::to_string(text.size()) + "\n" + text;
}

void AppendTable(std::string& entry, const Table& table)
{
    entry += std::to_string(table.size()) + "\n";
    for (const auto& [key, value] : table)
    {
        AppendString(entry, key);
        AppendString(entry, value);
    }
}

size_t ReadSize(std::istream& entry)
{
    size_t size = 0;
    entry >> size;
    // Skips just the newline after the number, so that leading spaces in the text survive. A
    // failed read gives zero.
    entry.ignore();
    return size;
}

std::string ReadString(std::istream& entry)
{
    std::string text(ReadSize(entry), '\0');
    entry.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

Table ReadTable(std::istream& entry)
{
    Table table;
    for (size_t count = ReadSize(entry); count > 0 && entry; --count)
    {
        // The key needs its own statement, because an assignment evaluates its right side first
        // and would read the value before the key.
        std::string key = ReadString(entry);
        table[std::move(key)] = ReadString(entry);
    }
    return table;
}

} // namespace

CacheSlot::CacheSlot(const fs::path& cacheFolder, const JobId& id)
    : m_folder(cacheFolder / Fingerprint(id.Label()))
{
    fs::create_directories(m_folder);
    m_lock = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY);
    // Waits until any other holder has closed its descriptor. Closing ours in the destructor gives
    // the lock up.
    flock(m_lock, LOCK_EX);
}

CacheSlot::~CacheSlot()
{
    close(m_lock);
}

std::optional<JobResult> CacheSlot::Find(Sources& sources) const
{
    const auto isUnchanged = [&](const auto& input)
    { return sources.FingerprintOf(input.first) == input.second; };
    for (const fs::directory_entry& file : fs::directory_iterator(m_folder))
    {
        std::ifstream entry(file.path(), std::ios::binary);
        JobResult result;
        result.inputs = ReadTable(entry);
        if (!std::ranges::all_of(result.inputs, isUnchanged))
            continue;
        for (const auto& job : ReadTable(entry))
            result.declaredJobs.push_back(job.first);
        result.outputs = ReadTable(entry);
        if (!entry)
            continue; // cut short by an interrupted build
        // Marks the entry as just used, so that DropOldest goes by last use and not by age.
        fs::last_write_time(file.path(), fs::file_time_type::clock::now());
        return result;
    }
    return std::nullopt;
}

void CacheSlot::Store(const JobResult& result) const
{
    Table jobs;
    for (const std::string& name : result.declaredJobs)
        jobs[name] = "";
    std::string entry;
    AppendTable(entry, result.inputs);
    // Taken while the entry holds only the inputs, so a new result for the same inputs replaces
    // the old one.
    const std::string name = Fingerprint(entry);
    AppendTable(entry, jobs);
    AppendTable(entry, result.outputs);
    WriteFile(m_folder / name, entry);
    DropOldest();
}

void CacheSlot::DropOldest() const
{
    std::vector<fs::directory_entry> entries(fs::directory_iterator(m_folder), {});
    // Newest first, so everything from index RESULTS_KEPT on is the least recently used.
    std::ranges::sort(entries, std::greater(), [](const auto& entry) { return entry.last_write_time(); });
    for (size_t i = RESULTS_KEPT; i < entries.size(); ++i)
        fs::remove(entries[i].path());
}

} // namespace media
