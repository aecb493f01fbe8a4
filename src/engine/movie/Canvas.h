// A picture in memory that vector drawing goes into. Movies show their canvases on the screen, and the media
// build writes its own to files. Scripts draw on one through CanvasBinding.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct _cairo;
struct _cairo_surface;

namespace engine
{

class Canvas
{
public:
    /// The longest side that a canvas may have, in pixels.
    static constexpr int MAX_SIDE = 4096;

    /// A transparent canvas of the given size in drawing units, with `density` pixels to the unit. The size
    /// in pixels is kept within 1 and MAX_SIDE.
    Canvas(float width, float height, float density = 1.0f);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    float GetWidth() const { return static_cast<float>(m_pixelWidth) / m_density; }
    float GetHeight() const { return static_cast<float>(m_pixelHeight) / m_density; }
    int GetPixelWidth() const { return m_pixelWidth; }
    int GetPixelHeight() const { return m_pixelHeight; }
    std::size_t GetByteCount() const;

    /// The drawing context, in drawing units with y down. Asking for it counts as a change of the picture.
    _cairo* Edit();
    _cairo_surface* GetSurface() const { return m_surface; }

    /// Grows whenever the picture may have changed, so that a copy of it knows when it is stale.
    std::uint64_t GetRevision() const { return m_revision; }

    /// Makes every pixel transparent.
    void Clear();

    /// Softens the whole picture, roughly as a Gaussian blur that reaches `radius` units would.
    void Blur(float radius);

    /// The picture as RGBA bytes, top row first, with the colours not multiplied by alpha.
    std::vector<std::uint8_t> ReadPixels() const;

    /// Replaces the picture by bytes in the form that ReadPixels gives. Data of another size is ignored.
    void WritePixels(std::span<const std::uint8_t> rgba);

    /// The pixels themselves, a word each: alpha, red, green and blue from the top, multiplied by alpha.
    std::span<std::uint32_t> GetPixels() const;

private:
    float m_density;
    int m_pixelWidth;
    int m_pixelHeight;
    _cairo_surface* m_surface;
    _cairo* m_context;
    std::uint64_t m_revision = 1;
};

} // namespace engine
