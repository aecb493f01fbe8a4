/*
 * Loads a scene file, clears the field, places the scene's characters at waypoints and steps them
 * until the CamChainDone message arrives. StartScript builds everything: the groups come from the
 * scene, SpawnGroup turns them into members of m_kCharacters, and that list drives Update,
 * StopScript and UnloadScript. Stopping and unloading are separate steps. After StopScript the
 * cast and the scene are still held, and UnloadScript has to follow to end the characters' scripts
 * and drop the scene; StartScript does that itself when a scene is still loaded.
 */
#include "match/ScriptManager.h"

#include "behaviors/BehaviorMath.h"
#include "behaviors/flow/ResumePause.h"
#include "behaviors/movement/GoToWayPoint.h"
#include "characters/npc/Dominion.h"
#include "characters/npc/NPCManager.h"
#include "characters/npc/NonPlayableCharacter.h"
#include "core/config/CharacterConfiguration.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "core/framework/SceneUtil.h"
#include "match/MatchContext.h"
#include "world/camera/CameraManager.h"
#include "world/collision/CollisionManager.h"

#include <algorithm>

namespace
{
constexpr int CAMERAS_OWN_LENGTH = -1;

/// A scene can place a character by who he is, or by his size; region 0 is for anybody else.
const Region* FindSpawnRegion(const Dominion& kGroup, const Character& kCharacter)
{
    // Regions 1 to 7 leave room for sizes 0 to 6, and character IDs start at region 8. Character 3
    // of size 2 looks for region 11, then 3, then 0, and the first that exists wins.
    constexpr int FIRST_SIZE_REGION = 1;
    constexpr int FIRST_CHARACTER_REGION = 8;
    const int iCharacterID = kCharacter.GetConfig()->m_kModel.m_iCharacterID;
    for (int iID : {FIRST_CHARACTER_REGION + iCharacterID, FIRST_SIZE_REGION + kCharacter.GetSize(), 0})
    {
        if (const Region* pkRegion = kGroup.GetRegion(iID))
            return pkRegion;
    }
    return nullptr;
}

// An empty name asks for no behaviour and stays silent, while an unknown one is reported; both
// give null. The scene gets a clone, so the character keeps his own named behaviour.
Ref<Behavior> CloneSpawnBehavior(const Character& kCharacter, const std::string& kName)
{
    if (kName.empty())
        return nullptr;
    if (const Behavior* pkBehavior = kCharacter.GetNamedBehavior(kName))
        return pkBehavior->Clone();
    QM_REPORT("Character '%s' does not have behavior with name %s to push for spawn behavior.\n",
              kCharacter.GetModelString(), kName.c_str());
    return nullptr;
}
} // namespace

ScriptManager* ScriptManager::GetInstance()
{
    static ScriptManager s_kInstance;
    return &s_kInstance;
}

ScriptManager::ScriptManager() = default;
ScriptManager::~ScriptManager() = default;

bool ScriptManager::LoadScriptFile(const std::string& kPath)
{
    m_spScene = QmFileLoader::LoadNIF(kPath, false);
    if (!m_spScene)
        return false;
    m_spScene->Update(0.0f);

    const QmDebugSystem::FileScope kScope(kPath);
    const engine::Node* pkCollection = m_spScene->Find<engine::Node>("QmNPC_Group");
    if (!pkCollection)
    {
        QM_REPORT("Script '%s' must have a collection node.\n", kPath.c_str());
        // Still true, because the scene itself is held: StartScript goes on with the camera and
        // the bystanders, but has no groups to spawn.
        return true;
    }
    // Groups are only appended, so the list has to be empty here; UnloadScript empties it.
    for (const std::vector<engine::SceneObject*>& kRun :
         Util_GroupByName(Util_CollectChildNodes(pkCollection)))
        m_kGroups.push_back(std::make_unique<Dominion>(kRun));
    return true;
}

