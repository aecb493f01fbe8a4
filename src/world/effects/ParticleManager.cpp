/*
 * Keeps a fixed pool of model clones for each particle type and plays effects by moving those
 * clones in and out of the world. Loading fills m_kTypes, and the type that loads first keeps its
 * name. Starts and stops arrive as messages; Update reads them first, then advances the running
 * clones and takes back the ones that are spent. A start draws a clone through TakeInstance, and
 * each way an effect can end goes through Recycle, which resets the clone before it is free again.
 */
#include "world/effects/ParticleManager.h"

#include "core/framework/ManagerLog.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "core/framework/QmXml.h"
#include "core/framework/SceneUtil.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "world/WorldManager.h"
#include "world/effects/EffectList.h"
#include "world/effects/ParticleMessageData.h"

#include <algorithm>

namespace
{
constexpr int DEFAULT_COUNT = 5;
constexpr const char* START_MESSAGE = "Start Particle Effect";

std::unique_ptr<ParticleManager> gs_pkInstance;
} // namespace

// All cloning happens here. Without a model the pool elements keep a null spClone, which
// TakeInstance and GetSampleInstances read as a type with nothing to show.
ParticleManager::ParticleSystemElement::ParticleSystemElement(std::string kTypeName,
                                                              const engine::Node* pkModel, int iCount)
    : kType(std::move(kTypeName)), kPool(iCount)
{
    if (!pkModel)
        return;
    for (ParticlePoolElement& kInstance : kPool.GetAllItems())
    {
        kInstance.spClone = pkModel->CloneObject();
        // These are raw pointers into the clone, so they last only as long as spClone holds it;
        // replace one and the other must be gathered again.
        kInstance.kSystems = kInstance.spClone->FindAll<engine::ParticleSystem>();
    }
}

ParticleManager::ParticlePoolElement* ParticleManager::ParticleSystemElement::TakeInstance(float fTime)
{
    // The front element speaks for the whole pool, because the constructor gives a clone either to
    // all elements or to none.
    if (kPool.GetAllItems().empty() || !kPool.GetAllItems().front().spClone)
        return nullptr;
    // With nothing free, every element is running, so the minimum over all items is the effect
    // that started first. With starts at 3.0, 7.5 and 5.2 the one from 3.0 is cut short, and
    // Allocate then has a free element to return.
    if (!kPool.HasAvailable())
        Recycle(*std::ranges::min_element(kPool.GetAllItems(), {}, &ParticlePoolElement::fStartTime), fTime);
    return kPool.Allocate();
}

void ParticleManager::ParticleSystemElement::Recycle(ParticlePoolElement& kInstance, float fTime)
{
    WorldManager::GetInstance()->RemoveObjectFromWorld(kInstance.spClone);
    kInstance.spClone->StopAnimations();
    for (engine::ParticleSystem* pkSystem : kInstance.kSystems)
        pkSystem->Reset();
    kInstance.spClone->Update(fTime);
    kInstance.kName.clear();
    kPool.Free(&kInstance);
}

ParticleManager::ParticleManager() = default;
ParticleManager::~ParticleManager() = default;

ParticleManager* ParticleManager::GetInstance()
{
    if (!gs_pkInstance)
    {
        // The constructor is private, so std::make_unique could not call it.
        gs_pkInstance.reset(new ParticleManager);
        ManagerLog::NoteMade("ParticleManager");
    }
    return gs_pkInstance.get();
}

// Pointers from GetInstance dangle after this. A later GetInstance call builds a new manager with
// no types, so the effects must be loaded again.
void ParticleManager::Terminate()
{
    gs_pkInstance.reset();
}

void ParticleManager::LoadEffectsForField(const std::string& kFieldFolder)
{
    if (QM_ASSERT_AS(!kFieldFolder.empty(), "pszFieldName"))
        LoadEffectsFromXML(kFieldFolder, kFieldFolder + "/Particles.xml");
}

void ParticleManager::LoadGlobalEffects()
{
    LoadEffectsFromXML("Particles", "Particles.xml");
}

void ParticleManager::LoadEffectsFromXML(const std::string& kFolder, const std::string& kListFile)
{
    const EffectList kList(kListFile, kFolder);
    for (const TiXmlElement* pkElement : kList.GetElements())
    {
        const EffectList::Entry kEntry = kList.ReadEntry(*pkElement);
        int iCount = DEFAULT_COUNT;
        QmXml::ReadAttribute(pkElement, "Count", iCount);
        // A particle type without a name could never be started.
        if (kEntry.kType)
            LoadEffect(*kEntry.kType, iCount, kEntry.kModelFile);
    }
}

// The first type of a name wins and a second one is refused with false. This is what lets a
// field's types hide the global ones, as long as the field's are loaded first.
bool ParticleManager::LoadEffect(const std::string& kType, int iCount, const std::string& kModelFile)
{
    if (FindType(kType))
    {
        QM_REPORT("Effect type %s already loaded\n", kType.c_str());
        return false;
    }

    // Even without a model the name is registered, with one empty element. Starting it does
    // nothing and reports nothing, and the name is still closed to a global type that loads later.
    if (kModelFile.empty())
        m_kTypes.emplace_back(kType, nullptr, 1);
    else
        m_kTypes.emplace_back(kType, QmFileLoader::LoadNIF(kModelFile), iCount);
    return true;
}

