/*
 * Puts visible meshes in drawing order, picks the level of detail for each and hands them to the
 * device; screen quads go the same way through one reused mesh. Without a display there is no
 * device, and the drawing calls do nothing. After the first picture is presented, a second device
 * in a side context is set up for loading threads to rehearse new models on. Shutting down goes in
 * reverse: rehearsals, device, then window.
 */
#include "engine/render/Renderer.h"

#include "engine/app/System.h"
#include "engine/app/Window.h"
#include "engine/render/GlDevice.h"
#include "engine/scene/ModelFile.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <mutex>

namespace engine
{
namespace
{

// Set by the constructor and cleared by the destructor, also for a renderer that Create gives up
// on.
Renderer* g_current = nullptr;

// A blended mesh whose material turns sorting off keeps its place among the opaque ones.
bool IsSorted(const Mesh* mesh)
{
    return mesh->GetMaterial().blend != BlendMode::Opaque && mesh->GetMaterial().sorted;
}

// Goes round from (x, y) by way of the right edge; AddQuad's indices and its pairing of positions
// with uvs rely on this order.
std::array<Vec2, 4> GetCorners(const Rect& rect)
{
    const float right = rect.x + rect.width;
    const float bottom = rect.y + rect.height;
    return {{{rect.x, rect.y}, {right, rect.y}, {right, bottom}, {rect.x, bottom}}};
}

void AddQuad(Geometry& geometry, const std::array<Vec2, 4>& corners, const Rect& texture)
{
    const auto first = static_cast<std::uint32_t>(geometry.positions.size());
    // Two triangles sharing the diagonal from corner 0 to corner 2. The second quad starts at
    // vertex 4 and adds 4, 6, 5 and 4, 7, 6.
    geometry.indices.insert(geometry.indices.end(),
                            {first, first + 2, first + 1, first, first + 3, first + 2});
    for (const Vec2& corner : corners)
        geometry.positions.emplace_back(corner, 0.0f);
    for (const Vec2& corner : GetCorners(texture))
        geometry.uvs.push_back(corner);
}

/// The geometry that the camera sees of the mesh, whose view is that many pixels high: its own, or one of its
/// levels.
Mesh::SharedGeometry& GetGeometryInView(Mesh& mesh, const Camera& camera, float viewPixels)
{
    return mesh.GetLevels().empty()
               ? mesh.GetSharedGeometry()
               : mesh.GetSharedGeometry(camera.GetPixelSize(mesh.GetWorldBound().center, viewPixels));
}

/// Every mesh of the subtree, hidden or not.
void GatherMeshes(SceneObject& object, std::vector<Mesh*>& meshes)
{
    if (Mesh* mesh = object.AsMesh())
        meshes.push_back(mesh);
    if (const Node* node = object.AsNode())
    {
        for (const Ref<SceneObject>& child : node->GetChildren())
            GatherMeshes(*child, meshes);
    }
}

} // namespace

// Shared by the renderer and the step that loading threads run. The lock guards both members and
// lets one thread rehearse at a time, as a context can be current on just one.
struct Renderer::Rehearsals
{
    std::mutex lock;
    std::unique_ptr<SideContext> context;
    std::unique_ptr<GlDevice> device; ///< none once stopped

