#include "behaviors/actions/Sounds.h"

#include "behaviors/BehaviorXml.h"
#include "characters/Character.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Node.h"

using namespace BehaviorXml;

namespace
{

void PostEventAt(const Character& kCharacter, const std::string& kEvent)
{
    SoundManager::GetInstance().PostEvent(kEvent, kCharacter.GetSceneRoot());
}

} // namespace

void PlaySoundBehaviorInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkSound = Child(&kElement, "PlaySound");
    ReadAttribute(pkSound, "Name", m_kSound);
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
    m_fTimeLeft = DURATION;
    PostEventAt(*m_pkOwner, "Play_" + GetInfo<PlaySoundBehaviorInfo>().m_kSound);
}

void PlaySoundBehavior::Stop()
{
    Behavior::Stop();
    if (const auto& kInfo = GetInfo<PlaySoundBehaviorInfo>(); kInfo.m_bForceStop)
        PostEventAt(*m_pkOwner, "Stop_" + kInfo.m_kSound);
}

void SoundEventBehaviorInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    ReadAttribute(Child(&kElement, "SoundEvent"), "Event", m_kEvent);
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
    PostEventAt(*m_pkOwner, m_kEvent);
}

void CharacterSoundEventBehaviorInfo::LoadIndividual(const TiXmlElement& kElement)
{
    SoundEventBehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkEvent = Child(&kElement, "CharacterSoundEvent");
    ReadAttribute(pkEvent, "Action", m_kAction);
    ReadAttribute(pkEvent, "Sound", m_kSound);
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
    m_kEvent = kInfo.m_kAction + "_" + pkOwner->GetModelString() + "_" + kInfo.m_kSound;
}
