/*
 * Runs effects from templates read out of XML lists, one template map for each team and one shared
 * by fields and global effects. A start takes a pool element and gives it the resident scene, a
 * clone of it, or a place in the queue of background loads. Each Update handles messages, polls
 * the loads and then places, moves or ends the effects that have a scene. Stops and loads cross
 * paths: a stop requested during loading is only marked, and is carried out once the scene has
 * arrived.
 */
#include "world/effects/EffectManager.h"

#include "InGameUI/SceneUtilities.h"
#include "core/config/GameplayConfiguration.h"
#include "core/framework/ManagerLog.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "core/framework/QmXml.h"
#include "core/framework/SceneUtil.h"
#include "engine/base/Text.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Node.h"
#include "match/TeamConfiguration.h"
#include "world/WorldManager.h"
#include "world/camera/CameraManager.h"
#include "world/effects/EffectList.h"

#include <algorithm>

namespace
{
// The type whose scene gets the textures of both quarterbacks before it is first shown.
constexpr const char* VERSUS_TYPE = "vs";

std::unique_ptr<EffectManager> gs_pkInstance;

EffectManager::EffectTemplate ReadTemplate(const EffectList& kList, const EffectList::Entry& kEntry)
{
    const TiXmlElement* pkEffect = kEntry.pkElement;
    EffectManager::EffectTemplate kTemplate;
    kTemplate.kModelFile = kEntry.kModelFile;
    QmXml::ReadChild(pkEffect, "KeepResident", kTemplate.bKeepResident);
    QmXml::ReadChild(pkEffect, "MultiPlay", kTemplate.bMultiPlay);
    // Each instance of a multi-play effect is cloned from the template's scene, so that scene has
    // to stay loaded even if the list does not ask for it.
    kTemplate.bKeepResident |= kTemplate.bMultiPlay;

    EffectManager::Placement& kPlacement = kTemplate.kPlacement;
    if (!QmXml::ProbeChild(pkEffect, "Location", kPlacement.kPosition))
        kList.ReportMissing("Location");
    QmXml::ReadChild(pkEffect, "Scale", kPlacement.fScale);
    QmXml::ReadChild(pkEffect, "CameraRelative", kPlacement.bCameraRelative);
    // Has to come after "CameraRelative" is read: only an effect that stands in the world needs a
    // facing, since FollowCamera sets the rotation of the others every frame. Without one, the
    // effect is reported and faces along X.
    if (!kPlacement.bCameraRelative && !QmXml::ReadChild(pkEffect, "Facing", kPlacement.kFacing))
    {
        QM_REPORT("Node is not camera-relative but doesn't have facing vector: '%s' node in %s\n",
                  pkEffect->Value(), kList.GetFileName());
        kPlacement.kFacing = engine::UNIT_X;
    }
    return kTemplate;
}

// Works on a copy, so the template stays as it was for later starts. A zero vector or
// TEMPLATE_SCALE means "not given": an override position of (0, 0, 0) therefore keeps the
// template's position and does not move the effect to the origin.
EffectManager::Placement Override(EffectManager::Placement kPlacement, const EffectOverrides& kOverrides)
{
    if (kOverrides.kPosition != engine::ZERO)
        kPlacement.kPosition = kOverrides.kPosition;
    if (kOverrides.kFacing != engine::ZERO)
        kPlacement.kFacing = kOverrides.kFacing;
    if (kOverrides.fScale != EffectOverrides::TEMPLATE_SCALE)
        kPlacement.fScale = kOverrides.fScale;
    kPlacement.bCameraRelative = kOverrides.bCameraRelative.value_or(kPlacement.bCameraRelative);
    return kPlacement;
}

/// The rotation that turns an effect's +Z along a unit vector.
Mat3 GetFacingRotation(const Vec3& kFacing)
{
    const Vec3 kSide = engine::UnitCross(engine::UNIT_Y, kFacing);
    // A facing straight up or down is parallel to Y, so the cross product has no direction and
    // this case needs axes of its own.
    if (kSide == engine::ZERO)
        return Mat3(engine::UNIT_X * kFacing.y, engine::UNIT_Z, -kFacing);
    // A facing along X leaves no cross product here, so Y serves as up; otherwise the sign is
    // chosen so that up does not point down. For a facing of (0, 0, 1) the side is X, and up comes
    // out as (0, -1, 0) and is flipped to (0, 1, 0), which gives no rotation at all.
    const Vec3 kUp = engine::UnitCross(engine::UNIT_X, kFacing);
    return Mat3(kSide, kUp == engine::ZERO ? engine::UNIT_Y : kUp.y < 0.0f ? -kUp : kUp, kFacing);
}

// A single controller with another cycle makes the whole scene count as not clamped; a scene
// without controllers counts as clamped.
bool IsClamped(engine::SceneObject& kScene)
{
    bool bClamped = true;
    kScene.Visit(
        [&](const engine::SceneObject& kObject)
        {
            for (const Ref<engine::Controller>& spController : kObject.GetControllers())
                bClamped &= spController->GetCycle() == engine::Cycle::Clamp;
        });
    return bClamped;
}

// Needs the world manager, its gameplay configuration and the team's to exist already. A
// quarterback string of "QB" and the half "left" give "VSTextures\QB_VS_left.NIF". A scene without
// the mesh is reported and plays on with the texture it has.
void ShowQuarterback(engine::Node& kScene, const char* pcMesh, const char* pcHalf, TeamSide eSide)
{
    engine::Mesh* pkMesh = kScene.Find<engine::Mesh>(pcMesh);
    if (!pkMesh)
    {
        QM_REPORT("No %s-side QB mesh for VS effect: %s\n", pcHalf, VERSUS_TYPE);
        return;
    }
    const TeamConfiguration& kTeam =
        *WorldManager::GetInstance()->GetGameplayConfiguration()->GetTeamConfiguration(eSide);
    const char* pcQuarterback = kTeam.GetQuarterbackDirString().c_str();
    Util_ApplyTexture(false, engine::Format("VSTextures\\%s_VS_%s.NIF", pcQuarterback, pcHalf), pkMesh);
}
} // namespace

