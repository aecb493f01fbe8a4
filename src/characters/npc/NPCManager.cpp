/*
 * Turns groups of like-named scene nodes into living characters, then passes the phases of a frame
 * and various queries on to them. Initialize hides the group and cuts its children into runs, each
 * of which may become one character or a set of pickups; both reach the same list through Add.
 * That list holds a reference to each character until Shutdown, and leaving the world does not
 * take a character off it.
 */
#include "characters/npc/NPCManager.h"

#include "characters/npc/NPCConfiguration.h"
#include "characters/npc/Pickup.h"
#include "core/config/UI_OutputData.h"
#include "core/framework/QmFileLoader.h"
#include "core/framework/SceneUtil.h"
#include "engine/scene/Node.h"

#include <algorithm>

NPCManager::NPCManager() = default;
NPCManager::~NPCManager() = default;

bool NPCManager::Initialize(engine::Node* pkGroup)
{
    m_pkGroup = pkGroup;
    if (pkGroup)
    {
        pkGroup->SetHidden(true);
        const std::vector<engine::Node*> kNodes = Util_CollectChildNodes(pkGroup);
        for (auto kFirst = kNodes.begin(); kFirst != kNodes.end();)
        {
            // A run ends at the first node with another name, so only neighbours are joined: the
            // names A, A, B, A give runs of 2, 1 and 1, and the last A starts a character of its
            // own.
            const auto kEnd = std::find_if(kFirst, kNodes.end(),
                                           [&](const engine::Node* pkNode)
                                           { return pkNode->GetName() != (*kFirst)->GetName(); });
            // The copy turns Node pointers into the SceneObject pointers that the span needs. It
            // lives only until the call returns, so nothing may keep the span.
            CreateFromRun(std::vector<engine::SceneObject*>(kFirst, kEnd));
            kFirst = kEnd;
        }
    }
    QmFileLoader::ClearXMLCache();
    return pkGroup != nullptr;
}

void NPCManager::CreateFromRun(std::span<engine::SceneObject* const> kRun)
{
    std::string kModel;
    Util_ExtractStringExtraData(kRun.front(), "ModelType", kModel);
    if (kModel == "Pickup")
    {
        // Outside a season the run is passed over, with no creature in its place.
        if (UI_OutputData::GetInstance().IsSeason())
            Pickup::CreateAll(*this, kRun);
    }
    // A creature that could not be built has no body to put on the field, and is left out.
    else if (const auto spCharacter = MakeRef<NonPlayableCharacter>(); spCharacter->Initialize(kRun))
    {
        Add(spCharacter);
    }
}

void NPCManager::Add(Ref<NonPlayableCharacter> spCharacter)
{
    spCharacter->AddToWorld();
    m_kCharacters.push_back(std::move(spCharacter));
}

void NPCManager::Shutdown()
{
    // Each character is terminated while the list still holds it; clearing first could destroy one
    // before its Terminate.
    for (NonPlayableCharacter* pkCharacter : m_kCharacters)
        pkCharacter->Terminate();
    m_kCharacters.clear();
    m_pkGroup = nullptr;
}

void NPCManager::Reset()
{
    for (NonPlayableCharacter* pkCharacter : m_kCharacters)
        pkCharacter->ClearContactList(Character::ALL_CONTACT_LISTS);
}

void NPCManager::PreUpdate()
{
    for (NonPlayableCharacter* pkCharacter : m_kCharacters)
        pkCharacter->ClearTargeting();
}

void NPCManager::Update(float fTime, float fDeltaTime)
{
    for (NonPlayableCharacter* pkCharacter : m_kCharacters)
        pkCharacter->PreUpdate(fTime, fDeltaTime);
    if (m_pkGroup)
        m_pkGroup->SetHidden(true);
}

void NPCManager::PostUpdate(float fTime, float fDeltaTime)
{
    for (NonPlayableCharacter* pkCharacter : m_kCharacters)
        pkCharacter->Update(fTime, fDeltaTime);
}

NonPlayableCharacter* NPCManager::FindByUniqueID(int iUniqueID) const
{
    const auto kFound = std::ranges::find(m_kCharacters, iUniqueID, &Character::GetUniqueID);
    return kFound != m_kCharacters.end() ? kFound->Get() : nullptr;
}

std::vector<Character*> NPCManager::GetScriptSafeNPCs() const
{
    std::vector<Character*> kSafe;
    std::ranges::copy_if(m_kCharacters, std::back_inserter(kSafe), &NonPlayableCharacter::IsScriptSafe);
    return kSafe;
}

void NPCManager::RemoveAllExcept(std::span<Character* const> kKept)
{
    // Those removed stay in the list, so later updates and lookups still reach them.
    for (Character* pkCharacter : m_kCharacters)
    {
        if (std::ranges::find(kKept, pkCharacter) == kKept.end())
            pkCharacter->RemoveFromWorld();
    }
}

void NPCManager::GetNPCsByDistance(const Vec3& kPoint, ProximityList& kList, bool bOnlyDetected) const
{
    for (NonPlayableCharacter* pkCharacter : m_kCharacters)
    {
        if (bOnlyDetected && pkCharacter->GetNPCConfig().m_bDetectedByAI)
            kList.push_back(MakeProximityEntry(pkCharacter, kPoint));
    }
    SortByDistance(kList);
}
