#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine
{
namespace
{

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
    return Start(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback()
{
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 LOOPBACK_RATE,
                                 0};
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
    alGenBuffers(1, &m_name);
    alBufferData(m_name, samples.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 samples.values.data(), static_cast<ALsizei>(samples.values.size() * sizeof(float)),
                 samples.rate);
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

AudioChannel::~AudioChannel()
{
    alDeleteSources(1, &m_name);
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
    if (paused)
        alSourcePause(m_name);
    else if (!HasEnded())
        alSourcePlay(m_name);
}

bool AudioChannel::HasEnded() const
{
    ALint state = AL_STOPPED; // stays so for a channel that the device had no room for
    alGetSourcei(m_name, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

} // namespace engine

/// PulseAudio, which OpenAL may speak to, guards its own thread with atomics that the thread sanitizer cannot
/// see into, so it takes each lock there for a race.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libpulsecommon\n";
}
