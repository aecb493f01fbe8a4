// Building a character from its folder, and taking it apart again.
#include "characters/Character.h"

#include "Obstacle/ObstacleBehavior.h"
#include "characters/CharacterDefinitions.h"
#include "characters/CharacterLooks.h"
#include "characters/animation/AnimationState.h"
#include "core/config/CharacterConfiguration.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "core/framework/QmXml.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Actor.h"
#include "match/TeamManager.h"
#include "world/Shadow.h"
#include "world/ShadowManager.h"
#include "world/WorldManager.h"
#include "world/camera/CameraManager.h"
#include "world/collision/CollisionManager.h"

#include <algorithm>

namespace
{
constexpr float PORTLY_QUARTERBACK_SPEED = 200.0f;
constexpr float QUARTERBACK_SPEED = 250.0f;
/// A dog's name fits a slot of sixteen characters with its terminator.
constexpr size_t LONGEST_DOG_NAME = 15;

/// Stands in for a folder's missing behaviour file.
const Character::BehaviorInfoData NO_BEHAVIORS;

const UI_OutputData::TeamData& GetTeamData(const TeamManager& kTeam)
{
    return UI_OutputData::GetInstance().m_akTeams[kTeam.GetSide()];
}

/// How far behind the tip of the mouth the ball sits.
float GetHoldSetback(CharacterSize eSize)
{
    return eSize == SIZE_SMALL ? 8.0f : eSize == SIZE_MEDIUM ? 10.0f : 12.0f;
}

Behavior* FindNamed(const Character& kCharacter, const Character::BehaviorInfoData::Registration& kName)
{
    return kName ? kCharacter.GetNamedBehavior(kName->kName) : nullptr;
}

/// The behaviour that a slot names, for the operation that fills the slot.
Behavior* FindRegistered(const Character& kCharacter, const Character::BehaviorInfoData::Registration& kName,
                         const char* pcOperation)
{
    Behavior* pkNamed = FindNamed(kCharacter, kName);
    // A misspelt name would leave the job undone without a word. Every character of a folder shares the
    // file, so its place is told once.
    if (kName && !pkNamed && QmXml::NoteFirstComplaint(kName->kWhere))
        QM_REPORT_IN(pcOperation, "Invalid Behavior Name %s.\n", kName->kName.c_str());
    return pkNamed;
}
} // namespace

bool Character::Initialize(CharacterConfiguration* pkConfig)
{
    m_spConfig = pkConfig;
    *m_pkWorkingTuning = *m_pkBallCarrierTuning = pkConfig->m_kTuning;
    ApplyMovementTuning();
    m_iUniqueID = GetRosterBase() + pkConfig->m_kModel.m_iPlayerIndex;
    if (!LoadActor())
        return false;

    m_pkAnimInfo = GetASM_Info(pkConfig->GetFolder());
    const BehaviorInfoData* pkBehaviors =
        GetBehaviorInfo(pkConfig->GetFolder(), GetSize(), CharacterType::CharacterTypeCount);
    m_pkBehaviorInfo = pkBehaviors ? pkBehaviors : &NO_BEHAVIORS;
    if (!m_pkBehaviorInfo->kDefault)
        QM_REPORT("Def. behavior req. '%s' %d.\n", GetModelString(), m_iUniqueID);

    m_spSceneRoot = MakeRef<engine::Node>(pkConfig->GetFolder());
    m_spSceneRoot->AttachChild(m_spActorManager->GetModel());
    SoundManager::GetInstance().RegisterObject(m_spSceneRoot);
    if (!FindModelNodes())
        return false;

    CollisionManager::AddCollisionInfo(m_iUniqueID, m_spPivotNode);
    // A character that is loaded again starts without its user, and a receiver's overlay goes grey.
    SetControllingUser(NO_USER, false);
    InitializeAnimationStates();
    InitializeBehaviorStates();
    InitializePlayStateBehaviorTransitions();
    RegisterBehaviors();
    PushBehavior(m_kRegistered.pkDefault);
    FinishModel();
    return true;
}

