// The sounds of the menus. Movies ask for them by short words.
#include "Shell/Varnel_UI.h"

#include "core/sound/SoundManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Text.h"

#include <algorithm>

namespace
{
constexpr const char* SHELL_BANK = "Shell.bnk";
/// The longest event name that the menus hand to the audio engine.
constexpr std::size_t MAX_EVENT_NAME = 260;

constexpr std::pair<std::string_view, const char*> SOUND_EVENTS[] = {
    {"Next", "Play_Select"},
    {"Back", "Play_Back_01"},
    {"Reset", "Play_Reset"},
    {"Select", "Play_Select"},
    {"Rollover", "Play_Rollover"},
    {"Register", "Play_Register"},
    {"Keyover", "Play_Keyover"},
    {"Keypress", "Play_Keypress"},
    {"Error", "Play_Error"},
    {"Purchase", "Play_Purchase"},
    {"PlayNow", "Play_PlayNow"},
    {"Practice", "Play_Practice"},
    {"Customize", "Play_CustomizeTeams"},
    {"FullSeason", "Play_FullSeason"},
    {"Options", "Play_Options"},
};

/// Calls that wait this many frames, so that they do not talk over the menu's own sounds.
constexpr std::pair<std::string_view, int> DELAYED_EVENTS[] = {
    {"Play_GetReadyNext", 75}, {"Play_Congratulations", 20}, {"Play_BetterLuck", 20}};
constexpr int TAKE_HOME_GOLDEN_DELAY_FRAMES = 45;

constexpr std::string_view MUSICS[] = {"Logo", "Victory_Music", "ShellMusic", "CreditsMusic"};

constexpr std::size_t MEBIBYTE = 1024 * 1024;

/// The memory of the sound service's three bank slots, in their order.
struct BankPool
{
    std::size_t uiSize;
    std::size_t uiBlockSize;
};
constexpr BankPool BANK_POOLS[SoundManager::NUM_BANK_SLOTS] = {
    {20 * MEBIBYTE, 10 * MEBIBYTE}, {10 * MEBIBYTE, 10 * MEBIBYTE}, {1 * MEBIBYTE, 1 * MEBIBYTE}};
constexpr int BANK_POOL_ATTRIBUTE = 1;
constexpr std::size_t BANK_POOL_ALIGNMENT = 32;

template <class Table>
const auto* FindRow(const Table& kTable, std::string_view kName)
{
    const auto* pkRow = std::ranges::find(kTable, kName, [](const auto& kRow) { return kRow.first; });
    return pkRow != std::end(kTable) ? pkRow : nullptr;
}
} // namespace

void PostShellEvent(std::string_view kName)
{
    SoundManager::GetInstance().PostEvent(kName.substr(0, MAX_EVENT_NAME));
}

void Varnel_UI::PlayUISound(std::string_view kName)
{
    if (const auto* pkSound = FindRow(SOUND_EVENTS, kName))
    {
        PostShellEvent(pkSound->second);
    }
    else if (const auto* pkDelayed = FindRow(DELAYED_EVENTS, kName))
    {
        ScheduleSound(kName, pkDelayed->second);
    }
    else if (engine::ContainsNoCase(kName, "Play_"))
    {
        PostShellEvent(kName);
    }
    else if (std::ranges::count(MUSICS, kName) > 0)
    {
        StopShellMusics();
        PostShellEvent(std::string("Play_").append(kName));
    }
}

void Varnel_UI::ScheduleSound(std::string_view kEvent, int iFrames)
{
    m_kSound.kDelayedEvent = kEvent;
    m_kSound.iCountdown = iFrames;
}

void Varnel_UI::UpdateSounds(float fTimeStep)
{
    if (!m_kSound.bRunning)
        return;
    if (m_kSound.iCountdown > 0 && --m_kSound.iCountdown == 0)
    {
        PostShellEvent(m_kSound.kDelayedEvent);
        if (m_kSound.kDelayedEvent == "Play_Congratulations" && m_kSound.bTakeHomeGolden)
            ScheduleSound("Play_TakeHomeGolden", TAKE_HOME_GOLDEN_DELAY_FRAMES);
    }
    SoundManager::GetInstance().Update(fTimeStep);
}

void Varnel_UI::StopShellMusics()
{
    for (const std::string_view kMusic : MUSICS)
        PostShellEvent(std::string("Stop_").append(kMusic));
}

void Varnel_UI::PlayQBVoice(int iQB)
{
    PostShellEvent(engine::Format("Play_%s", CharacterIDs::GetDirString(iQB)));
}

void Varnel_UI::LoadShellBank()
{
    SoundManager& kSound = SoundManager::GetInstance();
    if (engine::AudioEngine* pkEngine = kSound.GetEngine())
    {
        for (int iSlot = 0; iSlot < SoundManager::NUM_BANK_SLOTS; ++iSlot)
            kSound.SetBankPool(iSlot,
                               pkEngine->CreatePool(BANK_POOLS[iSlot].uiSize, BANK_POOLS[iSlot].uiBlockSize,
                                                    BANK_POOL_ATTRIBUTE, BANK_POOL_ALIGNMENT));
    }
    // The bank is read while the logo plays; the menus are told that all is ready only once it is in.
    kSound.StartLoadingBank(SoundManager::SLOT_COMMON, SHELL_BANK);
    IsShellBankLoading();
}

bool Varnel_UI::IsShellBankLoading()
{
    if (!m_kSound.bRunning && !SoundManager::GetInstance().IsLoadingBank(SHELL_BANK))
        m_kSound.bRunning = true;
    return !m_kSound.bRunning;
}

void Varnel_UI::UnloadShellBank()
{
    SoundManager::GetInstance().ClearDelayedEvents();
    SoundManager::GetInstance().UnloadBank(SHELL_BANK);
    // The bank is read again in the background on the next visit, and its calls wait for it.
    m_kSound.bRunning = false;
}
