#include "app/VarnelMain.h"

#include "InGameUI/UIManager.h"
#include "InGameUI/hud/HUD.h"
#include "InGameUI/screens/UIErrorScreen.h"
#include "InGameUI/screens/UITrickandSpecialBalls.h"
#include "core/app/PCVarnelApp.h"
#include "core/config/UI_OutputData.h"
#include "core/framework/ManagerLog.h"
#include "core/framework/QmDebugSystem.h"
#include "core/sound/SoundManager.h"
#include "engine/app/System.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "world/WorldManager.h"
#include "world/camera/CameraManager.h"

namespace
{
constexpr float LONGEST_STEP = 0.05f;
/// The menus over a paused match run on at this pace.
constexpr float PAUSED_MOVIE_STEP = 1.0f / 30.0f;
} // namespace

bool VarnelMain::Initialize()
{
    PCVarnelApp& kApp = *GetApp();
    SoundManager& kSound = SoundManager::GetInstance();
    engine::SeedRandom(static_cast<std::uint32_t>(engine::GetCalendarSeconds()));
    kApp.SetStepLimit(std::max(LONGEST_STEP, 1.0f / kApp.GetFrameRate()));

    kSound.LoadBank(SoundManager::SLOT_COMMON, "Controls.bnk");
    kSound.ApplyVolumeSettings();
    kSound.LoadBank(SoundManager::SLOT_MUSIC, "Loading.bnk");
    kSound.PostEvent("Play_Loading_Music");

    kApp.InitLoadingScreen();
    const bool bBuilt = BuildMatch();
    if (bBuilt)
    {
        WorldManager::GetInstance()->PrepareToDraw();
        IGUI::UIManager::GetInstance()->PrepareToDraw();
    }
    // The match's models were read on loading threads, whose heaps keep the pages that the reading freed
    // among those of the models, which live on: without this they would stay with the match to its end.
    engine::ReturnFreedMemory();
    // A match that could not be built still takes its loading screen and music down with it.
    kApp.EndLoadingScreen();
    kSound.PostEvent("Stop_Loading_Music");
    if (!bBuilt)
        return false;

    m_bLoading = false;
    kApp.SetScene(WorldManager::GetInstance()->GetRoot());
    kApp.SetCamera(CameraManager::GetInstance()->GetActiveCamera());
    if (!kApp.GetCamera())
        return false;

    const bool bPractice = UI_OutputData::GetInstance().IsPractice();
    IGUI::UIManager::GetInstance()->ShowScreen(bPractice ? IGUI::SCREEN_PRACTICE_TEXT
                                                         : IGUI::SCREEN_HELP_TEXT);
    kSound.LoadBank(SoundManager::SLOT_COMMON, "Options.bnk");
    kSound.LoadBank(SoundManager::SLOT_MUSIC, "Flyin.bnk");
    return true;
}

bool VarnelMain::BuildMatch()
{
    if (!WorldManager::GetInstance()->Initialize())
        return false;
    IGUI::UIManager::Create(GetApp()->GetRenderer());
    IGUI::UIManager::GetInstance()->CreateCursors();
    // The treat and ball screen comes up on the line of every play but a kick-off. Built now, its pictures
    // load under the loading screen, not in the first frame of the first play that shows it.
    if (!UI_OutputData::GetInstance().IsPractice())
        IGUI::UITrickandSpecialBalls::Create();

    const QmDebugSystem::ThresholdScope kThreshold(0);
    IGUI::UIErrorScreen::Create();
    return true;
}

void VarnelMain::Update(float fTime, float fTimeStep)
{
    WorldManager::GetInstance()->Update(fTime, fTimeStep);
    GetApp()->AdvanceMovie(GetApp()->IsGamePaused() ? PAUSED_MOVIE_STEP : fTimeStep);
}

void VarnelMain::PreUpdate(float fTime)
{
    if (!m_bLoading)
        WorldManager::GetInstance()->UpdateInput(fTime);
}

void VarnelMain::RenderFrame()
{
    engine::Renderer& kRenderer = *GetApp()->GetRenderer();
    if (!kRenderer.IsTargetInUse())
        kRenderer.BeginTarget(true);
    if (QM_ASSERT(GetApp()->GetCuller()))
        WorldManager::GetInstance()->RenderWorld();
    RenderScreenOverlays();
    GetApp()->RenderMovies();
    GetApp()->DrawCursor();
    kRenderer.EndTarget();
}

void VarnelMain::RenderScreenOverlays()
{
    IGUI::UIManager::GetInstance()->RenderScreens();
    if (HUD* pkHUD = HUD::GetInstance())
        pkHUD->Render();
    IGUI::UIManager::GetInstance()->RenderOverlays();
}

void VarnelMain::Terminate()
{
    const ManagerLog::EndingScope kEnding;
    WorldManager::Terminate();
    IGUI::UIManager::Destroy();
    HUD::Destroy();
}
