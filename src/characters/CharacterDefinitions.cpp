// The caches of the files that the characters of one folder share. A folder's behaviours lie over those of
// its size class, and those over the core behaviours of its kind.
#include "characters/CharacterDefinitions.h"

#include "core/framework/QmDOMTool.h"
#include "core/framework/QmDebugSystem.h"
#include "match/PlayManager.h"

#include <algorithm>

namespace
{
using Registration = Character::BehaviorInfoData::Registration;

// Parses the character files into two caches keyed by folder, so that the characters of one folder
// share one copy and the cache counts its users. A get loads the file on the first request and
// raises the count; each get that succeeds needs one release with the same arguments, and the last
// release erases the entry. Behaviour files are layered: loading a named folder fetches the
// entries of its size and its core kind through the same cache, copies what the folder lacks, and
// holds a use of both until the folder's own entry is erased.
constexpr int HIGHEST_FILE_VERSION = 25;
/// The operation that reads the slots of a behaviour file, and so reports their faults.
constexpr const char* REGISTERING = "Character::BehaviorInfoData::LoadRegistrationData";

// A std::map never moves its entries, so pointers handed out by the gets, and references held
// across a nested load, stay good while other folders come and go.
std::map<std::string, Character::AnimStateMachineCache> s_kAnimStateMachineCache;
std::map<std::string, Character::BehaviorInfoData> s_kBehaviorInfoCache;

// The size decides the kind where it can: a dog size gives Dog even if the caller passed Human.
// Only a size outside the three groups falls back to eOtherwise.
CharacterType GetTypeOfSize(CharacterSize eSize, CharacterType eOtherwise)
{
    if (IsDogSize(eSize))
        return CharacterType::Dog;
    if (IsQuarterbackSize(eSize))
        return CharacterType::Human;
    return eSize == SIZE_NPC ? CharacterType::NPC : eOtherwise;
}

/// The folder that the arguments of GetBehaviorInfo stand for; empty when they name none. The operation that
/// asks is the one that the complaints name.
std::string GetBehaviorFolder(const std::string& kFolder, CharacterSize eSize, CharacterType eChType,
                              const char* pszOperation)
{
    // Indexed by the value of CharacterType, so the order must follow that enum.
    constexpr const char* TYPE_NAMES[] = {"Human", "Dog", "NPC"};
    const bool bDoingBreed = !kFolder.empty();
    // The cases exclude each other: a folder name wins over the size, and only a size of exactly
    // NUM_CHARACTER_SIZES asks for the core.
    const bool bDoingSize = !bDoingBreed && eSize >= 0 && eSize < NUM_CHARACTER_SIZES;
    const bool bDoingCore = !bDoingBreed && eSize == NUM_CHARACTER_SIZES;
    QM_ASSERT_IN(pszOperation, (bDoingCore == false) || (eChType != CharacterType::CharacterTypeCount),
                 "(bDoingCore == false) || (eChType != CharacterTypeCount)");
    QM_ASSERT_IN(pszOperation, bDoingBreed || bDoingSize || bDoingCore,
                 "bDoingBreed || bDoingSize || bDoingCore");
    if (bDoingBreed)
        return kFolder;
    if (bDoingSize)
        return std::string("Size") + CharacterSizeToString(eSize);
    // An invalid type gives the empty key, on which GetBehaviorInfo gives up, instead of an index
    // outside the table.
    const bool bKnownType = eChType >= CharacterType::Human && eChType < CharacterType::CharacterTypeCount;
    return bDoingCore && bKnownType ? std::string("CoreData") + TYPE_NAMES[static_cast<int>(eChType)]
                                    : std::string();
}

// The first name that is not empty keeps the slot. If a file gives an empty name, then Jab, then
// Hook for one slot, Jab replaces the empty name and Hook is dropped. A missing element leaves the
// slot as it was.
void Register(Registration& kSlot, const TiXmlElement* pkElement, const char* pcAttribute)
{
    if (pkElement && (!kSlot || kSlot->kName.empty()))
        kSlot = {std::string(QmXml::Attribute(pkElement, pcAttribute)),
                 QmXml::PlaceOf(*pkElement, pcAttribute)};
}

/// Files each child's name under the slot that its number gives; other numbers are ignored.
void RegisterNumbered(std::span<Registration> kSlots, const TiXmlElement* pkParent, const char* pcChild,
                      const char* pcNumber, const char* pcName)
{
    for (const TiXmlElement* pkEntry : QmXml::Children(pkParent, pcChild))
    {
        // With 5 slots, the numbers 0 to 4 are filed; 5, -1 or a number that cannot be read skips
        // the entry without a report.
        int iSlot = -1;
        if (QmXml::ReadAttribute(pkEntry, pcNumber, iSlot) && iSlot >= 0 && iSlot < std::ssize(kSlots))
            Register(kSlots[iSlot], pkEntry, pcName);
    }
}

// The state's own value is the index, so kSlots must reach as far as the highest state that
// GetPlayStateFromString can return. A nameless or unknown state is reported and costs only its
// own entry.
void RegisterTransitions(std::span<Registration> kSlots, const TiXmlElement* pkTransitions)
{
    for (const TiXmlElement* pkTransition : QmXml::Children(pkTransitions, "Transition"))
    {
        std::string kState;
        if (!QmXml::ProbeAttribute(pkTransition, "PlayState", kState))
            QM_REPORT_IN(REGISTERING, "Play State must have name.\n");
        else if (const PlayState eState = PlayManager::GetPlayStateFromString(kState);
                 eState == PlayState::Unknown)
            QM_REPORT_IN(REGISTERING, "%s is an invalid play state.\n", kState.c_str());
        else
            Register(kSlots[static_cast<int>(eState)], pkTransition, "BehaviorName");
    }
}

// A slot with an empty name counts as filled here, so a folder that registers an empty name keeps
// the layer's behaviour out.
void FillGap(Registration& kSlot, const Registration& kLayer)
{
    if (!kSlot)
        kSlot = kLayer;
}

void FillGaps(std::span<Registration> kSlots, std::span<const Registration> kLayer)
{
    for (size_t i = 0; i < kSlots.size(); ++i)
        FillGap(kSlots[i], kLayer[i]);
}
} // namespace

