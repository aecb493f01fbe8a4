// Plays the named events of loaded banks on objects in the world. Everything, the end-of-event callbacks
// included, happens on the caller's thread. Without an output the sounds still take their time, by the
// engine's clock, so that the game runs just as it does with one.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <array>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <random>

namespace engine
{

/// Any number that the caller likes. An object that was never given a position is heard from everywhere.
using AudioObject = std::uintptr_t;
constexpr AudioObject ALL_AUDIO_OBJECTS = ~AudioObject(0);

/// Memory that banks are loaded into. Each bank takes its file's size, rounded up to the pool's alignment,
/// from one of the pool's blocks; a bank that finds no block with room is not loaded.
using AudioPool = int;
/// Memory without bounds, for banks that name no pool.
constexpr AudioPool NO_AUDIO_POOL = 0;

enum class BankLoad
{
    Loading,
    Loaded,
    NotLoaded ///< never asked for, unloaded, or missing or damaged (which is reported as it is found)
};

enum class AudioOutput
{
    Device, ///< silent when the system has none
    Loopback,
    Silent
};

class AudioEngine
{
public:
    explicit AudioEngine(AudioOutput output);
    ~AudioEngine();

    /// Null when silent.
    AudioDevice* GetDevice() const { return m_device.get(); }

    /// A pool of as many blocks of the given size as fill it. The attribute names a kind of memory, of which
    /// this engine has one.
    AudioPool CreatePool(std::size_t size, std::size_t blockSize, int attribute, std::size_t alignment);
    /// The bytes that the pool's banks take.
    std::size_t GetPoolUse(AudioPool pool) const;

    /// A missing or damaged file, or one that its pool has no room for, is reported. Of two banks with the
    /// same event, the later one answers.
    bool LoadBank(const std::string& name, const std::string& path, AudioPool pool = NO_AUDIO_POOL);
    /// LoadBank in two halves: the file is read and checked on another thread while the caller goes on, and
    /// the bank answers its events once PollBank has seen it loaded.
    void StartLoadingBank(const std::string& name, const std::string& path, AudioPool pool = NO_AUDIO_POOL);
    /// Takes in the banks that have finished loading, and tells how the named one stands. Under a virtual
    /// clock it waits for the load, so that an unattended run repeats exactly.
    BankLoad PollBank(const std::string& name);
    /// Stops the bank's sounds, or forgets its load. False when no bank has that name.
    bool UnloadBank(const std::string& name);
    /// Event names are compared without regard to case.
    bool HasEvent(std::string_view name) const;

    /// An unknown event does nothing. Either way, Update calls onEnd once all that the event started is over.
    void PostEvent(std::string_view name, AudioObject object, std::function<void()> onEnd = {});
    void StopAll();
    /// How many sounds of that event are playing or paused.
    int CountVoices(std::string_view eventName) const;

    void SetPosition(AudioObject object, const Vec3& position, const Vec3& facing);
    void SetListener(const Vec3& position, const Vec3& front, const Vec3& up);
    /// Sounds quieter than this are silent.
    void SetVolumeThreshold(float decibels);
    float GetBusGain(AudioBus bus) const { return m_busGains[static_cast<int>(bus)]; }

    /// Once a frame: moves and fades the sounds, and tells of the events that have ended.
    void Update();

private:
    struct Bank;
    struct Voice;

    struct Place
    {
        Vec3 position;
        Vec3 facing;
    };

    /// One posting of an event.
    struct Posting
    {
        std::string eventName;
        AudioObject object = 0;
        std::function<void()> onEnd;
    };

    /// A bank on its way from the file.
    struct LoadingBank
    {
        std::string name;
        std::string path;
        AudioPool pool = NO_AUDIO_POOL;
        std::future<std::unique_ptr<Bank>> bank; ///< null when missing or damaged
    };

    struct Pool
    {
        std::size_t blockSize = 0;
        std::size_t alignment = 1;
        std::vector<std::size_t> blocksUsed;
    };

    static std::unique_ptr<Bank> ReadBank(const std::string& path, bool heard);
    bool TakeBank(const std::string& name, const std::string& path, AudioPool pool,
                  std::unique_ptr<Bank> bank);
    /// False when no block of the pool has room for the bank.
    bool PlaceInPool(Bank& bank, AudioPool pool);
    void FreeFromPool(const Bank& bank);
    Bank* FindBankOf(const std::string& eventName) const;
    void Run(const AudioAction& action, Bank& bank, const std::shared_ptr<Posting>& posting);
    void Play(const AudioAction& action, Bank& bank, const std::shared_ptr<Posting>& posting);
    void Stop(const AudioAction& action, AudioObject object);
    void SetAllPaused(bool paused);
    std::uint32_t ChooseVariant(const AudioAction& action, Bank& bank);
    void Refresh(Voice& voice) const;
    void AdvanceVoices();

    std::unique_ptr<AudioDevice> m_device;
    std::vector<std::unique_ptr<Bank>> m_banks;
    std::vector<Pool> m_pools; ///< pool n at n - 1
    std::vector<LoadingBank> m_loadingBanks;
    std::list<Voice> m_voices;
    std::vector<std::shared_ptr<Posting>> m_awaited; ///< those with a callback; their voices share them
    std::map<AudioObject, Place> m_places;
    std::array<float, static_cast<int>(AudioBus::Count)> m_busGains = {1.0f, 1.0f};
    float m_faintestGain = 0.0f;
    bool m_waitsForDecoding = false; ///< else a sound starts as soon as it has been decoded
    double m_lastTime = 0.0;
    std::minstd_rand m_random; ///< its own, so that sound never changes the course of a game
};

} // namespace engine
