// Camera moves made in the art tool: celebrations, special moves and the scripted scenes.
#include "world/camera/CameraManager.h"

#include "core/framework/MessageDispatcher.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Controller.h"
#include "engine/scene/Node.h"
#include "world/camera/CameraMessageData.h"
#include "world/camera/CameraViews.h"

#include <charconv>

using namespace CameraViews;

namespace
{
constexpr int OWN_LENGTH = CameraMayaMessageData::OWN_LENGTH;
constexpr std::size_t MAX_KEY_MOVE_NAME = 83; // characters of a move's name that an animation key can give
constexpr const char* FIND_AND_START = "CameraManager::FindAndStartMayaCamera";

void BroadcastDone(const std::string& kName)
{
    auto pkData = std::make_unique<CameraMayaMessageData>();
    pkData->m_kName = kName;
    MessageDispatcher::BroadcastMessage("Camera Maya Cam Done", std::move(pkData));
}

// The length counts frames, as HasEnded divides it by the frame rate. A missing or mistyped value
// falls back to OWN_LENGTH, so bad art data does not stop the move.
int ReadLength(const engine::SceneObject& kRoot)
{
    const engine::ExtraValue* pkLength = kRoot.GetExtraData().Find("length");
    if (!pkLength)
        return OWN_LENGTH;
    if (const int* piFrames = std::get_if<int>(pkLength))
        return *piFrames;
    QM_REPORT_IN(FIND_AND_START, "Maya cam specifies a length, but it's not an integer: %s\n",
                 kRoot.GetName().c_str());
    return OWN_LENGTH;
}

/// The camera of a move hangs under the last node of its tree, which carries the animation.
engine::Camera* FindCamera(engine::SceneObject& kRoot, bool bReport)
{
    const std::vector<engine::Node*> kNodes = kRoot.FindAll<engine::Node>();
    if (kNodes.empty())
    {
        if (bReport)
            QM_REPORT_IN(FIND_AND_START, "Trying to start a maya cam that doesn't have a camera node: %s\n",
                         kRoot.GetName().c_str());
        return nullptr;
    }
    const std::vector<engine::Camera*> kCameras = kNodes.back()->FindAll<engine::Camera>();
    if (kCameras.empty() && bReport)
        QM_REPORT_IN(FIND_AND_START, "Trying to start a maya cam that doesn't have a camera: %s\n",
                     kRoot.GetName().c_str());
    return kCameras.empty() ? nullptr : kCameras.front();
}

// The change is made in the loaded scene, which is kept and played again, so the camera is marked.
// Without the mark a widening of 1.25 would grow to 1.5625 on the second showing.
void WidenOnce(engine::Camera& kCamera, float fWidening)
{
    if (kCamera.GetExtraData().Find("AspectAdjusted"))
        return;
    engine::Frustum kFrustum = kCamera.GetFrustum();
    kFrustum.left *= fWidening;
    kFrustum.right *= fWidening;
    kCamera.SetFrustum(kFrustum);
    kCamera.GetExtraData().Set("AspectAdjusted", true);
}
} // namespace

void CameraManager::LoadCameraFile(const std::string& kModelName)
{
    // Characters of the same model share one entry, so the file is read once however many of them
    // there are.
    if (!m_kCharacterCameraScenes.contains(kModelName))
        m_kCharacterCameraScenes[kModelName] = QmFileLoader::LoadNIF(kModelName + "\\Cameras.nif", false);
}

