// Remembers the last few results of each job, so that a job runs only for inputs it has not seen. Several
// builds, of several checkouts, may share one cache at the same time.
#pragma once

#include "host/Job.h"

namespace media
{

/// One job's part of the cache, locked against other builds for as long as the object lives.
class CacheSlot
{
public:
    CacheSlot(const std::filesystem::path& cacheFolder, const JobId& id);
    CacheSlot(const CacheSlot&) = delete;
    CacheSlot& operator=(const CacheSlot&) = delete;
    ~CacheSlot();

    /// A stored result whose inputs are all as they were.
    std::optional<JobResult> Find(Sources& sources) const;

    void Store(const JobResult& result) const;

private:
    void DropOldest() const;

    std::filesystem::path m_folder;
    int m_lock = -1;
};

} // namespace media
