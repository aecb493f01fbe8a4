// The Lua state of one movie, and the walls around it: no files, no bytecode, and limits on memory and on the
// instructions of one call.
#pragma once

#include "engine/movie/CanvasBinding.h"
#include "engine/movie/MovieValue.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct lua_Debug;
struct lua_State;

namespace engine
{

class MovieLog;
class MovieStage;
struct MovieInput;

/// What the manager gives to each of its movies.
struct MovieEnvironment
{
    FontTable fonts;
    MovieLog* log = nullptr;
};

class MovieScript
{
public:
    using CommandSink = std::function<void(std::string name, std::string argument)>;

    MovieScript(std::string fileName, MovieEnvironment environment, MovieStage& stage,
                CommandSink sendCommand);
    ~MovieScript();
    MovieScript(const MovieScript&) = delete;
    MovieScript& operator=(const MovieScript&) = delete;

    /// Runs the file's top level. False after a report.
    bool Load();

    void SetLog(MovieLog* log) { m_environment.log = log; }

    /// Pixels to the stage unit of the canvases that the script makes from now on.
    void SetDensity(float density);

    /// These two are false when the path leads through a table that does not exist.
    bool Set(std::string_view path, const MovieValue& value);
    bool SetElements(std::string_view path, int firstIndex, const std::vector<MovieValue>& values);

    std::optional<MovieValue> Get(std::string_view path);
    std::vector<MovieValue> GetElements(std::string_view path);

    /// False when the path names no function, or the function fails.
    bool Call(std::string_view path, const std::vector<MovieValue>& arguments = {});

    /// Calls stage.on_frame(seconds, input).
    void CallFrame(double seconds, const MovieInput* input);

private:
    static MovieScript& From(lua_State* lua);
    static void* Allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize);
    static void CountInstructions(lua_State* lua, lua_Debug*);
    static int Import(lua_State* lua);
    static int SendCommand(lua_State* lua);
    static int Print(lua_State* lua);
    static int Place(lua_State* lua);

    /// Runs work on the state so that no Lua error escapes. False, after a report, when one was raised.
    bool Protect(const std::function<void()>& work);
    void OpenLibraries();
    void PushChunk(const std::string& fileName);

    std::string m_fileName;
    MovieEnvironment m_environment;
    MovieStage& m_stage;
    CommandSink m_sendCommand;
    std::string m_lastError;
    std::size_t m_allocatedBytes = 0;
    int m_instructionsLeft = 0;
    int m_callDepth = 0;
    lua_State* m_lua;
};

} // namespace engine
