// The sounds that every screen makes.
#pragma once

#include <string>

namespace IGUI
{
constexpr const char* SOUND_SELECT = "Play_Select";
constexpr const char* SOUND_ROLLOVER = "Play_Rollover";

void PostSound(const std::string& kEvent);
void PostDelayedSound(const std::string& kEvent, float fDelaySeconds);
} // namespace IGUI
