#include "engine/base/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

namespace engine
{
namespace
{

constexpr int CHANNELS = 4;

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

std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes)
{
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(bytes.data(), size, &width, &height, nullptr))
        return std::nullopt;
    if (width < 1 || height < 1 || width > Image::LARGEST_SIDE || height > Image::LARGEST_SIDE)
        return std::nullopt;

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
