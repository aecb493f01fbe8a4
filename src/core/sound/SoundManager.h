// The game's sound service: banks, named events, delayed events, one music at a time, and scene objects as
// sources of sound. What an event does is up to the banks; an event that no bank knows does nothing.
#pragma once

#include "core/framework/Types.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class AudioEngine;
class SceneObject;
} // namespace engine

class SoundManager
{
public:
    /// Slot 0 collects any number of banks; the other two hold one each.
    enum BankSlot : int
    {
        SLOT_COMMON,
        SLOT_MUSIC,
        SLOT_SPARE,
        NUM_BANK_SLOTS
    };

    struct Music
    {
        std::string m_kName;
        bool m_bFinished = false;
    };

    static SoundManager& GetInstance();

    /// Starts the audio engine and loads "Init.bnk". Until then every call is harmless and silent.
    bool Initialize(bool bUseSoundDevice = true);
    void Shutdown();
    bool IsStarted() const { return m_spEngine != nullptr; }

    /// Forgets the objects that it moves and the delayed events, stops the music and unloads the banks; at
    /// every mode switch. The audio engine keeps where each object was.
    void Reset();
    /// Moves the registered objects, posts the delayed events that are due and ticks the audio engine.
    void Update(float fTimeStep);

    /// True when the bank is loaded afterwards. A slot of one bank drops the one that it held.
    bool LoadBank(int iSlot, std::string_view kFileName);
    /// LoadBank while the game goes on: the bank answers its events once IsLoadingBank has said that it is
    /// done.
    bool StartLoadingBank(int iSlot, std::string_view kFileName);
    /// False once the bank has loaded, or failed to; a failure is reported as LoadBank reports it.
    bool IsLoadingBank(std::string_view kFileName);
    bool UnloadBank(std::string_view kFileName);
    /// The audio engine's pool that the slot's banks are loaded into from now on; until the front end sets
    /// them, banks go into memory without bounds.
    void SetBankPool(int iSlot, int iPool) { m_aiBankPools.at(iSlot) = iPool; }

    /// Posts an event on a scene object, or on the default object, which has no position.
    void PostEvent(std::string_view kName, const engine::SceneObject* pkObject = nullptr);
    /// Whether a loaded bank holds the event; true while there is no audio engine to ask.
    bool KnowsEvent(std::string_view kName) const;
    /// Posts an event on all objects.
    void PostGlobalEvent(std::string_view kName);
    /// Silences everything that is playing.
    void StopAll();

    /// With seven pending, an eighth replaces the oldest.
    void PostDelayedEvent(std::string_view kName, float fDelay);
    void CancelDelayedEvent(std::string_view kName);
    void ClearDelayedEvents();

    /// Stops other music and posts "Play_<name>_Music", unless that music is recorded already.
    void PlayMusic(std::string_view kName);
    /// Without a name, stops every recorded music.
    void StopMusic(std::string_view kName = {});
    /// The record of a music that was started and not stopped, or null.
    const Music* FindMusic(std::string_view kName) const;
    bool IsMusicPlaying(std::string_view kName) const;

    /// Levels run from 0 to 10.
    void ApplyVolumeSettings();
    void SetMusicVolume(int iLevel);
    void SetSFXVolume(int iLevel);

    /// Sounds on a registered object follow it. It must be unregistered before it is deleted.
    void RegisterObject(const engine::SceneObject* pkObject);
    void UnregisterObject(const engine::SceneObject* pkObject);
    /// Where the ears are, in world space; but the front is given left-handed, with its z negated.
    void SetListener(const Vec3& kPosition, const Vec3& kFront, const Vec3& kUp);

    /// Makes a fixed source of every node with a "SoundName" datum, and starts it.
    void RegisterSceneEmitters(std::span<engine::SceneObject* const> kEmitters);
    void StartSceneEmitters(std::span<engine::SceneObject* const> kEmitters);
    /// Posts "Play_<SoundName>" on the node unless its "AutoStart" datum is false.
    void StartSceneEmitter(const engine::SceneObject& kEmitter);

    /// Null until started.
    engine::AudioEngine* GetEngine() const { return m_spEngine.get(); }

private:
    struct DelayedEvent
    {
        std::string m_kName;
        float m_fDelay = 0.0f;
        bool m_bActive = false;
    };

    struct Bank
    {
        std::string m_kFileName;
        int m_iSlot = SLOT_COMMON;
    };

    SoundManager();
    ~SoundManager();

    /// LoadBank, or StartLoadingBank when in the background.
    bool AddBank(int iSlot, std::string_view kFileName, bool bInBackground);
    bool LoadBankFile(const std::string& kFileName, bool bInBackground, int iPool);
    void UnloadAllBanks();
    void SetPosition(const engine::SceneObject& kObject);

    std::unique_ptr<engine::AudioEngine> m_spEngine;
    std::array<DelayedEvent, 7> m_akDelayedEvents;
    std::size_t m_uiNextDelayedEvent = 0;
    std::vector<const engine::SceneObject*> m_kRegisteredObjects;
    std::vector<std::shared_ptr<Music>> m_kMusics;
    std::vector<Bank> m_kBanks;
    std::array<int, NUM_BANK_SLOTS> m_aiBankPools{}; ///< the audio engine's pools
};
