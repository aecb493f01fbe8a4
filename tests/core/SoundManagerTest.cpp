/*
 * Drives the sound manager through bank loading, delayed events, music and scene emitters, and
 * checks the outcome by asking its audio engine which events it knows and how many voices play.
 * The manager is a single shared instance, so the fixture initializes it before each test and
 * shuts it down afterwards. Banks are generated into scratch media, and time moves on a virtual
 * clock. A test writes a bank, loads it, posts events and then calls Wait, which moves the clock
 * and updates the manager.
 */
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Node.h"
#include "support/ReportCapture.h"
#include "support/ScratchMedia.h"

#include <gtest/gtest.h>

namespace
{
// Members are built before the constructor body runs and destroyed after the destructor body, so
// the scratch folder exists for the whole time between Initialize and Shutdown.
class Sound : public testing::Test
{
protected:
    Sound()
    {
        engine::UseVirtualClock(0);
        // This bank must be on disk before Initialize, because no test loads it itself, yet its
        // events are expected to work and to survive a Reset.
        WriteBank("Init.bnk", {"Bark", "Growl", "Waves"});
        m_kSound.Initialize(false);
    }

    ~Sound() override { m_kSound.Shutdown(); }

    /// Each name gets a one-second "Play_" event and its "Stop_".
    void WriteBank(const std::string& kFile, std::initializer_list<std::string> kNames) const
    {
        engine::SoundBank kBank;
        // 1000 samples at a rate of 1000 make one second of silence. All events of the bank share
        // it as sound 0, and the waits below are chosen around that length.
        kBank.sounds.push_back(engine::EncodeSound({.rate = 1000, .values = std::vector(1000, 0.0f)},
                                                   engine::SoundEncoding::Pcm));
        for (const std::string& kName : kNames)
        {
            kBank.events.push_back({"Play_" + kName, {{.sounds = {0}}}});
            kBank.events.push_back(
                {"Stop_" + kName, {{.kind = engine::AudioAction::Kind::Stop, .target = "Play_" + kName}}});
        }
        m_kMedia.Write("SoundBanks/" + kFile, engine::EncodeBank(kBank));
    }

    // Passes the same interval to the clock and to the manager, so that voices and pending delays
    // advance together.
    void Wait(float fSeconds)
    {
        engine::SleepUntil(engine::GetRealTime() + fSeconds);
        m_kSound.Update(fSeconds);
    }

    int Count(const char* pszEvent) const { return m_kSound.GetEngine()->CountVoices(pszEvent); }

