// The variables of the options movie, which both the menus and the match show.
#pragma once

#include "core/config/UI_OutputData.h"

namespace engine
{
class Movie;
}

namespace OptionsMovie
{
constexpr const char* MUSIC_VARIABLE = "_root.iSettingMusic";
constexpr const char* SFX_VARIABLE = "_root.iSettingSFX";

/// Gives the movie the options and the application's window mode.
void Push(engine::Movie& kMovie, const UI_OutputData::Options& kOptions);

/// Takes over those of them that the movie has. A new window mode goes to the application.
void Read(const engine::Movie& kMovie, UI_OutputData::Options& kOptions);
} // namespace OptionsMovie
