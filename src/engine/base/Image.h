// A picture in memory, and the PNG, JPEG and TGA files that hold one.
#pragma once

#include "engine/base/Files.h"

#include <array>

namespace engine
{

using Rgba = std::array<std::uint8_t, 4>;

/// Rows run from the top, without padding. Alpha is straight, not premultiplied.
struct Image
{
    static constexpr int LARGEST_SIDE = 4096;

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    static Image Filled(int width, int height, Rgba color);
    Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// The next smaller mipmap: half as wide and half as high, at least one pixel, each pixel the mean of the
/// up to four that it covers.
Image HalveImage(const Image& image);

/// Nothing for a damaged or oversized picture.
std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes);
Bytes EncodePng(const Image& image);
Bytes EncodeTga(const Image& image);

} // namespace engine
