// Draws meshes and screen quads into a picture of fixed size, which the window then shows at its own size.
#pragma once

#include "engine/scene/Culler.h"
#include "engine/scene/Material.h"

#include <span>

namespace engine
{

class GlDevice;
class ParticleSystem;
class Window;

enum class RendererKind
{
    OpenGL,  ///< 3.3 core, the first choice
    OpenGLES ///< 3.0
};

/// A rectangle of the screen, 0..1 from its top left corner, and the part of a texture that it shows.
struct ScreenQuad
{
    Rect screen;
    Rect texture;
};

/// The colour multiplies the texture; without a texture it is drawn plain.
struct ScreenPaint
{
    const Texture* texture = nullptr;
    ColorA color{1.0f};
    BlendMode blend = BlendMode::Alpha;
};

class Renderer
{
public:
    /// Null when the system cannot offer that kind. For a window that has no display, a renderer that accepts
    /// everything and draws nothing.
    static std::unique_ptr<Renderer> Create(Window& window, RendererKind kind);
    /// The renderer that exists, or null.
    static Renderer* GetCurrent();
    ~Renderer();

    RendererKind GetKind() const { return m_kind; }
    int GetWidth() const { return m_size.x; }
    int GetHeight() const { return m_size.y; }
    /// False when nothing is drawn, so that work done only for the picture can be spared.
    bool IsDrawing() const { return m_device != nullptr; }

    const Color& GetBackgroundColor() const { return m_background; }
    void SetBackgroundColor(const Color& color) { m_background = color; }

    /// Starts drawing into the picture, perhaps clearing it to the background colour first. All passes of a
    /// frame share one depth buffer.
    void BeginTarget(bool clear);
    void EndTarget() { m_targetInUse = false; }
    bool IsTargetInUse() const { return m_targetInUse; }

    /// Draws a culled set: in its order, except that sorted blended meshes come last, far to near.
    void Draw(const Camera& camera, const VisibleSet& visible);
    /// Culls a subtree and draws what is left.
    void DrawScene(const Camera& camera, SceneObject& scene);
    /// Draws every mesh of the subtree once, hidden ones too, as the camera would if it saw them all, and
    /// then clears the picture. Their textures and geometry go to the device, and the graphics driver builds
    /// what drawing them needs, so that the first picture to show one of them later waits for neither.
    void Prepare(const Camera& camera, SceneObject& scene);
    /// Puts a texture on the device as its first draw would, for a picture that the screen is to show later.
    void Prepare(const Texture& texture);
    /// Draws over the picture, without depth.
    void DrawScreenQuads(std::span<const ScreenQuad> quads, const ScreenPaint& paint);
    void DrawScreenQuad(const ScreenQuad& quad, const ScreenPaint& paint)
    {
        DrawScreenQuads({&quad, 1}, paint);
    }

    /// Ends the frame and shows it in the window, between bars where the shapes differ. A window on the
    /// desktop gets a second drawing context once its first picture is shown: each model that streams in from
    /// then on is drawn once unseen on its loading thread, before it is handed over, so that the picture that
    /// first shows it does not wait for the graphics driver to build what drawing it needs.
    void Present();
    /// Closes the second drawing context, which holds some 12 MiB; models that stream in later are not
    /// rehearsed.
    void StopRehearsals();
    /// The picture as drawn so far, or as last presented. Empty when nothing is drawn.
    Image ReadPixels();
    /// The triangles of the last presented frame.
    int GetTriangleCount() const { return m_lastTriangleCount; }

private:
    Renderer(Window& window, RendererKind kind, std::unique_ptr<GlDevice> device);
    void DrawMesh(Mesh& mesh, const Camera& camera);
    void PrepareParticles(const ParticleSystem& particles);
    /// How high the camera's view is in the picture.
    float GetViewPixels(const Camera& camera) const;
    void DrawScreenMesh(const ScreenPaint& paint);

    /// The second context and its device, which the loading threads share, one at a time.
    struct Rehearsals;
    void StartRehearsals(bool embeddedProfile);

    Window& m_window;
    RendererKind m_kind = RendererKind::OpenGL;
    Point m_size{0, 0};
    std::unique_ptr<GlDevice> m_device;
    std::shared_ptr<Rehearsals> m_rehearsals; ///< for a window on the desktop; loading threads share it
    bool m_rehearsalsPending = false;         ///< they start once the first picture is shown
    Ref<Mesh> m_screenMesh;                   ///< holds the screen quads that are being drawn
    Color m_background = BLACK;
    bool m_targetInUse = false;
    int m_triangleCount = 0;
    int m_lastTriangleCount = 0;
};

} // namespace engine
