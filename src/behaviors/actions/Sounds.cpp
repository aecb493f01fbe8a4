/*
 * Reads sound names from XML and posts them as audio events at the owner's scene root when a
 * behaviour starts. The info objects keep a name together with the place it was read from, and
 * save the name under the element it is loaded from. The behaviours pass both to PostEventAt,
 * which reports an unknown name before it posts. The play variant can also post a matching stop
 * event, and the character variant replaces the loaded event with one built from its owner's model
 * string.
 */
#include "behaviors/actions/Sounds.h"

#include "behaviors/BehaviorXml.h"
#include "characters/Character.h"
#include "core/framework/QmXml.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Node.h"

using namespace BehaviorXml;

namespace
{

/// An event that no loaded bank holds plays nothing, so one that a file named is reported, once, in the
/// name of the operation that posts it.
void PostEventAt(const Character& kCharacter, const std::string& kEvent, const QmDebugSystem::Place& kWhere,
                 std::source_location kCaller = std::source_location::current())
{
    SoundManager& kSound = SoundManager::GetInstance();
    const bool bNamedByFile = !kWhere.kElement.empty();
    // The order of the tests matters: NoteFirstComplaint comes last, so a place is noted only when
    // its event really is unknown, and a known event does not use up the one report.
    if (bNamedByFile && !kSound.KnowsEvent(kEvent) && QmXml::NoteFirstComplaint(kWhere))
        QM_REPORT_FOR(kCaller, "No sound event with name %s.\n", kEvent.c_str());
    kSound.PostEvent(kEvent, kCharacter.GetSceneRoot());
}

QmDebugSystem::Place PlaceOfAttribute(const TiXmlElement* pkElement, const char* pszAttribute)
{
    // Without an element the place stays empty, which PostEventAt takes to mean that no file named
    // the event, so nothing is reported.
    return pkElement ? QmXml::PlaceOf(*pkElement, pszAttribute) : QmDebugSystem::Place{};
}

} // namespace

void PlaySoundBehaviorInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkSound = Child(&kElement, "PlaySound");
    ReadAttribute(pkSound, "Name", m_kSound);
    m_kSoundPlace = PlaceOfAttribute(pkSound, "Name");
    // Any number but 0 counts as true.
    m_bForceStop = ReadInt(pkSound, "ForceStop", 1) != 0;
}

TiXmlElement& PlaySoundBehaviorInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    TiXmlElement& kSound = AddElement(kElement, "PlaySound");
    WriteAttribute(kSound, "Name", m_kSound);
    WriteAttribute(kSound, "ForceStop", m_bForceStop);
    return kElement;
}

void PlaySoundBehavior::OnCoreStart()
{
    constexpr float DURATION = 1.5f;
    Behavior::OnCoreStart();
    // GetMyStatusOnly completes the node once this has fallen below zero, so at 0.5 seconds an
    // update it is exactly 0 after three and the node ends with the fourth.
    m_fTimeLeft = DURATION;
    const auto& kInfo = GetInfo<PlaySoundBehaviorInfo>();
    // The file gives the bare name: "Bark" starts with Play_Bark, and Stop posts Stop_Bark.
    PostEventAt(*m_pkOwner, "Play_" + kInfo.m_kSound, kInfo.m_kSoundPlace);
}

void PlaySoundBehavior::Stop()
{
    Behavior::Stop();
    if (const auto& kInfo = GetInfo<PlaySoundBehaviorInfo>(); kInfo.m_bForceStop)
        PostEventAt(*m_pkOwner, "Stop_" + kInfo.m_kSound, kInfo.m_kSoundPlace);
}

void SoundEventBehaviorInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkEvent = Child(&kElement, "SoundEvent");
    ReadAttribute(pkEvent, "Event", m_kEvent);
    m_kEventPlace = PlaceOfAttribute(pkEvent, "Event");
}

TiXmlElement& SoundEventBehaviorInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    WriteAttribute(AddElement(kElement, "SoundEvent"), "Event", m_kEvent);
    return kElement;
}

SoundEventBehavior::SoundEventBehavior(const SoundEventBehaviorInfo& kInfo, Character* pkOwner)
    : Behavior(kInfo, pkOwner), m_kEvent(kInfo.m_kEvent)
{
}

void SoundEventBehavior::OnCoreStart()
{
    Behavior::OnCoreStart();
    // The behaviour may have no info, and then the event is posted with an empty place.
    PostEventAt(*m_pkOwner, m_kEvent,
                m_spInfo ? GetInfo<SoundEventBehaviorInfo>().m_kEventPlace : QmDebugSystem::Place{});
}

void CharacterSoundEventBehaviorInfo::LoadIndividual(const TiXmlElement& kElement)
{
    SoundEventBehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkEvent = Child(&kElement, "CharacterSoundEvent");
    ReadAttribute(pkEvent, "Action", m_kAction);
    ReadAttribute(pkEvent, "Sound", m_kSound);
    // The event is built with the owner's folder, whose bank the match need not have loaded, so its name
    // is not held against the loaded banks.
    m_kEventPlace = {};
}

TiXmlElement& CharacterSoundEventBehaviorInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = SoundEventBehaviorInfo::SaveIndividual(kParent);
    TiXmlElement& kEvent = AddElement(kElement, "CharacterSoundEvent");
    WriteAttribute(kEvent, "Action", m_kAction);
    WriteAttribute(kEvent, "Sound", m_kSound);
    return kElement;
}

CharacterSoundEventBehavior::CharacterSoundEventBehavior(const CharacterSoundEventBehaviorInfo& kInfo,
                                                         Character* pkOwner)
    : SoundEventBehavior(kInfo, pkOwner)
{
    // Runs after the base constructor has copied the info's event, and replaces it. "Howl", model
    // "Pug" and "Long" give Howl_Pug_Long. The owner must not be null here.
    m_kEvent = kInfo.m_kAction + "_" + pkOwner->GetModelString() + "_" + kInfo.m_kSound;
}
