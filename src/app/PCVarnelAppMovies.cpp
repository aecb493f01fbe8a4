// The application's services to whoever plays movies.
#include "core/app/PCVarnelApp.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "engine/movie/MovieInputRouter.h"
#include "engine/movie/MovieManager.h"

namespace
{
// Folder names for localised files. LANGUAGE indexes this table, so it must stay within 0 to 2;
// the present 0 picks "us".
constexpr const char* LANGUAGE_FOLDERS[] = {"us", "sp", "fr"};
constexpr int LANGUAGE = 0;

/// What the movies print is of no interest to the game. Their errors are reported all the same.
class VnGFxLog : public engine::MovieLog
{
public:
    void LogMessage(std::string_view) override {}
};

// The movie manager and the movies are handed the address of this object, so it has static storage
// and outlives them.
VnGFxLog s_kMovieLog;
} // namespace

// May be called again: once a manager exists it returns true at once. After a failure the pointer
// stays null, so a later call tries again from the start.
bool PCVarnelApp::InitializeGFx()
{
    if (m_spMovieManager)
        return true;

    m_spMovieManager = DoCoreGFxInit();
    if (!m_spMovieManager)
    {
        QM_REPORT("GFx Core Init. Failed\n");
        return false;
    }
    m_spMovieManager->SetLog(&s_kMovieLog);
    m_spMovieInputRouter = MakeRef<engine::MovieInputRouter>(*this);
    return true;
}

// Needs the renderer first. If the font configuration cannot be loaded, the local reference drops
// the new manager and the null result makes InitializeGFx fail.
Ref<engine::MovieManager> PCVarnelApp::DoCoreGFxInit()
{
    if (!GetRenderer())
    {
        QM_REPORT("ERROR: Failed to create NiGFxManager");
        return nullptr;
    }
    auto spManager = MakeRef<engine::MovieManager>(*GetRenderer(), GetParams().bMovieLock);
    if (!spManager->LoadFontConfig("UI/Localization/fontconfig.txt"))
    {
        QM_REPORT("WARNING: Failed to load GFx fontconfig.txt");
        return nullptr;
    }
    spManager->SelectFontConfig("English");
    return spManager;
}

engine::MovieManager* PCVarnelApp::GetMovieManager() const
{
    return m_spMovieManager;
}

// The movie comes back without being listed: it is drawn and gets input from the frame loops only
// after AddMovie. The viewport is the renderer's size at this moment.
Ref<engine::Movie> PCVarnelApp::LoadMovieFile(const std::string& kFileName)
{
    if (!m_spMovieManager)
        return nullptr;

    Ref<engine::Movie> spMovie = m_spMovieManager->CreateMovie(kFileName);
    if (!spMovie)
    {
        QM_REPORT("Failed to load flash movie '%s'.", kFileName.c_str());
        return nullptr;
    }
    spMovie->SetViewport(GetRenderer()->GetWidth(), GetRenderer()->GetHeight());
    spMovie->SetLog(&s_kMovieLog);
    spMovie->SetScaleMode(engine::Movie::ScaleMode::ShowAll);
    return spMovie;
}

// With "UI" and "a.swf" this tries "UI/us/a.swf" and falls back to "UI/a.swf", whose existence is
// not checked.
std::string PCVarnelApp::GetLocalizedPath(const std::string& kFolder, const std::string& kFile)
{
    const std::string kPrefix = kFolder.ends_with('/') ? kFolder : kFolder + "/";
    const std::string kLocalized = kPrefix + LANGUAGE_FOLDERS[LANGUAGE] + "/" + kFile;
    return QmFileLoader::FileExists(kLocalized) ? kLocalized : kPrefix + kFile;
}

// The order of adding is the order of drawing. Duplicates are not filtered, so a movie added twice
// is drawn twice, while RemoveMovie takes out both entries.
void PCVarnelApp::AddMovie(Ref<engine::Movie> spMovie)
{
    if (spMovie)
        m_kMovies.push_back(std::move(spMovie));
}

void PCVarnelApp::RemoveMovie(const engine::Movie* pkMovie)
{
    std::erase_if(m_kMovies,
                  [pkMovie](const Ref<engine::Movie>& spMovie) { return spMovie.Get() == pkMovie; });
}

void PCVarnelApp::ProcessMovieInput(engine::Movie* pkMovie)
{
    if (QM_ASSERT(pkMovie) && m_spMovieInputRouter)
        m_spMovieInputRouter->Route(*pkMovie);
}

void PCVarnelApp::DeliverMovieInput()
{
    for (engine::Movie* pkMovie : m_kMovies)
    {
        if (pkMovie->IsActive())
            ProcessMovieInput(pkMovie);
    }
}

void PCVarnelApp::AdvanceMovie(float fTimeStep)
{
    constexpr double MILLISECONDS = 1000.0;
    if (!m_spMovieManager)
        return;
    m_dMovieClock += fTimeStep;
    // The cast goes through 64 bits because converting a double too large for 32 bits is
    // undefined. The second cast wraps instead: 4294967.296 seconds give 4294967296 ms, which
    // becomes 0.
    const auto uiTime = static_cast<std::uint32_t>(static_cast<std::uint64_t>(m_dMovieClock * MILLISECONDS));
    m_spMovieManager->Advance(uiTime == UINT32_MAX ? 0 : uiTime);
}

void PCVarnelApp::RenderMovies()
{
    if (!m_spMovieManager)
        return;
    m_spMovieManager->BeginDrawing();
    {
        // The inner block releases the lock after the last Draw and before EndDrawing.
        const auto kLock = m_spMovieManager->Lock();
        for (engine::Movie* pkMovie : m_kMovies)
            pkMovie->Draw(*GetRenderer());
    }
    m_spMovieManager->EndDrawing();
}

void PCVarnelApp::ReleaseMovies()
{
    // Movies go before the manager that created them. With the manager null, loading, advancing
    // and rendering do nothing until InitializeGFx succeeds again.
    m_kMovies.clear();
    m_spMovieInputRouter.Reset();
    m_spMovieManager.Reset();
}
