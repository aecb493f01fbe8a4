/*
 * Passes the game's sound requests to one audio engine by event name, and keeps the banks by slot,
 * the started musics, the pending delayed events and the objects to move. Update sends object
 * positions first, then the events that are due, then ticks the engine. Banks and music are tied
 * together: unloading a bank first posts the stop events of the musics that go with its slot.
 * Without an engine events are dropped, while music records are kept all the same.
 */
#include "core/sound/SoundManager.h"

#include "core/config/UI_OutputData.h"
#include "core/framework/QmFileLoader.h"
#include "core/framework/SceneUtil.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Text.h"

namespace
{
constexpr engine::AudioObject DEFAULT_OBJECT = 1;
constexpr float VOLUME_THRESHOLD_DB = -96.0f;

/// The musics that live in the banks of the music slot, and the one that lives elsewhere.
constexpr const char* PLAY_MUSICS[] = {"First_Down",  "Second_Down", "Third_Down",
                                       "Fourth_Down", "Catch_Ball",  "Touchdown"};
constexpr const char* FLY_IN_MUSIC = "Fly_In";

engine::AudioObject ToAudioObject(const engine::SceneObject* pkObject)
{
    // The address serves as the id, so a position set for an object and an event posted on it meet
    // at the same source.
    return pkObject ? reinterpret_cast<engine::AudioObject>(pkObject) : DEFAULT_OBJECT;
}

std::string GetMusicEvent(const char* pszVerb, std::string_view kName)
{
    return pszVerb + std::string(kName) + "_Music";
}
} // namespace

SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

SoundManager& SoundManager::GetInstance()
{
    static SoundManager s_kInstance;
    return s_kInstance;
}

bool SoundManager::Initialize(bool bUseSoundDevice)
{
    m_spEngine = std::make_unique<engine::AudioEngine>(bUseSoundDevice ? engine::AudioOutput::Device
                                                                       : engine::AudioOutput::Silent);
    // LoadBankFile uses the engine unchecked, so the engine must exist by now. This bank bypasses
    // AddBank and is not recorded, which keeps it loaded through Reset.
    LoadBankFile("Init.bnk", false, engine::NO_AUDIO_POOL);
    m_spEngine->SetVolumeThreshold(VOLUME_THRESHOLD_DB);
    return true;
}

void SoundManager::Shutdown()
{
    // UnloadBank calls the engine directly, so the banks go while it still exists. Without an
    // engine AddBank refuses, so there is no record here to unload.
    UnloadAllBanks();
    m_spEngine.reset();
}

void SoundManager::Reset()
{
    m_kRegisteredObjects.clear();
    ClearDelayedEvents();
    StopMusic();
    UnloadAllBanks();
}

void SoundManager::Update(float fTimeStep)
{
    for (const engine::SceneObject* pkObject : m_kRegisteredObjects)
        SetPosition(*pkObject);

    for (DelayedEvent& kEvent : m_akDelayedEvents)
    {
        if (!kEvent.m_bActive)
            continue;
        kEvent.m_fDelay -= fTimeStep;
        // With a delay of 0.5 and steps of 0.2 the rest runs 0.3, 0.1, -0.1, and the third Update
        // posts the event, on the default object. A delay of zero or less fires at the next
        // Update.
        kEvent.m_bActive = kEvent.m_fDelay > 0.0f;
        if (!kEvent.m_bActive)
            PostEvent(kEvent.m_kName);
    }
    if (m_spEngine)
        m_spEngine->Update();
}

bool SoundManager::LoadBankFile(const std::string& kFileName, bool bInBackground, int iPool)
{
    const std::string kPath = QmFileLoader::FindFile("SoundBanks/" + kFileName);
    // A bank that did not load is not recorded, so that asking for it again tries again.
    if (kPath.empty())
        return false;
    if (bInBackground)
    {
        m_spEngine->StartLoadingBank(kFileName, kPath, iPool);
        return true;
    }
    return m_spEngine->LoadBank(kFileName, kPath, iPool);
}

