// The picture that frames are drawn into.
#pragma once

#include "engine/app/Window.h"
#include "engine/base/Image.h"

#include <epoxy/gl.h>

namespace engine
{

/// The picture in the window's back buffer, as drawn so far.
Image ReadWindowPixels(Point size);

class Framebuffer
{
public:
    Framebuffer(Point size, bool smoothEdges);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    Point GetSize() const { return m_size; }
    /// Makes it the target of drawing.
    void Bind() const;
    /// Scales it into a rectangle of the window, and blackens the rest.
    void CopyToWindow(const PixelRect& rect, bool withBars) const;
    Image Read() const;

private:
    GLuint AddFramebuffer(int samples, bool withDepth);
    /// Makes the finished, single-sampled picture the source of reading.
    void BindForReading() const;

    Point m_size{0, 0};
    std::vector<GLuint> m_renderbuffers;
    GLuint m_drawn = 0;
    GLuint m_resolved = 0; ///< only with smooth edges
};

} // namespace engine