void Character::BehaviorInfoData::LoadBehaviorData(const TiXmlElement& kRoot)
{
    for (const TiXmlElement* pkBehavior : QmXml::Children(QmXml::Child(&kRoot, "Behaviors"), "Behavior"))
    {
        if (Ref<BehaviorInfo> spInfo = BehaviorInfo::CreateFromXML(*pkBehavior))
            kDefinitions.push_back(std::move(spInfo));
        else
            QM_REPORT("Unable to create info for behavior.\n");
    }
}

void Character::BehaviorInfoData::LoadRegistrationData(const TiXmlElement& kRoot)
{
    const TiXmlElement* pkTackle = QmXml::Child(&kRoot, "Tackle");
    RegisterNumbered(akHits, QmXml::Child(pkTackle, "HitBehaviors"), "Hit", "Key", "BehaviorName");
    RegisterNumbered(akKnockbacks, QmXml::Child(pkTackle, "KnockbackBehaviors"), "Knockback", "Key",
                     "BehaviorName");
    Register(kPrepare, QmXml::Child(pkTackle, "PrepareBehavior"), "Name");
    RegisterNumbered(akObstacleBehaviors, QmXml::Child(&kRoot, "ObstacleBehaviorRegistration"),
                     "Registration", "Tag", "Name");
    Register(kTraversal, QmXml::Child(&kRoot, "Traversal"), "Name");
    // The first entry for a message wins, as emplace leaves an existing key alone. Unlike in the
    // slots above, that holds even if its behaviour name is empty.
    for (const TiXmlElement* pkEntry : QmXml::Children(QmXml::Child(&kRoot, "MsgTriggeredBehs"), "Entry"))
        kMsgTriggeredBehs.emplace(QmXml::Attribute(pkEntry, "Msg"),
                                  NamedBehavior{std::string(QmXml::Attribute(pkEntry, "Behavior")),
                                                QmXml::PlaceOf(*pkEntry, "Behavior")});
    RegisterTransitions(akTransitions, QmXml::Child(&kRoot, "PlayStateBehaviorTransitions"));
    Register(kDefault, QmXml::Child(&kRoot, "DefaultBehavior"), "Name");
}

// Only fills what is absent, so the nearest layer must be merged first: what the size layer
// supplies, the core layer cannot replace.
void Character::BehaviorInfoData::Merge(const BehaviorInfoData* pkLayer)
{
    // A layer that failed to load arrives as null. An entry meets itself when a folder is given by
    // the very name of its layer, and a map's range insert does not allow the map's own elements
    // as the source.
    if (!pkLayer || pkLayer == this)
        return;

    for (const Ref<BehaviorInfo>& spInfo : pkLayer->kDefinitions)
    {
        const auto HasItsName = [&](const BehaviorInfo* pkOwn)
        { return pkOwn->GetName() == spInfo->GetName(); };
        // The search also sees what this loop has added, so a name that occurs twice in the layer
        // comes over once.
        if (std::ranges::none_of(kDefinitions, HasItsName))
            kDefinitions.push_back(spInfo);
    }
    FillGaps(akHits, pkLayer->akHits);
    FillGaps(akKnockbacks, pkLayer->akKnockbacks);
    FillGaps(akObstacleBehaviors, pkLayer->akObstacleBehaviors);
    FillGaps(akTransitions, pkLayer->akTransitions);
    FillGap(kPrepare, pkLayer->kPrepare);
    FillGap(kTraversal, pkLayer->kTraversal);
    FillGap(kDefault, pkLayer->kDefault);
    kMsgTriggeredBehs.insert(pkLayer->kMsgTriggeredBehs.begin(), pkLayer->kMsgTriggeredBehs.end());
}