EffectManager::EffectManager() = default;
EffectManager::~EffectManager() = default;

EffectManager* EffectManager::GetInstance()
{
    if (!gs_pkInstance)
    {
        // The constructor is private, which rules out std::make_unique; the destructor is too,
        // hence the header's friend declaration for std::default_delete.
        gs_pkInstance.reset(new EffectManager);
        ManagerLog::NoteMade("EffectManager");
    }
    return gs_pkInstance.get();
}

bool EffectManager::Exists()
{
    return gs_pkInstance != nullptr;
}

void EffectManager::Terminate()
{
    // Ends only a manager that exists: asking for it here would make one, only to end it.
    if (!gs_pkInstance)
        return;
    // Running effects leave the render group here, but those still loading are only marked, so the
    // load under way has to be cancelled separately.
    gs_pkInstance->StopPlayEffects();
    if (const std::optional<int>& kLoadID = gs_pkInstance->m_kLoads.iLoadID)
        QmFileLoader::CancelBackgroundLoad(*kLoadID);
    gs_pkInstance.reset();
}

void EffectManager::LoadEffectsForField(const std::string& kFieldFolder)
{
    // The folder holds both the list and the models. Its types go into the global map, where the
    // first definition of a type stays.
    if (QM_ASSERT_AS(!kFieldFolder.empty(), "pszFieldName"))
        LoadEffectsFromXML(kFieldFolder, kFieldFolder + "/Effects.xml", EFFECT_MAP_GLOBAL, false);
}

void EffectManager::LoadEffectsForTeam(int iSide, const std::string& kQuarterbackFolder)
{
    if (QM_ASSERT_AS(!kQuarterbackFolder.empty(), "pszQBName"))
        LoadEffectsFromXML(kQuarterbackFolder, kQuarterbackFolder + "/Effects.xml", iSide, false);
}

void EffectManager::LoadGlobalEffects()
{
    LoadEffectsFromXML("Effects", "Effects.xml", EFFECT_MAP_GLOBAL, true);
}

void EffectManager::LoadEffectsFromXML(const std::string& kFolder, const std::string& kListFile, int iMap,
                                       bool bGlobal)
{
    const EffectList kList(kListFile, kFolder);
    for (const TiXmlElement* pkElement : kList.GetElements())
    {
        const EffectList::Entry kEntry = kList.ReadEntry(*pkElement);
        EffectTemplate kTemplate = ReadTemplate(kList, kEntry);
        // Every item is read so that each one missing is told; an effect without a type or a model is left
        // out.
        if (!kEntry.kType || !kEntry.bHasFile)
            continue;
        // The global map is what a team's request falls back on, so a type that both teams define
        // is left out of it. If only one team has it, the other still needs the global one. This
        // works only if the team lists are loaded before the global list.
        const bool bBothTeamsHaveIt = m_akTemplates[EFFECT_MAP_HOME].contains(*kEntry.kType) &&
                                      m_akTemplates[EFFECT_MAP_AWAY].contains(*kEntry.kType);
        if (iMap != EFFECT_MAP_GLOBAL || !bBothTeamsHaveIt)
            LoadEffect(iMap, *kEntry.kType, std::move(kTemplate), bGlobal);
    }
}

