/*
 * Posted events become voices, and each voice points to the bank, action and posting it came from.
 * PostEvent finds the bank, brings the running voices up to the present and runs the event's
 * actions. Update moves time on, opens or adjusts channels through Refresh, drops stale buffers
 * and calls back for postings that no voice shares any longer. A voice ends with its channel, or
 * by a countdown while it has none, so a silent engine takes the same path. Voices use their
 * bank's actions and buffers, so they must go before it does.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/base/Clock.h"
#include "engine/base/Report.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <numeric>
#include <utility>

namespace engine
{
namespace
{

// Paused, fading and not yet decoded voices count towards this too; at the limit Play starts
// nothing.
constexpr std::size_t MOST_VOICES = 128;
/// Longer sounds are decoded as they play, a block at a time, rather than held whole.
constexpr double LONGEST_HELD_SECONDS = 5.0;
/// A decoded sound that nothing has played for this long is dropped, to be decoded again when next asked for.
constexpr double KEPT_SECONDS = 30.0;

} // namespace

// Voices and lastVariants hold the addresses of this bank's actions, so the events must not change
// once Take has filled them.
struct AudioEngine::Bank
{
    /// A short sound is decoded in the background the first time that it is asked for, and kept while it is
    /// heard now and then; a long one, the music above all, is decoded as it plays.
    struct Sound
    {
        bool IsStreamed() const { return seconds > LONGEST_HELD_SECONDS; }

        Bytes file;
        double seconds = 0.0;
        double lastHeard = 0.0;
        std::future<Samples> samples; ///< after the file, so that its decoding ends before the file goes
        std::unique_ptr<AudioBuffer> buffer;
    };

    /// False when a sound is damaged. A bank that nobody hears keeps only the sounds' lengths.
    bool Take(SoundBank contents, bool heard)
    {
        // Keys are in lower case, so lookups must lower theirs too. Of two events whose names
        // differ only in case, the later replaces the earlier.
        for (AudioEvent& event : contents.events)
            events[ToLower(event.name)] = std::move(event.actions);
        sounds.reserve(contents.sounds.size());
        for (Bytes& file : contents.sounds)
        {
            // Measuring now finds damage at load, and gives voices a length to count down without
            // any decoding.
            const std::optional<double> seconds = MeasureSound(file);
            if (!seconds)
                return false;
            sounds.push_back({.file = heard ? std::move(file) : Bytes(), .seconds = *seconds});
        }
        return true;
    }

    /// Null while a short sound is still being decoded, unless told to wait.
    std::unique_ptr<AudioChannel> OpenChannel(std::uint32_t index, bool loop, float pitch, bool wait)
    {
        Sound& sound = sounds[index];
        if (sound.IsStreamed())
        {
            // Each streamed voice gets a reader of its own, which reads the file in place, so the
            // bank must outlive the channel.
            std::unique_ptr<SoundReader> reader = SoundReader::Open(sound.file);
            return reader ? std::make_unique<AudioChannel>(std::move(reader), loop, pitch) : nullptr;
        }
        const AudioBuffer* buffer = GetBuffer(sound, wait);
        return buffer ? std::make_unique<AudioChannel>(*buffer, loop, pitch) : nullptr;
    }

    // Without waiting, the first call starts the decoding and gives null, later calls poll, and
    // the one that finds it ready makes the buffer. Only the decoding runs on another thread; the
    // buffer is made on the caller's. A sound that fails to decode becomes an empty buffer, so it
    // is not tried again at every call.
    const AudioBuffer* GetBuffer(Sound& sound, bool wait)
    {
        if (sound.buffer)
            return sound.buffer.get();
        if (wait)
            sound.buffer = std::make_unique<AudioBuffer>(DecodeSound(sound.file).value_or(Samples()));
        else if (!sound.samples.valid())
            sound.samples = std::async(std::launch::async, [file = std::span<const std::uint8_t>(sound.file)]
                                       { return DecodeSound(file).value_or(Samples()); });
        else if (sound.samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            sound.buffer = std::make_unique<AudioBuffer>(sound.samples.get());
        return sound.buffer.get();
    }

    /// Gives back the memory of the sounds that have not been heard for a while.
    void ForgetUnheard(double now)
    {
        for (Sound& sound : sounds)
        {
            // A channel needs its buffer for as long as it plays. Update stamps lastHeard for
            // every voice before it comes here, paused ones included, so a buffer in use is never
            // old enough to go. Taking the samples left the future invalid, so the next request
            // decodes afresh.
            if (sound.buffer && now - sound.lastHeard > KEPT_SECONDS)
                sound.buffer.reset();
        }
    }

    std::string name;
    std::size_t fileSize = 0;
    AudioPool pool = NO_AUDIO_POOL;
    std::size_t block = 0;
    std::size_t poolBytes = 0;
    std::map<std::string, std::vector<AudioAction>> events;
    std::vector<Sound> sounds;
    std::map<const AudioAction*, std::size_t> lastVariants;
};

struct AudioEngine::Voice
{
    // The sign alone marks a stopping voice, so Stop sets a negative rate even when it cuts the
    // sound off at once.
    bool IsStopping() const { return fadePerSecond < 0.0f; }

    bool HasEnded() const
    {
        // A fade-in starts at 0 as well, so silence ends only a voice that is stopping.
        if (IsStopping() && fade <= 0.0f)
            return true;
        return channel ? channel->HasEnded() : !action->loop && secondsLeft <= 0.0;
    }

    Bank* bank = nullptr;
    const AudioAction* action = nullptr;
    std::shared_ptr<Posting> posting;
    std::uint32_t sound = 0;
    float pitch = 1.0f;
    double secondsLeft = 0.0; ///< stands in for the channel while there is none
    float fade = 1.0f;
    float fadePerSecond = 0.0f;
    bool paused = false;
    std::unique_ptr<AudioChannel> channel;
};

// Loopback waits for decoding, so that its mix does not depend on how fast a thread runs. Reading
// the clock here makes the first step count from construction.
AudioEngine::AudioEngine(AudioOutput output)
    : m_waitsForDecoding(output == AudioOutput::Loopback), m_lastTime(GetRealTime())
{
    if (output != AudioOutput::Silent)
        m_device = output == AudioOutput::Device ? AudioDevice::OpenDefault() : AudioDevice::OpenLoopback();
}

// Defined here, where Bank and Voice are complete. Members go in reverse order of declaration:
// voices before the banks whose buffers they play, and the device last.
AudioEngine::~AudioEngine() = default;

// Touches no engine state, so it can run on another thread; reports and pool accounting are left
// to TakeBank.
std::unique_ptr<AudioEngine::Bank> AudioEngine::ReadBank(const std::string& path, bool heard)
{
    const std::optional<Bytes> bytes = ReadFile(path);
    std::optional<SoundBank> contents = bytes ? DecodeBank(*bytes) : std::nullopt;
    auto bank = std::make_unique<Bank>();
    if (!contents || !bank->Take(std::move(*contents), heard))
        return nullptr;
    // The pool is charged for the whole file even when the sounds were dropped, so a silent engine
    // fills its pools just the same.
    bank->fileSize = bytes->size();
    return bank;
}

bool AudioEngine::TakeBank(const std::string& name, const std::string& path, AudioPool pool,
                           std::unique_ptr<Bank> bank)
{
    if (!bank)
    {
        Report("%s: the sound bank is missing or damaged", path.c_str());
        return false;
    }
    if (!PlaceInPool(*bank, pool))
    {
        Report("%s: the sound bank's %zu bytes find no room in its pool", path.c_str(), bank->fileSize);
        return false;
    }
    bank->name = name;
    m_banks.push_back(std::move(bank));
    return true;
}

AudioPool AudioEngine::CreatePool(std::size_t size, std::size_t blockSize, int /*attribute*/,
                                  std::size_t alignment)
{
    // Rounds down: 1000 bytes in blocks of 300 give 3 blocks, and 100 bytes go unused. A block
    // size of 0 gives a pool where no bank fits.
    const std::size_t blocks = blockSize > 0 ? size / blockSize : 0;
    m_pools.push_back({blockSize, std::max<std::size_t>(alignment, 1), std::vector<std::size_t>(blocks)});
    return static_cast<AudioPool>(m_pools.size());
}