bool ScriptManager::StartScript(float fTime, const std::string& kPath)
{
    // The waypoints of the last scene point into it.
    if (IsSceneLoaded())
        UnloadScript(fTime);
    // The last scene is already gone at this point, so a failed load leaves no scene at all, but
    // the field has not been cleared yet.
    if (!LoadScriptFile(kPath))
        return false;

    m_bStopped = false;
    TheWorld().GetHomeTeam()->RemoveAllFromWorld();
    TheWorld().GetAwayTeam()->RemoveAllFromWorld();
    const std::vector<Character*> kBystanders = TheWorld().GetNPCManager()->GetScriptSafeNPCs();
    TheWorld().GetNPCManager()->RemoveAllExcept(kBystanders);
    TheField().SetFirstDownOverlayPosition(NO_OVERLAY);

    StartCamera(kPath);
    for (const std::unique_ptr<Dominion>& spGroup : m_kGroups)
        SpawnGroup(fTime, *spGroup);
    // The spared NPCs are stepped by the scene too. A group may have entered one of them already,
    // which AddCharacter catches.
    for (Character* pkCharacter : kBystanders)
        AddCharacter(pkCharacter);
    // Sorting by ID keeps the order of the per-frame passes independent of the order of the groups
    // in the file.
    std::ranges::sort(m_kCharacters, {}, &Character::GetUniqueID);
    return true;
}

void ScriptManager::StartCamera(const std::string& kPath) const
{
    // A home lead counts only from quarter index 3 on, overtime included. At index 3, 21 to 14 for
    // home picks ScriptCam2, while 14 to 14 or an away lead stays with ScriptCam.
    const bool bHomeWins = TheScore().GetQuarterIndex() >= ScoreManager::FOURTH_QUARTER &&
                           TheScore().GetScore(SIDE_HOME) > TheScore().GetScore(SIDE_AWAY);
    engine::SceneObject* pkCameras = m_spScene->FindByName("QmCameraGroup");
    if (!pkCameras ||
        !CameraManager::GetInstance()->StartMayaCamera(nullptr, bHomeWins ? "ScriptCam2" : "ScriptCam",
                                                       pkCameras, CAMERAS_OWN_LENGTH, false))
        QM_REPORT("%s file does not have a script cam.\n", kPath.c_str());
}

void ScriptManager::SpawnGroup(float fTime, const Dominion& kGroup)
{
    Character* pkCharacter =
        kGroup.m_iUniqueID >= 0 ? TheWorld().GetCharacterByPlayerTag(kGroup.m_iUniqueID) : nullptr;
    // A number that names nobody would have the scene move a player who is not there.
    if (!pkCharacter)
        return QM_REPORT("Script names no character with unique ID %d.\n", kGroup.m_iUniqueID);
    if (pkCharacter->GetTeam())
        pkCharacter->ResetToStart(false);

    const Region* pkRegion = FindSpawnRegion(kGroup, *pkCharacter);
    WayPoint* pkWayPoint = pkRegion ? pkRegion->GetWayPoint(kGroup.m_iSpawnWayPointID) : nullptr;
    engine::Transform kPlacement;
    // Called even without a waypoint, because the helper reports that case; kPlacement then keeps
    // its initial value.
    Ref<Behavior> spMovement = ScriptSpawnHelper(pkWayPoint, pkCharacter, kPlacement);
    // With nowhere to stand he would act the scene wherever the last play left him; he sits it out.
    if (!pkWayPoint)
        return;

    const auto spScript = MakeRef<ResumePause>(pkCharacter);
    // Either child can be null: the spawn behaviour when no name is given or found, the movement
    // when the path ends here and the character has no traversal behaviour.
    spScript->AddChild(CloneSpawnBehavior(*pkCharacter, kGroup.m_kSpawnBehavior));
    spScript->AddChild(std::move(spMovement));
    pkCharacter->StartScript(fTime, kPlacement.rotate, kPlacement.translate, spScript);
    AddCharacter(pkCharacter);
    pkCharacter->AddToWorld();
    pkCharacter->SetControllingUser(NO_USER, false);
}