bool Character::LoadActor()
{
    const std::string& kFolder = m_spConfig->GetFolder();
    const bool bQuarterback = IsQuarterbackSize();
    const int iOutfit =
        bQuarterback && m_pkTeam ? GetTeamData(*m_pkTeam).m_aiQBItems[QBCustomizationSlot::QCS_BODY] : 0;
    m_spActorManager = QmFileLoader::LoadActor(kFolder + "/Character.kfm", bQuarterback, iOutfit);
    if (IsDogSize(GetSize()))
    {
        WorldManager::GetInstance()->LoadCharacterBank(kFolder);
        const size_t uiLabel = m_spConfig->m_kModel.m_eDefensePosition - PlayerPosition::S;
        // A quarterback's folder that gives itself a dog's size plays no defence: its position would read
        // past the team's seven names.
        if (m_pkTeam && uiLabel < GetTeamData(*m_pkTeam).m_akPositionNames.size())
            m_kName = GetTeamData(*m_pkTeam).m_akPositionNames[uiLabel].substr(0, LONGEST_DOG_NAME);
    }
    else if (bQuarterback)
        m_fBaseSpeed = GetSize() == SIZE_QB_TALL_PORTLY ? PORTLY_QUARTERBACK_SPEED : QUARTERBACK_SPEED;

    if (!m_spActorManager || !m_spActorManager->GetModel())
    {
        QM_REPORT_IN("Character::Initialize", "Unable to load ActorManager from kfm file.\n");
        return false;
    }
    return true;
}

bool Character::FindModelNodes()
{
    engine::Node& kModel = *m_spActorManager->GetModel();
    const std::string kPrefix = GetTypeName();
    for (const char* pcSuffix : {":r", ":r_Pivot"})
    {
        engine::Node* pkNode = kModel.Find<engine::Node>(kPrefix + pcSuffix);
        if (!m_spPivotNode && pkNode && pkNode->GetCollisionData())
            m_spPivotNode = pkNode;
    }
    if (!m_spPivotNode)
    {
        QM_REPORT_IN("Character::Initialize", "Character doesn't have a ABV.");
        return false;
    }

    m_fPickHeight = m_spPivotNode->GetTranslate().y;
    m_pkBallNode = kModel.Find<engine::Node>(kPrefix + ":ball_attach");
    m_pkSnapLocator = kModel.Find<engine::Node>("snap_locator");
    return true;
}

void Character::FinishModel()
{
    if (m_pkTeam)
        ApplyAlternateTextures(m_spConfig->m_kModel, GetTeamData(*m_pkTeam), *m_spActorManager->GetModel(),
                               LOOK_EVERYTHING);
    m_spSceneRoot->Update(0.0f);

    if (const ShadowTuning& kShadow = m_spConfig->m_kTuning.kShadow; kShadow.bCastShadow)
        m_spShadow = WorldManager::GetInstance()->GetShadowManager()->CreateShadow(kShadow.fRadius, true);
    CameraManager::GetInstance()->LoadCameraFile(m_spConfig->GetFolder());
    m_spActorManager->Update(0.0f);

    if (m_pkBallNode)
        m_kBallHoldOffset = m_pkBallNode->GetWorldTranslate() - engine::UNIT_Z * GetHoldSetback(GetSize());
}

void Character::InitializeAnimationStates()
{
    m_spAnimMachine = m_pkAnimInfo ? m_pkAnimInfo->spInfo->CreateMachine(*this)
                                   : MakeRef<AnimationStateMachine>(nullptr, *this);
    if (m_pkAnimInfo)
        m_pkBaseIdle = static_cast<AnimationState*>(m_spAnimMachine->GetStateByName(m_pkAnimInfo->kBaseIdle));
    if (!m_pkBaseIdle)
        QM_REPORT("'%s', %d\n", GetModelString(), m_iUniqueID);

    SetInterruptableAnimations();
    m_spAnimMachine->InitializeStates();
    m_spAnimMachine->Start();
    ForceBaseIdle();
    m_spAnimMachine->Update(0.0f);
}

void Character::ForceBaseIdle()
{
    m_spAnimMachine->ForceState(m_pkBaseIdle);
}

void Character::SetInterruptableAnimations()
{
    if (AnimationState* pkAS = m_pkBaseIdle; QM_ASSERT(pkAS))
        pkAS->SetInterruptTime(AnimationState::ALL, AnimationState::ALL, true, 0.0f);
}

void Character::SetInterruptable(const char* pcState, float fExitTime)
{
    auto* pkAS = static_cast<AnimationState*>(m_spAnimMachine->GetStateByName(pcState));
    if (QM_ASSERT_AS(pkAS, "pkAS != NULL"))
        pkAS->SetInterruptTime(AnimationState::ALL, AnimationState::ALL, true, fExitTime);
}

void Character::SetScrambleStatesInterruptable()
{
    for (const char* pcState :
         {"ScrambleIdle", "ScrambleBackward", "ScrambleBackLeft", "ScrambleBackRight", "ScrambleForward",
          "ScrambleForwLeft", "ScrambleForwRight", "ScrambleLeft", "ScrambleRight"})
        SetInterruptable(pcState, 0.0f);
}