// The first template of a type wins. A repeat in the global list is expected, as a field may have
// defined the type before, and counts as success; elsewhere it is reported and returns false. An
// index outside the maps throws from at().
bool EffectManager::LoadEffect(int iMap, const std::string& kType, EffectTemplate kTemplate, bool bGlobal)
{
    TemplateMap& kMap = m_akTemplates.at(iMap);
    if (kMap.contains(kType))
    {
        if (!bGlobal)
            QM_REPORT("Effect type %s already loaded\n", kType.c_str());
        return bGlobal;
    }
    if (kTemplate.bKeepResident)
        kTemplate.spScene = QmFileLoader::LoadNIF(kTemplate.kModelFile);
    kMap.emplace(kType, std::move(kTemplate));
    return true;
}

// On success the effect is only pending: UpdateEffect places it once it has a scene. All checks
// that can refuse a start come before the allocation, except for the load ring, whose refusal
// gives the element back.
bool EffectManager::StartEffectInMap(int iMap, const std::string& kType, const std::string& kInstanceName,
                                     const EffectOverrides& kOverrides)
{
    if (iMap < 0 || iMap >= NUM_EFFECT_MAPS || !m_akTemplates[iMap].contains(kType))
        return false;
    if (FindActiveEffect(kInstanceName))
    {
        QM_REPORT("Trying to start effect with same name as another active effect: %s\n",
                  kInstanceName.c_str());
        return false;
    }
    const EffectTemplate& kTemplate = m_akTemplates[iMap].at(kType);
    // A shared model that failed to load leaves nothing to clone, so its start fails.
    if (!m_kActive.HasAvailable() || (kTemplate.bMultiPlay && !kTemplate.spScene))
        return false;

    // Without multi-play the template's own scene is used, not a copy. It is null for a type that
    // is not resident, or whose resident model failed to load, and then the model is loaded in the
    // background.
    const Ref<engine::Node> spScene =
        kTemplate.bMultiPlay ? engine::Clone(*kTemplate.spScene) : kTemplate.spScene;
    EffectListElement* pkEffect = m_kActive.Allocate();
    *pkEffect = {kInstanceName, kType, kTemplate.kModelFile, spScene,
                 Override(kTemplate.kPlacement, kOverrides)};
    if (spScene || QueueBackgroundLoad(pkEffect))
        return true;
    // An effect that the full load ring turned away never plays, so its start has failed.
    FreeEffect(pkEffect);
    return false;
}

// Also finds effects that are still loading. An empty name matches nothing, so any number of
// unnamed effects may run, but none can be stopped by name.
EffectManager::EffectListElement* EffectManager::FindActiveEffect(const std::string& kInstanceName)
{
    for (EffectListElement* pkEffect : m_kActive.GetInUseItems())
    {
        if (!kInstanceName.empty() && pkEffect->kName == kInstanceName)
            return pkEffect;
    }
    return nullptr;
}

// Accepts null, so the result of a failed search can be passed straight on. The element goes back
// to the pool, so the caller must not use it afterwards.
void EffectManager::StopEffect(EffectListElement* pkEffect)
{
    if (!pkEffect)
        return;
    if (pkEffect->spScene)
    {
        pkEffect->spScene->StopAnimations();
        WorldManager::GetInstance()->RemoveEffectFromRenderGroup(pkEffect->spScene);
    }
    else
    {
        QM_REPORT("Stopped effect never loaded: '%s'/'%s'\n", pkEffect->kName.c_str(),
                  pkEffect->kType.c_str());
        // Its model is still on the way, and would otherwise land in whichever effect takes this place next.
        CancelBackgroundLoad(pkEffect);
    }
    FreeEffect(pkEffect);
}

void EffectManager::RequestStop(EffectListElement* pkEffect)
{
    if (!pkEffect || (!pkEffect->bStartPending && !pkEffect->bStopRequested))
        return StopEffect(pkEffect);
    // Clearing the pending start matters: UpdateEffect would otherwise place the effect and show
    // it for a frame before it looked at the stop request.
    pkEffect->bStartPending = false;
    pkEffect->bStopRequested = true;
}

