// One unit of the media build: a recipe's top level, or one job that it declared, run in a Lua state of its
// own. It notes what it reads and collects what it writes.
#pragma once

#include "host/Files.h"

#include <map>
#include <string>
#include <vector>

struct lua_State;

namespace media
{

struct JobId
{
    std::string recipe; ///< Relative to the project's root.
    std::string name;   ///< Empty for the recipe's top level.

    std::string Label() const { return name.empty() ? recipe : recipe + ":" + name; }
};

struct JobResult
{
    std::map<std::string, std::string> inputs;  ///< Fingerprints by input.
    std::map<std::string, std::string> outputs; ///< Bytes by path in the media folder.
    std::vector<std::string> declaredJobs;
};

class Job
{
public:
    /// Runs the job. Throws with the script's message and traceback when it fails.
    static JobResult Run(Sources& sources, const JobId& id);

    /// The job that a module's function was called from.
    static Job& Of(lua_State* lua);

    /// Has the job run again when this file or folder changes.
    void DependOn(const std::string& input);

    /// Reads an input and depends on it. Throws when it cannot be read.
    std::string Read(const std::string& input);

    /// The files below a folder, on all of which the job then depends.
    std::vector<std::string> List(const std::string& folder);

    /// Adds a file to the media folder.
    void Write(std::string path, std::string bytes);

private:
    Job(Sources& sources, const JobId& id) : m_sources(sources), m_id(id) {}

    void Execute(lua_State* lua);

    Sources& m_sources;
    const JobId& m_id;
    JobResult m_result;
};

} // namespace media