bool ParticleManager::InitializeFieldParticleGroup(engine::Node* pkFieldScene)
{
    engine::SceneObject* pkGroup = pkFieldScene->FindByName("QmParticleGroup");
    if (pkGroup)
        Util_SetControllerFlags(pkGroup, engine::Controller::Timing::AppTime, engine::Cycle::Loop, true);
    return pkGroup != nullptr;
}

// No instance name is set, so an effect posted this way cannot be stopped by name; it runs until
// it is spent or its clone is taken over. It starts when Update next handles the inbox, not during
// this call.
void ParticleManager::PostStart(MessageHandler* pkSender, const std::string& kType, const Vec3& kPosition)
{
    auto pkData = std::make_unique<ParticleMessageData>(pkSender);
    pkData->m_kEffectType = kType;
    pkData->m_kPosition = kPosition;
    MessageDispatcher::PostMessage(START_MESSAGE, GetInstance(), std::move(pkData));
}

void ParticleManager::StartEffect(float fTime, const std::string& kType, const Vec3& kPosition,
                                  const std::string& kName)
{
    // A name already in use is reported but not refused: both effects run, and StopEffect ends
    // whichever FindRunning meets first.
    if (FindRunning(kName).second)
        QM_REPORT("Trying to start effect with same name as another active effect: %s\n", kName.c_str());
    ParticleSystemElement* pkType = FindType(kType);
    if (!pkType)
        QM_REPORT("Trying to start effect of type that isn't loaded: %s\n", kType.c_str());
    ParticlePoolElement* pkInstance = pkType ? pkType->TakeInstance(fTime) : nullptr;
    if (!pkInstance)
        return;
    // TakeInstance compares these stamps to find the oldest effect, so they must all come from the
    // same clock.
    pkInstance->fStartTime = WorldManager::GetInstance()->GetGameClock();
    pkInstance->kName = kName;

    engine::SceneObject& kClone = *pkInstance->spClone;
    kClone.SetTranslate(kPosition);
    WorldManager::GetInstance()->AddObjectToWorld(&kClone);
    Util_SetControllerFlags(&kClone, engine::Controller::Timing::OnDemand, std::nullopt, true);
    kClone.StartAnimations(fTime);
    kClone.Update(fTime);
}

void ParticleManager::StopEffect(const std::string& kName, float fTime)
{
    if (const auto [pkType, pkInstance] = FindRunning(kName); pkInstance)
        pkType->Recycle(*pkInstance, fTime);
}

// A model without particle systems is never spent. It holds its clone until it is stopped by name
// or another start takes it over.
bool ParticleManager::ParticlePoolElement::IsSpent() const
{
    return !kSystems.empty() && kSystems.front()->GetEmitter().IsFinished() &&
           kSystems.front()->GetLiveCount() == 0;
}

void ParticleManager::Update(float fClock)
{
    // Messages go first, so an effect that starts now gets its update in this same call and a
    // stopped one gets none.
    HandleMessages(fClock);
    for (ParticleSystemElement& kType : m_kTypes)
    {
        for (ParticlePoolElement* pkInstance : kType.kPool.GetInUseItems())
        {
            if (pkInstance->IsSpent())
                kType.Recycle(*pkInstance, fClock);
            else
                pkInstance->spClone->Update(fClock);
        }
    }
}

// The pointers still belong to the pools and end with the manager.
std::vector<engine::SceneObject*> ParticleManager::GetSampleInstances()
{
    std::vector<engine::SceneObject*> kInstances;
    for (ParticleSystemElement& kType : m_kTypes)
    {
        const std::span<ParticlePoolElement> kAll = kType.kPool.GetAllItems();
        if (!kAll.empty() && kAll.front().spClone)
            kInstances.push_back(kAll.front().spClone);
    }
    return kInstances;
}

void ParticleManager::HandleMessages(float fTime)
{
    MessageDispatcher::GetMessages(*this);
    for (const Message& kMessage : GetInbox())
    {
        const bool bStart = kMessage.m_kName == START_MESSAGE;
        if (!bStart && kMessage.m_kName != "Stop Particle Effect")
            continue;

        if (const auto* pkData = kMessage.GetData<ParticleMessageData>(); !pkData)
            QM_REPORT("Particle message w/o ParticleMessageData");
        else if (bStart)
            StartEffect(fTime, pkData->m_kEffectType, pkData->m_kPosition, pkData->m_kInstanceName);
        else
            StopEffect(pkData->m_kInstanceName, fTime);
    }
}

ParticleManager::ParticleSystemElement* ParticleManager::FindType(const std::string& kType)
{
    const auto kFound = std::ranges::find(m_kTypes, kType, &ParticleSystemElement::kType);
    // This points into a vector, so another LoadEffect may move the element; look the type up
    // again rather than keep the pointer.
    return kFound != m_kTypes.end() ? &*kFound : nullptr;
}

// An empty name matches nothing, so unnamed effects neither collide with each other nor end on a
// stop without a name. Both pointers are null when nothing is found.
auto ParticleManager::FindRunning(const std::string& kName)
    -> std::pair<ParticleSystemElement*, ParticlePoolElement*>
{
    for (ParticleSystemElement& kType : m_kTypes)
    {
        for (ParticlePoolElement* pkInstance : kType.kPool.GetInUseItems())
        {
            if (!kName.empty() && pkInstance->kName == kName)
                return {&kType, pkInstance};
        }
    }
    return {};
}
