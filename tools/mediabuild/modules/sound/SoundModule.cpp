/*
 * Offers the sound operations to Lua scripts and writes their results as a sound bank. The
 * functions here translate a script's arguments, fill in defaults and pass them on to the code
 * that makes sound. For a bank, ReadBank goes through the events and ReadAction through each
 * event's actions; both add to one shared bank, where actions refer to their sounds by index.
 */
#include "engine/audio/SoundBank.h"
#include "modules/Modules.h"
#include "modules/picture/Pictures.h"
#include "modules/sound/Band.h"

namespace media
{
namespace
{

using A = const Arguments&;
using Kind = engine::AudioAction::Kind;

/// Shorter sounds are stored as they are, and so start without any wait for decoding.
constexpr float SHORTEST_COMPRESSED_SECONDS = 2.5f;

// A script may give a plain number wherever a contour is wanted; it becomes a single value, which
// holds for the whole sound.
Contour ReadContour(const Value& value)
{
    if (value.IsNumber())
        return {{value.Number()}};
    return {value.Map([](const Value& item) { return item.Number(); })};
}

Sound MakeToneFrom(A a)
{
    const Wave wave = a[2].Choice<Wave>(
        {{"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw}});
    return MakeTone(a[1].Number(), wave, ReadContour(a[3]), a[4].Number(0.0f));
}

Sound ApplyFilterFrom(A a)
{
    // One over the square root of two: the highest resonance at which a filter of this kind has no
    // bump at its cutoff.
    constexpr float FLAT_RESONANCE = 0.707f;
    const Filter filter =
        a[2].Choice<Filter>({{"low", Filter::Low}, {"high", Filter::High}, {"band", Filter::Band}});
    return ApplyFilter(a[1].As<Sound>(), filter, ReadContour(a[3]), a[4].Number(FLAT_RESONANCE));
}

Sound Mix(const Value& parts)
{
    Sound mix;
    for (const Value& part : parts.Items())
    {
        // A part is a sound by itself, or a table with the sound first and any of "at", "gain" and
        // "pan". {hit, at = 0.5, pan = -1} starts at frame 16000 and is heard on the left only. An
        // empty list gives an empty sound.
        if (part.IsTable())
            MixInto(mix, part.At(1).As<Sound>(), part["at"].Number(0.0f), part["gain"].Number(1.0f),
                    part["pan"].Number(0.0f));
        else
            MixInto(mix, part.As<Sound>(), 0.0f, 1.0f, 0.0f);
    }
    return mix;
}

Voice ReadVoice(const Value& voice)
{
    const auto readNote = [](const Value& note) {
        // A note is a plain list: start, length, key, velocity. All four are read from it, so the
        // defaults in Note play no part.
        return Note{note.At(1).Number(), note.At(2).Number(), note.At(3).Integer(), note.At(4).Integer()};
    };
    return {voice["program"].Integer(), voice["pan"].Number(0.0f), voice["notes"].Map(readNote)};
}

// Stereo samples are interleaved, left first; mono takes the average of the two channels, so sound
// on one side only comes out at half its strength.
engine::Bytes Encode(const Sound& sound, bool stereo)
{
    engine::Samples samples{Sound::RATE, stereo ? 2 : 1, {}};
    for (const glm::vec2& frame : sound.frames)
    {
        if (stereo)
            samples.values.insert(samples.values.end(), {frame.x, frame.y});
        else
            samples.values.push_back((frame.x + frame.y) / 2.0f);
    }
    // The limit itself counts as long: from 80000 frames on, the sound is compressed.
    const bool compressed = sound.Seconds() >= SHORTEST_COMPRESSED_SECONDS;
    return engine::EncodeSound(samples,
                               compressed ? engine::SoundEncoding::Vorbis : engine::SoundEncoding::Pcm);
}

engine::AudioAction ReadAction(const Value& description, engine::SoundBank& bank)
{
    engine::AudioAction action;
    action.kind = description["kind"].Choice<Kind>({{"play", Kind::Play},
                                                    {"stop", Kind::Stop},
                                                    {"pause", Kind::PauseAll},
                                                    {"resume", Kind::ResumeAll},
                                                    {"volume", Kind::SetVolume}});
    action.bus = description["music"].Bool() ? engine::AudioBus::Music : engine::AudioBus::Effects;
    // The fields below have defaults, so an action needs to name only what differs.
    action.gain = description["gain"].Number(1.0f);
    action.fadeSeconds = description["fade"].Number(0.0f);
    action.target = description["target"].String("");
    action.loop = description["loop"].Bool();
    action.pitchSpread = description["spread"].Number(0.0f);
    // Has to be read before the sounds, because it decides their channels: 0 keeps them stereo,
    // any other distance makes them mono.
    action.nearDistance = description["near"].Number(0.0f);
    for (const Value& variant : description.Items())
    {
        // The size before the push is the index that the new sound will get. If the bank holds 5
        // sounds, two variants become 5 and 6. A sound that two actions list is stored once for
        // each.
        action.sounds.push_back(static_cast<std::uint32_t>(bank.sounds.size()));
        bank.sounds.push_back(Encode(variant.As<Sound>(), action.nearDistance == 0.0f));
    }
    return action;
}

engine::SoundBank ReadBank(const Value& events)
{
    engine::SoundBank bank;
    // The keys of the table are the event names, and each value is a list of actions, kept in its
    // order. The same bank goes to all of them, so the indices count across events.
    for (const std::string& name : events.Keys())
        bank.events.push_back({name, events[name.c_str()].Map([&bank](const Value& action)
                                                              { return ReadAction(action, bank); })});
    return bank;
}

} // namespace

int OpenSoundModule(lua_State* lua)
{
    // The operations take their sound by value, so a script can go on using the one it passed in.
    // Only "writeBank" produces a file; the others return a sound.
    Module(lua)
        .Add("tone", [](A a) { return MakeToneFrom(a); })
        .Add("noise", [](A a) { return MakeNoise(a[1].Number(), a[2].Integer(0)); })
        .Add("play", [](A a) { return PlayVoices(a[1].Map(ReadVoice)); })
        .Add("mix", [](A a) { return Mix(a[1]); })
        .Add("shape", [](A a) { return Shape(a[1].As<Sound>(), ReadContour(a[2])); })
        .Add("strike", [](A a) { return Strike(a[1].As<Sound>(), a[2].Number(), a[3].Number()); })
        .Add("filter", [](A a) { return ApplyFilterFrom(a); })
        .Add("drive", [](A a) { return Drive(a[1].As<Sound>(), a[2].Number()); })
        .Add("reverb", [](A a) { return Reverberate(a[1].As<Sound>(), a[2].Number(), a[3].Number()); })
        .Add("loop", [](A a) { return WrapAround(a[1].As<Sound>(), a[2].Number()); })
        .Add("level", [](A a) { return SetLevel(a[1].As<Sound>(), a[2].Number()); })
        .Add("trim", [](A a) { return Trim(a[1].As<Sound>()); })
        .Add("writeBank", [](A a) { WriteBytes(a[1], engine::EncodeBank(ReadBank(a[2]))); })
        .Class<Sound>();
    return 1;
}

} // namespace media
