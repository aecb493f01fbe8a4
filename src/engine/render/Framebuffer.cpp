/*
 * Keeps a picture outside the window for drawing, and gets it out again by copying it to the
 * window or reading its pixels. With smooth edges the drawing has several samples to a pixel and
 * is first resolved into a second, plain framebuffer. Both ways out finish by binding the drawing
 * target again, so that drawing can go on.
 */
#include "engine/render/Framebuffer.h"

#include <algorithm>

namespace engine
{
namespace
{

constexpr int SMOOTH_SAMPLES = 4;

/// From the framebuffer bound for reading, top row first, opaque.
Image ReadBoundPixels(Point size)
{
    Image image = Image::Filled(size.x, size.y, {});
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL gives the bottom row first, so rows trade places from the outside in. Of five rows, 0
    // swaps with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + size.x, &image.At(0, size.y - 1 - y));
    // Blending may have left any alpha in the picture.
    for (Rgba& pixel : image.pixels)
        pixel[3] = 255;
    return image;
}

} // namespace

Image ReadWindowPixels(Point size)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    return ReadBoundPixels(size);
}

Framebuffer::Framebuffer(Point size, bool smoothEdges) : m_size(size)
{
    if (smoothEdges)
        m_resolved = AddFramebuffer(0, false);
    // Made last because AddFramebuffer leaves its result bound, which here is the one to draw
    // into.
    m_drawn = AddFramebuffer(smoothEdges ? SMOOTH_SAMPLES : 0, true);
}

Framebuffer::~Framebuffer()
{
    glDeleteFramebuffers(1, &m_drawn);
    // OpenGL ignores the name 0, so this needs no test when edges are not smooth.
    glDeleteFramebuffers(1, &m_resolved);
    glDeleteRenderbuffers(static_cast<GLsizei>(m_renderbuffers.size()), m_renderbuffers.data());
}

void Framebuffer::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_drawn);
    glViewport(0, 0, m_size.x, m_size.y);
}

void Framebuffer::CopyToWindow(const PixelRect& rect, bool withBars) const
{
    BindForReading();
    // Comes after BindForReading, which may bind another target for drawing.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (withBars)
    {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const Point end = rect.corner + rect.size;
    // At equal size each pixel is copied exactly; otherwise neighbours are mixed to smooth the
    // scaling.
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, rect.corner.x, rect.corner.y, end.x, end.y,
                      GL_COLOR_BUFFER_BIT, rect.size == m_size ? GL_NEAREST : GL_LINEAR);
    Bind();
}

Image Framebuffer::Read() const
{
    BindForReading();
    Image image = ReadBoundPixels(m_size);
    Bind();
    return image;
}

GLuint Framebuffer::AddFramebuffer(int samples, bool withDepth)
{
    const auto attach = [&](GLenum attachment, GLenum format)
    {
        GLuint& renderbuffer = m_renderbuffers.emplace_back();
        glGenRenderbuffers(1, &renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        // With 0 samples this is ordinary storage, so one path serves both kinds.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, m_size.x, m_size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    if (withDepth)
        attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    return framebuffer;
}

void Framebuffer::BindForReading() const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_drawn);
    if (m_resolved == 0)
        return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolved);
    // Resolves the samples into single pixels. Such a copy cannot scale, so both sides have the
    // same size, and any scaling is left to CopyToWindow.
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_resolved);
}

} // namespace engine
