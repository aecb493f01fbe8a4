// The thin layer over OpenAL: an output, sounds made ready for it, and channels that play them.
#pragma once

#include "engine/audio/SoundBank.h"
#include "engine/base/Math.h"

#include <memory>

namespace engine
{

/// Only one exists at a time, and it outlives its buffers and channels.
class AudioDevice
{
public:
    static constexpr int LOOPBACK_RATE = 44100;

    /// The system's default output, or null when there is none.
    static std::unique_ptr<AudioDevice> OpenDefault();
    /// An output that mixes only when asked to, in stereo.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    /// Takes over the current OpenAL context and its device.
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void SetListener(const Vec3& position, const Vec3& front, const Vec3& up);
    /// For the loopback output: the next frames of the mix.
    Samples Render(int frames);
};

/// A whole sound, held by the output in 16 bits.
class AudioBuffer
{
public:
    explicit AudioBuffer(const Samples& samples);
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

private:
    friend class AudioChannel;

    unsigned m_name = 0;
};

/// Plays one buffer, which must outlive it, or a sound that it decodes as it goes. It starts paused, in the
/// middle of the listener's head.
class AudioChannel
{
public:
    AudioChannel(const AudioBuffer& buffer, bool loop, float pitch);
    /// Holds only a second or two of the sound at a time: Feed must be called every frame or so.
    AudioChannel(std::unique_ptr<SoundReader> reader, bool loop, float pitch);
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    void SetGain(float gain);
    void Place(const Vec3& position, const Vec3& facing, float nearDistance);
    void SetPaused(bool paused);
    bool HasEnded() const;
    /// For a decoded sound: replaces what has been heard with what comes next, and picks up after a stall.
    void Feed();

private:
    struct Stream;

    bool Refill(unsigned block);

    unsigned m_name = 0;
    std::unique_ptr<Stream> m_stream;
    bool m_paused = true;
};

} // namespace engine
