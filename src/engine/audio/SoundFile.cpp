// The sounds inside a bank: WAV or Ogg Vorbis files, read and written in memory.
#include "engine/audio/SoundBank.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>

namespace engine
{
namespace
{

constexpr double LONGEST_SECONDS = 300.0;
constexpr int HIGHEST_RATE = 96000;
constexpr double VORBIS_QUALITY = 0.45;
// A multiple of both channel counts that IsPlayable allows, 1 and 2, because libsndfile wants
// whole frames in each read and write.
constexpr std::size_t BLOCK_VALUES = 8192;

/// A file for libsndfile: the given bytes when reading, a growing buffer when writing.
class MemoryFile
{
public:
    explicit MemoryFile(std::span<const std::uint8_t> contents) : m_contents(contents) { Open(SFM_READ); }
    explicit MemoryFile(const SF_INFO& format) : info(format) { Open(SFM_WRITE); }

    // Closing makes libsndfile write out whatever it still holds, through Write and into
    // m_written, so the handle has to go before the buffer is moved out. The file is spent
    // afterwards.
    Bytes Finish()
    {
        handle.reset();
        return std::move(m_written);
    }

    // A failed open leaves the handle null, which is tested first. The frame limit scales with the
    // rate: at 44100 Hz, LONGEST_SECONDS allows 13,230,000 frames. Refusing zero channels and a
    // zero rate lets MeasureSound and SoundReader::Read divide by them.
    bool IsPlayable() const
    {
        return handle && info.channels >= 1 && info.channels <= 2 && info.samplerate > 0 &&
               info.samplerate <= HIGHEST_RATE && info.frames > 0 &&
               info.frames <= LONGEST_SECONDS * info.samplerate;
    }

private:
    static MemoryFile& Self(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t GetLength(void* self) { return std::ssize(Self(self).m_contents); }
    static sf_count_t Tell(void* self) { return Self(self).m_position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self)
    {
        if (whence != SEEK_SET)
            offset += whence == SEEK_CUR ? Tell(self) : GetLength(self);
        // The clamp keeps the position between zero and the length, so what is left to read cannot
        // be negative and Write cannot leave a gap.
        return Self(self).m_position = std::clamp<sf_count_t>(offset, 0, GetLength(self));
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self)
    {
        MemoryFile& file = Self(self);
        count = std::min(count, GetLength(self) - file.m_position);
        std::copy_n(file.m_contents.begin() + file.m_position, count, static_cast<std::uint8_t*>(target));
        file.m_position += count;
        return count;
    }

    static sf_count_t Write(const void* source, sf_count_t count, void* self)
    {
        MemoryFile& file = Self(self);
        // Grows only when the write passes the end; libsndfile also seeks back to fill in header
        // sizes, and those bytes are overwritten in place. With 100 bytes held, 20 bytes at
        // position 90 make 110, and 20 at position 4 leave 100.
        file.m_written.resize(std::max(GetLength(self), file.m_position + count));
        std::copy_n(static_cast<const std::uint8_t*>(source), count,
                    file.m_written.begin() + file.m_position);
        file.m_position += count;
        // The resize may have moved the buffer, so the span that gives the length is pointed at it
        // again.
        file.m_contents = file.m_written;
        return count;
    }

    void Open(int mode)
    {
        SF_VIRTUAL_IO io = {GetLength, Seek, Read, Write, Tell};
        // libsndfile copies the callback table but keeps the pointer to this object, which must
        // therefore stay at one address while the handle is open.
        handle.reset(sf_open_virtual(&io, mode, &info, this));
    }

    std::span<const std::uint8_t> m_contents;
    Bytes m_written;
    sf_count_t m_position = 0;

public:
    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle{nullptr,
                                                       sf_close}; // closes while the rest still lives
};

constexpr std::size_t OGG_SERIAL = 14;
constexpr std::size_t OGG_CHECKSUM = 22;
constexpr std::size_t OGG_SEGMENT_COUNT = 26;

// Entry i is what eight shifts make of i in the top byte, with the polynomial mixed in each time a
// set bit falls out. For 1, seven shifts reach 0x80000000 and the eighth leaves 0x04C11DB7.
constexpr std::array<std::uint32_t, 256> OGG_CHECKSUM_TABLE = []
{
    constexpr std::uint32_t POLYNOMIAL = 0x04C11DB7;
    constexpr std::uint32_t TOP_BIT = 0x80000000;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte)
    {
        std::uint32_t checksum = byte << 24;
        for (int bit = 0; bit < 8; ++bit)
            checksum = checksum & TOP_BIT ? (checksum << 1) ^ POLYNOMIAL : checksum << 1;
        table[byte] = checksum;
    }
    return table;
}();

std::uint32_t AddToOggChecksum(std::uint32_t checksum, std::span<const std::uint8_t> bytes)
{
    for (const std::uint8_t byte : bytes)
        checksum = (checksum << 8) ^ OGG_CHECKSUM_TABLE[(checksum >> 24) ^ byte];
    return checksum;
}

/// Of a page whose own checksum reads as zero. The page is whole at least to its segment count.
std::uint32_t ComputeOggChecksum(std::span<const std::uint8_t> page)
{
    constexpr std::array<std::uint8_t, 4> ZERO{};
    // Four zeros stand in for the stored checksum, so the page itself need not be changed and may
    // be read-only.
    std::uint32_t checksum = AddToOggChecksum(0, page.first(OGG_CHECKSUM));
    checksum = AddToOggChecksum(checksum, ZERO);
    return AddToOggChecksum(checksum, page.subspan(OGG_CHECKSUM + ZERO.size()));
}

/// The length of the page at the front, or nothing when the file ends inside it.
std::optional<std::size_t> MeasureOggPage(std::span<const std::uint8_t> file)
{
    if (file.size() <= OGG_SEGMENT_COUNT || file.size() <= OGG_SEGMENT_COUNT + file[OGG_SEGMENT_COUNT])
        return std::nullopt;
    // Header, table and segments: a count of 2 with sizes 255 and 10 gives 27 + 2 + 265 = 294
    // bytes.
    std::size_t size = OGG_SEGMENT_COUNT + 1 + file[OGG_SEGMENT_COUNT];
    for (const std::uint8_t segmentSize : file.subspan(OGG_SEGMENT_COUNT + 1, file[OGG_SEGMENT_COUNT]))
        size += segmentSize;
    return size <= file.size() ? std::optional(size) : std::nullopt;
}

/// The encoder draws the stream's serial number at random, which would make every build differ.
void ClearOggSerialNumbers(std::span<std::uint8_t> file)
{
    while (const std::optional<std::size_t> size = MeasureOggPage(file))
    {
        // The checksum covers the serial number, so the number is cleared first and the checksum
        // computed anew; otherwise IsWholeOgg would reject the page.
        std::memset(&file[OGG_SERIAL], 0, sizeof(std::uint32_t));
        const std::uint32_t checksum = ComputeOggChecksum(file.first(*size));
        std::memcpy(&file[OGG_CHECKSUM], &checksum, sizeof checksum);
        file = file.subspan(*size);
    }
}

std::uint32_t ReadLittleEndian(std::span<const std::uint8_t> bytes)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

/// Every page follows the one before, to the end of the file, with the checksum that it carries.
bool IsWholeOgg(std::span<const std::uint8_t> file)
{
    while (!file.empty())
    {
        const std::optional<std::size_t> size = MeasureOggPage(file);
        if (!size || std::memcmp(file.data(), "OggS", 4) != 0 ||
            ComputeOggChecksum(file.first(*size)) != ReadLittleEndian(file.subspan(OGG_CHECKSUM)))
            return false;
        file = file.subspan(*size);
    }
    return true;
}

/// The container's size is the file's, and its chunks fill it.
bool IsWholeWav(std::span<const std::uint8_t> file)
{
    constexpr std::size_t HEADER_SIZE = 12;
    constexpr std::size_t CHUNK_HEADER_SIZE = 8;
    // The stored size leaves out the first eight bytes: a file of 1000 bytes must say 992. The
    // length test comes first, so the subtraction cannot wrap.
    if (file.size() < HEADER_SIZE || ReadLittleEndian(file.subspan(4)) != file.size() - CHUNK_HEADER_SIZE)
        return false;
    for (file = file.subspan(HEADER_SIZE); !file.empty();)
    {
        if (file.size() < CHUNK_HEADER_SIZE)
            return false;
        const std::size_t size = ReadLittleEndian(file.subspan(4)) + CHUNK_HEADER_SIZE;
        // Chunks start at even offsets: 5 bytes of data make a size of 13 and a step of 14. The
        // pad byte may be absent at the very end, hence the min below.
        const std::size_t padded = size + size % 2;
        if (size > file.size())
            return false;
        file = file.subspan(std::min(padded, file.size()));
    }
    return true;
}

/// What a sound file's container says of itself holds. The samples themselves carry no check.
bool IsWhole(std::span<const std::uint8_t> file)
{
    if (file.size() >= 4 && std::memcmp(file.data(), "OggS", 4) == 0)
        return IsWholeOgg(file);
    if (file.size() >= 4 && std::memcmp(file.data(), "RIFF", 4) == 0)
        return IsWholeWav(file);
    return false;
}

} // namespace

Bytes EncodeSound(const Samples& samples, SoundEncoding encoding)
{
    const bool vorbis = encoding == SoundEncoding::Vorbis;
    MemoryFile file(
        SF_INFO{.samplerate = samples.rate,
                .channels = samples.channels,
                .format = vorbis ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16});
    if (!file.handle)
        return {};

    double quality = VORBIS_QUALITY;
    if (vorbis)
        sf_command(file.handle.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // Values beyond -1..1 are held at the 16-bit limits instead of wrapping round.
    sf_command(file.handle.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // The Vorbis encoder puts a whole write on its stack.
    for (std::size_t done = 0; done < samples.values.size(); done += BLOCK_VALUES)
        sf_write_float(file.handle.get(), &samples.values[done],
                       std::min(BLOCK_VALUES, samples.values.size() - done));

    // The last pages only arrive when Finish closes the file, so the serial numbers are cleared
    // after it.
    Bytes bytes = file.Finish();
    if (vorbis)
        ClearOggSerialNumbers(bytes);
    return bytes;
}

std::optional<Samples> DecodeSound(std::span<const std::uint8_t> bytes)
{
    // Checked before decoding, so that a file cut short is refused as a whole instead of giving a
    // shorter sound.
    if (!IsWhole(bytes))
        return std::nullopt;
    MemoryFile file(bytes);
    if (!file.IsPlayable())
        return std::nullopt;

    Samples samples{.rate = file.info.samplerate, .channels = file.info.channels};
    std::array<float, BLOCK_VALUES> block;
    while (const sf_count_t count = sf_read_float(file.handle.get(), block.data(), block.size()))
        samples.values.insert(samples.values.end(), block.begin(), block.begin() + count);
    return samples;
}

std::optional<double> MeasureSound(std::span<const std::uint8_t> bytes)
{
    if (!IsWhole(bytes))
        return std::nullopt;
    const MemoryFile file(bytes);
    if (!file.IsPlayable())
        return std::nullopt;
    // Frames count once for all channels, so stereo needs no correction: 66150 frames at 44100 Hz
    // last 1.5 seconds.
    return static_cast<double>(file.info.frames) / file.info.samplerate;
}

class SoundReader::File : public MemoryFile
{
public:
    using MemoryFile::MemoryFile;
};

// The reader decodes from the caller's bytes as it goes and holds no copy, so they must outlive
// it. Null means that the file did not open or is outside IsPlayable's limits.
std::unique_ptr<SoundReader> SoundReader::Open(std::span<const std::uint8_t> bytes)
{
    auto file = std::make_unique<File>(bytes);
    if (!file->IsPlayable())
        return nullptr;
    sf_command(file->handle.get(), SFC_SET_CLIPPING, nullptr,
               SF_TRUE); // a loud Vorbis peak must not wrap round
    return std::unique_ptr<SoundReader>(new SoundReader(std::move(file)));
}

SoundReader::SoundReader(std::unique_ptr<File> file) : m_file(std::move(file)) {}

SoundReader::~SoundReader() = default;

int SoundReader::GetRate() const
{
    return m_file->info.samplerate;
}

int SoundReader::GetChannels() const
{
    return m_file->info.channels;
}

std::size_t SoundReader::Read(std::span<std::int16_t> block)
{
    // Only whole frames are asked for: a block of 7 values in stereo reads 6. The result counts
    // values, not frames, and is zero at the end.
    const std::size_t whole = block.size() - block.size() % GetChannels();
    const sf_count_t count =
        sf_read_short(m_file->handle.get(), block.data(), static_cast<sf_count_t>(whole));
    return static_cast<std::size_t>(std::max<sf_count_t>(count, 0));
}

void SoundReader::Rewind()
{
    sf_seek(m_file->handle.get(), 0, SEEK_SET);
}

} // namespace engine
