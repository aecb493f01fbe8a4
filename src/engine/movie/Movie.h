// A menu movie: a sandboxed Lua script that paints canvases and places them on a 1024 by 768 stage. The game
// talks to it through variables and functions under "_root", and it talks back with named commands.
// docs/movies.md describes the script's side.
#pragma once

#include "engine/base/Ref.h"
#include "engine/movie/MovieValue.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class MovieScript;
class MovieStage;
class Renderer;
class Texture;
struct MovieEnvironment;

/// One frame's mouse and keyboard, as a movie gets it.
struct MovieInput
{
    float pointerX = 0.0f;     ///< pixels of the viewport, from the left
    float pointerY = 0.0f;     ///< from the top
    bool isButtonDown = false; ///< the left button

    /// The keys pressed in this frame: the character that a key types, or "enter", "escape", "backspace",
    /// "left", "right", "up" or "down".
    std::vector<std::string> keys;
    bool isRightButtonDown = false;
};

/// Where the scripts' print goes.
class MovieLog
{
public:
    virtual ~MovieLog() = default;
    virtual void LogMessage(std::string_view message) = 0;
};

/// Made by the MovieManager. A script error is reported and ends only the call in which it happened.
class Movie : public RefCounted
{
public:
    static constexpr int STAGE_WIDTH = 1024;
    static constexpr int STAGE_HEIGHT = 768;

    enum class ScaleMode
    {
        NoScale, ///< one stage unit a pixel, centred
        ShowAll  ///< scaled evenly to fit the viewport
    };

    /// What becomes of a value whose path leads through a table that the script has not made yet.
    enum class SetMode
    {
        Normal, ///< it is dropped
        Sticky  ///< it waits for the table
    };

    using CommandHandler = std::function<void(const std::string& command, const std::string& argument)>;

    Movie(std::string fileName, const MovieEnvironment& environment, bool drawsToTexture);
    ~Movie() override;

    /// Runs the script's top level, which gives its variables their defaults. False after a report.
    bool Load();

    const std::string& GetFileName() const { return m_fileName; }

    /// Only an active movie is drawn and takes input. A new movie is active.
    void SetActive(bool isActive) { m_isActive = isActive; }
    bool IsActive() const { return m_isActive; }

    void SetViewport(int width, int height);
    void SetScaleMode(ScaleMode mode);
    void SetLog(MovieLog* log);

    /// A movie follows the pointer, and draws one, only when it has been given a cursor.
    void SetCursorCount(int count);

    /// Tells the script that it has the focus.
    void SetFocus();

    /// Paths are dotted, as in "_root.iSettingMusic". Array indexes count from 0.
    void SetVariable(std::string_view path, const MovieValue& value, SetMode mode = SetMode::Normal);
    void SetArray(std::string_view path, int firstIndex, const std::vector<MovieValue>& values,
                  SetMode mode = SetMode::Normal);
    std::optional<MovieValue> GetVariable(std::string_view path) const;

    /// Empty when the movie has no such array.
    std::vector<MovieValue> GetArray(std::string_view path) const;

    /// Calls a function of the script. False, and harmless, when there is none.
    bool Invoke(std::string_view path, const std::vector<MovieValue>& arguments = {});

    /// Names are compared without case. Handlers run only while the movie advances, and may use the movie.
    void SetCommandHandler(std::string command, CommandHandler handler);

    /// The script meets the input when it next advances. Of several in one frame, the last counts.
    void HandleInput(const MovieInput& input);

    /// Runs one frame of the script and delivers its commands.
    void Advance(double seconds);

    /// Blends the stage over the render target in use, unless the movie is inactive or "_root._visible" is
    /// false.
    void Draw(Renderer& renderer);

    /// For a movie made by MovieManager::CreateTextureMovie: its picture, and bringing that up to date.
    Texture* GetTexture() const { return m_texture.Get(); }
    void DrawToTexture();

private:
    struct Command
    {
        std::string name;
        std::string argument;
    };

    /// A sticky value that waits for its place: an array's elements when it has a first index.
    struct PendingValue
    {
        std::string path;
        std::optional<int> firstIndex;
        std::vector<MovieValue> values;
    };

    bool Store(const PendingValue& value);
    void Set(PendingValue value, SetMode mode);
    void FitStage();
    void OnCommand(Command command);
    void DeliverCommands();
    bool ComposeStage();

    std::string m_fileName;
    std::unique_ptr<MovieStage> m_stage;
    std::unique_ptr<MovieScript> m_script;
    Ref<Texture> m_texture;
    std::vector<std::pair<std::string, CommandHandler>> m_handlers;
    std::deque<Command> m_commands;
    std::vector<PendingValue> m_stickyValues;
    std::optional<MovieInput> m_input;
    int m_viewportWidth = STAGE_WIDTH;
    int m_viewportHeight = STAGE_HEIGHT;
    ScaleMode m_scaleMode = ScaleMode::ShowAll;
    bool m_isActive = true;
    bool m_mayDeliverCommands = false;
};

} // namespace engine
