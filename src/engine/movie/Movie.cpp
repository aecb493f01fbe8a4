/*
 * Runs a scripted movie: it joins a script to the stage it draws on and passes values, input and
 * commands between script and host. Advance answers waiting commands, runs one script frame and
 * then retries values that could not be stored before. Draw and DrawToTexture have the script fill
 * the stage afresh and send it to the renderer or the movie's own texture. Commands from the
 * script go through a queue, and m_mayDeliverCommands decides whether they are handled at once or
 * wait.
 */
#include "engine/movie/Movie.h"

#include "engine/base/Text.h"
#include "engine/movie/MovieScript.h"
#include "engine/movie/MovieStage.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

namespace engine
{
namespace
{

/// More commands than this in one frame come from a runaway script.
constexpr std::size_t MAX_COMMANDS = 256;

} // namespace

Movie::Movie(std::string fileName, const MovieEnvironment& environment, bool drawsToTexture)
    : m_fileName(std::move(fileName)), m_stage(std::make_unique<MovieStage>())
{
    // The script is given a reference to the stage, so the stage is made first, in the initialiser
    // list. The calls at the end of the constructor use the script and so come after it.
    m_script = std::make_unique<MovieScript>(m_fileName, environment, *m_stage,
                                             [this](std::string name, std::string argument) {
                                                 OnCommand({std::move(name), std::move(argument)});
                                             });
    if (drawsToTexture)
        m_texture = MakeRef<Texture>(STAGE_WIDTH, STAGE_HEIGHT, PixelFormat::PremultipliedBgra);
    SetCursorCount(0);
    FitStage();
}

Movie::~Movie() = default;

bool Movie::Load()
{
    return m_script->Load();
}

void Movie::SetViewport(int width, int height)
{
    // At least 1, so the scale worked out in FitStage stays above zero.
    m_viewportWidth = std::max(width, 1);
    m_viewportHeight = std::max(height, 1);
    FitStage();
}

void Movie::SetScaleMode(ScaleMode mode)
{
    m_scaleMode = mode;
    FitStage();
}

void Movie::FitStage()
{
    const Vec2 viewport(m_viewportWidth, m_viewportHeight);
    // The smaller ratio lets the whole stage fit: a viewport twice as wide and 1.5 times as high
    // as the stage gives 1.5.
    const float fitting = std::min(viewport.x / STAGE_WIDTH, viewport.y / STAGE_HEIGHT);
    const float scale = m_scaleMode == ScaleMode::ShowAll ? fitting : 1.0f;
    m_stage->SetView(viewport, scale);
    // The script gets the same scale as the stage, so it has to be updated whenever the view
    // changes.
    m_script->SetDensity(scale);
}

void Movie::SetLog(MovieLog* log)
{
    m_script->SetLog(log);
}

void Movie::SetCursorCount(int count)
{
    m_script->Set("stage.cursors", count);
}

void Movie::SetFocus()
{
    m_script->Call("stage.on_focus");
}

void Movie::SetVariable(std::string_view path, const MovieValue& value, SetMode mode)
{
    Set({std::string(path), std::nullopt, {value}}, mode);
}

void Movie::SetArray(std::string_view path, int firstIndex, const std::vector<MovieValue>& values,
                     SetMode mode)
{
    Set({std::string(path), firstIndex, values}, mode);
}

void Movie::Set(PendingValue value, SetMode mode)
{
    // Drops a waiting value for the same path and index first; otherwise its later retry would
    // overwrite the newer one.
    std::erase_if(m_stickyValues, [&value](const PendingValue& older)
                  { return older.path == value.path && older.firstIndex == value.firstIndex; });
    // Kept for a retry only when storing failed and the caller asked for it.
    if (!Store(value) && mode == SetMode::Sticky)
        m_stickyValues.push_back(std::move(value));
}

bool Movie::Store(const PendingValue& value)
{
    // An index marks an array write. Without one there has to be a first value, which SetVariable
    // supplies.
    return value.firstIndex ? m_script->SetElements(value.path, *value.firstIndex, value.values)
                            : m_script->Set(value.path, value.values.front());
}

std::optional<MovieValue> Movie::GetVariable(std::string_view path) const
{
    return m_script->Get(path);
}

std::vector<MovieValue> Movie::GetArray(std::string_view path) const
{
    return m_script->GetElements(path);
}

bool Movie::Invoke(std::string_view path, const std::vector<MovieValue>& arguments)
{
    return m_script->Call(path, arguments);
}

void Movie::SetCommandHandler(std::string command, CommandHandler handler)
{
    // Names are compared without case, and a new handler replaces the old one, so a command has at
    // most one.
    std::erase_if(m_handlers, [&command](const auto& entry) { return EqualsNoCase(entry.first, command); });
    m_handlers.emplace_back(std::move(command), std::move(handler));
}

void Movie::HandleInput(const MovieInput& input)
{
    // Input that arrives again before the next Advance replaces the earlier one.
    if (m_isActive)
        m_input = input;
}

void Movie::Advance(double seconds)
{
    const Ref<Movie> keepAlive(this); // a handler may drop the last other reference
    // Takes the input out, so each one reaches a single frame; a frame without new input gets
    // null.
    const std::optional<MovieInput> input = std::exchange(m_input, std::nullopt);

    m_mayDeliverCommands = true;
    // Commands that waited since the last frame are answered before the script runs.
    DeliverCommands();
    m_script->CallFrame(seconds, input ? &*input : nullptr);
    m_mayDeliverCommands = false;

    // Retried after the frame, when the script may have created the target; values that are stored
    // leave the list.
    std::erase_if(m_stickyValues, [this](const PendingValue& value) { return Store(value); });
}

void Movie::OnCommand(Command command)
{
    // Commands beyond the limit are dropped while the queue is full.
    if (m_commands.size() < MAX_COMMANDS)
        m_commands.push_back(std::move(command));
    DeliverCommands();
}

/// In a frame a command is answered before the script goes on, so that it can read what the answer pushed.
/// One sent at any other time, or from inside an answer, waits its turn.
void Movie::DeliverCommands()
{
    // Clearing the flag also guards against re-entry: a command sent from inside a handler finds
    // it false and is just queued, and the loop below picks it up.
    if (!std::exchange(m_mayDeliverCommands, false))
        return;

    // The count stops a handler and a script that keep answering each other; what is left stays
    // queued.
    for (std::size_t count = 0; count < MAX_COMMANDS && !m_commands.empty(); ++count)
    {
        // Taken off the queue before the handler runs, since the handler may add to it.
        const Command command = std::move(m_commands.front());
        m_commands.pop_front();
        const auto entry = std::ranges::find_if(m_handlers, [&command](const auto& candidate)
                                                { return EqualsNoCase(candidate.first, command.name); });
        if (entry != m_handlers.end())
            CommandHandler(entry->second)(command.name, command.argument);
    }
    m_mayDeliverCommands = true;
}

bool Movie::ComposeStage()
{
    // A movie that does not define the variable counts as visible.
    if (!m_isActive || !GetVariable("_root._visible").value_or(true).ToBool())
        return false;
    m_stage->Clear();
    m_script->Call("stage.on_draw");
    return true;
}

void Movie::Draw(Renderer& renderer)
{
    // Asks the renderer first, so the script's draw function is not run when nothing can be drawn.
    if (renderer.IsDrawing() && ComposeStage())
        m_stage->Draw(renderer);
}

// When the movie is inactive or hidden, the texture is not drawn into.
void Movie::DrawToTexture()
{
    if (m_texture && ComposeStage())
        m_stage->DrawInto(*m_texture);
}

} // namespace engine