    ScratchMedia m_kMedia;
    ReportCapture m_kReports;
    SoundManager& m_kSound = SoundManager::GetInstance();
};

TEST_F(Sound, OnlyTheCommonSlotKeepsSeveralBanks)
{
    for (const std::string kName : {"A", "B", "C", "D"})
    {
        WriteBank(kName + ".bnk", {kName});
        // A and B go to the common slot, C and D to the music slot. Loading D pushes C out, while
        // A and B stay side by side.
        EXPECT_TRUE(m_kSound.LoadBank(kName < "C" ? SoundManager::SLOT_COMMON : SoundManager::SLOT_MUSIC,
                                      kName + ".bnk"));
    }
    const engine::AudioEngine& kEngine = *m_kSound.GetEngine();
    EXPECT_TRUE(kEngine.HasEvent("Play_A") && kEngine.HasEvent("Play_B") && kEngine.HasEvent("Play_D"));
    EXPECT_FALSE(kEngine.HasEvent("Play_C"));

    m_kSound.Reset();
    EXPECT_FALSE(kEngine.HasEvent("Play_A"));
    EXPECT_TRUE(kEngine.HasEvent("Play_Bark"));
}

TEST_F(Sound, ABankThatFailsIsNotRecorded)
{
    m_kMedia.Write("SoundBanks/Late.bnk", "damaged");
    EXPECT_FALSE(m_kSound.LoadBank(SoundManager::SLOT_COMMON, "Late.bnk"));
    WriteBank("Late.bnk", {"Late"});
    // Were the failed attempt recorded, this call would take the bank as loaded already and
    // succeed without reading the new file. The event check below rules that out.
    EXPECT_TRUE(m_kSound.LoadBank(SoundManager::SLOT_COMMON, "Late.bnk"));
    EXPECT_TRUE(m_kSound.GetEngine()->HasEvent("Play_Late"));
}

TEST_F(Sound, ABankLoadedWhileTheGameGoesOnAnswersOnceItIsIn)
{
    WriteBank("Shell.bnk", {"Logo"});
    m_kMedia.Write("SoundBanks/Damaged.bnk", "damaged");
    const engine::AudioEngine& kEngine = *m_kSound.GetEngine();
    EXPECT_TRUE(m_kSound.StartLoadingBank(SoundManager::SLOT_COMMON, "Shell.bnk"));
    // True means only that loading has begun; the damage shows later, when the load is asked
    // about.
    EXPECT_TRUE(m_kSound.StartLoadingBank(SoundManager::SLOT_COMMON, "Damaged.bnk"));
    EXPECT_FALSE(kEngine.HasEvent("Play_Logo")) << "it answered before anyone asked whether it was in";

    // The question also completes the load: the events of a finished bank become available during
    // this call, not before it. Code that never asks never gets them.
    EXPECT_FALSE(m_kSound.IsLoadingBank("Shell.bnk"));
    EXPECT_TRUE(kEngine.HasEvent("Play_Logo"));
    EXPECT_TRUE(m_kSound.StartLoadingBank(SoundManager::SLOT_COMMON, "Shell.bnk")) << "loaded already";

    EXPECT_FALSE(m_kSound.IsLoadingBank("Damaged.bnk"));
    // Asking again about a failed bank must still give false, so a loop that waits on it ends.
    EXPECT_FALSE(m_kSound.IsLoadingBank("Damaged.bnk"));
    WriteBank("Damaged.bnk", {"Mended"});
    EXPECT_TRUE(m_kSound.LoadBank(SoundManager::SLOT_COMMON, "Damaged.bnk")) << "the failure was recorded";
    EXPECT_TRUE(kEngine.HasEvent("Play_Mended"));
}

TEST_F(Sound, ABankUnloadedWhileItLoadsNeverAnswers)
{
    WriteBank("Shell.bnk", {"Logo"});
    EXPECT_TRUE(m_kSound.StartLoadingBank(SoundManager::SLOT_COMMON, "Shell.bnk"));
    m_kSound.Reset();
    EXPECT_FALSE(m_kSound.IsLoadingBank("Shell.bnk"));
    EXPECT_FALSE(m_kSound.GetEngine()->HasEvent("Play_Logo"));
    EXPECT_EQ(m_kSound.GetEngine()->PollBank("Shell.bnk"), engine::BankLoad::NotLoaded);
    // Dropping a bank in mid-load is no failure, so nothing may be reported.
    EXPECT_EQ(m_kReports.Count(), 0);
}

TEST_F(Sound, DelayedEventsFireOnceAndCanBeCancelled)
{
    m_kSound.PostDelayedEvent("Play_Bark", 0.0f);
    m_kSound.PostDelayedEvent("Play_Bark", 0.2f);
    Wait(0.1f);
    m_kSound.CancelDelayedEvent("Play_Bark"); // the first has fired, so this is the second
    Wait(0.2f);
    // The second event had 0.1 seconds left when it was cancelled. The first started at 0.1 and
    // lasts a second, so at 0.3 exactly one voice is still playing.
    EXPECT_EQ(Count("Play_Bark"), 1);

    m_kSound.PostDelayedEvent("Play_Waves", 0.1f);
    for (int i = 0; i < 7; ++i)
        m_kSound.PostDelayedEvent("Play_Growl", 0.1f);
    Wait(0.1f);
    // Eight events wait at once but only seven fire. The oldest, Play_Waves, gives way to the last
    // one posted.
    EXPECT_EQ(std::pair(Count("Play_Waves"), Count("Play_Growl")), std::pair(0, 7));
}

TEST_F(Sound, OneMusicPlaysAtATimeAndStaysRecordedWhenItEnds)
{
    WriteBank("Downs.bnk", {"First_Down_Music", "Touchdown_Music"});
    m_kSound.LoadBank(SoundManager::SLOT_MUSIC, "Downs.bnk");
    m_kSound.PlayMusic("Touchdown");
    m_kSound.PlayMusic("First_Down");
    m_kSound.PlayMusic("Touchdown");
    Wait(0.5f);
    EXPECT_TRUE(m_kSound.IsMusicPlaying("Touchdown")); // the end of its first start must not finish it
    EXPECT_EQ(Count("Play_First_Down_Music"), 0);

    // 1.1 seconds have now passed since the last start, so the one-second sound is over.
    Wait(0.6f);
    m_kSound.PlayMusic("Touchdown");
    // The finished music stays on record, and that record keeps the PlayMusic above from starting
    // it again. Unloading its bank removes the record.
    EXPECT_TRUE(m_kSound.FindMusic("Touchdown")->m_bFinished);
    EXPECT_EQ(Count("Play_Touchdown_Music"), 0);
    m_kSound.UnloadBank("Downs.bnk");
    EXPECT_FALSE(m_kSound.FindMusic("Touchdown"));

    m_kSound.PlayMusic("Unknown");
    Wait(0.0f);
    EXPECT_FALSE(m_kSound.IsMusicPlaying("Unknown"));
}

TEST_F(Sound, AMusicWithALongNameStopsForTheNext)
{
    const std::string kLong = "Halftime_Show_With_The_Whole_Marching_Band";
    WriteBank("Shows.bnk", {kLong + "_Music", "Touchdown_Music"});
    m_kSound.LoadBank(SoundManager::SLOT_COMMON, "Shows.bnk");
    m_kSound.PlayMusic(kLong);
    EXPECT_TRUE(m_kSound.FindMusic(kLong));
    m_kSound.PlayMusic("Touchdown");
    // Stopping depends on the full 42-character name. If it were shortened anywhere, the stop
    // event wouldn't match and both pieces would play together.
    EXPECT_EQ(Count(("Play_" + kLong + "_Music").c_str()), 0);
    EXPECT_EQ(Count("Play_Touchdown_Music"), 1);
}

TEST_F(Sound, EmittersStartUnlessToldNotTo)
{
    // Any object of the scene can sound, a bare mesh as well as a group.
    engine::Mesh kSurf("Surf");
    engine::Node kQuiet, kMute;
    kSurf.GetExtraData().Add("SoundName", std::string("Waves"));
    kQuiet.GetExtraData() = kSurf.GetExtraData();
    kQuiet.GetExtraData().Add("AutoStart", false);
    // kSurf starts by itself, kQuiet has a sound but AutoStart turned off, and kMute has no sound
    // name at all. One voice is therefore expected.
    m_kSound.RegisterSceneEmitters(std::array<engine::SceneObject*, 3>{&kSurf, &kQuiet, &kMute});
    // Events act on the object they are posted for: stopping kQuiet leaves the voice alone, which
    // proves that it belongs to kSurf.
    m_kSound.PostEvent("Stop_Waves", &kQuiet);
    EXPECT_EQ(Count("Play_Waves"), 1);
    m_kSound.PostEvent("Stop_Waves", &kSurf);
    EXPECT_EQ(Count("Play_Waves"), 0);
}
} // namespace