bool CameraManager::StartMayaCamera(Character* pkCharacter, const std::string& kName,
                                    engine::SceneObject* pkScene, int iLength, bool bReport)
{
    // The running move ends first, so that its own message goes out and its view passes to the
    // game camera before m_kMove is overwritten. This leaves m_spCurrentCameraScene alone, so a
    // pkScene taken from there is still held.
    EndMayaCamera();
    const auto StartIn = [&](engine::SceneObject* pkCandidate)
    { return pkCandidate && FindAndStartMayaCamera(*pkCandidate, kName, pkCharacter, iLength, bReport); };
    const auto StartOwn = [&]
    { return pkCharacter && StartIn(m_kCharacterCameraScenes[pkCharacter->GetModelString()].Get()); };

    // A scene that is passed in is the only one searched. Without one, the character's own cameras
    // come first and the shared group second.
    if (pkScene ? StartIn(pkScene) : StartOwn() || StartIn(m_spCameraGroup.Get()))
        return true;
    // A move that cannot start must not leave the picture frozen on the one that it ended.
    ActivateGameCamera();
    // Sent for a failed start too, so that whoever waits for this name is not left waiting.
    BroadcastDone(kName);
    return false;
}

bool CameraManager::FindAndStartMayaCamera(engine::SceneObject& kScene, const std::string& kName,
                                           Character* pkCharacter, int iLength, bool bReport)
{
    engine::SceneObject* pkRoot = kScene.FindByName(kName);
    if (!pkRoot)
    {
        if (bReport)
            QM_REPORT("Trying to start a non-existent maya cam: %s\n", kName.c_str());
        return false;
    }
    // A length from the caller wins over the one stored in the art.
    if (iLength == OWN_LENGTH)
        iLength = ReadLength(*pkRoot);
    engine::Camera* pkCamera = FindCamera(*pkRoot, bReport);
    if (!pkCamera)
        return false;

    WidenOnce(*pkCamera, GetDisplayWidening());
    m_spActiveCamera = pkCamera;
    // Remembered so that chained moves, messages and animation keys look for their cameras in the
    // same scene.
    m_spCurrentCameraScene = &kScene;
    // Filled in the order in which AuthoredMove declares its fields. The controller starts empty
    // and stays so for a still camera, which is how HasEnded recognises one.
    m_kMove = {pkRoot, pkCamera, nullptr, pkCharacter, kName, iLength};
    // A still camera has no animation to start; it ends at the next step.
    if (const auto& kControllers = pkCamera->GetParent()->GetControllers(); !kControllers.empty())
    {
        m_kMove.spController = kControllers.front();
        m_kMove.spController->SetTiming(engine::Controller::Timing::OnDemand);
        // A looping cycle would send the time back to the start, and HasEnded could miss the end.
        m_kMove.spController->SetCycle(engine::Cycle::Clamp);
        m_kMove.spController->Start();
        // Puts the camera on its first frame at once, so that the move does not open on an old
        // pose.
        m_kMove.spController->Update(World().GetGameClock());
    }
    return true;
}

void CameraManager::StartMayaCameraFromMessage(const MessageData* pkData)
{
    // The cast gives null both for missing data and for data of another type, so one test covers
    // the two.
    const auto* pkMove = dynamic_cast<const CameraMayaMessageData*>(pkData);
    if (!pkMove)
    {
        QM_REPORT_IN("CameraManager::HandleMessages", "Camera message w/o CameraMayaMessageData");
        return;
    }
    StartMayaCamera(pkMove->m_pkCharacter, pkMove->m_kName, m_spCurrentCameraScene.Get(), pkMove->m_iLength,
                    true);
}

void CameraManager::HandleAnimCamTextKey(std::string_view kKey, Character* pkCharacter)
{
    constexpr std::string_view PREFIX = "AnimCam_";

    // The prefix is cut by length, without comparing it, and a shorter key becomes empty.
    // "AnimCam_Spin_45" leaves "Spin_45", which gives the name "Spin" and a length of 45 frames.
    kKey.remove_prefix(std::min(PREFIX.size(), kKey.size()));
    const size_t uiSeparator = kKey.find('_');
    const std::string kName(kKey.substr(0, std::min(uiSeparator, MAX_KEY_MOVE_NAME)));
    if (kName == "kill")
        return StopMayaCamera();

    int iLength = OWN_LENGTH;
    // On text that is no number, or one too large for an int, from_chars leaves iLength untouched,
    // so the move keeps its own length.
    if (uiSeparator != std::string_view::npos)
        std::from_chars(kKey.data() + uiSeparator + 1, kKey.data() + kKey.size(), iLength);
    StartMayaCamera(pkCharacter, kName, m_spCurrentCameraScene.Get(), iLength, false);
}

