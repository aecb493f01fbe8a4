/*
 * Wraps a cairo image that takes both vector drawing and direct pixel access. Drawing goes through
 * the context from Edit, while Clear, Blur and WritePixels work on the memory: GetPixels flushes
 * cairo's pending drawing first, and marking the surface dirty afterwards tells cairo of the
 * change. Those four methods also raise m_revision. ReadPixels and WritePixels convert between the
 * stored premultiplied colours and plain RGBA.
 */
#include "engine/movie/Canvas.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine
{
namespace
{

constexpr int CHANNELS = 4;
constexpr std::uint32_t OPAQUE = 255;

/// Three box filters in a row are close enough to a Gaussian.
constexpr int BLUR_PASSES = 3;

int ToPixels(float units, float density)
{
    const float pixels = std::ceil(units * density);
    // A part of a pixel counts as a whole one: 10.2 units at density 2 give 21. The limit is
    // applied before the cast, so huge values cannot overflow the int, and NaN fails the
    // comparison and gives 1.
    return pixels >= 1.0f ? static_cast<int>(std::min(pixels, static_cast<float>(Canvas::MAX_SIDE))) : 1;
}

std::array<std::uint32_t, CHANNELS> Unpack(std::uint32_t pixel)
{
    return {(pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF, pixel >> 24};
}

std::uint32_t Pack(const std::array<std::uint32_t, CHANNELS>& rgba)
{
    return rgba[3] << 24 | rgba[0] << 16 | rgba[1] << 8 | rgba[2];
}

/// Averages a row or column over a sliding window; beyond its ends the picture is transparent.
void BoxBlurLine(std::uint32_t* first, int count, int stride, int reach, std::vector<std::uint32_t>& scratch)
{
    // The line is overwritten as it is read, so it is blurred from a copy. Pixel i sits at reach +
    // 1 + i, with transparent pixels on both sides.
    scratch.assign(count + 2 * reach + 1, 0);
    for (int i = 0; i < count; ++i)
        scratch[reach + 1 + i] = first[i * stride];

    const int window = 2 * reach + 1;
    std::array<std::uint32_t, CHANNELS> sum{};
    for (int i = 1; i < count + window; ++i)
    {
        const auto entering = Unpack(scratch[i]);
        const auto leaving = Unpack(i >= window ? scratch[i - window] : 0);
        std::array<std::uint32_t, CHANNELS> mean{};
        for (int c = 0; c < CHANNELS; ++c)
        {
            // The difference may wrap below zero, but unsigned arithmetic brings the sum back to
            // the right value.
            sum[c] += entering[c] - leaving[c];
            mean[c] = sum[c] / window;
        }
        // The window is full from here on, and its mean belongs to the pixel in its middle. With a
        // reach of 1, step 3 has summed entries 1 to 3, which centre on pixel 0.
        if (i >= window)
            first[(i - window) * stride] = Pack(mean);
    }
}

} // namespace

Canvas::Canvas(float width, float height, float density)
    : m_density(density), m_pixelWidth(ToPixels(width, density)), m_pixelHeight(ToPixels(height, density)),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_pixelWidth, m_pixelHeight))
{
    // Lets callers draw in units while the surface holds density times as many pixels.
    cairo_surface_set_device_scale(m_surface, density, density);
    m_context = cairo_create(m_surface);
    cairo_set_line_join(m_context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_context, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas()
{
    cairo_destroy(m_context);
    cairo_surface_destroy(m_surface);
}

std::size_t Canvas::GetByteCount() const
{
    return static_cast<std::size_t>(m_pixelWidth) * m_pixelHeight * CHANNELS;
}

cairo_t* Canvas::Edit()
{
    // Counted when the context is handed out, so drawing through one kept from an earlier call
    // goes unnoticed.
    ++m_revision;
    return m_context;
}

std::span<std::uint32_t> Canvas::GetPixels() const
{
    cairo_surface_flush(m_surface);
    auto* first = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(m_surface));
    // ARGB32 rows have no padding, so the picture is one run of width times height words. Without
    // pixel data the span is empty.
    return {first, first ? GetByteCount() / CHANNELS : 0};
}

void Canvas::Clear()
{
    std::ranges::fill(GetPixels(), 0u);
    cairo_surface_mark_dirty(m_surface);
    ++m_revision;
}

void Canvas::Blur(float radius)
{
    const std::span<std::uint32_t> pixels = GetPixels();
    // Written as a negation so that a NaN radius is turned away too.
    if (pixels.empty() || !(radius > 0.0f))
        return;

    // The reaches of the passes add up, so each gets a third: radius 6 at density 2 gives 4 pixels
    // a pass, 12 in all. No pass reaches less than one pixel.
    const int reach = ToPixels(radius / BLUR_PASSES, m_density);
    std::vector<std::uint32_t> scratch;
    for (int pass = 0; pass < BLUR_PASSES; ++pass)
    {
        // A box blur can be split into rows and then columns, so its cost does not grow with the
        // square of the reach.
        for (int y = 0; y < m_pixelHeight; ++y)
            BoxBlurLine(&pixels[y * m_pixelWidth], m_pixelWidth, 1, reach, scratch);
        for (int x = 0; x < m_pixelWidth; ++x)
            BoxBlurLine(&pixels[x], m_pixelHeight, m_pixelWidth, reach, scratch);
    }
    cairo_surface_mark_dirty(m_surface);
    ++m_revision;
}

std::vector<std::uint8_t> Canvas::ReadPixels() const
{
    std::vector<std::uint8_t> bytes(GetByteCount());
    auto out = bytes.begin();
    for (const std::uint32_t pixel : GetPixels())
    {
        // Divides the alpha back out, rounding to nearest: a stored 64 at alpha 128 becomes 128.
        // The minimum keeps a colour larger than its alpha within a byte, and alpha 0 has no
        // colour to recover.
        const auto rgba = Unpack(pixel);
        const std::uint32_t alpha = rgba[3];
        for (int c = 0; c < 3; ++c)
            *out++ =
                alpha == 0
                    ? 0
                    : static_cast<std::uint8_t>(std::min(OPAQUE, (rgba[c] * OPAQUE + alpha / 2) / alpha));
        *out++ = static_cast<std::uint8_t>(alpha);
    }
    return bytes;
}

void Canvas::WritePixels(std::span<const std::uint8_t> rgba)
{
    if (rgba.size() != GetByteCount())
        return;

    const std::uint8_t* in = rgba.data();
    for (std::uint32_t& pixel : GetPixels())
    {
        // The reverse of ReadPixels, again rounded to nearest: 128 at alpha 128 is stored as 64.
        const std::uint32_t alpha = in[3];
        const auto multiply = [alpha](std::uint32_t channel)
        { return (channel * alpha + OPAQUE / 2) / OPAQUE; };
        pixel = Pack({multiply(in[0]), multiply(in[1]), multiply(in[2]), alpha});
        in += CHANNELS;
    }
    cairo_surface_mark_dirty(m_surface);
    ++m_revision;
}

} // namespace engine
