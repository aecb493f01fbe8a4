// What a character makes of its inbox: collisions, and the text keys that ask for cameras, dust and sounds.
#include "characters/Character.h"

#include "core/config/CharacterConfiguration.h"
#include "core/framework/QmDebugSystem.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Node.h"
#include "world/camera/CameraManager.h"
#include "world/effects/ParticleManager.h"

namespace
{
constexpr std::string_view CAMERA_PREFIX = "AnimCam_";
constexpr std::string_view PARTICLE_PREFIX = "Particle_";
constexpr std::string_view TERRAIN_PLACEHOLDER = "%s";
// Applied only to names in which a placeholder was filled in; other events pass at full length.
constexpr size_t MAX_SOUND_NAME_LENGTH = 39;

// The name must go on beyond the prefix. A bare "Particle_" fails here and is looked up as a sound
// message instead.
bool Extends(std::string_view kName, std::string_view kPrefix)
{
    return kName.size() > kPrefix.size() && kName.starts_with(kPrefix);
}
} // namespace

// The result tells whether there were messages at all, not whether one of them had an effect.
bool Character::PreUpdateMsgHandling()
{
    for (const Message& kMessage : GetInbox())
    {
        const std::string_view kName = kMessage.m_kName;
        if (kName == "Collision")
        {
            CollisionMessageHandling(kMessage.GetData());
        }
        else if (Extends(kName, CAMERA_PREFIX))
        {
            // The camera manager receives the whole key, prefix included.
            CameraManager::GetInstance()->HandleAnimCamTextKey(kName, this);
        }
        else if (Extends(kName, PARTICLE_PREFIX))
        {
            // A particle key that arrives during a jump is dropped, and it does not fall through
            // to the sounds.
            if (!m_kJump.bJumping)
                StartParticleFromTextKey(kName);
        }
        else
        {
            // A name without sounds in the config yields an empty list and passes silently.
            for (const std::string& kEvent : GetMessageSounds(kName))
                SoundManager::GetInstance().PostEvent(kEvent, m_spSceneRoot);
        }
    }
    return !GetInbox().empty();
}

std::vector<std::string> Character::GetMessageSounds(std::string_view kMessage) const
{
    std::vector<std::string> kEvents;
    // One message may stand for several events; all of its entries are returned.
    const auto [kFirst, kLast] = m_spConfig->m_kModel.m_kSoundMessages.equal_range(kMessage);
    for (auto kEntry = kFirst; kEntry != kLast; ++kEntry)
    {
        // A copy of the config's entry, so that filling in the terrain leaves the config
        // unchanged.
        std::string& kEvent = kEvents.emplace_back(kEntry->second);
        if (const size_t uiAt = kEvent.find(TERRAIN_PLACEHOLDER); uiAt != std::string::npos)
        {
            // Until his first frame a character stands on no terrain, which has no row: the sound names none.
            kEvent.replace(uiAt, TERRAIN_PLACEHOLDER.size(), m_pkTerrainData ? m_pkTerrainData->szSound : "");
            // The minimum makes this cut long names without padding short ones.
            kEvent.resize(std::min(kEvent.size(), MAX_SOUND_NAME_LENGTH));
        }
    }
    return kEvents;
}

// The key reads "Particle_<effect>" or "Particle_<effect>_<locator>".
void Character::StartParticleFromTextKey(std::string_view kKey)
{
    kKey.remove_prefix(PARTICLE_PREFIX.size());
    // Splits at the first underscore after the prefix: "Particle_dust_left_foot" gives the effect
    // "dust" and the locator "left_foot". With no underscore the effect takes the whole rest.
    const size_t uiEnd = kKey.find('_');
    const std::string_view kLocator = uiEnd == std::string_view::npos ? "" : kKey.substr(uiEnd + 1);

    std::string kEffect(kKey.substr(0, uiEnd));
    // Dust alone varies with the ground. On terrain without a suffix, or before any terrain is
    // known, the plain effect is used.
    if (kEffect == "dust" && m_pkTerrainData && m_pkTerrainData->szParticleSuffix[0] != '\0')
        kEffect += std::string("_") + m_pkTerrainData->szParticleSuffix;
    ParticleManager::PostStart(this, kEffect, GetParticlePosition(kLocator));
}

// A locator that the config lacks gives the pivot's position, so a key without a locator needs no
// entry.
Vec3 Character::GetParticlePosition(std::string_view kLocator) const
{
    const auto& kLocators = m_spConfig->m_kModel.m_kParticleLocators;
    const auto kEntry = kLocators.find(kLocator);
    if (kEntry == kLocators.end())
        return m_spPivotNode->GetWorldTranslate();

    const engine::SceneObject* pkAnchor = m_spPivotNode;
    if (const std::string& kBone = kEntry->second.m_kBone; !kBone.empty())
    {
        // Bones are looked up as "<type name>:<bone>". A missing one is reported and the pivot
        // serves instead, so the effect still starts.
        if (const engine::SceneObject* pkBone = m_spSceneRoot->FindByName(GetTypeName() + (":" + kBone)))
            pkAnchor = pkBone;
        else
            QM_REPORT("Character %s doesn't have a bone named %s.\n", GetModelString(), kBone.c_str());
    }
    // The offset turns with the pivot even when the anchor is a bone, so it follows the body's
    // facing and not the limb's.
    return pkAnchor->GetWorldTranslate() + m_spPivotNode->GetWorldRotate() * kEntry->second.m_kOffset;
}
