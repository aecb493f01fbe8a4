/*
 * Runs one recipe or job in a fresh Lua state and gathers the fingerprints of its inputs, the
 * bytes of its outputs and the names of the jobs it declares. A pointer to the job sits in the
 * state's extra space, where the functions handed to the prelude find it again through Of.
 * Whatever they read is recorded as an input on the way. Outputs stay in memory here and leave
 * with the result.
 */
#include "host/Job.h"

#include "host/Value.h"
#include "modules/Modules.h"

#include <zlib.h>

#include <algorithm>
#include <memory>

namespace media
{
namespace
{

constexpr const char* HOST_SOURCES = "tools/mediabuild/host";
constexpr const char* PRELUDE = "tools/mediabuild/host/prelude.lua";

Value Compile(lua_State* lua, const std::string& input)
{
    const std::string text = Job::Of(lua).Read(input);
    // The "@" makes Lua show the name as a file name in messages, and "t" refuses precompiled
    // chunks.
    const int status = luaL_loadbufferx(lua, text.data(), text.size(), ("@" + input).c_str(), "t");
    // Loading leaves either the function or an error message on the stack, and the Value takes
    // whichever it is.
    Value chunk(lua, input);
    if (status != LUA_OK)
        throw std::runtime_error(chunk.String());
    return chunk;
}

/// The function that opens a native module, or else the compiled file media/<name>.lua.
Value FindLoader(lua_State* lua, std::string name)
{
    if (const NativeModule* module = FindNativeModule(name))
    {
        for (const char* source : module->sources)
            Job::Of(lua).DependOn(source);
        lua_pushcfunction(lua, module->open);
        return {lua, name};
    }
    // A name such as "props.barrel" becomes media/props/barrel.lua.
    std::ranges::replace(name, '.', '/');
    return Compile(lua, "media/" + name + ".lua");
}

std::string Compress(const std::string& bytes)
{
    // compressBound gives the worst case. compress2 then overwrites size with the length it used,
    // to which the string is cut.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("compression failed");
    packed.resize(size);
    return packed;
}

Value MakeHostTable(lua_State* lua)
{
    using A = const Arguments&;
    Module(lua)
        .Add("loader", [](A a) { return FindLoader(a.State(), a[1].String()); })
        .Add("compile", [](A a) { return Compile(a.State(), a[1].String()); })
        .Add("read", [](A a) { return Job::Of(a.State()).Read(a[1].String()); })
        .Add("list", [](A a) { return Job::Of(a.State()).List(a[1].String()); })
        .Add("write", [](A a) { Job::Of(a.State()).Write(a[1].String(), a[2].String()); })
        .Add("compress", [](A a) { return Compress(a[1].String()); });
    return {lua, "host"};
}

} // namespace

JobResult Job::Run(Sources& sources, const JobId& id)
{
    Job job(sources, id);
    // Declared after the job so that the state closes first, while its extra space still points to
    // a live job.
    const std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), &lua_close);
    *static_cast<Job**>(lua_getextraspace(lua.get())) = &job;
    job.Execute(lua.get());
    return std::move(job.m_result);
}

Job& Job::Of(lua_State* lua)
{
    return **static_cast<Job**>(lua_getextraspace(lua));
}

void Job::Execute(lua_State* lua)
{
    DependOn(HOST_SOURCES);
    luaL_openlibs(lua);
    // The prelude returns the names of the declared jobs. Returning nil counts as an empty list.
    const Value declared = Compile(lua, PRELUDE)(MakeHostTable(lua), m_id.recipe, m_id.name);
    m_result.declaredJobs = declared.Map([](const Value& name) { return name.String(); });
    if (!m_result.declaredJobs.empty() && !m_result.outputs.empty())
        throw std::runtime_error("a recipe that declares jobs must write its files inside them");
}

void Job::DependOn(const std::string& input)
{
    m_result.inputs[input] = m_sources.FingerprintOf(input);
}

std::string Job::Read(const std::string& input)
{
    DependOn(input);
    std::optional<std::string> bytes = ReadFile(m_sources.PathOf(input));
    if (!bytes)
        throw std::runtime_error("cannot read " + input);
    return std::move(*bytes);
}

std::vector<std::string> Job::List(const std::string& folder)
{
    DependOn(NamesBelow(folder));
    return ListFiles(m_sources.PathOf(folder));
}

void Job::Write(std::string path, std::string bytes)
{
    std::ranges::replace(path, '\\', '/');
    const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    // Normalising turns "a/../b" into "b", but "a/../../b" into "../b", which is refused. The file
    // name test comes first because an empty path has no first element to look at.
    if (!normal.has_filename() || normal.is_absolute() || *normal.begin() == "..")
        throw std::runtime_error("'" + path + "' is not a file in the media folder");
    // Keys are normalised, so "a/./b" and "a\b" both collide with "a/b".
    if (!m_result.outputs.try_emplace(normal.generic_string(), std::move(bytes)).second)
        throw std::runtime_error("'" + path + "' is written twice");
}

} // namespace media