void ScriptManager::AddCharacter(Character* pkCharacter)
{
    // A character listed twice would be updated twice in each frame.
    if (std::ranges::find(m_kCharacters, pkCharacter) == m_kCharacters.end())
        m_kCharacters.push_back(pkCharacter);
}

Ref<Behavior> ScriptManager::ScriptSpawnHelper(WayPoint* pkWayPoint, Character* pkCharacter,
                                               engine::Transform& kPlacement)
{
    if (!pkWayPoint)
    {
        QM_REPORT("Spawn waypoint cannot be null.\n");
        return nullptr;
    }

    kPlacement = {pkWayPoint->pkNode->GetWorldRotate(), pkWayPoint->GetPosition()};
    pkCharacter->m_bPathForward = pkWayPoint->pkRegion->m_bInitForward;
    // The region's initial direction decides which neighbour comes next, so the same waypoint can
    // lead either way.
    WayPoint* pkNext = pkCharacter->m_bPathForward ? pkWayPoint->pkNext : pkWayPoint->pkPrev;
    if (!pkNext)
    {
        // At the end of a path there is no direction to face: the waypoint's own rotation stands,
        // and the traversal behaviour takes over from GoToWayPoint.
        const Behavior* pkTraversal = pkCharacter->GetTraversalBehavior();
        return pkTraversal ? pkTraversal->Clone() : nullptr;
    }

    const Vec3 kFacing = Util_DirectionXZ(pkWayPoint->GetPosition(), pkNext->GetPosition());
    // Turns the ground direction into a yaw: a facing of (0, 0, 1) gives 0, and (1, 0, 0) gives
    // minus a quarter turn.
    kPlacement.rotate = engine::RotationY(std::atan2(-kFacing.x, kFacing.z));
    return GoToWayPoint::Create(pkCharacter, pkNext, false);
}

bool ScriptManager::Update(float fTime, float fStep)
{
    if (!IsScriptRunning())
        return false;

    // Separate passes, so that everybody's targeting is cleared before the first PreUpdate, and
    // everybody's PreUpdate is done before collisions are tested.
    for (Character* pkCharacter : m_kCharacters)
        pkCharacter->ClearTargeting();
    for (Character* pkCharacter : m_kCharacters)
        pkCharacter->PreUpdate(fTime, fStep);
    TheWorld().GetCollisionManager()->Update(fTime, fStep);
    for (Character* pkCharacter : m_kCharacters)
        pkCharacter->Update(fTime, fStep);

    MessageDispatcher::GetMessages(*this);
    if (FindMessage("CamChainDone"))
        StopScript(fTime);
    // The frame that stops the scene still counts as a scene frame; the next call returns false.
    return true;
}

void ScriptManager::StopScript(float fTime)
{
    m_bStopped = true;
    // Puts back the overlay that StartScript took away, except at the end of the second quarter.
    if (TheMatch().GetState() != MatchState::EndOfQuarter2)
        TheField().SetFirstDownOverlayPosition(TheMatch().GetFirstDownLine());
    for (Character* pkCharacter : m_kCharacters)
        pkCharacter->AddScriptBehavior(fTime);
}

void ScriptManager::UnloadScript(float fTime)
{
    // The exchange empties the list before the first EndScript, so IsScriptRunning is already
    // false during these calls. The groups and the scene are dropped only later, while no
    // character is still acting the scene.
    for (Character* pkCharacter : std::exchange(m_kCharacters, {}))
        pkCharacter->EndScript(fTime);
    for (NonPlayableCharacter* pkNPC : TheWorld().GetNPCManager()->GetCharacters())
    {
        // Script-safe NPCs were never taken out by StartScript, and collected ones have to stay
        // away.
        if (!pkNPC->IsScriptSafe() && !pkNPC->IsCollected())
            pkNPC->AddToWorld();
    }

    CameraManager& kCamera = *CameraManager::GetInstance();
    kCamera.StopMayaCamera();
    kCamera.RequestSnap();
    m_kGroups.clear();
    m_spScene = nullptr;
    m_bStopped = false;
}