void EffectManager::StopPlayEffects()
{
    for (EffectListElement* pkEffect : m_kActive.GetInUseItems())
        RequestStop(pkEffect);
}

// Clearing the element first drops its reference to the scene, so a free place in the pool does
// not keep a model alive.
void EffectManager::FreeEffect(EffectListElement* pkEffect)
{
    *pkEffect = {};
    m_kActive.Free(pkEffect);
}

void EffectManager::Update(float fTime)
{
    // Messages and loads come before the effects, so one that is started with a resident scene, or
    // whose model has just arrived, is placed in the same frame.
    HandleMessages();
    PollBackgroundLoads();
    for (EffectListElement* pkEffect : m_kActive.GetInUseItems())
    {
        if (pkEffect->spScene)
            UpdateEffect(*pkEffect, fTime);
    }
}

void EffectManager::HandleMessages()
{
    MessageDispatcher::GetMessages(*this);
    for (const Message& kMessage : GetInbox())
    {
        const bool bStart = kMessage.m_kName == "Start Effect";
        // Other messages are passed over and not removed.
        if (!bStart && kMessage.m_kName != "Stop Effect")
            continue;

        if (const auto* pkData = kMessage.GetData<EffectMessageData>(); !pkData)
            QM_REPORT("Effect message w/o EffectMessageData");
        else if (bStart)
            StartRequestedEffect(*pkData);
        else
            RequestStop(FindActiveEffect(pkData->m_kInstanceName));
        // While the world is held the lists are not swapped, and the message would come again.
        MessageDispatcher::RemoveMessage(kMessage);
    }
}

void EffectManager::StartRequestedEffect(const EffectMessageData& kData)
{
    const auto StartIn = [&](int iMap)
    { return StartEffectInMap(iMap, kData.m_kEffectType, kData.m_kInstanceName, kData.m_kOverrides); };
    // Any failed start is tried again in the global map, not just one for a missing type, so a
    // name that is already taken is refused twice.
    if (!StartIn(kData.m_iMap) && kData.m_iMap != EFFECT_MAP_GLOBAL)
        StartIn(EFFECT_MAP_GLOBAL);
}

void EffectManager::UpdateEffect(EffectListElement& kEffect, float fTime)
{
    // The first update with a scene places the effect and skips the check for its end. After
    // StopEffect the element is free again, so nothing below may touch it.
    if (std::exchange(kEffect.bStartPending, false))
        PlaceEffect(kEffect, fTime);
    else if (kEffect.bStopRequested || Util_IsAnimationFinished(kEffect.spScene))
        return StopEffect(&kEffect);

    // PlaceEffect has asked for clamping by now, so a report points to a controller that is still
    // set otherwise. It is repeated every frame.
    if (!IsClamped(*kEffect.spScene))
        QM_REPORT("Effect '%s', type '%s' is set non-clamping\n", kEffect.kName.c_str(),
                  kEffect.kType.c_str());
    if (kEffect.kPlacement.bCameraRelative)
        FollowCamera(kEffect);
    kEffect.spScene->Update(fTime);
}

void EffectManager::PlaceEffect(EffectListElement& kEffect, float fTime)
{
    engine::Node& kScene = *kEffect.spScene;
    const Placement& kPlacement = kEffect.kPlacement;
    if (kEffect.kType == VERSUS_TYPE)
        AdjustVSEffect(kScene);
    WorldManager::GetInstance()->AttachEffectToRenderGroup(&kScene);
    kScene.SetHidden(false);

    // A zero facing has no direction to normalize, and means that the scene keeps the rotation it
    // has.
    if (kPlacement.kFacing != engine::ZERO)
        kScene.SetRotate(GetFacingRotation(engine::Normalize(kPlacement.kFacing)));
    // Position and scale are set at each start, because a resident scene comes back as its last
    // play left it, perhaps with the zoomed scale from FollowCamera. The sign of the scale is
    // dropped: -2 shows as 2.
    kScene.SetTranslate(kPlacement.kPosition);
    kScene.SetScale(std::abs(kPlacement.fScale));
    Util_SetControllerFlags(&kScene, engine::Controller::Timing::OnDemand, engine::Cycle::Clamp, false);
    kScene.StartAnimations(0.0f);
    kScene.Update(fTime);
}

