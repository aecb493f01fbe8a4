// Loads movies, lends them their fonts, and moves them all forward in time.
#pragma once

#include "engine/base/Ref.h"
#include "engine/movie/Movie.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Renderer;

class MovieManager : public RefCounted
{
public:
    /// Files are named relative to the media root. Without `usesLock`, Lock() locks nothing.
    MovieManager(Renderer& renderer, bool usesLock);
    ~MovieManager() override;

    /// Reads a file of "[configuration]" headings, each followed by "name = font file" lines.
    bool LoadFontConfig(std::string_view fileName);

    /// Loads the fonts of one configuration for the movies made from now on. False when it, or a font, is
    /// missing.
    bool SelectFontConfig(std::string_view name);

    /// The log of the movies made from now on.
    void SetLog(MovieLog* log);

    /// Null, after a report, when the file is missing or its script fails. The manager advances the movie
    /// until RemoveMovie.
    Ref<Movie> CreateMovie(std::string_view fileName);

    /// The same for a movie that draws into a texture of its own.
    Ref<Movie> CreateTextureMovie(std::string_view fileName);

    /// Safe from inside a command handler, and with null.
    void RemoveMovie(const Movie* movie);

    /// Oldest first.
    const std::vector<Ref<Movie>>& GetMovies() const { return m_movies; }

    /// The movie that has the focus.
    void SetCurrentMovie(Movie* movie) { m_currentMovie = movie; }
    Movie* GetCurrentMovie() const { return m_currentMovie.Get(); }

    /// Advances every movie, active or not, to an absolute time.
    void Advance(std::uint32_t milliseconds);

    /// Movie::Draw goes between these two, which leave the renderer as they found it.
    void BeginDrawing();
    void EndDrawing();

    /// Held while the movies advance or draw; recursive.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock();

private:
    struct FontEntry
    {
        std::string configuration;
        std::string name;
        std::string fileName;
    };

    Ref<Movie> Create(std::string_view fileName, bool drawsToTexture);

    Renderer& m_renderer;
    std::unique_ptr<MovieEnvironment> m_environment;
    std::vector<FontEntry> m_fontEntries;
    std::vector<Ref<Movie>> m_movies;
    Ref<Movie> m_currentMovie;
    std::uint32_t m_milliseconds = 0;
    std::recursive_mutex m_mutex;
    bool m_usesLock;
    bool m_hasBegunTarget = false;
};

} // namespace engine
