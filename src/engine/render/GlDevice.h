// Turns meshes into OpenGL calls, in the window's context.
#pragma once

#include "engine/render/Framebuffer.h"
#include "engine/render/Uploads.h"
#include "engine/scene/Camera.h"

#include <deque>

namespace engine
{

class Node;

class GlDevice
{
public:
    /// A device for rehearsals draws in another context, which shares this window's objects: see Rehearse.
    GlDevice(Window& window, bool embeddedProfile, bool rehearsing = false);

    /// False when the context cannot run our shaders.
    bool IsUsable() { return m_programs.Get(FEATURE_SKIN | FEATURE_LIGHTS).id != 0; }

    /// Clears the colour and the depth.
    void Clear(const Color& color);
    /// Later meshes are seen through this camera.
    void SetView(const Camera& camera);
    /// Later meshes are seen through this camera, into a single pixel: the driver gets ready to draw them as
    /// it would into the whole picture, and draws next to nothing.
    void SetPreparingView(const Camera& camera);
    /// Later meshes are in screen space: 0..1 from the top left corner.
    void SetScreenView();
    /// Draws the mesh with this geometry, its own or one of its levels. A software renderer is told to draw
    /// within a pass too, once it holds many triangles.
    void Draw(const Mesh& mesh, Mesh::SharedGeometry& geometry);
    /// Uploads the texture now, as binding it to draw would.
    void Prepare(const Texture& texture) { m_uploads.BindTexture(UNIT_BASE, texture, TextureWrap::Clamp); }
    /// Ends a pass. A software renderer only starts drawing what it has been given when it is told to, so it
    /// is told after a pass once enough triangles have come: its threads then draw them while the next are
    /// being given. Every batch told holds memory of the renderer's for its sorted triangles, so small passes
    /// go together with the next.
    void EndPass();
    void Present();
    /// Draws every mesh of the tree once, as the window's device will, but with textures and geometry of its
    /// own of the same shapes, into a picture that nobody sees; then waits for the drawing. The graphics
    /// driver builds what those draws need, and a software driver keeps it in its cache on disk, where the
    /// window's device finds it. The tree is read only, and a lit material is drawn as if lights shone on it.
    void Rehearse(const Node& root);
    Image ReadPixels() const
    {
        return m_framebuffer ? m_framebuffer->Read() : ReadWindowPixels(m_window.GetSize());
    }

private:
    struct Surface;

    Surface DescribeSurface(const Mesh& mesh, unsigned& features) const;
    unsigned BindMaps(const Material& material);
    /// A software renderer starts drawing the triangles that it has been given.
    void TellToDraw();
    /// Forgets the batches told, drawn or not.
    void ForgetTellings();
    void SetViewport(const Viewport& viewport);
    /// Makes the framebuffer fit the window, or drops it when the window can take the picture as it is.
    void FitFramebuffer();
    Point GetPictureSize() const { return m_framebuffer ? m_framebuffer->GetSize() : m_window.GetSize(); }

    Window& m_window;
    bool m_software = false;
    bool m_rehearsing = false;
    std::size_t m_trianglesUntold = 0; ///< given to a software renderer since it was last told to draw
    std::deque<GLsync> m_tellings;     ///< each done once the software renderer has drawn its batch
    Programs m_programs;
    Uploads m_uploads;
    std::unique_ptr<Framebuffer> m_framebuffer; ///< none while frames are drawn straight into the window
    Ref<Texture> m_white = MakeRef<Texture>(Image::Filled(1, 1, {255, 255, 255, 255}));
    Ref<Texture> m_black = MakeRef<Texture>(Image::Filled(1, 1, {0, 0, 0, 255}));
    Mat4 m_worldToClip{1.0f};
    Vec3 m_eye = ZERO;
    std::optional<float> m_fogEnd; ///< none without fog
};

} // namespace engine
