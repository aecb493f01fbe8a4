#include "engine/render/GlDevice.h"

#include "engine/base/Text.h"
#include "engine/scene/Light.h"
#include "engine/scene/Node.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine
{
/// What the vertex shader knows of a material in its light and fog: its "surface" array.
struct GlDevice::Surface
{
    struct Beam
    {
        Vec4 color{0.0f};
        Vec4 towardLight{UNIT_Y, 0.0f};
    };

    ColorA baseColor{1.0f};
    Vec4 skyColor{0.0f};
    Vec4 groundColor{0.0f};
    std::array<Beam, 2> beams;
    Vec4 eye{0.0f};
    Vec4 fogColor{0.0f};
    Vec2 uvOffset{0.0f};
    float fogSlope = 0.0f;
    float fogOffset = 0.0f;
    float gloss = 0.0f;
    float rim = 0.0f;
    float vertexColorShare = 1.0f;
    float padding = 0.0f;

    /// False when no light shines on the mesh.
    bool GatherLights(const Mesh& mesh);
};

namespace
{

/// Passes of fewer triangles wait for the next before a software renderer is told to draw them.
constexpr std::size_t TRIANGLES_TO_TELL = 4000;
/// A pass of more is told in parts of about this many: the renderer holds every triangle that it has been
/// given and not yet drawn, some 300 bytes each, and a match in view would hold over 20 MiB at once.
constexpr std::size_t TRIANGLES_PER_TELLING = 8000;
/// Batches told and perhaps not yet drawn: with fewer, giving the next waits for the drawing more often.
constexpr std::size_t TELLINGS_UNDRAWN = 3;
/// A batch that is not drawn within this many nanoseconds is waited for no longer.
constexpr GLuint64 LONGEST_WAIT_NS = 1'000'000'000;

/// The share of the fog's depth that stays clear.
constexpr float FOG_START = 0.25f;
/// A graphics card draws the picture as large as it is shown, up to this many times its own size.
constexpr int LARGEST_MAGNIFICATION = 3;

bool IsSoftwareRenderer()
{
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return !name || ContainsNoCase(name, "llvmpipe") || ContainsNoCase(name, "softpipe") ||
           ContainsNoCase(name, "software");
}

void SetCapability(GLenum capability, bool on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

void ApplyStates(const Material& material)
{
    SetCapability(GL_BLEND, material.blend != BlendMode::Opaque);
    glBlendFunc(material.blend == BlendMode::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                material.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    SetCapability(GL_DEPTH_TEST, material.depthTest || material.depthWrite);
    glDepthFunc(material.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(material.depthWrite);
    SetCapability(GL_CULL_FACE, !material.twoSided);
}

/// The three rows that matter, as the shader takes them.
glm::mat3x4 ToRows(const Mat4& transform)
{
    return glm::transpose(glm::mat4x3(transform));
}

void SetBones(const Program& program, const Skin& skin)
{
    std::array<glm::mat3x4, Skin::MAX_BONES> bones;
    const std::size_t count = std::min(skin.bones.size(), bones.size());
    for (std::size_t bone = 0; bone < count; ++bone)
        bones[bone] = ToRows(skin.bones[bone]->GetWorldTransform().ToMatrix() * skin.inverseBinds[bone]);
    glUniformMatrix3x4fv(program.bones, static_cast<GLsizei>(count), GL_FALSE, glm::value_ptr(bones[0]));
}

} // namespace

bool GlDevice::Surface::GatherLights(const Mesh& mesh)
{
    const Material& material = mesh.GetMaterial();
    bool hasAmbient = false;
    std::size_t beamCount = 0;
    for (const Node* above = mesh.GetParent(); above; above = above->GetParent())
    {
        for (const Ref<Light>& light : above->GetLights())
        {
            const Light::Settings& settings = light->GetSettings();
            if (settings.kind == Light::Kind::Ambient && !std::exchange(hasAmbient, true))
            {
                skyColor = Vec4(settings.color * material.ambient, 0.0f);
                groundColor = Vec4(settings.groundColor * material.ambient, 0.0f);
            }
            else if (settings.kind == Light::Kind::Directional && beamCount < beams.size())
            {
                beams[beamCount++] = {{settings.color * material.diffuse, 0.0f},
                                      {-light->GetWorldDirection(), 0.0f}};
            }
        }
    }
    return hasAmbient || beamCount > 0;
}

GlDevice::GlDevice(Window& window, bool embeddedProfile, bool rehearsing)
    : m_window(window), m_software(IsSoftwareRenderer()), m_rehearsing(rehearsing),
      m_programs(embeddedProfile), m_uploads(m_software, rehearsing)
{
    FitFramebuffer();
    Clear(BLACK);
}

void GlDevice::Clear(const Color& color)
{
    glClearColor(color.r, color.g, color.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
}

void GlDevice::SetView(const Camera& camera)
{
    SetViewport(camera.GetViewport());
    m_worldToClip = camera.GetWorldToClip();
    m_eye = camera.GetWorldTranslate();
    m_fogEnd.reset();
    if (const Fog& fog = GetDefaultFog(); fog.enabled && fog.depth > 0.0f)
        m_fogEnd = fog.depth > 1.0f ? fog.depth : fog.depth * camera.GetFrustum().farPlane;
}

void GlDevice::SetPreparingView(const Camera& camera)
{
    SetView(camera);
    glViewport(0, 0, 1, 1);
}

void GlDevice::SetScreenView()
{
    SetViewport({});
    m_worldToClip = glm::ortho(0.0f, 1.0f, 1.0f, 0.0f);
    m_fogEnd.reset();
}

void GlDevice::Draw(const Mesh& mesh, Mesh::SharedGeometry& geometry)
{
    const Material& material = mesh.GetMaterial();
    const bool wireframe = material.shading == Shading::FlatWireframe;
    const bool skinned = mesh.IsSkinned() && !geometry.geometry.weights.empty();
    const Uploads::BoundGeometry bound = m_uploads.BindGeometry(geometry, wireframe);
    unsigned features = (wireframe ? 0 : BindMaps(material)) | (skinned ? +FEATURE_SKIN : 0);
    const Surface surface = DescribeSurface(mesh, features);
    const Program& program = m_programs.Get(features);
    if (program.id == 0)
        return;

    glUseProgram(program.id);
    glUniformMatrix4fv(program.worldToClip, 1, GL_FALSE, glm::value_ptr(m_worldToClip));
    glUniform4fv(program.surface, sizeof(Surface) / sizeof(Vec4), glm::value_ptr(surface.baseColor));
    glUniform4f(program.maps, material.alphaCutoff, material.blendMapTiling,
                material.shading == Shading::AdditiveLightMaps ? 1.0f : 0.0f,
                material.shaderMaps[Material::CONTROL_MAP] ? 1.0f : 0.0f);
    if (skinned)
    {
        SetBones(program, mesh.GetSkin());
        glUniform1i(program.mostBones, bound.mostBones);
    }
    else
        glUniformMatrix3x4fv(program.modelToWorld, 1, GL_FALSE,
                             glm::value_ptr(ToRows(mesh.GetWorldTransform().ToMatrix())));
    ApplyStates(material);
    m_uploads.DrawGeometry(geometry.geometry, bound, wireframe);
    if (!m_software)
        return;
    m_trianglesUntold += geometry.geometry.indices.size() / 3;
    if (m_trianglesUntold >= TRIANGLES_PER_TELLING)
        TellToDraw();
}

void GlDevice::EndPass()
{
    if (m_trianglesUntold >= TRIANGLES_TO_TELL)
        TellToDraw();
}

void GlDevice::TellToDraw()
{
    // The renderer holds every batch until its threads have drawn it, and they may fall behind: waiting for
    // the oldest of those told keeps a few at most, drawn while the next is given.
    if (m_tellings.size() >= TELLINGS_UNDRAWN)
    {
        glClientWaitSync(m_tellings.front(), 0, LONGEST_WAIT_NS);
        glDeleteSync(m_tellings.front());
        m_tellings.pop_front();
    }
    m_tellings.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    m_trianglesUntold = 0;
}

void GlDevice::ForgetTellings()
{
    for (const GLsync telling : m_tellings)
        glDeleteSync(telling);
    m_tellings.clear();
}

void GlDevice::Present()
{
    // The whole picture is drawn before it is shown.
    ForgetTellings();
    if (m_window.GetSettings().display != Display::Desktop)
    {
        glFinish();
        return;
    }
    if (m_framebuffer)
    {
        const Point drawable = m_window.GetDrawableSize();
        const PixelRect picture = FitPicture(m_window.GetSize(), drawable);
        m_framebuffer->CopyToWindow(picture, picture.size != drawable);
    }
    m_window.SwapBuffers();
    FitFramebuffer();
}

void GlDevice::Rehearse(const Node& root)
{
    const auto drawAll = [this](const auto& self, const SceneObject& object) -> void
    {
        if (const Mesh* mesh = object.AsMesh())
            return Draw(*mesh, mesh->GetSharedGeometry());
        if (const Node* node = object.AsNode())
        {
            for (const Ref<SceneObject>& child : node->GetChildren())
                self(self, *child);
        }
    };
    drawAll(drawAll, root);
    ForgetTellings();
    glFinish();
    m_uploads.ForgetRehearsal();
}

GlDevice::Surface GlDevice::DescribeSurface(const Mesh& mesh, unsigned& features) const
{
    const Material& material = mesh.GetMaterial();
    Surface surface;
    surface.eye = Vec4(m_eye, 1.0f);
    surface.uvOffset = material.uvOffset;
    surface.gloss = material.gloss;
    surface.rim = material.rim;

    if (material.apply == ApplyMode::Replace && (features & (FEATURE_BASE_MAP | FEATURE_BLEND_MAPS)))
    {
        surface.baseColor = ColorA(WHITE, material.alpha);
        surface.vertexColorShare = 0.0f;
    }
    else if (material.lit && material.shading != Shading::FlatWireframe &&
             (surface.GatherLights(mesh) || m_rehearsing))
    {
        surface.baseColor = ColorA(material.emissive, material.alpha);
        features |= FEATURE_LIGHTS;
    }
    else
    {
        surface.baseColor = ColorA(material.emissive + material.diffuse, material.alpha);
    }
    if (material.blend == BlendMode::Premultiplied)
        surface.baseColor *= ColorA(Color(material.alpha), 1.0f);

    if (m_fogEnd && material.fogged)
    {
        // What adds light fades to nothing, not to the fog's colour.
        const bool adds = material.blend == BlendMode::Additive || material.blend == BlendMode::Premultiplied;
        surface.fogColor = Vec4(adds ? BLACK : GetDefaultFog().color, 0.0f);
        surface.fogSlope = 1.0f / (*m_fogEnd * (1.0f - FOG_START));
        surface.fogOffset = -FOG_START / (1.0f - FOG_START);
    }
    return surface;
}

unsigned GlDevice::BindMaps(const Material& material)
{
    const auto bind = [&](GLuint unit, const Ref<Texture>& map, const Ref<Texture>& absent)
    { m_uploads.BindTexture(unit, map ? *map : *absent, material.wrap); };
    unsigned features = material.alphaCutoff > 0.0f ? +FEATURE_CUTOFF : 0;
    if (material.baseMap)
    {
        features |= FEATURE_BASE_MAP;
        bind(UNIT_BASE, material.baseMap, m_white);
    }
    if (material.darkMap || material.lightMap || material.glowMap)
    {
        features |= FEATURE_EXTRA_MAPS;
        bind(UNIT_DARK, material.darkMap, m_white);
        bind(UNIT_LIGHT, material.lightMap, m_black);
        bind(UNIT_GLOW, material.glowMap, m_black);
    }
    if (material.shading == Shading::TextureBlend)
    {
        features |= FEATURE_BLEND_MAPS;
        for (int map = 0; map <= Material::CONTROL_MAP; ++map)
            bind(UNIT_FIRST_SHADER_MAP + map, material.shaderMaps[map], m_black);
    }
    return features;
}

void GlDevice::SetViewport(const Viewport& viewport)
{
    const Vec2 size = GetPictureSize();
    const Point from = glm::round(Vec2(viewport.left, viewport.bottom) * size);
    const Point to = glm::round(Vec2(viewport.right, viewport.top) * size);
    glViewport(from.x, from.y, to.x - from.x, to.y - from.y);
}

void GlDevice::FitFramebuffer()
{
    Point size = m_window.GetSize();
    const bool onDesktop = m_window.GetSettings().display == Display::Desktop;
    // A software renderer draws straight into a window of the picture's own size, where a copy would cost it
    // a millisecond a frame. A graphics card draws larger and with smooth edges, and a window of another
    // shape shows the picture between bars: those need the framebuffer.
    if (onDesktop && m_software && !m_window.GetSettings().alwaysSmoothEdges &&
        m_window.GetDrawableSize() == size)
    {
        m_framebuffer.reset();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    if (!m_software && onDesktop)
        size =
            glm::clamp(FitPicture(size, m_window.GetDrawableSize()).size, size, size * LARGEST_MAGNIFICATION);
    if (m_framebuffer && m_framebuffer->GetSize() == size)
        return;
    m_framebuffer =
        std::make_unique<Framebuffer>(size, !m_software || m_window.GetSettings().alwaysSmoothEdges);
    m_framebuffer->Bind();
}

} // namespace engine
