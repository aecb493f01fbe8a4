/*
 * Makes, shapes and mixes stereo sound in memory. Tones and noise start a sound, and most
 * operations then pass it through ForEachFrame, which hands over each frame with its place in the
 * sound as a fraction, the same measure that a Contour is read by. Sounds go in and out by value,
 * so operations chain without touching the caller's copy; MixInto alone changes its target in
 * place.
 */
#include "modules/sound/Sound.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <random>

namespace media
{
namespace
{

constexpr float RATE = Sound::RATE;
constexpr float SIXTY_DECIBELS = 0.001f;
constexpr float HIGHEST_PEAK = 0.85f;

// The generator runs from 1 to its maximum, so dividing by half of that and taking off 1 gives
// values from about -1 to 1.
float DrawSigned(std::minstd_rand& random)
{
    return static_cast<float>(random()) / (static_cast<float>(std::minstd_rand::max()) / 2.0f) - 1.0f;
}

/// Calls a function with each frame and how far through the sound it lies.
Sound ForEachFrame(Sound sound, auto change)
{
    // Four frames get 0, 0.25, 0.5 and 0.75: the end of the sound itself is not among them. An
    // empty sound calls nothing.
    const auto count = static_cast<float>(sound.frames.size());
    for (size_t index = 0; index < sound.frames.size(); ++index)
        change(sound.frames[index], static_cast<float>(index) / count);
    return sound;
}

/// A falling ramp whose jump is rounded over one step, which keeps its overtones from folding back.
float SmoothSaw(float phase, float step)
{
    // The distance to the nearest wrap of the phase, in steps. Only samples less than one step
    // away are changed: with step 0.01 and phase 0.005 the distance is 0.5, the rounding 0.25, and
    // 0.99 becomes 0.74. At the wrap itself both sides meet at 0.
    const float fromJump = std::min(phase, 1.0f - phase) / step;
    const float rounding = fromJump < 1.0f ? (1.0f - fromJump) * (1.0f - fromJump) : 0.0f;
    return 1.0f - 2.0f * phase + (phase < 0.5f ? -rounding : rounding);
}

float SampleWave(Wave wave, float phase, float step)
{
    if (wave == Wave::Sine)
        return std::sin(glm::two_pi<float>() * phase);
    // The shift by 0.75 makes the wave start at 0 and rise as a sine does: phases 0, 0.25, 0.5 and
    // 0.75 give 0, 1, 0 and -1.
    if (wave == Wave::Triangle)
        return 4.0f * std::abs(glm::fract(phase + 0.75f) - 0.5f) - 1.0f;
    // A square is a saw minus the same saw half a period on, which rounds both of its jumps. At
    // phase 0.25 that is 0.5 - (-0.5) = 1.
    return SmoothSaw(phase, step) - (wave == Wave::Square ? SmoothSaw(glm::fract(phase + 0.5f), step) : 0.0f);
}

/// The root mean square of the loudest stretch that the ear takes as one.
float MeasureLoudness(const Sound& sound)
{
    // 6400 frames. A sound shorter than this is still divided by the whole window, so it measures
    // quieter: 0.1 s at a constant 0.5 gives about 0.35.
    const size_t window = Sound::CountFrames(0.2f);
    const auto power = [&sound](size_t index)
    { return glm::dot(sound.frames[index], sound.frames[index]) / 2.0; };
    double sum = 0.0;
    double loudest = 0.0;
    for (size_t index = 0; index < sound.frames.size(); ++index)
    {
        // A running sum: the newest frame enters and the one that leaves the window is taken off.
        // Doubles keep the rounding errors of all these steps small.
        sum += power(index) - (index >= window ? power(index - window) : 0.0);
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

float Peak(const glm::vec2& frame)
{
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

} // namespace

float Contour::At(float fraction) const
{
    // With three values, fraction 0.25 gives position 0.5, halfway between the first and the
    // second.
    const float position = fraction * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(position);
    // The neighbor's index is clamped, so the last value, or a single one, is mixed with itself.
    // At fraction 0 an empty contour makes at() throw.
    return glm::mix(values.at(index), values[std::min(index + 1, values.size() - 1)], glm::fract(position));
}

size_t Sound::CountFrames(float seconds)
{
    // Negative times count as 0, and others round to the nearest frame.
    return std::lround(std::max(seconds, 0.0f) * RATE);
}

Sound MakeTone(float seconds, Wave wave, const Contour& hertz, float roughness)
{
    // Seeded the same way for each tone, so equal arguments give equal sound.
    std::minstd_rand random;
    float phase = 0.0f;
    float wobble = 0.0f;
    return ForEachFrame({std::vector<glm::vec2>(Sound::CountFrames(seconds))},
                        [&](glm::vec2& frame, float fraction)
                        {
                            // The phase adds up step by step instead of being computed from the
                            // time, so a sweep in pitch causes no jump. At 440 Hz a step is
                            // 0.01375, about 73 frames to a period.
                            const float step = hertz.At(fraction) * (1.0f + 0.25f * wobble) / RATE;
                            frame = glm::vec2(SampleWave(wave, phase, step) * (1.0f + wobble));
                            phase += step;
                            // A new wobble is drawn only as a period ends, so pitch and volume
                            // hold steady within each one. The first period has none.
                            if (phase >= 1.0f)
                                wobble = roughness * DrawSigned(random);
                            phase = glm::fract(phase);
                        });
}

Sound MakeNoise(float seconds, unsigned seed)
{
    // The same seed gives the same noise. The 1 keeps seed 0 from seeding the generator with 0.
    // Both channels get the same value.
    std::minstd_rand random(seed * 7919u + 1u);
    return ForEachFrame({std::vector<glm::vec2>(Sound::CountFrames(seconds))},
                        [&random](glm::vec2& frame, float) { frame = glm::vec2(DrawSigned(random)); });
}

Sound Shape(Sound sound, const Contour& gain)
{
    return ForEachFrame(std::move(sound),
                        [&gain](glm::vec2& frame, float fraction) { frame *= gain.At(fraction); });
}

Sound Strike(Sound sound, float attack, float decay)
{
    // Read before the sound is moved away in the call below.
    const float seconds = sound.Seconds();
    return ForEachFrame(std::move(sound),
                        [=](glm::vec2& frame, float fraction)
                        {
                            const float time = fraction * seconds;
                            // With an attack of 0 the first branch is never taken, so nothing is
                            // divided by it. Halfway through the decay the gain is about 0.032, or
                            // -30 dB.
                            frame *= time < attack ? time / attack
                                                   : std::pow(SIXTY_DECIBELS, (time - attack) / decay);
                        });
}

/// A state-variable filter, which stays stable while its frequency sweeps.
Sound ApplyFilter(Sound sound, Filter filter, const Contour& hertz, float resonance)
{
    const float damping = 1.0f / resonance;
    glm::vec2 bandState(0.0f);
    glm::vec2 lowState(0.0f);
    return ForEachFrame(
        std::move(sound),
        [&](glm::vec2& frame, float fraction)
        {
            // The tangent grows without bound toward half the sample rate, so the frequency is
            // held to 0.49 of the rate, 15680 Hz.
            const float g = std::tan(glm::pi<float>() * std::min(hertz.At(fraction) / RATE, 0.49f));
            // The high output depends on band and low of this same frame, which depend on it in
            // turn. The division solves that loop directly, so no frame of delay is needed. Band,
            // low and then the two states must follow in this order.
            const glm::vec2 high =
                (frame - (damping + g) * bandState - lowState) / (1.0f + g * (damping + g));
            const glm::vec2 band = g * high + bandState;
            const glm::vec2 low = g * band + lowState;
            bandState = g * high + band;
            lowState = g * band + low;
            // The band output would peak at the resonance; the damping, its inverse, brings the
            // peak back to 1.
            frame = filter == Filter::Low ? low : filter == Filter::High ? high : band * damping;
        });
}

Sound Drive(Sound sound, float amount)
{
    // The result stays within -1 and 1, but quiet parts grow louder: with amount 2, 0.5 becomes
    // tanh(1), about 0.76.
    return ForEachFrame(std::move(sound),
                        [amount](glm::vec2& frame, float) { frame = glm::tanh(frame * amount); });
}

/// Four delay lines that feed one another, each losing a little treble on the way.
Sound Reverberate(Sound sound, float share, float seconds)
{
    // Lengths in frames, about 30 to 54 ms. They have no common factor, so the echoes of the lines
    // seldom coincide.
    constexpr std::array<size_t, 4> DELAYS{947, 1187, 1399, 1721};
    constexpr float KEPT_TREBLE = 0.55f;
    std::array<std::vector<float>, 4> lines;
    glm::vec4 feedback(0.0f);
    for (int line = 0; line < 4; ++line)
    {
        lines[line].resize(DELAYS[line]);
        // A longer line comes round less often and so must lose more each time for all to fall by
        // 60 dB together. With 1 second, the shortest keeps about 0.82 and the longest 0.69.
        feedback[line] = std::pow(SIXTY_DECIBELS, static_cast<float>(DELAYS[line]) / RATE / seconds);
    }

    // Makes room for the echo to die away after the sound has ended.
    sound.frames.resize(sound.frames.size() + Sound::CountFrames(seconds), glm::vec2(0.0f));
    glm::vec4 heard(0.0f);
    for (size_t index = 0; index < sound.frames.size(); ++index)
    {
        glm::vec2& frame = sound.frames[index];
        for (int line = 0; line < 4; ++line)
            heard[line] =
                glm::mix(heard[line], lines[line][index % DELAYS[line]] * feedback[line], KEPT_TREBLE);
        // Taking half the sum from each line spreads the sound among them without adding energy:
        // (1, 0, 0, 0) becomes (0.5, -0.5, -0.5, -0.5). The decay is therefore set by the feedback
        // and treble loss.
        const float reflected = (heard.x + heard.y + heard.z + heard.w) / 2.0f;
        for (int line = 0; line < 4; ++line)
            lines[line][index % DELAYS[line]] = frame[line % 2] + heard[line] - reflected;
        frame += glm::vec2(heard.x + heard.w, heard.y + heard.z) * share;
    }
    return sound;
}

void MixInto(Sound& mix, const Sound& part, float start, float gain, float pan)
{
    const size_t first = Sound::CountFrames(start);
    // Panning only turns down the far side: 0 gives (1, 1) and 0.5 gives (0.5, 1).
    const glm::vec2 gains = glm::min(glm::vec2(1.0f - pan, 1.0f + pan), 1.0f) * gain;
    // The mix grows to hold the part and never shrinks.
    mix.frames.resize(std::max(mix.frames.size(), first + part.frames.size()), glm::vec2(0.0f));
    for (size_t index = 0; index < part.frames.size(); ++index)
        mix.frames[first + index] += part.frames[index] * gains;
}

Sound WrapAround(const Sound& sound, float seconds)
{
    // At least one frame, so that the remainder below never divides by zero. With a 1 s loop,
    // frame 32000 lands on frame 0; a shorter sound leaves silence at the end.
    Sound loop{std::vector(std::max<size_t>(Sound::CountFrames(seconds), 1), glm::vec2(0.0f))};
    for (size_t index = 0; index < sound.frames.size(); ++index)
        loop.frames[index % loop.frames.size()] += sound.frames[index];
    return loop;
}

Sound SetLevel(Sound sound, float decibels)
{
    const float loudness = MeasureLoudness(sound);
    // Silence has no level to scale. This also returns an empty sound before its largest frame is
    // asked for.
    if (loudness == 0.0f)
        return sound;
    const float peak = Peak(std::ranges::max(sound.frames, {}, Peak));
    // The smaller gain wins. For -20 dB, loudness 0.05 asks for 0.1 / 0.05 = 2, but a peak of 0.5
    // allows only 0.85 / 0.5 = 1.7, so such a sound ends up below the level asked for.
    return Shape(std::move(sound),
                 {{std::min(std::pow(10.0f, decibels / 20.0f) / loudness, HIGHEST_PEAK / peak)}});
}

Sound Trim(Sound sound)
{
    constexpr float SILENCE = 0.0008f;
    constexpr float FADE_IN_FRAMES = 16.0f;
    constexpr float FADE_OUT_FRAMES = 256.0f;
    // Keeps at least one frame, and leaves an empty sound alone.
    while (sound.frames.size() > 1 && Peak(sound.frames.back()) < SILENCE)
        sound.frames.pop_back();
    // Counted after the silence is gone, so that the fade-out falls on what can be heard.
    const auto count = static_cast<float>(sound.frames.size());
    return ForEachFrame(std::move(sound),
                        [count](glm::vec2& frame, float fraction)
                        {
                            // The fraction times the count is the frame's index again: the gain
                            // rises from 0 over 16 frames and falls over the last 256, about 8 ms.
                            frame *= std::min({fraction * count / FADE_IN_FRAMES,
                                               (1.0f - fraction) * count / FADE_OUT_FRAMES, 1.0f});
                        });
}

} // namespace media
