/*
 * Holds at most one movie and passes changes and calls on to it while it is there. Both loaders
 * release the old movie before asking for the new one, so a failed load does not leave the old one
 * in place.
 */
#include "Shell/ShellMovie.h"

#include "core/app/PCVarnelApp.h"
#include "engine/movie/MovieManager.h"

bool ShellMovie::Load(const std::string& kPath)
{
    Release();
    m_spMovie = GetApp()->LoadMovieFile(kPath);
    return m_spMovie != nullptr;
}

bool ShellMovie::LoadAsTexture(const std::string& kPath)
{
    Release();
    if (engine::MovieManager* pkManager = GetApp()->GetMovieManager())
        m_spMovie = pkManager->CreateTextureMovie(kPath);
    return m_spMovie != nullptr;
}

void ShellMovie::Release()
{
    if (!m_spMovie)
        return;
    // The app and the manager are told while m_spMovie still refers to the movie; resetting it
    // first would hand them nothing.
    GetApp()->RemoveMovie(m_spMovie);
    if (engine::MovieManager* pkManager = GetApp()->GetMovieManager())
        pkManager->RemoveMovie(m_spMovie);
    m_spMovie.Reset();
}

void ShellMovie::SetActive(bool bActive)
{
    if (m_spMovie)
        m_spMovie->SetActive(bActive);
}

void ShellMovie::Set(std::string_view kPath, const MovieValue& kValue)
{
    if (m_spMovie)
        m_spMovie->SetVariable(kPath, kValue, SetMode::Sticky);
}

void ShellMovie::Invoke(std::string_view kPath, const std::vector<MovieValue>& kArguments)
{
    if (m_spMovie)
        m_spMovie->Invoke(kPath, kArguments);
}

std::vector<MovieValue> ShellMovie::ReadArray(std::string_view kPath) const
{
    return m_spMovie ? m_spMovie->GetArray(kPath) : std::vector<MovieValue>();
}