bool SoundManager::AddBank(int iSlot, std::string_view kFileName, bool bInBackground)
{
    if (!m_spEngine)
        return false;
    // A recorded bank counts as loaded whatever its slot, even while it still loads in the
    // background. Returning here also keeps a slot from dropping and reloading the bank that it
    // already holds.
    if (std::ranges::count(m_kBanks, kFileName, &Bank::m_kFileName) > 0)
        return true;

    const auto kOccupant = std::ranges::find(m_kBanks, iSlot, &Bank::m_iSlot);
    // The old bank goes before the new one is tried, so a failed load leaves the slot empty.
    if (iSlot != SLOT_COMMON && kOccupant != m_kBanks.end())
        UnloadBank(kOccupant->m_kFileName);

    const std::string kName(kFileName);
    if (!LoadBankFile(kName, bInBackground, m_aiBankPools.at(iSlot)))
        return false;
    m_kBanks.push_back({kName, iSlot});
    return true;
}

bool SoundManager::LoadBank(int iSlot, std::string_view kFileName)
{
    return AddBank(iSlot, kFileName, false);
}

bool SoundManager::StartLoadingBank(int iSlot, std::string_view kFileName)
{
    return AddBank(iSlot, kFileName, true);
}

bool SoundManager::IsLoadingBank(std::string_view kFileName)
{
    const auto kBank = std::ranges::find(m_kBanks, kFileName, &Bank::m_kFileName);
    if (!m_spEngine || kBank == m_kBanks.end())
        return false;
    // A failed background load is found out by this poll; until then its record makes AddBank
    // answer true.
    const engine::BankLoad eLoad = m_spEngine->PollBank(kBank->m_kFileName);
    // Not recorded, as with LoadBank, so that asking for it again tries again.
    if (eLoad == engine::BankLoad::NotLoaded)
        m_kBanks.erase(kBank);
    return eLoad == engine::BankLoad::Loading;
}

bool SoundManager::UnloadBank(std::string_view kFileName)
{
    const auto kBank = std::ranges::find(m_kBanks, kFileName, &Bank::m_kFileName);
    if (kBank == m_kBanks.end())
        return true;

    // The stop events must be posted before the bank that may hold them is gone. Unloading a bank
    // outside the music slot, a common one included, ends "Fly_In".
    if (kBank->m_iSlot == SLOT_MUSIC)
    {
        for (const char* pszMusic : PLAY_MUSICS)
            StopMusic(pszMusic);
    }
    else
    {
        StopMusic(FLY_IN_MUSIC);
    }
    const bool bUnloaded = m_spEngine->UnloadBank(kBank->m_kFileName);
    // kFileName may view this record's own string, as it does from UnloadAllBanks, so it must not
    // be read after the erase.
    m_kBanks.erase(kBank);
    return bUnloaded;
}

void SoundManager::UnloadAllBanks()
{
    // The loop ends because UnloadBank erases the record even when the engine reports a failure.
    while (!m_kBanks.empty())
        UnloadBank(m_kBanks.front().m_kFileName);
}

void SoundManager::PostEvent(std::string_view kName, const engine::SceneObject* pkObject)
{
    if (m_spEngine)
        m_spEngine->PostEvent(kName, ToAudioObject(pkObject));
}

bool SoundManager::KnowsEvent(std::string_view kName) const
{
    return !m_spEngine || m_spEngine->HasEvent(kName);
}

void SoundManager::PostGlobalEvent(std::string_view kName)
{
    if (m_spEngine)
        m_spEngine->PostEvent(kName, engine::ALL_AUDIO_OBJECTS);
}

void SoundManager::StopAll()
{
    if (m_spEngine)
        m_spEngine->StopAll();
}

void SoundManager::PostDelayedEvent(std::string_view kName, float fDelay)
{
    // Seven posts fill slots 0 to 6 and bring the index back to 0, so the eighth overwrites slot
    // 0, whether or not that one is still pending.
    m_akDelayedEvents[m_uiNextDelayedEvent] = {std::string(kName), fDelay, true};
    m_uiNextDelayedEvent = (m_uiNextDelayedEvent + 1) % m_akDelayedEvents.size();
}

void SoundManager::CancelDelayedEvent(std::string_view kName)
{
    // A slot that has fired keeps its name; cancelling it instead would let the pending one sound all the
    // same.
    const auto kPending = std::ranges::find_if(m_akDelayedEvents, [kName](const DelayedEvent& kEvent)
                                               { return kEvent.m_bActive && kEvent.m_kName == kName; });
    if (kPending != m_akDelayedEvents.end())
        *kPending = {};
}

void SoundManager::ClearDelayedEvents()
{
    m_akDelayedEvents = {};
    m_uiNextDelayedEvent = 0;
}

