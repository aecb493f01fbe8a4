// Plays notes on the instruments of a General MIDI sound font.
#pragma once

#include "modules/sound/Sound.h"

namespace media
{

struct Note
{
    float start = 0.0f; ///< seconds
    float length = 0.0f;
    int key = 60;
    int velocity = 100;
};

/// What one player plays.
struct Voice
{
    static constexpr int DRUMS = -1;

    int program = 0; ///< 0 to 127, or DRUMS
    float pan = 0.0f;
    std::vector<Note> notes;
};

/// The sound goes on until the last note has died away. Throws when the sound font is missing.
Sound PlayVoices(const std::vector<Voice>& voices);

} // namespace media
