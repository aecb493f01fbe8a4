// Building a match's world, and taking it down again.
#include "world/WorldManager.h"

#include "InGameUI/hud/BarkIcon.h"
#include "InGameUI/hud/CursorManager.h"
#include "Obstacle/ObstacleManager.h"
#include "characters/npc/NPCManager.h"
#include "core/app/PCVarnelApp.h"
#include "core/config/GameplayConfiguration.h"
#include "core/config/TuningData.h"
#include "core/framework/ManagerLog.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Node.h"
#include "input/InputManager.h"
#include "match/FullPlaybook.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"
#include "match/Practice.h"
#include "match/ScoreManager.h"
#include "match/ScriptManager.h"
#include "match/TeamManager.h"
#include "world/Ball.h"
#include "world/ShadowManager.h"
#include "world/camera/CameraManager.h"
#include "world/collision/CollisionManager.h"
#include "world/effects/EffectManager.h"
#include "world/effects/ParticleManager.h"
#include "world/field/FieldManager.h"

namespace
{
constexpr int BUILD_REPORT_THRESHOLD = 3;
constexpr float SHADOW_CAMERA_OFFSET = 60.0f;

std::unique_ptr<WorldManager> gs_pkInstance;
} // namespace

WorldManager::WorldManager() = default;
WorldManager::~WorldManager() = default;

WorldManager* WorldManager::GetInstance()
{
    if (!gs_pkInstance)
    {
        // The constructor is private, so std::make_unique could not call it. The friend
        // declaration in the class lets the unique_ptr delete the world through the private
        // destructor.
        gs_pkInstance.reset(new WorldManager);
        ManagerLog::NoteMade("WorldManager");
    }
    return gs_pkInstance.get();
}

bool WorldManager::Initialize()
{
    const QmDebugSystem::ThresholdScope kThreshold(BUILD_REPORT_THRESHOLD);
    TuningData::Initialize();
    // Without its tuning every player and ball of the match would read numbers that are not there.
    if (!TuningData::Exists())
        return false;
    m_spGameplayConfiguration = MakeRef<GameplayConfiguration>();
    TuningData::LoadNerfs();
    QmFileLoader::ClearXMLCache();
    GameStateManager::GetInstance()->Reset();
    ScoreManager::GetInstance()->Reset();
    Practice::GetInstance();
    InputManager::GetInstance().Initialize();
    // The nodes and managers must exist before BuildField, which uses them without a test. When a
    // later step fails, whatever was made so far stays in place until Terminate takes it down.
    CreateAttachNodes();
    CreateManagers();
    return BuildField() && Populate();
}

// The nodes stay loose here, since the parent they need depends on which scenes the field brings.
// The root is not among them: AssembleScene makes it once the field has loaded, and TearDown reads
// its presence as the sign that this happened.
void WorldManager::CreateAttachNodes()
{
    m_spDynamicObjectAttach = MakeRef<engine::Node>("WM_DOA");
    m_spHadesAttach = MakeRef<engine::Node>();
    m_spHeavenAttach = MakeRef<engine::Node>();
    m_spFieldOverlayAttach = MakeRef<engine::Node>("WM_FOA");
    m_spEffectObjectAttach = MakeRef<engine::Node>("WM_EOA");
    m_spTDCharacterAttach = MakeRef<engine::Node>("WM_TDA");
    m_spCursorObjectAttach = MakeRef<engine::Node>("WM_COA");
}

void WorldManager::CreateManagers()
{
    m_pkCollisionManager = std::make_unique<CollisionManager>();
    m_pkFieldManager = std::make_unique<FieldManager>();
    m_spHomeTeam = MakeRef<TeamManager>(SIDE_HOME);
    m_spAwayTeam = MakeRef<TeamManager>(SIDE_AWAY);
    m_spNPCManager = MakeRef<NPCManager>();
    m_pkShadowManager = std::make_unique<ShadowManager>(SHADOW_CAMERA_OFFSET);
    m_spBarkIcon = MakeRef<BarkIcon>();
}

bool WorldManager::BuildField()
{
    if (!m_pkFieldManager->Initialize(m_spGameplayConfiguration->GetFieldName()))
        return false;
    AssembleScene();
    // Shadows are optional. If they fail, their group is not hung and the build goes on, unlike a
    // failure of the field, the camera or the obstacles.
    if (m_pkShadowManager->Initialize())
        m_spFieldOverlayAttach->AttachChild(m_pkShadowManager->GetMainGroup());
    if (!CameraManager::GetInstance()->Initialize())
        return false;

    m_spRoot->Update(0.0f);
    // AssembleScene does not hang the sky under the root, so the root's update does not reach it.
    if (engine::Node* pkSky = m_pkFieldManager->GetSkyScene())
        pkSky->Update(0.0f);
    LoadFieldBank();
    return ObstacleManager::GetInstance()->Initialize(m_spRoot);
}