// Runs every frame, as the camera may move or change. The placement's position is an offset in the
// camera's turned frame with z reversed: (0, 10, 100) becomes (0, 10, -100), is rotated, and is
// added to the camera's position.
void EffectManager::FollowCamera(EffectListElement& kEffect)
{
    const CameraManager& kCameras = *CameraManager::GetInstance();
    const engine::Camera& kCamera = *kCameras.GetActiveCamera();
    const Mat3 kToViewer = kCamera.GetWorldRotate() * engine::RotationY(engine::HALF_PI);
    const Vec3& kOffset = kEffect.kPlacement.kPosition;
    kEffect.spScene->SetRotate(kToViewer);
    kEffect.spScene->SetTranslate(kCamera.GetWorldTranslate() +
                                  kToViewer * Vec3(kOffset.x, kOffset.y, -kOffset.z));

    // These two can be seen through an authored camera's lens, and must keep their size on the screen.
    if (kEffect.kType == "Oops" || (kEffect.kType == "ConversionFailed" && kCameras.IsMayaCameraActive()))
    {
        // The ratio of the frustums' left edges is the zoom: -0.25 against the game camera's -0.5
        // gives 0.5, so a scale of 2 becomes 1.
        const float fZoom = kCamera.GetFrustum().left / kCameras.GetGameCamera()->GetFrustum().left;
        kEffect.spScene->SetScale(std::abs(kEffect.kPlacement.fScale * fZoom));
    }
}

void EffectManager::AdjustVSEffect(engine::Node& kScene)
{
    ShowQuarterback(kScene, "Left_Pivot", "left", SIDE_AWAY);
    ShowQuarterback(kScene, "RightShape", "right", SIDE_HOME);
}

// The result tells only whether the ring had room for the effect. Just the first in line is handed
// to the loader; if it is refused there, PollBackgroundLoads tries once more.
bool EffectManager::QueueBackgroundLoad(EffectListElement* pkEffect)
{
    if (m_kLoads.kWaiting.size() == BackgroundLoadRing::CAPACITY)
        return false;
    m_kLoads.kWaiting.push_back(pkEffect);
    if (m_kLoads.kWaiting.size() == 1)
        StartFirstLoad();
    return true;
}

bool EffectManager::StartFirstLoad()
{
    const int iLoadID = QmFileLoader::StartBackgroundLoadNIF(m_kLoads.kWaiting.front()->kModelFile);
    if (iLoadID != QmFileLoader::QUEUE_FULL)
        m_kLoads.iLoadID = iLoadID;
    return m_kLoads.iLoadID.has_value();
}

// Loads run strictly one after another, and the scene is written straight into the waiting effect.
// Every status but queued and in progress ends the load, and FinishFirstLoad tells success from
// failure by the scene. An effect that the loader refuses here is given up in the same way.
void EffectManager::PollBackgroundLoads()
{
    if (m_kLoads.iLoadID)
    {
        const QmFileLoader::LoadStatus eStatus = QmFileLoader::CheckBackgroundLoadCore(
            *m_kLoads.iLoadID, nullptr, &m_kLoads.kWaiting.front()->spScene);
        if (eStatus == QmFileLoader::LOAD_QUEUED || eStatus == QmFileLoader::LOAD_IN_PROGRESS)
            return;
        FinishFirstLoad();
    }
    if (!m_kLoads.kWaiting.empty() && !StartFirstLoad())
        FinishFirstLoad();
}

void EffectManager::FinishFirstLoad()
{
    EffectListElement* pkEffect = m_kLoads.kWaiting.front();
    // The effect leaves the ring and the load id is cleared before StopEffect, which would
    // otherwise find it at the front and cancel a load that is already over.
    m_kLoads.kWaiting.pop_front();
    m_kLoads.iLoadID.reset();
    // The end of a play waits for every effect, so one without a model must not keep its place.
    if (!pkEffect->spScene)
        StopEffect(pkEffect);
}

void EffectManager::CancelBackgroundLoad(const EffectListElement* pkEffect)
{
    // A load id is set only while the ring has a first entry, so front() is valid after that
    // check. An effect further back has no load of its own and just leaves the line; the next poll
    // starts whatever is then first.
    if (m_kLoads.iLoadID && m_kLoads.kWaiting.front() == pkEffect)
    {
        QmFileLoader::CancelBackgroundLoad(*m_kLoads.iLoadID);
        m_kLoads.iLoadID.reset();
    }
    std::erase(m_kLoads.kWaiting, pkEffect);
}
