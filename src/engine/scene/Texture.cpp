/*
 * Holds a picture in a source shared between clones, and records which rectangle of it has been
 * written, so that a renderer can renew just that part.
 */
#include "engine/scene/Texture.h"

#include <cstring>

namespace engine
{

Texture::Texture(Image image) : m_source(std::make_shared<Source>())
{
    m_source->image = std::move(image);
}

Texture::Texture(int width, int height, PixelFormat format) : Texture(Image::Filled(width, height, {}))
{
    m_source->format = format;
    m_source->mipmaps = false;
}

void Texture::Write(const std::uint8_t* pixels, int stride, Point corner, Point size)
{
    // The rectangle is clipped to the picture; one wholly outside changes nothing.
    const Point from = glm::max(corner, Point(0));
    const Point to = glm::min(corner + size, Point(GetWidth(), GetHeight()));
    if (from.x >= to.x || from.y >= to.y || m_source->image.pixels.empty())
        return;

    Source& source = *m_source;
    for (int y = from.y; y < to.y; ++y)
    {
        const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        std::memcpy(&source.image.At(from.x, y), row + from.x * sizeof(Rgba), (to.x - from.x) * sizeof(Rgba));
    }
    // Writing (10, 10)-(20, 20) and then (50, 5)-(60, 15) leaves (10, 5)-(60, 20). An empty
    // rectangle is replaced, not merged, or its (0, 0) would pull in the corner.
    const bool wasUnchanged = source.changedFrom == source.changedTo;
    source.changedFrom = wasUnchanged ? from : glm::min(source.changedFrom, from);
    source.changedTo = wasUnchanged ? to : glm::max(source.changedTo, to);
}

} // namespace engine