std::size_t AudioEngine::GetPoolUse(AudioPool pool) const
{
    if (pool <= NO_AUDIO_POOL || pool > std::ssize(m_pools))
        return 0;
    const std::vector<std::size_t>& kUsed = m_pools[pool - 1].blocksUsed;
    return std::accumulate(kUsed.begin(), kUsed.end(), std::size_t{0});
}

bool AudioEngine::PlaceInPool(Bank& bank, AudioPool pool)
{
    // An unknown pool counts as none: the bank is let in and keeps NO_AUDIO_POOL, so FreeFromPool
    // has nothing to give back.
    if (pool <= NO_AUDIO_POOL || pool > std::ssize(m_pools))
        return true;
    Pool& kPool = m_pools[pool - 1];
    // With an alignment of 256, a file of 1000 bytes takes (1000 + 255) / 256 = 4 units, or 1024
    // bytes. The first block with that much left gets it.
    const std::size_t bytes = (bank.fileSize + kPool.alignment - 1) / kPool.alignment * kPool.alignment;
    const auto block = std::ranges::find_if(kPool.blocksUsed, [&kPool, bytes](std::size_t used)
                                            { return used + bytes <= kPool.blockSize; });
    if (block == kPool.blocksUsed.end())
        return false;
    *block += bytes;
    bank.pool = pool;
    bank.block = static_cast<std::size_t>(block - kPool.blocksUsed.begin());
    bank.poolBytes = bytes;
    return true;
}

