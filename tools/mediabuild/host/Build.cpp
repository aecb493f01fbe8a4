/*
 * Runs the jobs of a media build on a pool of threads that share one queue. Run queues a job for
 * each recipe, and Deliver queues the further jobs that a result declares, so the queue grows
 * while the workers empty it. A worker takes a job, gets its result from the cache or by running
 * it, claims and writes the outputs, and only then counts the job as finished. Once the workers
 * have been joined, the manifest is brought up to date.
 */
#include "host/Build.h"

#include "host/Cache.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace media
{
namespace
{

constexpr std::string_view RECIPE_SUFFIX = ".recipe.lua";

/// Lists the files that builds have put in the media folder. Only these are ever removed from it.
constexpr const char* MANIFEST = ".manifest";

// A job without a name is the recipe itself. It passes a "text:name" filter on its path alone,
// because it must run to declare the named jobs.
bool Matches(const std::string& filter, const JobId& id)
{
    const size_t colon = filter.find(':');
    if (id.recipe.find(filter.substr(0, colon)) == std::string::npos)
        return false;
    return colon == std::string::npos || id.name.empty() ||
           id.name.find(filter.substr(colon + 1)) != std::string::npos;
}

std::string Lowered(std::string text)
{
    // The parameter is unsigned because tolower is undefined for negative characters.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

class Builder
{
public:
    explicit Builder(const BuildOptions& options) : m_options(options), m_sources(options.root) {}

    BuildReport Run()
    {
        // The recipes are queued before any worker starts, since a worker that finds nothing
        // unfinished leaves for good.
        for (const std::string& file : ListFiles(m_options.root / "media"))
        {
            if (file.ends_with(RECIPE_SUFFIX))
                Enqueue({"media/" + file, ""});
        }
        {
            // Leaving this block joins the threads, so the code after it reads the members without
            // the lock.
            std::vector<std::jthread> workers;
            for (unsigned i = 0; i < m_options.threads; ++i)
                workers.emplace_back([this] { Work(); });
        }
        // Counted before UpdateManifest, which may add the names of earlier files to the same set.
        m_report.files = static_cast<int>(m_written.size());
        UpdateManifest();
        return m_report;
    }

private:
    void Enqueue(JobId id)
    {
        const auto matches = [&](const std::string& filter) { return Matches(filter, id); };
        if (!m_options.filters.empty() && std::ranges::none_of(m_options.filters, matches))
            return;
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(id));
        ++m_unfinished;
        m_changed.notify_one();
    }

    std::optional<JobId> Dequeue()
    {
        std::unique_lock lock(m_mutex);
        // An empty queue is not the end while a job is still running, as it may declare more. Only
        // when nothing is unfinished does a worker get no job and stop.
        m_changed.wait(lock, [this] { return !m_queue.empty() || m_unfinished == 0; });
        if (m_queue.empty())
            return std::nullopt;
        JobId id = std::move(m_queue.front());
        m_queue.pop_front();
        return id;
    }

    void Work()
    {
        while (const std::optional<JobId> id = Dequeue())
        {
            std::string error;
            try
            {
                Deliver(*id, Produce(*id));
            }
            catch (const std::exception& failure)
            {
                // A failure is recorded for its job alone, and the worker goes on with the next
                // one.
                error = id->Label() + ": " + failure.what();
            }
            const std::lock_guard lock(m_mutex);
            if (!error.empty())
                m_report.errors.push_back(error);
            // Deliver has already queued the declared jobs, so the count cannot touch zero while
            // there is more to come. At zero all waiting workers must wake to leave.
            --m_unfinished;
            m_changed.notify_all();
        }
    }

    JobResult Produce(const JobId& id)
    {
        // The slot stays locked while the job runs, so another build that wants the same job waits
        // and can then find the stored result. A forced build skips the search but still stores.
        const CacheSlot slot(m_options.cache, id);
        std::optional<JobResult> result = m_options.force ? std::nullopt : slot.Find(m_sources);
        int& tally = result ? m_report.jobsCached : m_report.jobsRun;
        if (!result)
        {
            const auto start = std::chrono::steady_clock::now();
            result = Job::Run(m_sources, id);
            slot.Store(*result);
            const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
            if (m_options.verbose)
                std::printf("%6.2f s  %s\n", time.count(), id.Label().c_str());
        }
        const std::lock_guard lock(m_mutex);
        ++tally;
        return std::move(*result);
    }

    void Deliver(const JobId& id, const JobResult& result)
    {
        for (const std::string& name : result.declaredJobs)
            Enqueue({id.recipe, name});
        for (const auto& [path, bytes] : result.outputs)
        {
            // Claiming first means that a clash throws before the other job's file is overwritten.
            Claim(id, path);
            WriteFile(m_options.output / path, bytes);
        }
    }

    /// The game ignores case in file names, so two jobs may not write names that differ only in it.
    void Claim(const JobId& id, const std::string& path)
    {
        const std::lock_guard lock(m_mutex);
        // The owner is kept under the lowered name, so "Oak.png" and "oak.png" clash, while
        // m_written keeps the path as the job spelled it.
        const auto [owner, isFree] = m_owners.try_emplace(Lowered(path), id.Label());
        if (!isFree)
            throw std::runtime_error("'" + path + "' is also written by " + owner->second);
        m_written.insert(path);
    }

    /// Only a whole, successful build knows which of the earlier files are stale.
    void UpdateManifest()
    {
        const bool isWhole = m_options.filters.empty() && m_report.errors.empty();
        std::istringstream earlier(ReadFile(m_options.output / MANIFEST).value_or(""));
        for (std::string path; std::getline(earlier, path);)
        {
            // A filtered or failed build carries the earlier names over into the new manifest, so
            // that a later whole build can still remove those files.
            if (!isWhole)
                m_written.insert(path);
            else if (!m_written.contains(path))
                Remove(path);
        }
        std::string manifest;
        for (const std::string& path : m_written)
            manifest += path + "\n";
        WriteFile(m_options.output / MANIFEST, manifest);
    }

    /// Removes a file and the folders that this leaves empty.
    void Remove(fs::path path) const
    {
        std::error_code error;
        // Removing a folder that still holds something fails and ends the climb. For "a/b/c.png"
        // it tries the file, then "a/b", then "a", and stops at the empty path, before the output
        // folder itself.
        while (!path.empty() && fs::remove(m_options.output / path, error))
            path = path.parent_path();
    }

    const BuildOptions& m_options;
    Sources m_sources;
    // Guards the queue, the count, the owners, the written names and the report while workers run.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<JobId> m_queue;
    int m_unfinished = 0;
    std::map<std::string, std::string> m_owners;
    std::set<std::string> m_written;
    BuildReport m_report;
};

} // namespace

BuildReport Build(const BuildOptions& options)
{
    return Builder(options).Run();
}

} // namespace media
