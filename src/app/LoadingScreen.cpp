/*
 * Shows a scene with one randomly chosen hint while a match loads. The constructor prepares camera
 * and hint once; each Update then sets the hint's opacity and moves the scene on. Missing parts
 * are skipped, so each use checks its pointer first.
 */
#include "app/LoadingScreen.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

namespace
{
constexpr const char* SCENE_FILE = "LoadingScreen/LoadingScreen_01.nif";
constexpr const char* CAMERA_NAME = "Loading_CamShape";
constexpr const char* HINT_PLANE_NAME = "pPlaneShape4";
constexpr int NUM_HINTS = 25;
constexpr double SHORTEST_SECONDS = 4.0;
/// The scene's camera is square and the screen is not.
constexpr float HEIGHT_OVER_WIDTH = 0.7518797f;
} // namespace

float HintCycle::Update(float fTimeStep)
{
    // The timer starts at the full length of the hidden phase, so the first call moves on to the
    // fade-in with opacity 0; 0.25 seconds later it is 0.5. A call advances by one phase at most
    // and drops the surplus time.
    m_fTimer += fTimeStep;
    if (m_fTimer >= PHASE_SECONDS[m_ePhase])
    {
        m_ePhase = static_cast<Phase>((m_ePhase + 1) % NUM_PHASES);
        m_fTimer = 0.0f;
    }
    const float fProgress = m_fTimer / PHASE_SECONDS[m_ePhase];
    const float afOpacity[NUM_PHASES] = {0.0f, fProgress, 1.0f, 1.0f - fProgress};
    return afOpacity[m_ePhase];
}

LoadingScreen::LoadingScreen() : m_spScene(QmFileLoader::LoadNIF(SCENE_FILE))
{
    SetUpCamera();
    ChooseHint();
    if (m_spScene)
        m_spScene->Update(0.0f);
    m_dStartTime = engine::GetRealTime();
}

void LoadingScreen::SetUpCamera()
{
    if (m_spScene)
        m_spCamera = m_spScene->Find<engine::Camera>(CAMERA_NAME);
    if (!m_spCamera)
    {
        QM_REPORT_IN("PCVarnelApp::InitLoadingScreen", "Could not find camera '%s' in '%s'\n", CAMERA_NAME,
                     SCENE_FILE);
        return;
    }
    engine::Frustum kFrustum = m_spCamera->GetFrustum();
    kFrustum.top *= HEIGHT_OVER_WIDTH;
    kFrustum.bottom *= HEIGHT_OVER_WIDTH;
    kFrustum.orthographic = true;
    m_spCamera->SetFrustum(kFrustum);
}

void LoadingScreen::ChooseHint()
{
    if (m_spScene)
        m_spHintPlane = m_spScene->Find<engine::Mesh>(HINT_PLANE_NAME);
    if (!m_spHintPlane)
        return;
    // The hint stays invisible until the first Update sets its opacity.
    m_spHintPlane->GetMaterial().alpha = 0.0f;

    // Gives 1 to 25, hence message_01 to message_25. If the texture does not load, the plane keeps
    // its own.
    const int iHint = 1 + engine::Random() % NUM_HINTS;
    if (auto spHint =
            QmFileLoader::LoadTexture(engine::Format("LoadingScreen/Messages/message_%02d.NIF", iHint), true))
        m_spHintPlane->GetMaterial().baseMap = std::move(spHint);
}

void LoadingScreen::Update(float fTime, float fTimeStep)
{
    if (m_spHintPlane)
        m_spHintPlane->GetMaterial().alpha = m_kHintCycle.Update(fTimeStep);
    if (m_spScene)
        m_spScene->Update(fTime);
}

bool LoadingScreen::MayEnd() const
{
    // Real time counts here, not the frames' time. Without a scene there is nothing to read, so
    // the wait is skipped.
    return !m_spScene || engine::GetRealTime() - m_dStartTime >= SHORTEST_SECONDS;
}