void SoundManager::PlayMusic(std::string_view kName)
{
    // A music that has ended is still recorded, so it does not start again until it is stopped.
    if (FindMusic(kName))
        return;
    StopMusic();

    // The record keeps the whole name: cut short, its "Stop_" would name another music, and this one would
    // play on under the next. The callback holds the record itself, so a late end cannot finish a later music
    // of the same name.
    const auto spMusic = std::make_shared<Music>(Music{std::string(kName), false});
    m_kMusics.push_back(spMusic);
    // Without an engine nothing sets the finished flag, and IsMusicPlaying stays true until the
    // music is stopped.
    if (m_spEngine)
        m_spEngine->PostEvent(GetMusicEvent("Play_", kName), DEFAULT_OBJECT,
                              [spMusic] { spMusic->m_bFinished = true; });
}

void SoundManager::StopMusic(std::string_view kName)
{
    if (kName.empty())
    {
        for (const auto& spMusic : std::exchange(m_kMusics, {}))
            PostEvent(GetMusicEvent("Stop_", spMusic->m_kName));
        return;
    }
    PostEvent(GetMusicEvent("Stop_", kName));
    std::erase_if(m_kMusics, [kName](const auto& spMusic) { return spMusic->m_kName == kName; });
}

const SoundManager::Music* SoundManager::FindMusic(std::string_view kName) const
{
    const auto kFound = std::ranges::find(m_kMusics, kName, &Music::m_kName);
    return kFound == m_kMusics.end() ? nullptr : kFound->get();
}

bool SoundManager::IsMusicPlaying(std::string_view kName) const
{
    const Music* pkMusic = FindMusic(kName);
    return pkMusic && !pkMusic->m_bFinished;
}

void SoundManager::ApplyVolumeSettings()
{
    const UI_OutputData::Options& kOptions = UI_OutputData::GetInstance().m_kOptions;
    SetMusicVolume(kOptions.m_iMusicVolume);
    SetSFXVolume(kOptions.m_iSFXVolume);
}

void SoundManager::SetMusicVolume(int iLevel)
{
    PostGlobalEvent(engine::Format("Set_Music_%i", iLevel));
}

void SoundManager::SetSFXVolume(int iLevel)
{
    PostGlobalEvent(engine::Format("Set_SFX_%i", iLevel));
}

void SoundManager::RegisterObject(const engine::SceneObject* pkObject)
{
    m_kRegisteredObjects.push_back(pkObject);
}

void SoundManager::UnregisterObject(const engine::SceneObject* pkObject)
{
    // Removes every entry of the object, so one call undoes repeated registrations.
    std::erase(m_kRegisteredObjects, pkObject);
}

void SoundManager::SetPosition(const engine::SceneObject& kObject)
{
    if (m_spEngine)
        m_spEngine->SetPosition(ToAudioObject(&kObject), kObject.GetWorldTranslate(),
                                kObject.GetWorldRotate()[2]);
}

void SoundManager::SetListener(const Vec3& kPosition, const Vec3& kFront, const Vec3& kUp)
{
    if (m_spEngine)
        m_spEngine->SetListener(kPosition, {kFront.x, kFront.y, -kFront.z}, kUp);
}

void SoundManager::RegisterSceneEmitters(std::span<engine::SceneObject* const> kEmitters)
{
    for (const engine::SceneObject* pkEmitter : kEmitters)
    {
        if (std::string kSound; Util_ExtractStringExtraData(pkEmitter, "SoundName", kSound))
        {
            // Emitters are not added to the objects that Update moves, so they keep the place
            // given here. It is set before the start, so that the sound does not begin without
            // one, and it needs world transforms that are already up to date.
            SetPosition(*pkEmitter);
            StartSceneEmitter(*pkEmitter);
        }
    }
}

void SoundManager::StartSceneEmitters(std::span<engine::SceneObject* const> kEmitters)
{
    for (const engine::SceneObject* pkEmitter : kEmitters)
        StartSceneEmitter(*pkEmitter);
}

void SoundManager::StartSceneEmitter(const engine::SceneObject& kEmitter)
{
    std::string kSound;
    // Stays true when the datum is missing or of another kind.
    bool bAutoStart = true;
    Util_ExtractBooleanExtraData(&kEmitter, "AutoStart", bAutoStart);
    if (bAutoStart && Util_ExtractStringExtraData(&kEmitter, "SoundName", kSound))
        PostEvent("Play_" + kSound, &kEmitter);
}
