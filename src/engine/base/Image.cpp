/*
 * DecodeImage reads the size from the header, refuses extreme ones, has IsWhole check the file's
 * structure for its format, and only then lets stb decode the pixels. The checks come first
 * because a decoder may fill in what is missing instead of failing. Encoding runs the other way:
 * stb hands its output to AppendBytes, which gathers it in a Bytes. HalveImage works on decoded
 * pixels alone.
 */
#include "engine/base/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace engine
{
namespace
{

constexpr int CHANNELS = 4;

using Input = std::span<const std::uint8_t>;

std::uint32_t ReadBigEndian(Input bytes)
{
    // The cast keeps a first byte of 0x80 or more from being shifted into the sign of an int.
    return static_cast<std::uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

/// Every chunk lies inside the file and carries its own checksum, up to the closing one.
bool IsWholePng(Input bytes)
{
    constexpr std::size_t SIGNATURE_SIZE = 8;
    constexpr std::size_t FRAME_SIZE = 12; // the length, the type and the checksum
    for (bytes = bytes.subspan(SIGNATURE_SIZE); bytes.size() >= FRAME_SIZE;)
    {
        const std::uint32_t length = ReadBigEndian(bytes);
        // Compared by subtraction, which the loop condition keeps from wrapping, so that a huge
        // length cannot overflow a sum.
        if (length > bytes.size() - FRAME_SIZE)
            return false;
        const Input typeAndData = bytes.subspan(4, 4 + length);
        const uLong checksum = crc32(0, typeAndData.data(), static_cast<uInt>(typeAndData.size()));
        if (checksum != ReadBigEndian(bytes.subspan(8 + length)))
            return false;
        if (std::memcmp(typeAndData.data(), "IEND", 4) == 0)
            return true;
        bytes = bytes.subspan(FRAME_SIZE + length);
    }
    return false;
}

/// The image data runs to the end-of-image marker; a decoder would fill a file cut short with grey.
bool IsWholeJpeg(Input bytes)
{
    return bytes.size() >= 4 && bytes[bytes.size() - 2] == 0xFF && bytes[bytes.size() - 1] == 0xD9;
}

/// The header's width and height are all there, packed in runs or not.
bool IsWholeTga(Input bytes, int width, int height)
{
    constexpr std::size_t HEADER_SIZE = 18;
    constexpr std::uint8_t RUN_LENGTH = 8; // the bit of the image type that says the pixels are packed
    // The first byte is the length of the identification field that lies between header and
    // pixels. Files with a colour map are refused.
    if (bytes.size() < HEADER_SIZE || bytes.size() < HEADER_SIZE + bytes[0] || bytes[1] != 0)
        return false;
    // Rounds up to whole bytes: 15 bits take 2, 24 take 3.
    const std::size_t pixelSize = (bytes[16] + 7) / 8;
    const bool packed = bytes[2] & RUN_LENGTH;
    if (pixelSize == 0)
        return false;
    Input data = bytes.subspan(HEADER_SIZE + bytes[0]);
    auto pixels = static_cast<std::size_t>(width) * height;
    if (!packed)
        return data.size() >= pixels * pixelSize;
    while (pixels > 0)
    {
        if (data.empty())
            return false;
        const bool isRun = data[0] & 0x80;
        // The low seven bits hold the count less one. At 3 bytes a pixel, 0x83 is a run of 4 in 1
        // + 3 = 4 bytes, and 0x03 is 4 separate pixels in 1 + 12 = 13.
        const std::size_t count = (data[0] & 0x7F) + 1u;
        const std::size_t size = 1 + (isRun ? pixelSize : count * pixelSize);
        if (count > pixels || data.size() < size)
            return false;
        pixels -= count;
        data = data.subspan(size);
    }
    return true;
}

/// What the file says of itself holds, as far as its format can tell.
bool IsWhole(Input bytes, int width, int height)
{
    constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    constexpr std::array<std::uint8_t, 2> JPEG_START{0xFF, 0xD8};
    constexpr std::array<std::uint8_t, 2> TGA_TYPES{2, 3}; // colour and grey, whether packed or not
    if (std::ranges::equal(bytes.first(std::min(bytes.size(), PNG_SIGNATURE.size())), PNG_SIGNATURE))
        return IsWholePng(bytes);
    if (std::ranges::equal(bytes.first(std::min(bytes.size(), JPEG_START.size())), JPEG_START))
        return IsWholeJpeg(bytes);
    // TGA has no signature at its start, so it is tried last, by its image type; masking out the 8
    // folds 10 into 2 and 11 into 3.
    if (bytes.size() > 2 && std::ranges::find(TGA_TYPES, bytes[2] & ~8) != TGA_TYPES.end())
        return IsWholeTga(bytes, width, height);
    return true;
}

void AppendBytes(void* bytes, void* data, int size)
{
    const auto* first = static_cast<const std::uint8_t*>(data);
    Bytes& out = *static_cast<Bytes*>(bytes);
    out.insert(out.end(), first, first + size);
}

} // namespace

Image Image::Filled(int width, int height, Rgba color)
{
    return {width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height, color)};
}

Image HalveImage(const Image& image)
{
    const int width = std::max(image.width / 2, 1);
    const int height = std::max(image.height / 2, 1);
    Image half = Image::Filled(width, height, {});
    for (int y = 0; y < height; ++y)
    {
        // In a picture one pixel high both rows are row 0, so that row simply counts twice and the
        // divisor stays 4.
        const int top = std::min(2 * y, image.height - 1);
        const int bottom = std::min(2 * y + 1, image.height - 1);
        for (int x = 0; x < width; ++x)
        {
            const int left = std::min(2 * x, image.width - 1);
            const int right = std::min(2 * x + 1, image.width - 1);
            for (std::size_t channel = 0; channel < half.At(x, y).size(); ++channel)
            {
                const int sum = image.At(left, top)[channel] + image.At(right, top)[channel] +
                                image.At(left, bottom)[channel] + image.At(right, bottom)[channel];
                // Adding 2 rounds to the nearest: a sum of 10 gives 3, and four times 255 still
                // gives 255.
                half.At(x, y)[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes)
{
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(bytes.data(), size, &width, &height, nullptr))
        return std::nullopt;
    // Bounds the memory before the pixels are decoded: 4096 by 4096 pixels of 4 bytes are 64 MiB.
    if (width < 1 || height < 1 || width > Image::LARGEST_SIDE || height > Image::LARGEST_SIDE ||
        !IsWhole(bytes, width, height))
        return std::nullopt;

    // Asking for CHANNELS makes stb expand grey and RGB to four bytes a pixel, which the memcpy
    // into Rgba relies on.
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), size, &width, &height, nullptr, CHANNELS);
    if (!decoded)
        return std::nullopt;
    Image image = Image::Filled(width, height, {});
    std::memcpy(image.pixels.data(), decoded, image.pixels.size() * sizeof(Rgba));
    stbi_image_free(decoded);
    return image;
}

Bytes EncodePng(const Image& image)
{
    Bytes bytes;
    stbi_write_png_to_func(AppendBytes, &bytes, image.width, image.height, CHANNELS, image.pixels.data(), 0);
    return bytes;
}

Bytes EncodeTga(const Image& image)
{
    Bytes bytes;
    stbi_write_tga_to_func(AppendBytes, &bytes, image.width, image.height, CHANNELS, image.pixels.data());
    return bytes;
}

} // namespace engine
