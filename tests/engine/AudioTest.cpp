/*
 * Checks how loud events sound, how long they last and which bank files are accepted. Most tests
 * post events to an engine that renders on request, and read peak levels from Listen, which
 * renders a stretch and moves the virtual clock on by the same length. Fades and ends follow that
 * clock and are noticed in Update, so a callback is looked for only after a later one. The two
 * bank file tests leave the engine out and work on encoded bytes.
 */
#include "engine/Scenery.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"

#include <filesystem>

namespace engine
{
namespace
{

using Kind = AudioAction::Kind;

constexpr AudioObject DOG = 7;
constexpr float SILENT = 0.001f;

Samples MakeTone(float seconds, float level)
{
    Samples tone;
    for (int i = 0; i < seconds * tone.rate; ++i)
        tone.values.push_back(level * std::sin(TWO_PI * 441.0f * i / tone.rate));
    return tone;
}

// Events name sounds by their index in the list at the end: 0 is loud and 1 quiet, both 0.5 s
// long, and 2 is loud and lasts 0.3 s. The tests rely on these lengths and levels.
SoundBank MakeBank()
{
    return {.events = {{"Play_Bark", {{.sounds = {0}, .nearDistance = 100.0f}}},
                       {"Play_Either", {{.sounds = {0, 1}}}},
                       {"Play_Tune", {{.bus = AudioBus::Music, .sounds = {2}, .loop = true}}},
                       {"Stop_Tune", {{.kind = Kind::Stop, .fadeSeconds = 0.5f, .target = "Play_Tune"}}},
                       {"Pause", {{.kind = Kind::PauseAll}}},
                       {"Resume", {{.kind = Kind::ResumeAll}}},
                       {"Half_Music", {{.kind = Kind::SetVolume, .bus = AudioBus::Music, .gain = 0.5f}}}},
            .sounds = {EncodeSound(MakeTone(0.5f, 0.4f), SoundEncoding::Pcm),
                       EncodeSound(MakeTone(0.5f, 0.1f), SoundEncoding::Pcm),
                       EncodeSound(MakeTone(0.3f, 0.4f), SoundEncoding::Vorbis)}};
}

class Audio : public testing::Test
{
protected:
    // The comma sets the virtual clock before m_engine is built, so its constructor already runs
    // on that clock.
    explicit Audio(AudioOutput output = AudioOutput::Loopback) : m_engine((UseVirtualClock(0), output))
    {
        const std::string path = GetScratchPath("varnel-bank");
        WriteFile(path, EncodeBank(MakeBank()));
        EXPECT_TRUE(m_engine.LoadBank("bank", path));
        std::filesystem::remove(path);
        m_engine.SetListener(ZERO, UNIT_Z, UNIT_Y);
    }

    /// Lets time pass, and gives the peaks of the left and the right channel in its second half.
    Vec2 Listen(float seconds = 0.1f)
    {
        m_engine.Update();
        const Samples mix =
            m_engine.GetDevice()->Render(static_cast<int>(seconds * AudioDevice::LOOPBACK_RATE));
        SleepUntil(GetRealTime() + seconds);
        Vec2 peaks(0.0f);
        // Values alternate left and right. The channel comes from the absolute index, so a start
        // at an odd one does not swap the sides.
        for (std::size_t i = mix.values.size() / 2; i < mix.values.size(); ++i)
            peaks[i % 2] = std::max(peaks[i % 2], std::abs(mix.values[i]));
        return peaks;
    }

