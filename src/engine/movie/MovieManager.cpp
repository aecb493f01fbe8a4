/*
 * Keeps the list of live movies, the fonts that new ones are given and the clock that drives them.
 * LoadFontConfig only parses a file; SelectFontConfig then loads the fonts, and both must come
 * before the movies that use them. Creating, removing and advancing take the same recursive lock,
 * since command handlers may do the first two while Advance runs.
 */
#include "engine/movie/MovieManager.h"

#include "engine/base/Report.h"
#include "engine/movie/MovieFiles.h"
#include "engine/movie/MovieScript.h"
#include "engine/movie/OutlineFont.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <sstream>

namespace engine
{
namespace
{

constexpr double SECONDS_PER_MILLISECOND = 0.001;

std::string Trim(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r";
    // For a blank text both searches give npos: min keeps remove_prefix within the text, and npos
    // + 1 wraps to 0, which yields an empty string.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(BLANKS)));
    return std::string(text.substr(0, text.find_last_not_of(BLANKS) + 1));
}

} // namespace

MovieManager::MovieManager(Renderer& renderer, bool usesLock)
    : m_renderer(renderer), m_environment(std::make_unique<MovieEnvironment>()), m_usesLock(usesLock)
{
}

MovieManager::~MovieManager() = default;

bool MovieManager::LoadFontConfig(std::string_view fileName)
{
    const std::optional<Bytes> bytes = ReadMovieFile(fileName);
    if (!bytes)
        return false;

    m_fontEntries.clear();
    std::istringstream lines(std::string(bytes->begin(), bytes->end()));
    std::string configuration;
    for (std::string line; std::getline(lines, line);)
    {
        line = Trim(line.substr(0, line.find('#')));
        if (line.starts_with('[') && line.ends_with(']'))
            configuration = line.substr(1, line.size() - 2);
        else if (const std::size_t equals = line.find('='); equals != std::string::npos)
            m_fontEntries.push_back(
                {configuration, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))});
    }
    return true;
}

bool MovieManager::SelectFontConfig(std::string_view name)
{
    FontTable& fonts = m_environment->fonts;
    fonts.clear();
    for (const FontEntry& entry : m_fontEntries)
    {
        if (entry.configuration != name)
            continue;
        const std::optional<Bytes> file = ReadMovieFile(entry.fileName);
        fonts[entry.name] = file ? OutlineFont::Load(*file) : nullptr;
        if (!fonts[entry.name])
        {
            Report("Cannot read the font '%s'", entry.fileName.c_str());
            return false;
        }
    }
    // Empty when no entry had this name, which counts as a missing configuration.
    return !fonts.empty();
}

void MovieManager::SetLog(MovieLog* log)
{
    m_environment->log = log;
}

Ref<Movie> MovieManager::CreateMovie(std::string_view fileName)
{
    return Create(fileName, false);
}

Ref<Movie> MovieManager::CreateTextureMovie(std::string_view fileName)
{
    return Create(fileName, true);
}

Ref<Movie> MovieManager::Create(std::string_view fileName, bool drawsToTexture)
{
    const auto lock = Lock();
    const auto movie = MakeRef<Movie>(std::string(fileName), *m_environment, drawsToTexture);
    if (!movie->Load())
        return nullptr;
    m_movies.push_back(movie);
    return movie;
}

void MovieManager::RemoveMovie(const Movie* movie)
{
    const auto lock = Lock();
    if (m_currentMovie.Get() == movie)
        m_currentMovie.Reset();
    std::erase_if(m_movies, [movie](const Ref<Movie>& other) { return other.Get() == movie; });
}

void MovieManager::Advance(std::uint32_t milliseconds)
{
    const auto lock = Lock();
    // From 1000 to 1033 the step is 33. If the time goes back to 900, min gives 900 and the step
    // is 0 instead of wrapping round.
    const std::uint32_t step = milliseconds - std::min(m_milliseconds, milliseconds);
    m_milliseconds = milliseconds;

    // A copy, because command handlers load and remove movies.
    for (const Ref<Movie>& movie : std::vector(m_movies))
    {
        // A handler of an earlier movie may have removed this one; the copy keeps it alive, but it
        // must no longer advance. Movies created meanwhile wait for the next call.
        if (std::ranges::find(m_movies, movie.Get(), &Ref<Movie>::Get) != m_movies.end())
            movie->Advance(step * SECONDS_PER_MILLISECOND);
    }
}

void MovieManager::BeginDrawing()
{
    // Remembers whether the target was begun here, so that EndDrawing leaves alone one that was
    // already in use.
    m_hasBegunTarget = !m_renderer.IsTargetInUse();
    if (m_hasBegunTarget)
        m_renderer.BeginTarget(false);
}

void MovieManager::EndDrawing()
{
    if (std::exchange(m_hasBegunTarget, false))
        m_renderer.EndTarget();
}

std::unique_lock<std::recursive_mutex> MovieManager::Lock()
{
    // A default unique_lock holds no mutex, so callers need not know whether locking is on.
    return m_usesLock ? std::unique_lock(m_mutex) : std::unique_lock<std::recursive_mutex>();
}

} // namespace engine