void AudioEngine::FreeFromPool(const Bank& bank)
{
    if (bank.pool != NO_AUDIO_POOL)
        m_pools[bank.pool - 1].blocksUsed[bank.block] -= bank.poolBytes;
}

bool AudioEngine::LoadBank(const std::string& name, const std::string& path, AudioPool pool)
{
    return TakeBank(name, path, pool, ReadBank(path, m_device != nullptr));
}

void AudioEngine::StartLoadingBank(const std::string& name, const std::string& path, AudioPool pool)
{
    m_loadingBanks.push_back(
        {name, path, pool, std::async(std::launch::async, ReadBank, path, m_device != nullptr)});
}

BankLoad AudioEngine::PollBank(const std::string& name)
{
    // Banks come in in the order they were asked for, so that of two with the same event the later still
    // answers.
    while (!m_loadingBanks.empty())
    {
        LoadingBank& loading = m_loadingBanks.front();
        // Under a virtual clock, get blocks, and one call empties the whole queue. Otherwise the
        // first unfinished bank ends the loop, and those behind it stay Loading even if they are
        // ready.
        const bool mustWait = IsClockVirtual();
        if (!mustWait && loading.bank.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            break;
        TakeBank(loading.name, loading.path, loading.pool, loading.bank.get());
        m_loadingBanks.erase(m_loadingBanks.begin());
    }
    if (std::ranges::any_of(m_loadingBanks,
                            [&name](const LoadingBank& loading) { return loading.name == name; }))
        return BankLoad::Loading;
    const bool loaded =
        std::ranges::any_of(m_banks, [&name](const auto& bank) { return bank->name == name; });
    return loaded ? BankLoad::Loaded : BankLoad::NotLoaded;
}

bool AudioEngine::UnloadBank(const std::string& name)
{
    m_voices.remove_if([&name](const Voice& voice) { return voice.bank->name == name; });
    // Erasing a load that is still running waits for it to finish, as the last future from
    // std::async does when destroyed.
    const bool wasLoading = std::erase_if(m_loadingBanks, [&name](const LoadingBank& loading)
                                          { return loading.name == name; }) > 0;
    for (const auto& bank : m_banks)
    {
        if (bank->name == name)
            FreeFromPool(*bank);
    }
    return std::erase_if(m_banks, [&name](const auto& bank) { return bank->name == name; }) > 0 || wasLoading;
}

// Expects the name in lower case.
AudioEngine::Bank* AudioEngine::FindBankOf(const std::string& eventName) const
{
    const auto found =
        std::find_if(m_banks.rbegin(), m_banks.rend(),
                     [&eventName](const auto& bank) { return bank->events.contains(eventName); });
    return found == m_banks.rend() ? nullptr : found->get();
}

bool AudioEngine::HasEvent(std::string_view name) const
{
    return FindBankOf(ToLower(name)) != nullptr;
}

void AudioEngine::PostEvent(std::string_view name, AudioObject object, std::function<void()> onEnd)
{
    // The reference count tells when the event is over: each voice it starts holds the posting,
    // and so does m_awaited. If nothing starts, the callback comes with the next Update, never
    // from inside this call.
    const auto posting = std::make_shared<Posting>(Posting{ToLower(name), object, std::move(onEnd)});
    if (posting->onEnd)
        m_awaited.push_back(posting);

    Bank* bank = FindBankOf(posting->eventName);
    if (!bank)
        return;
    // Without this, the next step would charge new voices for time that passed before they began.
    // It also clears ended voices, which would otherwise count against the limit.
    AdvanceVoices();
    for (const AudioAction& action : bank->events.at(posting->eventName))
        Run(action, *bank, posting);
}

void AudioEngine::Run(const AudioAction& action, Bank& bank, const std::shared_ptr<Posting>& posting)
{
    switch (action.kind)
    {
    case AudioAction::Kind::Play:
        Play(action, bank, posting);
        break;
    case AudioAction::Kind::Stop:
        Stop(action, posting->object);
        break;
    case AudioAction::Kind::PauseAll:
    case AudioAction::Kind::ResumeAll:
        SetAllPaused(action.kind == AudioAction::Kind::PauseAll);
        break;
    case AudioAction::Kind::SetVolume:
        m_busGains[static_cast<int>(action.bus)] = action.gain;
        break;
    case AudioAction::Kind::Count:
        break;
    }
}

void AudioEngine::Play(const AudioAction& action, Bank& bank, const std::shared_ptr<Posting>& posting)
{
    // A loop that is fading out does not count, so it can be started again while the old voice
    // dies away.
    const auto isSameLoop = [&](const Voice& voice)
    { return voice.action == &action && voice.posting->object == posting->object && !voice.IsStopping(); };
    if (action.sounds.empty() || m_voices.size() >= MOST_VOICES ||
        (action.loop && std::ranges::any_of(m_voices, isSameLoop)))
        return;

    Voice& voice = m_voices.emplace_back(Voice{.bank = &bank, .action = &action, .posting = posting});
    voice.sound = ChooseVariant(action, bank);
    // With a spread of 0.2 the pitch lies between 0.8 and 1.2, and at 1.2 a sound of 3 seconds
    // lasts 2.5. DecodeBank keeps the spread below 1, so the pitch stays above 0.
    voice.pitch += action.pitchSpread * std::uniform_real_distribution(-1.0f, 1.0f)(m_random);
    voice.secondsLeft = bank.sounds[voice.sound].seconds / voice.pitch;
    if (action.fadeSeconds > 0.0f)
    {
        voice.fade = 0.0f;
        voice.fadePerSecond = 1.0f / action.fadeSeconds;
    }
    Refresh(voice);
}

std::uint32_t AudioEngine::ChooseVariant(const AudioAction& action, Bank& bank)
{
    const std::size_t count = action.sounds.size();
    std::size_t& variant = bank.lastVariants.try_emplace(&action, m_random()).first->second;
    // Steps on by 1 to count - 1 places, which cannot land on the last variant again: with 3
    // variants, after 2, a step of 2 gives 4 % 3 = 1. A single variant is set apart because the
    // remainder would divide by 0.
    variant = count == 1 ? 0 : (variant + 1 + m_random() % (count - 1)) % count;
    return action.sounds[variant];
}

void AudioEngine::Stop(const AudioAction& action, AudioObject object)
{
    const std::string target = ToLower(action.target);
    for (Voice& voice : m_voices)
    {
        if (voice.posting->eventName != target ||
            (object != ALL_AUDIO_OBJECTS && object != voice.posting->object))
            continue;
        // AdvanceVoices skips paused voices, so a fade would hang until they resumed; they are cut
        // off instead.
        const bool fadesOut = action.fadeSeconds > 0.0f && !voice.paused;
        // The rate is that of a fade from full volume, so a voice at 0.5 with a fade of 2 seconds
        // is gone after 1.
        voice.fadePerSecond = fadesOut ? -1.0f / action.fadeSeconds : -1.0f;
        voice.fade = fadesOut ? voice.fade : 0.0f;
    }
    m_voices.remove_if(std::mem_fn(&Voice::HasEnded));
}

// The callbacks of the events cut off here still come, with the next Update.
void AudioEngine::StopAll()
{
    m_voices.clear();
}

void AudioEngine::SetAllPaused(bool paused)
{
    for (Voice& voice : m_voices)
    {
        // A voice without a channel just keeps the flag, and Refresh does not start it until it is
        // resumed.
        if (std::exchange(voice.paused, paused) != paused && voice.channel)
            voice.channel->SetPaused(paused);
    }
}

int AudioEngine::CountVoices(std::string_view eventName) const
{
    return static_cast<int>(
        std::ranges::count_if(m_voices, [eventName](const Voice& voice)
                              { return EqualsNoCase(voice.posting->eventName, eventName); }));
}

void AudioEngine::SetPosition(AudioObject object, const Vec3& position, const Vec3& facing)
{
    m_places[object] = {position, facing};
}

void AudioEngine::SetListener(const Vec3& position, const Vec3& front, const Vec3& up)
{
    if (m_device)
        m_device->SetListener(position, front, up);
}

void AudioEngine::SetVolumeThreshold(float decibels)
{
    // For example, -40 decibels give a gain of 0.01. The initial threshold of 0 mutes nothing.
    m_faintestGain = std::pow(10.0f, decibels / 20.0f);
}

/// Brings the voice's channel up to date, and starts it once its sound is decoded.
void AudioEngine::Refresh(Voice& voice) const
{
    // OpenChannel gives null while the sound is being decoded, and the next Update tries again.
    const bool starts = m_device && !voice.channel && !voice.paused;
    if (starts)
        voice.channel =
            voice.bank->OpenChannel(voice.sound, voice.action->loop, voice.pitch, m_waitsForDecoding);
    if (!voice.channel)
        return;
    voice.channel->Feed();

    const float gain = voice.action->gain * voice.fade * GetBusGain(voice.action->bus);
    // Distance plays no part in this comparison. A muted voice runs on, so its event ends when it
    // otherwise would.
    voice.channel->SetGain(gain < m_faintestGain ? 0.0f : gain);
    const auto place = m_places.find(voice.posting->object);
    if (place != m_places.end() && voice.action->nearDistance > 0.0f)
        voice.channel->Place(place->second.position, place->second.facing, voice.action->nearDistance);
    // A new channel is paused, and is released only now so that its first moment already has the
    // right gain and place.
    if (starts)
        voice.channel->SetPaused(false);
}

void AudioEngine::AdvanceVoices()
{
    const double now = GetRealTime();
    // A clock that steps back counts as no time, so fades and countdowns never run in reverse.
    const double elapsed = std::max(now - std::exchange(m_lastTime, now), 0.0);
    for (Voice& voice : m_voices)
    {
        if (voice.paused)
            continue;
        voice.secondsLeft -= elapsed;
        voice.fade = std::clamp(voice.fade + voice.fadePerSecond * static_cast<float>(elapsed), 0.0f, 1.0f);
    }
    m_voices.remove_if(std::mem_fn(&Voice::HasEnded));
}

void AudioEngine::Update()
{
    AdvanceVoices();
    for (Voice& voice : m_voices)
    {
        Refresh(voice);
        voice.bank->sounds[voice.sound].lastHeard = m_lastTime;
    }
    for (const std::unique_ptr<Bank>& bank : m_banks)
        bank->ForgetUnheard(m_lastTime);

    // A callback may post events of its own.
    for (std::shared_ptr<Posting>& posting : std::exchange(m_awaited, {}))
    {
        // A count of 1 means that only this list holds the posting, so its voices are gone. The
        // list was swapped out of m_awaited first, so what a callback posts does not disturb the
        // loop and waits for the next Update.
        if (posting.use_count() == 1)
            posting->onEnd();
        else
            m_awaited.push_back(std::move(posting));
    }
}

} // namespace engine
