/*
 * Passes sound events by name to the SoundManager singleton, at once or after a delay in seconds.
 */
#include "InGameUI/UISounds.h"

#include "core/sound/SoundManager.h"

namespace IGUI
{
void PostSound(const std::string& kEvent)
{
    SoundManager::GetInstance().PostEvent(kEvent);
}

void PostDelayedSound(const std::string& kEvent, float fDelaySeconds)
{
    SoundManager::GetInstance().PostDelayedEvent(kEvent, fDelaySeconds);
}
} // namespace IGUI
