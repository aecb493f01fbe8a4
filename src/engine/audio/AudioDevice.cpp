#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine
{
namespace
{

/// A decoded sound keeps this many blocks of a quarter of a second queued: a stall of the game shorter than
/// that is not heard.
constexpr int STREAM_BLOCKS = 4;
constexpr float STREAM_BLOCK_SECONDS = 0.25f;
/// The game puts no sound through an effect; a context ready for the two sends that it offers otherwise
/// takes 0.75 MiB more.
constexpr ALCint NO_EFFECT_SENDS = 0;

ALenum GetFormat(int channels)
{
    return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

std::unique_ptr<AudioDevice> Start(ALCdevice* device, const ALCint* attributes)
{
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context)
    {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<AudioDevice>();
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault()
{
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, NO_EFFECT_SENDS, 0};
    return Start(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback()
{
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,           ALC_FREQUENCY,   LOOPBACK_RATE,
                                 ALC_MAX_AUXILIARY_SENDS,  NO_EFFECT_SENDS, 0};
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

AudioDevice::~AudioDevice()
{
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioDevice::SetListener(const Vec3& position, const Vec3& front, const Vec3& up)
{
    const float orientation[] = {front.x, front.y, front.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, position.x, position.y, position.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

Samples AudioDevice::Render(int frames)
{
    Samples mix{.rate = LOOPBACK_RATE, .channels = 2};
    mix.values.resize(static_cast<std::size_t>(frames) * mix.channels);
    alcRenderSamplesSOFT(alcGetContextsDevice(alcGetCurrentContext()), mix.values.data(), frames);
    return mix;
}

AudioBuffer::AudioBuffer(const Samples& samples)
{
    // Sixteen bits are what the ear gets anyway, in half the memory of the decoder's floats.
    constexpr float FULL_SCALE = 32767.0f;
    std::vector<std::int16_t> values(samples.values.size());
    std::ranges::transform(
        samples.values, values.begin(),
        [](float value)
        { return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * FULL_SCALE)); });
    alGenBuffers(1, &m_name);
    alBufferData(m_name, GetFormat(samples.channels), values.data(),
                 static_cast<ALsizei>(values.size() * sizeof(std::int16_t)), samples.rate);
}

AudioBuffer::~AudioBuffer()
{
    alDeleteBuffers(1, &m_name);
}

AudioChannel::AudioChannel(const AudioBuffer& buffer, bool loop, float pitch)
{
    alGenSources(1, &m_name);
    alSourcei(m_name, AL_BUFFER, static_cast<ALint>(buffer.m_name));
    alSourcei(m_name, AL_LOOPING, loop);
    alSourcei(m_name, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(m_name, AL_PITCH, pitch);
}

struct AudioChannel::Stream
{
    std::unique_ptr<SoundReader> reader;
    bool loop = false;
    bool exhausted = false;
    std::array<ALuint, STREAM_BLOCKS> blocks{};
    std::vector<std::int16_t> values;
};

AudioChannel::AudioChannel(std::unique_ptr<SoundReader> reader, bool loop, float pitch)
    : m_stream(std::make_unique<Stream>())
{
    const auto blockValues =
        static_cast<std::size_t>(STREAM_BLOCK_SECONDS * reader->GetRate()) * reader->GetChannels();
    m_stream->values.resize(blockValues);
    m_stream->reader = std::move(reader);
    m_stream->loop = loop;
    alGenSources(1, &m_name);
    alSourcei(m_name, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(m_name, AL_PITCH, pitch);
    alGenBuffers(STREAM_BLOCKS, m_stream->blocks.data());
    for (const ALuint block : m_stream->blocks)
        Refill(block);
}

AudioChannel::~AudioChannel()
{
    alDeleteSources(1, &m_name);
    if (m_stream)
        alDeleteBuffers(STREAM_BLOCKS, m_stream->blocks.data());
}

/// False once the sound has nothing more to give.
bool AudioChannel::Refill(unsigned block)
{
    Stream& stream = *m_stream;
    std::size_t count = stream.exhausted ? 0 : stream.reader->Read(stream.values);
    if (count == 0 && stream.loop && !stream.exhausted)
    {
        stream.reader->Rewind();
        count = stream.reader->Read(stream.values);
    }
    stream.exhausted = count == 0;
    if (stream.exhausted)
        return false;
    alBufferData(block, GetFormat(stream.reader->GetChannels()), stream.values.data(),
                 static_cast<ALsizei>(count * sizeof(std::int16_t)), stream.reader->GetRate());
    alSourceQueueBuffers(m_name, 1, &block);
    return true;
}

void AudioChannel::Feed()
{
    if (!m_stream)
        return;
    ALint heard = 0;
    alGetSourcei(m_name, AL_BUFFERS_PROCESSED, &heard);
    for (; heard > 0; --heard)
    {
        ALuint block = 0;
        alSourceUnqueueBuffers(m_name, 1, &block);
        if (!Refill(block))
            break;
    }
    // A stall longer than the queue runs the source dry, and the source stops.
    ALint state = AL_STOPPED;
    alGetSourcei(m_name, AL_SOURCE_STATE, &state);
    if (!m_paused && state == AL_STOPPED && !HasEnded())
        alSourcePlay(m_name);
}

void AudioChannel::SetGain(float gain)
{
    alSourcef(m_name, AL_GAIN, gain);
}

void AudioChannel::Place(const Vec3& position, const Vec3& facing, float nearDistance)
{
    alSourcei(m_name, AL_SOURCE_RELATIVE, AL_FALSE);
    alSource3f(m_name, AL_POSITION, position.x, position.y, position.z);
    alSource3f(m_name, AL_DIRECTION, facing.x, facing.y, facing.z);
    alSourcef(m_name, AL_REFERENCE_DISTANCE, nearDistance);
}

void AudioChannel::SetPaused(bool paused)
{
    m_paused = paused;
    if (paused)
        alSourcePause(m_name);
    else if (!HasEnded())
        alSourcePlay(m_name);
}

bool AudioChannel::HasEnded() const
{
    ALint state = AL_STOPPED; // stays so for a channel that the device had no room for
    alGetSourcei(m_name, AL_SOURCE_STATE, &state);
    if (state != AL_STOPPED || !m_stream || !alIsSource(m_name))
        return state == AL_STOPPED;
    // A decoded sound that ran dry is over only when nothing waits in its queue.
    ALint queued = 0;
    ALint heard = 0;
    alGetSourcei(m_name, AL_BUFFERS_QUEUED, &queued);
    alGetSourcei(m_name, AL_BUFFERS_PROCESSED, &heard);
    return m_stream->exhausted && queued == heard;
}

} // namespace engine

/// PulseAudio, which OpenAL may speak to, guards its own thread with atomics that the thread sanitizer cannot
/// see into, so it takes each lock there for a race.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libpulsecommon\n";
}
