/*
 * Renders notes to sound with FluidSynth, offline and sample by sample. The voices' notes become
 * one sorted list of key presses and releases, and PlayVoices alternates between rendering up to
 * the next event and applying it. The length of the sound so far is the clock, so a synthesizer
 * and its sound belong together from first frame to last.
 */
#include "modules/sound/Band.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace media
{
namespace
{

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int DRUM_BANK = 128;
constexpr int PAN_CONTROL = 10;
// Each voice takes a MIDI channel to itself, and there are 16 of those.
constexpr int MOST_VOICES = 16;
constexpr float RING_OUT_SECONDS = 2.0f;

/// A key going down, or with no velocity, up.
struct KeyEvent
{
    // The order of these members is the sort order. At the same frame velocity 0 comes first, so a
    // key that is struck again just as it ends is released and then pressed. The other way round,
    // the release would cut off the new note.
    size_t frame = 0;
    int velocity = 0;
    int channel = 0;
    int key = 0;

    auto operator<=>(const KeyEvent&) const = default;
};

// Two events for each note. One of key 60 that starts at 0.5 s and lasts 1 s gives a press at
// frame 16000 and a release at frame 48000.
std::vector<KeyEvent> ListEvents(const std::vector<Voice>& voices)
{
    std::vector<KeyEvent> events;
    for (int channel = 0; channel < std::ssize(voices); ++channel)
    {
        for (const Note& note : voices[channel].notes)
        {
            events.push_back({Sound::CountFrames(note.start), note.velocity, channel, note.key});
            events.push_back({Sound::CountFrames(note.start + note.length), 0, channel, note.key});
        }
    }
    std::ranges::sort(events);
    return events;
}

// Owns one FluidSynth instance with the sound font loaded. Each voice needs Seat before the first
// Press on its channel.
class Synthesizer
{
public:
    Synthesizer()
    {
        // FluidSynth's start-up is not safe on two threads at once.
        static std::mutex starting;
        const std::scoped_lock lock(starting);
        // Drops FluidSynth's warnings; its errors are still logged.
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        m_settings.reset(new_fluid_settings());
        // The settings go in before the synthesizer is created from them. Its rate must equal that
        // of Sound, or the frame counts of the events would not match what is rendered.
        fluid_settings_setnum(m_settings.get(), "synth.sample-rate", Sound::RATE);
        fluid_settings_setint(m_settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(m_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(m_settings.get(), "synth.lock-memory", 0);
        m_synth.reset(new_fluid_synth(m_settings.get()));
        m_font = fluid_synth_sfload(m_synth.get(), SOUND_FONT, 0);
        if (m_font == FLUID_FAILED)
            throw std::runtime_error(std::string("cannot load ") + SOUND_FONT);
    }

    void Seat(int channel, const Voice& voice)
    {
        // Drum kits lie in a bank of their own, so any channel can hold drums. The program is -1
        // for them and is replaced by kit 0.
        const bool drums = voice.program == Voice::DRUMS;
        fluid_synth_program_select(m_synth.get(), channel, m_font, drums ? DRUM_BANK : 0,
                                   drums ? 0 : voice.program);
        // Maps -1, 0 and 1 to 1, 64 and 127, so the center falls exactly on MIDI's middle value.
        fluid_synth_cc(m_synth.get(), channel, PAN_CONTROL, 64 + static_cast<int>(63.0f * voice.pan));
    }

    /// A sound font may leave keys of an instrument without a sample: a note there would be silence.
    void Press(const KeyEvent& event, const Voice& voice)
    {
        // A press that finds a sample raises the number of active voices, so an unchanged count
        // means that nothing started. Releases, which are note-ons with velocity 0, are exempt.
        const int sounding = fluid_synth_get_active_voice_count(m_synth.get());
        fluid_synth_noteon(m_synth.get(), event.channel, event.key, event.velocity);
        if (event.velocity > 0 && fluid_synth_get_active_voice_count(m_synth.get()) == sounding)
            throw std::runtime_error("instrument " + std::to_string(voice.program) + " has no sound at key " +
                                     std::to_string(event.key));
    }

    void RenderUntil(size_t frame, Sound& sound)
    {
        // The frames already there tell how far the synthesizer has come. Events at the same frame
        // render nothing between them, so the notes of a chord start together.
        const size_t first = sound.frames.size();
        if (frame <= first)
            return;
        sound.frames.resize(frame);
        // Taken after the resize, which may move the frames.
        glm::vec2* out = &sound.frames[first];
        // Left and right go to the same buffer with offsets 0 and 1 and a stride of 2, which fills
        // the pairs of floats in place.
        fluid_synth_write_float(m_synth.get(), static_cast<int>(frame - first), out, 0, 2, out, 1, 2);
    }

private:
    // Declared before the synthesizer and so destroyed after it, as FluidSynth requires.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> m_settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> m_synth{nullptr, delete_fluid_synth};
    int m_font = FLUID_FAILED;
};

} // namespace

Sound PlayVoices(const std::vector<Voice>& voices)
{
    if (voices.size() > MOST_VOICES)
        throw std::runtime_error("a band has at most 16 voices");
    Synthesizer synthesizer;
    for (int channel = 0; channel < std::ssize(voices); ++channel)
        synthesizer.Seat(channel, voices[channel]);

    Sound sound;
    for (const KeyEvent& event : ListEvents(voices))
    {
        // Everything before the event is rendered first; pressing earlier would move the note
        // forward in time.
        synthesizer.RenderUntil(event.frame, sound);
        synthesizer.Press(event, voices[event.channel]);
    }
    // The last release is followed by 64000 more frames, in which notes fade. Without any voices,
    // these silent frames are the whole result.
    synthesizer.RenderUntil(sound.frames.size() + Sound::CountFrames(RING_OUT_SECONDS), sound);
    return sound;
}

} // namespace media