bool CameraManager::AuthoredMove::HasEnded() const
{
    // A camera that the art left without an animation has no clock to run to: it shows one frame and ends.
    if (!spController)
        return true;
    // Whichever comes first ends the move: the end of the animation or the given number of frames.
    // A negative length sets no limit, and a length of 0 ends it at once.
    const float fTime = spController->GetScaledTime();
    return fTime >= spController->GetEndTime() ||
           (iLength >= 0 && fTime >= static_cast<float>(iLength) / FRAMES_PER_SECOND);
}

// Call this only while a move is running. An empty m_kMove counts as ended, and
// CheckForChainCamera would then read through an empty spRoot.
void CameraManager::UpdateMayaCamera()
{
    if (!m_kMove.HasEnded())
    {
        // The move plays around its character.
        const engine::SceneObject& kAnchor =
            m_kMove.spCharacter ? *m_kMove.spCharacter->GetSceneRoot() : *m_kMove.spRoot;
        m_kMove.spRoot->SetRotate(kAnchor.GetWorldRotate());
        m_kMove.spRoot->SetTranslate(kAnchor.GetWorldTranslate());
        return;
    }

    // Read before EndMayaCamera, which clears the move and with it the root that holds the name.
    const std::string kNext = CheckForChainCamera();
    EndMayaCamera();
    ActivateGameCamera();
    if (!kNext.empty())
    {
        // The next move gets no character, so it plays where its own root stands. It is looked up
        // in the same scene, which is why that is cleared only below, at the end of the chain.
        StartMayaCamera(nullptr, kNext, m_spCurrentCameraScene.Get(), OWN_LENGTH, true);
        return;
    }
    m_spCurrentCameraScene = nullptr;
    // Sent when a move names no successor, whereas the message for a single move goes out from
    // EndMayaCamera at every link of the chain.
    MessageDispatcher::BroadcastMessage("CamChainDone");
    RequestSnap();
}

std::string CameraManager::CheckForChainCamera() const
{
    const engine::ExtraValue* pkNext = m_kMove.spRoot->GetExtraData().Find("ChainNext");
    if (!pkNext)
        return {};
    if (const std::string* pkName = std::get_if<std::string>(pkNext))
        return *pkName;
    QM_REPORT("Maya cam specifies a ChainNext, but it's not a string: %s\n",
              m_kMove.spRoot->GetName().c_str());
    return {};
}

// Does nothing when no move is running, so callers need not check. It does not switch cameras: the
// active one is still the move's own until the caller activates the game camera or starts another
// move.
void CameraManager::EndMayaCamera()
{
    if (!m_kMove.spCamera)
        return;
    if (m_kMove.spController)
        m_kMove.spController->Stop();
    BroadcastDone(m_kMove.kName);

    // The game camera takes over the last view of the move, lens included, so that the picture
    // does not jump when it becomes active. The move is cleared last, because these lines still
    // read from it.
    m_spGameCamera->SetRotate(m_kMove.spCamera->GetWorldRotate());
    m_spGameCamera->SetTranslate(m_kMove.spCamera->GetWorldTranslate());
    m_spGameCamera->SetFrustum(m_kMove.spCamera->GetFrustum());
    m_kMove = {};
}

// Breaks off the whole chain: ChainNext is not followed, and no CamChainDone is sent, though the
// move's own message still goes out.
void CameraManager::StopMayaCamera()
{
    EndMayaCamera();
    ActivateGameCamera();
    m_spCurrentCameraScene = nullptr;
}

void CameraManager::ActivateGameCamera()
{
    m_spActiveCamera = m_spGameCamera;
}
