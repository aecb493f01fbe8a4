// A picture that meshes and screen quads are painted with.
#pragma once

#include "engine/base/Image.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <memory>

namespace engine
{

/// The renderer's own copy of a texture or of geometry, kept with the thing that it was made from.
struct DeviceCopy
{
    virtual ~DeviceCopy() = default;
};

enum class PixelFormat
{
    Rgba,
    PremultipliedBgra ///< what a vector canvas draws; use it with BlendMode::Premultiplied
};

class Texture : public RefCounted
{
public:
    /// What a texture shares with its clones.
    struct Source
    {
        Image image;
        PixelFormat format = PixelFormat::Rgba;
        bool mipmaps = true;
        Point changedFrom{0, 0}; ///< the pixels written since the renderer last looked; empty when equal
        Point changedTo{0, 0};
        std::unique_ptr<DeviceCopy> deviceCopy;
    };

    explicit Texture(Image image);
    /// A transparent texture without mipmaps, for contents that keep changing.
    Texture(int width, int height, PixelFormat format);

    int GetWidth() const { return m_source->image.width; }
    int GetHeight() const { return m_source->image.height; }
    const Image& GetImage() const { return m_source->image; }
    Source& GetSource() const { return *m_source; }

    /// Copies a rectangle out of a buffer of this texture's size and format, whose rows are stride bytes
    /// apart.
    void Write(const std::uint8_t* pixels, int stride, Point corner, Point size);
    /// Another texture object with the same source.
    Ref<Texture> Clone() const { return MakeRef<Texture>(*this); }
    /// Whether another texture object shares this one's source.
    bool HasClones() const { return m_source.use_count() > 1; }

private:
    std::shared_ptr<Source> m_source;
};

} // namespace engine
