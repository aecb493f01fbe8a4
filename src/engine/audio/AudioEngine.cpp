#include "engine/audio/AudioEngine.h"

#include "engine/base/Clock.h"
#include "engine/base/Report.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>
#include <utility>

namespace engine
{
namespace
{

constexpr std::size_t MOST_VOICES = 128;

} // namespace

struct AudioEngine::Bank
{
    /// Long music takes a while to decode, so all sounds are decoded in the background as the bank loads.
    struct Sound
    {
        double seconds = 0.0;
        std::future<Samples> samples;
        std::unique_ptr<AudioBuffer> buffer;
    };

    /// False when a sound is damaged.
    bool Take(SoundBank contents, bool decode)
    {
        for (AudioEvent& event : contents.events)
            events[ToLower(event.name)] = std::move(event.actions);
        for (const Bytes& file : contents.sounds)
        {
            const std::optional<double> seconds = MeasureSound(file);
            if (!seconds)
                return false;
            sounds.push_back({.seconds = *seconds});
        }
        if (decode)
            StartDecoding(std::move(contents.sounds));
        return true;
    }

    void StartDecoding(std::vector<Bytes> files)
    {
        std::vector<std::promise<Samples>> results(files.size());
        for (std::size_t i = 0; i < files.size(); ++i)
            sounds[i].samples = results[i].get_future();
        decoder = std::jthread(
            [files = std::move(files), results = std::move(results)](const std::stop_token& stop) mutable
            {
                for (std::size_t i = 0; i < files.size() && !stop.stop_requested(); ++i)
                    results[i].set_value(DecodeSound(files[i]).value_or(Samples()));
            });
    }

    /// Null while the sound is still being decoded, unless told to wait.
    const AudioBuffer* GetBuffer(std::uint32_t index, bool wait)
    {
        Sound& sound = sounds[index];
        if (!sound.buffer &&
            (wait || sound.samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready))
            sound.buffer = std::make_unique<AudioBuffer>(sound.samples.get());
        return sound.buffer.get();
    }

    std::string name;
    std::map<std::string, std::vector<AudioAction>> events;
    std::vector<Sound> sounds;
    std::map<const AudioAction*, std::size_t> lastVariants;
    std::jthread decoder;
};

struct AudioEngine::Voice
{
    bool IsStopping() const { return fadePerSecond < 0.0f; }

    bool HasEnded() const
    {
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

AudioEngine::AudioEngine(AudioOutput output)
    : m_waitsForDecoding(output == AudioOutput::Loopback), m_lastTime(GetRealTime())
{
    if (output != AudioOutput::Silent)
        m_device = output == AudioOutput::Device ? AudioDevice::OpenDefault() : AudioDevice::OpenLoopback();
}

AudioEngine::~AudioEngine() = default;

bool AudioEngine::LoadBank(const std::string& name, const std::string& path)
{
    const std::optional<Bytes> bytes = ReadFile(path);
    std::optional<SoundBank> contents = bytes ? DecodeBank(*bytes) : std::nullopt;
    auto bank = std::make_unique<Bank>();
    if (!contents || !bank->Take(std::move(*contents), m_device != nullptr))
    {
        Report("%s: the sound bank is missing or damaged", path.c_str());
        return false;
    }
    bank->name = name;
    m_banks.push_back(std::move(bank));
    return true;
}

bool AudioEngine::UnloadBank(const std::string& name)
{
    m_voices.remove_if([&name](const Voice& voice) { return voice.bank->name == name; });
    return std::erase_if(m_banks, [&name](const auto& bank) { return bank->name == name; }) > 0;
}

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
    const auto posting = std::make_shared<Posting>(Posting{ToLower(name), object, std::move(onEnd)});
    if (posting->onEnd)
        m_awaited.push_back(posting);

    Bank* bank = FindBankOf(posting->eventName);
    if (!bank)
        return;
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
    const auto isSameLoop = [&](const Voice& voice)
    { return voice.action == &action && voice.posting->object == posting->object && !voice.IsStopping(); };
    if (action.sounds.empty() || m_voices.size() >= MOST_VOICES ||
        (action.loop && std::ranges::any_of(m_voices, isSameLoop)))
        return;

    Voice& voice = m_voices.emplace_back(Voice{.bank = &bank, .action = &action, .posting = posting});
    voice.sound = ChooseVariant(action, bank);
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
        const bool fadesOut = action.fadeSeconds > 0.0f && !voice.paused;
        voice.fadePerSecond = fadesOut ? -1.0f / action.fadeSeconds : -1.0f;
        voice.fade = fadesOut ? voice.fade : 0.0f;
    }
    m_voices.remove_if(std::mem_fn(&Voice::HasEnded));
}

void AudioEngine::StopAll()
{
    m_voices.clear();
}

void AudioEngine::SetAllPaused(bool paused)
{
    for (Voice& voice : m_voices)
    {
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
    m_faintestGain = std::pow(10.0f, decibels / 20.0f);
}

/// Brings the voice's channel up to date, and starts it once its sound is decoded.
void AudioEngine::Refresh(Voice& voice) const
{
    const bool starts = m_device && !voice.channel && !voice.paused;
    if (const AudioBuffer* buffer = starts ? voice.bank->GetBuffer(voice.sound, m_waitsForDecoding) : nullptr)
        voice.channel = std::make_unique<AudioChannel>(*buffer, voice.action->loop, voice.pitch);
    if (!voice.channel)
        return;

    const float gain = voice.action->gain * voice.fade * GetBusGain(voice.action->bus);
    voice.channel->SetGain(gain < m_faintestGain ? 0.0f : gain);
    const auto place = m_places.find(voice.posting->object);
    if (place != m_places.end() && voice.action->nearDistance > 0.0f)
        voice.channel->Place(place->second.position, place->second.facing, voice.action->nearDistance);
    if (starts)
        voice.channel->SetPaused(false);
}

void AudioEngine::AdvanceVoices()
{
    const double now = GetRealTime();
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
        Refresh(voice);

    // A callback may post events of its own.
    for (std::shared_ptr<Posting>& posting : std::exchange(m_awaited, {}))
    {
        if (posting.use_count() == 1)
            posting->onEnd();
        else
            m_awaited.push_back(std::move(posting));
    }
}

} // namespace engine