    void Rehearse(const Node& root)
    {
        const std::scoped_lock held(lock);
        // Once stopped, the device is tested first, so the context, by then null too, is not
        // touched.
        if (!device || !context->MakeCurrent())
            return;
        device->Rehearse(root);
        // Must happen before the lock is let go, or the next thread could not make the context
        // current.
        context->Release();
    }
};

std::unique_ptr<Renderer> Renderer::Create(Window& window, RendererKind kind)
{
    std::unique_ptr<GlDevice> device;
    if (window.GetSettings().display != Display::None)
    {
        const bool embeddedProfile = kind == RendererKind::OpenGLES;
        // The window is opened first because the device needs its context.
        if (!window.Open(embeddedProfile))
            return nullptr;
        device = std::make_unique<GlDevice>(window, embeddedProfile);
    }
    // The renderer owns the device before it is tested, so giving up below runs the destructor,
    // which also closes the window.
    std::unique_ptr<Renderer> renderer(new Renderer(window, kind, std::move(device)));
    if (renderer->m_device && !renderer->m_device->IsUsable())
        return nullptr;
    // The second context waits for the first picture, which comes sooner without it.
    renderer->m_rehearsalsPending = renderer->m_device && window.GetSettings().display == Display::Desktop;
    return renderer;
}

Renderer* Renderer::GetCurrent()
{
    return g_current;
}

Renderer::Renderer(Window& window, RendererKind kind, std::unique_ptr<GlDevice> device)
    : m_window(window), m_kind(kind), m_size(window.GetSize()), m_device(std::move(device)),
      m_screenMesh(MakeRef<Mesh>())
{
    g_current = this;
    // These settings hold for every screen quad; DrawScreenMesh fills in the rest of the material
    // at each call. With no depth test, quads cover what was drawn before them.
    Material& material = m_screenMesh->GetMaterial();
    material.depthTest = false;
    material.depthWrite = false;
    material.twoSided = true;
    material.wrap = TextureWrap::Clamp;
}

Renderer::~Renderer()
{
    g_current = nullptr;
    // The device has to go while the window's context still exists, so closing the window comes
    // last.
    StopRehearsals();
    m_device.reset();
    m_window.Close();
}

void Renderer::StartRehearsals(bool embeddedProfile)
{
    std::unique_ptr<SideContext> context = m_window.OpenSideContext();
    // Failing here is no error: the window's context is made current again and drawing goes on
    // without rehearsals.
    if (!context || !context->MakeCurrent())
    {
        m_window.MakeCurrent();
        return;
    }
    auto rehearsals = std::make_shared<Rehearsals>();
    // Built while the side context is current, then released so that a loading thread can take it.
    rehearsals->device = std::make_unique<GlDevice>(m_window, embeddedProfile, true);
    context->Release();
    m_window.MakeCurrent();
    rehearsals->context = std::move(context);
    // The step holds its own share, so the rehearsals outlive m_rehearsals if a thread is still
    // inside it.
    SetStreamedModelStep([rehearsals](const Node& root) { rehearsals->Rehearse(root); });
    m_rehearsals = std::move(rehearsals);
}

void Renderer::StopRehearsals()
{
    // Stopping before the first picture means that Present will not start them later.
    m_rehearsalsPending = false;
    if (!m_rehearsals)
        return;
    // Taken away before the lock, so that no further models are sent here. A thread already on its
    // way in finds no device and returns.
    SetStreamedModelStep({});
    {
        // A loading thread may still hold them: it finishes its rehearsal first.
        const std::scoped_lock held(m_rehearsals->lock);
        // The device's GL objects are freed in their own context, so it is made current first and
        // destroyed last.
        m_rehearsals->context->MakeCurrent();
        m_rehearsals->device.reset();
        m_rehearsals->context.reset();
    }
    m_window.MakeCurrent();
    m_rehearsals.reset();
    // The driver built the rehearsals' programs on the loading threads, whose heaps keep the freed pages, and
    // a heap shrinks only from its top: the match would draw on top of them.
    ReturnFreedMemory();
}

void Renderer::BeginTarget(bool clear)
{
    m_targetInUse = true;
    if (m_device && clear)
        m_device->Clear(m_background);
}

void Renderer::Draw(const Camera& camera, const VisibleSet& visible)
{
    if (!m_device)
        return;
    // A copy, since the caller's set is const and the steps below reorder it.
    VisibleSet meshes = visible;
    // Unsorted meshes move to the front in their old order; what is returned is the range of
    // sorted ones behind them.
    const auto sorted = std::ranges::stable_partition(meshes, std::not_fn(IsSorted));
    // Farthest first, so that nearer meshes blend over those behind: depths 2, 9 and 5 are drawn
    // as 9, 5, 2. The camera's own position is left out, as it would shift every depth equally.
    std::ranges::stable_sort(sorted, std::greater(),
                             [&camera](const Mesh* mesh)
                             { return Dot(mesh->GetWorldBound().center, camera.GetWorldDirection()); });

    m_device->SetView(camera);
    for (Mesh* mesh : meshes)
        DrawMesh(*mesh, camera);
    m_device->EndPass();
}

void Renderer::DrawScene(const Camera& camera, SceneObject& scene)
{
    VisibleSet visible;
    Culler().Cull(camera, scene, visible);
    Draw(camera, visible);
}

// Goes to the device directly instead of through DrawMesh, so hidden and faded meshes are included
// and the triangle count stays as it was.
void Renderer::Prepare(const Camera& camera, SceneObject& scene)
{
    if (!m_device)
        return;
    std::vector<Mesh*> meshes;
    GatherMeshes(scene, meshes);
    m_device->SetPreparingView(camera);
    for (Mesh* mesh : meshes)
    {
        // A mesh that is faded out now is drawn as it will be once it shows.
        Mesh::SharedGeometry& geometry = GetGeometryInView(*mesh, camera, GetViewPixels(camera));
        if (!geometry.geometry.indices.empty())
            m_device->Draw(*mesh, geometry);
        else if (const auto* particles = dynamic_cast<const ParticleSystem*>(mesh))
            PrepareParticles(*particles);
    }
    m_device->EndPass();
    // Wipes what the preparing draws left in the picture and the depth.
    m_device->Clear(m_background);
}

void Renderer::Prepare(const Texture& texture)
{
    if (m_device)
        m_device->Prepare(texture);
}

void Renderer::PrepareParticles(const ParticleSystem& particles)
{
    // A system draws its live particles only, and has none until it starts: one square stands in for them.
    Mesh::SharedGeometry square{.geometry = particles.MakeSampleSquare()};
    m_device->Draw(particles, square);
}

void Renderer::DrawScreenQuads(std::span<const ScreenQuad> quads, const ScreenPaint& paint)
{
    // Emptied before the early return, so the last call's quads do not linger when there is
    // nothing to draw.
    Geometry& geometry = m_screenMesh->EditGeometry() = {};
    if (!m_device || quads.empty())
        return;
    for (const ScreenQuad& quad : quads)
        AddQuad(geometry, GetCorners(quad.screen), quad.texture);
    DrawScreenMesh(paint);
}

void Renderer::Present()
{
    m_targetInUse = false;
    // The count covers the time between two calls of Present.
    m_lastTriangleCount = std::exchange(m_triangleCount, 0);
    if (m_device)
        m_device->Present();
    // The flag is cleared before the attempt, so a failed start is not repeated at each picture.
    if (std::exchange(m_rehearsalsPending, false))
        StartRehearsals(m_kind == RendererKind::OpenGLES);
}

Image Renderer::ReadPixels()
{
    return m_device ? m_device->ReadPixels() : Image();
}

void Renderer::DrawMesh(Mesh& mesh, const Camera& camera)
{
    if (auto* particles = dynamic_cast<ParticleSystem*>(&mesh))
        particles->FaceCamera(camera.GetWorldRotate());
    const Material& material = mesh.GetMaterial();
    Mesh::SharedGeometry& geometry = GetGeometryInView(mesh, camera, GetViewPixels(camera));
    const auto triangles = static_cast<int>(geometry.geometry.indices.size() / 3);
    // Alpha counts for blended meshes alone: an opaque one with alpha 0 is still drawn.
    if (triangles == 0 || (material.blend != BlendMode::Opaque && material.alpha <= 0.0f))
        return;
    m_triangleCount += triangles;
    m_device->Draw(mesh, geometry);
}

float Renderer::GetViewPixels(const Camera& camera) const
{
    // The viewport's edges are fractions of the height: with 1080 pixels, a view from 0.5 to 1 is
    // 540 high.
    return static_cast<float>(m_size.y) * (camera.GetViewport().top - camera.GetViewport().bottom);
}

void Renderer::DrawScreenMesh(const ScreenPaint& paint)
{
    if (paint.blend != BlendMode::Opaque && paint.color.a <= 0.0f)
        return;
    Material& material = m_screenMesh->GetMaterial();
    material.baseMap = const_cast<Texture*>(paint.texture);
    material.diffuse = paint.color;
    material.alpha = paint.color.a;
    material.blend = paint.blend;
    // This replaces the camera set on the device; Draw sets its own again at the next pass.
    m_device->SetScreenView();
    m_device->Draw(*m_screenMesh, m_screenMesh->GetSharedGeometry());
    // Lets go of the caller's texture, which the reused mesh would otherwise hold until the next
    // quads.
    material.baseMap.Reset();
}

} // namespace engine