void Character::InitializeBehaviorStates()
{
    const BehaviorInfoData& kInfo = *m_pkBehaviorInfo;
    for (const Ref<BehaviorInfo>& spDefinition : kInfo.kDefinitions)
        m_kCreatedBehaviors.push_back(spDefinition->CreateBehavior(this));

    m_kRegistered.pkTraversal =
        FindRegistered(*this, kInfo.kTraversal, "Character::InitializeBehaviorStates");
    m_kRegistered.pkDefault = FindNamed(*this, kInfo.kDefault);
    if (!m_kRegistered.pkDefault)
    {
        if (kInfo.kDefault)
            QmDebugSystem::NotePlace(kInfo.kDefault->kWhere);
        QM_REPORT("Def. behavior null '%s', %d\n", GetModelString(), m_iUniqueID);
    }

    for (const Ref<Behavior>& spBehavior : m_kCreatedBehaviors)
        spBehavior->Initialize();
}

void Character::RegisterBehaviors()
{
    const BehaviorInfoData& kInfo = *m_pkBehaviorInfo;
    // These slots are filled as the character is loaded, so their reports are the loading's.
    constexpr const char* OPERATION = "Character::Initialize";
    const auto Find = [this](const BehaviorInfoData::Registration& kName)
    { return FindRegistered(*this, kName, OPERATION); };
    std::ranges::transform(kInfo.akHits, m_kRegistered.apkHits.begin(), Find);
    std::ranges::transform(kInfo.akKnockbacks, m_kRegistered.apkKnockbacks.begin(), Find);
    std::ranges::transform(kInfo.akObstacleBehaviors, m_kRegistered.apkObstacle.begin(), Find);
    m_kRegistered.pkPrepare = FindRegistered(*this, kInfo.kPrepare, OPERATION);

    // Known now, where a misspelt name would otherwise wait for its message, which may never come.
    for (const auto& [kMessage, kTrigger] : kInfo.kMsgTriggeredBehs)
    {
        if (!GetNamedBehavior(kTrigger.kName) && QmXml::NoteFirstComplaint(kTrigger.kWhere))
            QM_REPORT("No behavior named %s which was triggered by message %s.\n", kTrigger.kName.c_str(),
                      kMessage.c_str());
    }
}

void Character::InitializePlayStateBehaviorTransitions()
{
    for (int iState = 0; iState < NUM_PLAY_STATES; ++iState)
    {
        const BehaviorInfoData::Registration& kName = m_pkBehaviorInfo->akTransitions[iState];
        m_aspPlayStateBehaviors[iState] = FindNamed(*this, kName);
        // Every character of a folder shares the file: a misspelt name is told once, with its place.
        if (kName && !m_aspPlayStateBehaviors[iState] && QmXml::NoteFirstComplaint(kName->kWhere))
            QM_REPORT("Invalid Behavior Name %s.\n", kName->kName.c_str());
    }
}

void Character::ReleaseBehaviors()
{
    m_spIntStack->Stop();
    m_spObsBeh->Stop();
    m_spScrStack->Stop();
    StopMainBehaviors();
    m_aspPlayStateBehaviors = {};

    // Trees name one another, so their links are cut before they are let go.
    for (const Ref<Behavior>& spBehavior : m_kCreatedBehaviors)
        spBehavior->ReleaseChildren();
    m_kCreatedBehaviors.clear();
}

void Character::Terminate()
{
    CollisionManager::RemoveCollisionInfo(m_spPivotNode);
    // A sound node that is stopped stops its sound on the scene root, so the model goes after the behaviours.
    ReleaseBehaviors();
    if (const auto* pkInfo = std::exchange(m_pkBehaviorInfo, nullptr); pkInfo && pkInfo != &NO_BEHAVIORS)
        ReleaseBehaviorInfo(m_spConfig->GetFolder(), GetSize(), CharacterType::CharacterTypeCount);
    m_pkBaseIdle = nullptr;
    m_spAnimMachine = nullptr;
    if (std::exchange(m_pkAnimInfo, nullptr))
        ReleaseASM_Info(m_spConfig->GetFolder());

    // The sound service moves every object on its list each frame, so the scene root leaves it before it
    // goes.
    SoundManager::GetInstance().UnregisterObject(m_spSceneRoot);
    m_pkBallNode = m_pkSnapLocator = nullptr;
    m_spSceneRoot = m_spPivotNode = nullptr;
    m_spActorManager = nullptr;
    m_spShadow = nullptr;
    // The next match hands its controllers round through this table: it must not keep these characters.
    std::ranges::replace(ms_apkUserCharacter, this, nullptr);
    m_spConfig = nullptr;
}