void WorldManager::AssembleScene()
{
    // A lighting scene shines on whatever hangs under it.
    engine::Node* pkField = m_pkFieldManager->GetFieldScene();
    engine::Node* pkLighting = m_pkFieldManager->GetLightingScene();
    // With a lighting scene the tree runs root, lighting, then field and water side by side.
    // Without one it runs root, field, water. RenderWholeField compares parents to tell the two
    // apart.
    engine::Node* pkParent = pkLighting ? pkLighting : pkField;
    m_spRoot = MakeRef<engine::Node>();
    m_spRoot->AttachChild(pkParent);
    if (pkLighting)
        pkLighting->AttachChild(pkField);
    pkParent->AttachChild(m_pkFieldManager->GetWaterScene());

    // Characters can have lights of their own. The four nodes below then hang under that scene and
    // no longer share the field's lighting.
    if (engine::Node* pkCharacterLighting = m_pkFieldManager->GetCharacterLightingScene())
    {
        m_spRoot->AttachChild(pkCharacterLighting);
        pkParent = pkCharacterLighting;
    }
    for (const auto& spAttach :
         {m_spDynamicObjectAttach, m_spHadesAttach, m_spHeavenAttach, m_spTDCharacterAttach})
        pkParent->AttachChild(spAttach);
}

bool WorldManager::Populate()
{
    // Static state outlives the CollisionManager of the previous match, so it is cleared before
    // this match's teams are set up.
    CollisionManager::ResetStaticState();
    // A player whose model is missing has nothing to stand on the field with: the match would fall over him.
    if (!m_spHomeTeam->Initialize() || !m_spAwayTeam->Initialize())
        return false;
    m_spNPCManager->Initialize(m_pkFieldManager->GetNPCGroup());
    m_spBarkIcon->Initialize();
    CursorManager::GetInstance()->Initialize();
    ParticleManager::GetInstance()->LoadGlobalEffects();
    EffectManager::GetInstance()->LoadGlobalEffects();
    // The second half of the obstacles' setup, after BuildField started it: it has to wait until
    // the teams and the NPCs are in.
    if (!ObstacleManager::GetInstance()->PostCharacterFinalize())
        return false;
    ScriptManager::GetInstance();

    SoundManager::GetInstance().LoadBank(SoundManager::SLOT_COMMON, "General.bnk");
    LoadFieldSoundEmitters();
    return true;
}

void WorldManager::Terminate()
{
    // Every ending of a match comes here, and takes down only what was made, so that it makes nothing anew.
    if (!gs_pkInstance)
        return;
    // The instance stays set until the teardown is over. Anything called from there that asks for
    // the world gets this one; with the pointer already empty, GetInstance would make a new one.
    gs_pkInstance->TearDown();
    // A match can be left while it is paused, and the pause belongs to the application, which
    // lives on after the world.
    GetApp()->SetGamePause(false);
    GetApp()->ApplyPauseState();
    SoundManager::GetInstance().PostGlobalEvent("Resume_Audio");
    gs_pkInstance.reset();
}

// The list holds addresses, because a braced list of the references themselves would hold copies,
// and clearing those would leave the members as they are.
void WorldManager::ReleaseAttachNodes()
{
    for (Ref<engine::Node>* pspAttach :
         {&m_spEffectObjectAttach, &m_spTDCharacterAttach, &m_spCursorObjectAttach, &m_spFieldOverlayAttach,
          &m_spDynamicObjectAttach, &m_spHadesAttach, &m_spHeavenAttach})
        *pspAttach = nullptr;
}

void WorldManager::TearDown()
{
    // Runs for a world at any stage of its build, even one that stopped before it had teams or
    // nodes, so CleanupPlay must cope with their absence.
    CleanupPlay();

    // A build that failed before the field stood has started no scene and made no character.
    const bool bBuilt = m_spRoot != nullptr;
    if (bBuilt)
    {
        ScriptManager::GetInstance()->StopScript(m_fGameClock);
        ScriptManager::GetInstance()->UnloadScript(m_fGameClock);
    }
    EffectManager::Terminate();
    ParticleManager::Terminate();
    CursorManager::Terminate();
    if (bBuilt)
    {
        // The root shows only that the field stood, not that Populate ran to its end. These calls
        // can therefore meet teams and NPCs that were never initialized.
        m_spHomeTeam->Terminate();
        m_spAwayTeam->Terminate();
        m_spNPCManager->Shutdown();
    }
    FullPlaybook::Terminate();
    ObstacleManager::Terminate();
    Practice::DestroyInstance();
    // A match that found no tuning made neither the field nor the shadows.
    if (m_pkFieldManager)
        m_pkFieldManager->Terminate();
    if (m_pkShadowManager)
        m_pkShadowManager->Terminate();
    m_spBarkIcon = nullptr;
    Cursors_ReleaseObjectTable();
    ReleaseAttachNodes();
    // Released by hand because the destructor would go in reverse order of declaration, deleting
    // the shadow, field and collision managers before the NPCs and the teams. Here the characters
    // go first and the managers after them.
    m_spNPCManager = nullptr;
    m_spAwayTeam = nullptr;
    m_spHomeTeam = nullptr;
    m_spRoot = nullptr;
    m_pkShadowManager.reset();
    m_pkFieldManager.reset();
    m_pkCollisionManager.reset();
    m_spGameplayConfiguration = nullptr;

    CameraManager::Terminate();
    MessageDispatcher::ClearAll();
    InputManager::GetInstance().Terminate();
    GameStateManager::DestroyInstance();
    PlayManager::DestroyInstance();
    ScoreManager::DestroyInstance();
    // The tuning is loaded first in Initialize and goes last, after the objects that read it.
    TuningData::Terminate();
}
