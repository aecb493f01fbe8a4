// A piece of sound in the making, and what a recipe can do to it. Every operation gives a new sound.
#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace media
{

/// Values spread evenly over a sound's length and joined by straight lines; a single one is a constant.
struct Contour
{
    std::vector<float> values;

    float At(float fraction) const;
};

struct Sound
{
    static constexpr const char* TYPE_NAME = "a sound";
    static constexpr int RATE = 32000;

    std::vector<glm::vec2> frames; ///< left, right

    float Seconds() const { return static_cast<float>(frames.size()) / RATE; }
    static size_t CountFrames(float seconds);
};

enum class Wave
{
    Sine,
    Triangle,
    Square,
    Saw
};

enum class Filter
{
    Low,
    High,
    Band
};

/// The roughness, 0 to 1, makes each period a little different, as in a real throat.
Sound MakeTone(float seconds, Wave wave, const Contour& hertz, float roughness);
Sound MakeNoise(float seconds, unsigned seed);

Sound Shape(Sound sound, const Contour& gain);
/// Rises over the attack, then dies away: by 60 dB in the decay time.
Sound Strike(Sound sound, float attack, float decay);
Sound ApplyFilter(Sound sound, Filter filter, const Contour& hertz, float resonance);
/// Rounds off the peaks, more the higher the amount.
Sound Drive(Sound sound, float amount);
/// Adds a room whose echo dies away in this many seconds.
Sound Reverberate(Sound sound, float share, float seconds);
/// Pan runs from -1, left, to 1.
void MixInto(Sound& mix, const Sound& part, float start, float gain, float pan);
/// Folds what lies past that length back onto the start, so that the sound loops without a seam.
Sound WrapAround(const Sound& sound, float seconds);
/// Gives the loudest stretch this level, in dB below full scale, and keeps the peaks clear of it.
Sound SetLevel(Sound sound, float decibels);
/// Drops the silence at the end, and fades both ends so that neither clicks.
Sound Trim(Sound sound);

} // namespace media