    AudioEngine m_engine;
};

TEST_F(Audio, ASoundPansAndFadesWithItsObject)
{
    m_engine.SetPosition(DOG, {-100, 0, 0}, UNIT_Z); // looking along +Z, -X is to the right
    m_engine.PostEvent("play_bark", DOG);
    const Vec2 right = Listen();
    EXPECT_GT(right.y, 2.0f * right.x);

    // The bark is still running and must follow its object. At 400, four times its near distance
    // of 100, a quarter of the level is left.
    m_engine.SetPosition(DOG, {400, 0, 0}, UNIT_Z);
    const Vec2 farLeft = Listen();
    EXPECT_NEAR(farLeft.x, right.y / 4.0f, 0.01f);
}

TEST_F(Audio, AVolumeReachesOnlyItsOwnBus)
{
    m_engine.PostEvent("Play_Tune", DOG);
    // A looping tune posted twice on one object must leave one voice; a second would also raise
    // full.
    m_engine.PostEvent("Play_Tune", DOG);
    const float full = Listen(1.0f).x;
    EXPECT_EQ(m_engine.CountVoices("Play_Tune"), 1);
    m_engine.PostEvent("Half_Music", ALL_AUDIO_OBJECTS);
    EXPECT_NEAR(Listen(1.0f).x, full / 2.0f, 0.01f);

    m_engine.StopAll();
    // The bark is as loud as the tune but on another bus, so it must come out at full and not at
    // half.
    m_engine.PostEvent("Play_Bark", DOG);
    EXPECT_NEAR(Listen().x, full, 0.03f);
}

TEST_F(Audio, APauseHoldsOnlyWhatWasPlaying)
{
    bool ended = false;
    m_engine.PostEvent("Play_Bark", DOG, [&ended] { ended = true; });
    m_engine.PostEvent("Pause", ALL_AUDIO_OBJECTS);
    EXPECT_LT(Listen(1.0f).x, SILENT);
    // Posted after the pause, this bark plays while the first is held. The window is judged from
    // 0.3 s on, where a 0.5 s bark still sounds.
    m_engine.PostEvent("Play_Bark", DOG);
    EXPECT_GT(Listen(0.6f).x, 0.1f);
    EXPECT_LT(Listen().x, SILENT);
    EXPECT_FALSE(ended);

    m_engine.PostEvent("Resume", ALL_AUDIO_OBJECTS);
    EXPECT_GT(Listen(0.6f).x, 0.1f);
    m_engine.PostEvent("Resume", ALL_AUDIO_OBJECTS);
    EXPECT_LT(Listen().x, SILENT);
    EXPECT_TRUE(ended);
}

TEST_F(Audio, AStopFadesOutAndUnloadingCutsOff)
{
    m_engine.PostEvent("Play_Tune", DOG);
    const float full = Listen().x;
    m_engine.PostEvent("Stop_Tune", DOG);
    Listen(0.25f);
    // The gain is set by the Update that opens this call, 0.25 s into a 0.5 s fade, and holds for
    // the whole render: hence one half. If it went on falling, the judged part would begin 0.4 s
    // into the fade, near a fifth.
    EXPECT_NEAR(Listen(0.3f).x, full / 2.0f, 0.02f);
    EXPECT_LT(Listen().x, SILENT);

    m_engine.PostEvent("Play_Tune", DOG);
    EXPECT_TRUE(m_engine.UnloadBank("bank"));
    EXPECT_LT(Listen().x, SILENT);
}

TEST_F(Audio, AVariantNeverComesTwiceRunning)
{
    std::vector<bool> loud;
    for (int i = 0; i < 6; ++i)
    {
        m_engine.PostEvent("Play_Either", DOG);
        // 0.12 lies between the two sounds' peaks of 0.1 and 0.4, and 0.6 s outlasts either, so
        // each post is heard alone. With two variants, no equal neighbours means strict
        // alternation.
        loud.push_back(Listen(0.6f).x > 0.12f);
    }
    EXPECT_EQ(std::adjacent_find(loud.begin(), loud.end()), loud.end());
}

TEST_F(Audio, ABankTakesRoomInOneBlockOfItsPoolUntilItIsUnloaded)
{
    const std::string path = GetScratchPath("varnel-pool-bank");
    WriteFile(path, EncodeBank(MakeBank()));
    const std::size_t fileSize = std::filesystem::file_size(path);
    // Rounds up to a multiple of 32: 100 bytes would take (100 + 31) / 32 * 32 = 128.
    const std::size_t taken = (fileSize + 31) / 32 * 32;

    // Two blocks, each with room for one bank and not for two.
    const AudioPool pool = m_engine.CreatePool(3 * taken, taken + taken / 2, 1, 32);
    EXPECT_TRUE(m_engine.LoadBank("first", path, pool));
    EXPECT_TRUE(m_engine.LoadBank("second", path, pool));
    EXPECT_EQ(m_engine.GetPoolUse(pool), 2 * taken);
    // As much as one bank needs is still free, but split between the two blocks, half in each.
    EXPECT_FALSE(m_engine.LoadBank("third", path, pool)) << "no block has room";
    EXPECT_EQ(m_engine.PollBank("third"), BankLoad::NotLoaded);

    EXPECT_TRUE(m_engine.UnloadBank("first"));
    EXPECT_EQ(m_engine.GetPoolUse(pool), taken);
    m_engine.StartLoadingBank("third", path, pool);
    EXPECT_EQ(m_engine.PollBank("third"), BankLoad::Loaded);
    EXPECT_EQ(m_engine.GetPoolUse(pool), 2 * taken);
    EXPECT_TRUE(m_engine.LoadBank("unbounded", path)) << "a bank that names no pool is never refused";
    std::filesystem::remove(path);
}

TEST_F(Audio, ALongSoundIsHeardRightThroughAndLoops)
{
    constexpr float LONG_SECONDS = 6.0f; // long enough to be decoded as it plays
    const std::string path = GetScratchPath("varnel-long-bank");
    WriteFile(path,
              EncodeBank({.events = {{"Play_Song", {{.bus = AudioBus::Music, .sounds = {0}, .loop = true}}},
                                     {"Play_Speech", {{.sounds = {0}}}},
                                     {"Stop_Song", {{.kind = Kind::Stop, .target = "Play_Song"}}}},
                          .sounds = {EncodeSound(MakeTone(LONG_SECONDS, 0.4f), SoundEncoding::Vorbis)}}));
    ASSERT_TRUE(m_engine.LoadBank("long", path));
    std::filesystem::remove(path);

    bool ended = false;
    m_engine.PostEvent("Play_Speech", DOG, [&ended] { ended = true; });
    float quietest = 1.0f;
    // Stops about 0.2 s before the end, so that each window lies inside the speech. Silence
    // filling one judged half, 0.05 s, would pull quietest to zero.
    for (float heard = 0.0f; heard < LONG_SECONDS - 0.2f; heard += 0.1f)
        quietest = std::min(quietest, Listen().x);
    EXPECT_GT(quietest, 0.2f);
    Listen(0.5f);
    EXPECT_LT(Listen().x, SILENT);
    EXPECT_TRUE(ended);

    m_engine.PostEvent("Play_Song", DOG);
    // Nine seconds of a six-second loop cross the joint between its end and its start.
    for (float heard = 0.0f; heard < LONG_SECONDS * 1.5f; heard += 0.1f)
        quietest = std::min(quietest, Listen().x);
    EXPECT_GT(quietest, 0.2f);
    m_engine.PostEvent("Stop_Song", DOG);
    EXPECT_LT(Listen().x, SILENT);
}

TEST_F(Audio, ASoundLongUnheardIsDecodedAgain)
{
    m_engine.PostEvent("Play_Bark", DOG);
    const float first = Listen().x;
    Listen(0.6f);
    SleepUntil(GetRealTime() + 60.0);
    m_engine.Update();
    m_engine.PostEvent("Play_Bark", DOG);
    EXPECT_NEAR(Listen().x, first, 0.01f);
}

struct SilentAudio : Audio
{
    SilentAudio() : Audio(AudioOutput::Silent) {}
};

TEST_F(SilentAudio, EventsStillTakeTheirTime)
{
    std::string ended;
    m_engine.PostEvent("Play_Bark", DOG, [&ended] { ended += "bark "; });
    m_engine.PostEvent("Nonsense", DOG, [&ended] { ended += "nonsense "; });
    // The bark lasts 0.5 s, so it runs at 0.4 and is over at 0.6 though nothing is rendered. An
    // unknown event ends without that wait, and the second Update below shows that no callback
    // comes twice.
    SleepUntil(0.4);
    m_engine.Update();
    EXPECT_EQ(ended, "nonsense ");
    SleepUntil(0.6);
    m_engine.Update();
    m_engine.Update();
    EXPECT_EQ(ended, "nonsense bark ");
}

TEST(SoundBankFile, IsTheSameEveryTimeAndSurvivesDamage)
{
    const Bytes bytes = EncodeBank(MakeBank());
    EXPECT_EQ(bytes, EncodeBank(MakeBank()));
    EXPECT_EQ(bytes, EncodeBank(DecodeBank(bytes).value()));

    for (std::size_t i = 0; i < 500; ++i)
    {
        EXPECT_FALSE(DecodeBank(std::span(bytes).first(i)));
        Bytes damaged = bytes;
        damaged[i] = 0xFF;
        // A damaged bank may still decode; measuring its sounds then only has to return. value_or
        // gives a new bank, and the loop's reference to its member keeps that bank alive.
        for (const Bytes& sound : DecodeBank(damaged).value_or(SoundBank()).sounds)
            MeasureSound(sound);
    }
}

// A sound file says how long it is; Ogg pages also carry checksums. The samples of a WAV file carry none.
TEST(SoundBankFile, RefusesASoundOrActionThatIsNotWhatItSays)
{
    const SoundBank bank = MakeBank();
    const Bytes& wav = bank.sounds[0];
    const Bytes& ogg = bank.sounds[2];
    ASSERT_TRUE(MeasureSound(wav) && MeasureSound(ogg));

    Bytes scrambledOgg = ogg;
    scrambledOgg[ogg.size() / 2] ^= 0x10;
    Bytes longerWav = wav;
    longerWav.push_back(0);
    const std::pair<const char*, Bytes> sounds[] = {
        {"an Ogg page with a changed byte", scrambledOgg},
        {"Ogg cut short", Bytes(ogg.begin(), ogg.end() - 1)},
        {"WAV cut short", Bytes(wav.begin(), wav.end() - 2)},
        {"WAV with more than it says", longerWav},
    };
    for (const auto& [name, sound] : sounds)
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(MeasureSound(sound));
        EXPECT_FALSE(DecodeSound(sound));
    }

    SoundBank looping = bank;
    looping.sounds = {wav};
    looping.events = {{"Play_Loop", {{.sounds = {0}, .loop = true}}}};
    Bytes flagged = EncodeBank(looping);
    ASSERT_TRUE(DecodeBank(flagged));
    // With one event and one sound, the flag can be found from the end: the nine bytes are the
    // flag itself and two four-byte floats. The assertion below catches a change of layout. A flag
    // byte of 2 is neither false nor true, so the bank must be refused.
    const std::size_t loopFlag = flagged.size() - wav.size() - 8 - 9; // before the sounds and two floats
    ASSERT_EQ(flagged[loopFlag], 1);
    flagged[loopFlag] = 2;
    EXPECT_FALSE(DecodeBank(flagged));
}

} // namespace
} // namespace engine
