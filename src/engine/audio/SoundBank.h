// A sound bank: named events, each a list of actions, and the sounds that they play.
#pragma once

#include "engine/base/Files.h"

#include <memory>

namespace engine
{

/// Each has its own volume.
enum class AudioBus
{
    Effects,
    Music,
    Count
};

struct AudioAction
{
    enum class Kind
    {
        Play,
        Stop,     ///< ends what the target event started on the same object
        PauseAll, ///< holds what is playing now; later sounds play
        ResumeAll,
        SetVolume, ///< gives the bus this gain
        Count
    };

    Kind kind = Kind::Play;
    AudioBus bus = AudioBus::Effects;
    float gain = 1.0f;
    float fadeSeconds = 0.0f; ///< in for Play, out for Stop
    std::string target;       ///< for Stop

    // For Play.
    std::vector<std::uint32_t> sounds; ///< the variants, by index; never the same one twice running
    bool loop = false;                 ///< a loop that runs on an object already is not started again
    float pitchSpread = 0.0f;          ///< each start is up to this fraction higher or lower
    /// On an object with a position, a mono sound is at full volume within this distance and fades beyond it.
    /// With 0 it is heard the same from everywhere.
    float nearDistance = 0.0f;
};

struct AudioEvent
{
    std::string name;
    std::vector<AudioAction> actions;
};

/// Interleaved samples of one or two channels.
struct Samples
{
    int rate = 44100;
    int channels = 1;
    std::vector<float> values;
};

struct SoundBank
{
    std::vector<AudioEvent> events;
    std::vector<Bytes> sounds; ///< whole sound files, as EncodeSound writes them
};

enum class SoundEncoding
{
    Pcm,
    Vorbis
};

/// The same samples always give the same bytes.
Bytes EncodeSound(const Samples& samples, SoundEncoding encoding);
/// Nothing for a damaged or overlong sound.
std::optional<Samples> DecodeSound(std::span<const std::uint8_t> bytes);
/// The length in seconds, without decoding; nothing when DecodeSound would refuse the sound.
std::optional<double> MeasureSound(std::span<const std::uint8_t> bytes);

/// Decodes a sound a block at a time, for one too long to hold whole. The bytes must outlive it.
class SoundReader
{
public:
    /// Null when DecodeSound would refuse the sound.
    static std::unique_ptr<SoundReader> Open(std::span<const std::uint8_t> bytes);
    ~SoundReader();
    SoundReader(const SoundReader&) = delete;
    SoundReader& operator=(const SoundReader&) = delete;

    int GetRate() const;
    int GetChannels() const;
    /// Fills the block with the next interleaved samples, and gives how many it wrote: fewer at the end.
    std::size_t Read(std::span<std::int16_t> block);
    /// Back to the first sample, for a sound that loops.
    void Rewind();

private:
    class File;
    explicit SoundReader(std::unique_ptr<File> file);

    std::unique_ptr<File> m_file;
};

Bytes EncodeBank(const SoundBank& bank);
/// Nothing for a damaged bank.
std::optional<SoundBank> DecodeBank(std::span<const std::uint8_t> bytes);

} // namespace engine