// A failed load returns null and leaves no entry, so the next call tries the file again and no
// release is owed.
const Character::AnimStateMachineCache* Character::GetASM_Info(const std::string& kFolder)
{
    if (!s_kAnimStateMachineCache.contains(kFolder))
    {
        QmDOMTool kFile(kFolder + "/AnimStateMachine.xml");
        if (!kFile.LoadFile(false, 0, HIGHEST_FILE_VERSION, "Animation"))
        {
            QM_REPORT("'%s'\n", kFolder.c_str());
            return nullptr;
        }

        const QmDebugSystem::FileScope kScope(kFile.GetFileName());
        AnimStateMachineCache& kNew = s_kAnimStateMachineCache[kFolder];
        kNew.spInfo = MakeRef<AnimationStateMachineInfo>(QmXml::Child(kFile.GetRoot(), "Machine"));
        kNew.kBaseIdle =
            QmXml::Attribute(QmXml::Child(QmXml::Child(kFile.GetRoot(), "Registration"), "BaseIdle"), "Name");
    }

    AnimStateMachineCache& kEntry = s_kAnimStateMachineCache[kFolder];
    ++kEntry.iUseCount;
    return &kEntry;
}

// After two gets, the first release leaves a count of 1; the second reaches 0 and erases the
// entry, and the pointers from GetASM_Info die with it.
void Character::ReleaseASM_Info(const std::string& kFolder)
{
    const auto kEntry = s_kAnimStateMachineCache.find(kFolder);
    if (kEntry != s_kAnimStateMachineCache.end() && --kEntry->second.iUseCount <= 0)
        s_kAnimStateMachineCache.erase(kEntry);
}

// The recursion goes one step deep, because the layers are asked for with an empty folder name and
// have no layers themselves. A named folder needs a real size: NUM_CHARACTER_SIZES would turn the
// request for the size layer into one for a core without a type and trip the assertion.
const Character::BehaviorInfoData* Character::GetBehaviorInfo(const std::string& kFolder, CharacterSize eSize,
                                                              CharacterType eType)
{
    const std::string kKey = GetBehaviorFolder(kFolder, eSize, eType, "Character::GetBehaviorInfo");
    if (!s_kBehaviorInfoCache.contains(kKey))
    {
        const CharacterType eStored = kFolder.empty() ? eType : GetTypeOfSize(eSize, eType);
        // The path is never cut to a fixed length: a long folder name cut short would open another file.
        QmDOMTool kFile(kKey + "/BehaviorData.xml");
        if (kKey.empty() || !kFile.LoadFile(false, 0, HIGHEST_FILE_VERSION, "Behavior"))
        {
            QM_REPORT("'%s', S %d, Ch %d\n", kFolder.c_str(), eSize, static_cast<int>(eStored));
            return nullptr;
        }

        const QmDebugSystem::FileScope kScope(kFile.GetFileName());
        BehaviorInfoData& kNew = s_kBehaviorInfoCache[kKey];
        kNew.eSize = eSize;
        kNew.eType = eStored;
        kNew.LoadBehaviorData(*kFile.GetRoot());
        kNew.LoadRegistrationData(*kFile.GetRoot());
        if (!kFolder.empty())
        {
            // The size layer needs no type, so CharacterTypeCount fills the place. Each of these
            // calls also counts a use of the layer, which ReleaseBehaviorInfo gives back.
            kNew.Merge(GetBehaviorInfo({}, eSize, CharacterType::CharacterTypeCount));
            kNew.Merge(GetBehaviorInfo({}, NUM_CHARACTER_SIZES, eStored));
        }
    }

    BehaviorInfoData& kEntry = s_kBehaviorInfoCache[kKey];
    ++kEntry.iUseCount;
    return &kEntry;
}

// The layers were taken once, at the load, so only the release that erases the entry lets go of
// them.
void Character::ReleaseBehaviorInfo(const std::string& kFolder, CharacterSize eSize, CharacterType eType)
{
    const auto kEntry =
        s_kBehaviorInfoCache.find(GetBehaviorFolder(kFolder, eSize, eType, "Character::ReleaseBehaviorInfo"));
    if (kEntry == s_kBehaviorInfoCache.end() || --kEntry->second.iUseCount > 0)
        return;

    // Copied out first, since the erase destroys the entry. The caller's type will not do here, as
    // the load may have derived another one from the size.
    const auto [eStoredSize, eStoredType] = std::pair(kEntry->second.eSize, kEntry->second.eType);
    s_kBehaviorInfoCache.erase(kEntry);
    if (!kFolder.empty())
    {
        ReleaseBehaviorInfo({}, eStoredSize, CharacterType::CharacterTypeCount);
        ReleaseBehaviorInfo({}, NUM_CHARACTER_SIZES, eStoredType);
    }
}
