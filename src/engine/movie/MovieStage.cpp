/*
 * Turns a frame's list of placements into quads on the screen, or into one composite picture for a
 * texture. Placements gather in drawing order until they are cleared. Draw maps them from stage
 * units to fractions of the viewport with the scale and origin that SetView left, and takes pixels
 * from a cache of textures that compares revisions to avoid needless uploads. DrawInto ignores the
 * view, blends with cairo at one pixel to the unit, and keeps the last list to tell whether there
 * is anything to do.
 */
#include "engine/movie/MovieStage.h"

#include "engine/movie/Canvas.h"
#include "engine/movie/Movie.h"
#include "engine/render/Renderer.h"

#include <cairo.h>

namespace engine
{
namespace
{

constexpr std::size_t MAX_PLACEMENTS = 2048;
constexpr Vec2 STAGE_SIZE{Movie::STAGE_WIDTH, Movie::STAGE_HEIGHT};

Vec2 GetSize(const MovieStage::Placement& placement)
{
    return Vec2(placement.canvas->GetWidth(), placement.canvas->GetHeight()) * placement.scale;
}

/// Written so that a number that is none hides the canvas too.
bool IsVisible(const MovieStage::Placement& placement)
{
    const Vec2 size = GetSize(placement);
    // Below zero on both axes when canvas and stage overlap. On a stage 800 wide, a canvas 100
    // wide centred at 840 gives 440 - 450 = -10 and shows; at 850 it gives 0 and is hidden.
    const Vec2 gap = glm::abs(placement.centre - STAGE_SIZE / 2.0f) - (size + STAGE_SIZE) / 2.0f;
    // An infinite size would pass the tests of size and gap, so it is ruled out separately.
    return placement.alpha > 0.0f && size.x > 0.0f && size.y > 0.0f && gap.x < 0.0f && gap.y < 0.0f &&
           std::isfinite(size.x + size.y);
}

void CopyPixels(const Canvas& canvas, Texture& texture)
{
    const Point size(canvas.GetPixelWidth(), canvas.GetPixelHeight());
    const std::span<const std::uint32_t> pixels = canvas.GetPixels();
    if (!pixels.empty())
        texture.Write(reinterpret_cast<const std::uint8_t*>(pixels.data()), size.x * sizeof(pixels[0]),
                      {0, 0}, size);
}

} // namespace

MovieStage::MovieStage() = default;
MovieStage::~MovieStage() = default;

void MovieStage::SetView(const Vec2& viewport, float scale)
{
    m_viewport = viewport;
    m_scale = scale;
    // Half of what the stage leaves free on each axis, negative where the stage is larger than the
    // viewport.
    m_origin = (viewport - STAGE_SIZE * scale) / 2.0f;
}

bool MovieStage::Place(Placement placement)
{
    if (m_placements.size() >= MAX_PLACEMENTS)
        return false;
    // A hidden canvas is dropped yet counts as placed: false is kept for a full list.
    if (IsVisible(placement))
    {
        placement.alpha = std::min(placement.alpha, 1.0f);
        // Without the revision, a canvas redrawn in the same place would compare equal in DrawInto
        // and its change would not show.
        placement.revision = placement.canvas->GetRevision();
        m_placements.push_back(std::move(placement));
    }
    return true;
}

void MovieStage::Draw(Renderer& renderer)
{
    // The keys do not keep canvases alive, so the textures of those that are gone are released
    // here.
    std::erase_if(m_uploads, [](const auto& entry) { return entry.first.expired(); });
    for (const Placement& placement : m_placements)
    {
        const ScreenPaint paint{GetTexture(placement.canvas), ColorA(WHITE, placement.alpha),
                                BlendMode::Premultiplied};
        renderer.DrawScreenQuad({GetScreenRect(placement), Rect{}}, paint);
    }
}

Rect MovieStage::GetScreenRect(const Placement& placement) const
{
    const Vec2 size = GetSize(placement) * m_scale;
    Vec2 corner = m_origin + placement.centre * m_scale - size / 2.0f;
    if (placement.scale == Vec2(1.0f))
        corner = glm::round(corner); // pixel on pixel keeps text crisp
    return {corner.x / m_viewport.x, corner.y / m_viewport.y, size.x / m_viewport.x, size.y / m_viewport.y};
}

const Texture* MovieStage::GetTexture(const std::shared_ptr<Canvas>& canvas)
{
    Upload& upload = m_uploads[canvas];
    if (!upload.texture)
        upload.texture = MakeRef<Texture>(canvas->GetPixelWidth(), canvas->GetPixelHeight(),
                                          PixelFormat::PremultipliedBgra);
    // The exchange stores the new revision and hands back the old one, so the pixels are copied
    // only when the two differ.
    if (std::exchange(upload.revision, canvas->GetRevision()) != canvas->GetRevision())
        CopyPixels(*canvas, *upload.texture);
    return upload.texture;
}

void MovieStage::DrawInto(Texture& texture)
{
    if (m_placements == m_compositePlacements)
        return;
    m_compositePlacements = m_placements;
    if (!m_composite)
        m_composite = std::make_unique<Canvas>(STAGE_SIZE.x, STAGE_SIZE.y);

    m_composite->Clear();
    cairo_t* context = m_composite->Edit();
    for (const Placement& placement : m_placements)
    {
        const Vec2 corner = glm::round(placement.centre - GetSize(placement) / 2.0f);
        // Saving and restoring keeps one canvas's shift and scale from adding to the next one's.
        cairo_save(context);
        cairo_translate(context, corner.x, corner.y);
        cairo_scale(context, placement.scale.x, placement.scale.y);
        // Cairo ties a source to the transform in force when it is set, so this follows the shift
        // and scale.
        cairo_set_source_surface(context, placement.canvas->GetSurface(), 0.0, 0.0);
        cairo_paint_with_alpha(context, placement.alpha);
        cairo_restore(context);
    }
    CopyPixels(*m_composite, texture);
}

} // namespace engine
