// A small ray tracer that draws meshes onto a canvas, with the warm sun and cool fill of the game.
#include "geometry/RayCaster.h"
#include "modules/Modules.h"
#include "modules/picture/Pictures.h"

#include <algorithm>

namespace media
{
namespace
{

// SKY lights normals that point up and BOUNCE those that point down, with SUN added on top. Their
// sum may exceed 1, which Light clamps at the end.
constexpr glm::vec3 SUN{0.52f, 0.48f, 0.40f};
constexpr glm::vec3 SKY{0.68f, 0.71f, 0.78f};
constexpr glm::vec3 BOUNCE{0.54f, 0.50f, 0.47f};
constexpr float RIM = 0.22f;
constexpr float SHININESS = 36.0f;
constexpr float FARTHEST = 1e9f;

// The look of one part. All parts are merged into one mesh, and endTriangle is one past the part's
// last triangle there, which is how a hit finds its surface.
struct Surface
{
    size_t endTriangle = 0;
    std::optional<engine::Image> texture;
    float gloss = 0.0f;
    bool isLit = true;
};

// Takes the nearest pixel without filtering and repeats the texture outside 0 to 1: on an image 8
// wide, u = 1.25 reads column 2.
glm::vec4 SampleTexture(const engine::Image& image, glm::vec2 uv)
{
    const glm::ivec2 size(image.width, image.height);
    // For a tiny negative coordinate fract can round up to 1, which would index one past the edge
    // without the min.
    const glm::ivec2 at = glm::min(glm::ivec2(glm::fract(uv) * glm::vec2(size)), size - 1);
    const engine::Rgba& pixel = image.At(at.x, at.y);
    return glm::vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

class Portrait
{
public:
    explicit Portrait(const Value& shot)
        : m_mesh(Gather(shot["parts"])), m_caster(m_mesh), m_eye(shot["eye"].Vec3()),
          m_size(shot["size"].Vec2()), m_samples(shot["samples"].Integer(2))
    {
        // The columns are the camera's right, up and backward axes, so rays go towards negative z.
        // An eye directly above or below the target leaves no right axis, because the cross
        // product vanishes.
        m_view[2] = Unit(m_eye - shot["target"].Vec3());
        m_view[0] = Unit(glm::cross(glm::vec3(0, 1, 0), m_view[2]));
        m_view[1] = glm::cross(m_view[2], m_view[0]);
        // The sun's direction is given in camera space, so the light falls from the viewer's upper
        // left wherever the eye stands.
        m_toSun = m_view * Unit({-0.45f, 0.65f, 0.75f});
        // Height of the view at distance 1, divided by the rows: a field of view of 90 degrees
        // over 200 rows gives 0.01 per pixel.
        m_slopePerPixel = 2.0f * std::tan(glm::radians(shot["fov"].Number(25.0f)) * 0.5f) / m_size.y;
        // Scales with the mesh, so that shadow rays start clear of their own surface on small and
        // large models alike.
        m_shadowLift = glm::length(m_mesh.Bounds().Size()) * 0.006f;
    }

    engine::Image Render() const
    {
        engine::Image image =
            engine::Image::Filled(static_cast<int>(m_size.x), static_cast<int>(m_size.y), {});
        for (int y = 0; y < image.height; ++y)
        {
            for (int x = 0; x < image.width; ++x)
                image.At(x, y) = RenderPixel({x, y});
        }
        return image;
    }

private:
    Mesh Gather(const Value& parts)
    {
        Mesh all;
        for (const Value& part : parts.Items())
        {
            Surface& surface = m_surfaces.emplace_back();
            // A part is either a bare mesh, which keeps the default surface, or a table with a
            // mesh and a material.
            all.Append((part.IsTable() ? part["mesh"] : part).As<Mesh>());
            surface.endTriangle = all.indices.size() / 3;
            if (!part.IsTable())
                continue;
            surface.gloss = part["material"]["gloss"].Number(0.0f);
            surface.isLit = part["material"]["lit"].Bool(true);
            if (const Value texture = part["material"]["texture"]; !texture.IsNil())
                surface.texture = ReadCanvas(texture);
        }
        return all;
    }

    engine::Rgba RenderPixel(glm::vec2 pixel) const
    {
        glm::vec4 sum(0.0f);
        for (int i = 0; i < m_samples * m_samples; ++i)
        {
            // Samples sit at the centres of a regular grid inside the pixel: with 2 per side, at
            // 0.25 and 0.75.
            const glm::vec2 within = (glm::vec2(i % m_samples, i / m_samples) + 0.5f) / glm::vec2(m_samples);
            // Rows count downwards while the camera's y axis points up, hence the minus sign on y
            // below.
            const glm::vec2 slope = (pixel + within - m_size * 0.5f) * m_slopePerPixel;
            sum += Trace(m_eye, m_view * Unit({slope.x, -slope.y, -1.0f}));
        }
        // The sum is weighted by opacity, so dividing by its alpha restores the plain colour and
        // keeps edges from darkening. The lower bound avoids dividing by zero where every ray
        // missed.
        const glm::vec4 color(glm::vec3(sum) / std::max(sum.a, 1e-6f),
                              sum.a / static_cast<float>(m_samples * m_samples));
        const glm::u8vec4 bytes = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
        return {bytes.r, bytes.g, bytes.b, bytes.a};
    }

    /// The colour, multiplied by its opacity, that a ray sees.
    glm::vec4 Trace(glm::vec3 origin, glm::vec3 direction) const
    {
        const std::optional<RayHit> hit = m_caster.Cast(origin, direction, FARTHEST);
        if (!hit)
            return glm::vec4(0.0f);
        // Finds the first surface whose end lies beyond the triangle. With ends 10 and 25,
        // triangle 9 belongs to the first and 10 to the second; a part without triangles is never
        // chosen.
        const Surface& surface =
            *std::ranges::upper_bound(m_surfaces, hit->triangle, {}, &Surface::endTriangle);
        // Interpolates a vertex attribute over the triangle by the hit's share of each corner.
        const auto blend = [&](auto Vertex::*attribute)
        {
            const auto at = [&](int i)
            { return m_mesh.vertices[m_mesh.indices[hit->triangle * 3 + i]].*attribute; };
            return at(0) * hit->shares[0] + at(1) * hit->shares[1] + at(2) * hit->shares[2];
        };
        glm::vec4 color = blend(&Vertex::color);
        if (surface.texture)
            color *= SampleTexture(*surface.texture, blend(&Vertex::uv));
        const glm::vec3 point = origin + direction * hit->distance;
        glm::vec4 lit(glm::vec3(color), 1.0f);
        if (surface.isLit)
            lit = {Light(color, surface.gloss, point, Unit(blend(&Vertex::normal)), -direction), 1.0f};
        // A see-through surface is mixed with whatever the ray meets behind it, starting slightly
        // further on so as not to hit the same triangle again. Over nothing, alpha 0.5 gives half
        // the colour with opacity 0.5, which is the multiplied form RenderPixel expects. The
        // recursion ends at a nearly opaque surface or a miss.
        return color.a > 0.99f ? lit : glm::mix(Trace(point + direction * 0.01f, direction), lit, color.a);
    }

    glm::vec3 Light(glm::vec3 color, float gloss, glm::vec3 point, glm::vec3 normal, glm::vec3 toEye) const
    {
        constexpr float WRAP = 0.25f;
        constexpr float IN_SHADOW = 0.55f;
        const bool isShadowed = m_caster.Cast(point + normal * m_shadowLift, m_toSun, FARTHEST).has_value();
        // The wrap lets light reach a little past the edge of the lit side: a normal at right
        // angles to the sun still gets 0.25 / 1.25 = 0.2.
        const float sun = std::max(0.0f, glm::dot(normal, m_toSun) + WRAP) / (1.0f + WRAP);
        const float rim = std::pow(1.0f - std::clamp(glm::dot(normal, toEye), 0.0f, 1.0f), 3.0f) * RIM;
        const float shine =
            std::pow(std::max(0.0f, glm::dot(normal, Unit(m_toSun + toEye))), SHININESS) * gloss;
        // Shadow weakens only the sun term; sky and bounce stay, so shaded areas keep their shape.
        const glm::vec3 light =
            glm::mix(BOUNCE, SKY, normal.y * 0.5f + 0.5f) + SUN * sun * (isShadowed ? IN_SHADOW : 1.0f);
        return glm::min(color * light + SKY * rim + shine, 1.0f);
    }

    // The order of these members matters, as they are initialised from top to bottom: Gather fills
    // m_surfaces while it builds m_mesh, and m_caster is built from m_mesh.
    std::vector<Surface> m_surfaces;
    Mesh m_mesh;
    RayCaster m_caster;
    glm::vec3 m_eye;
    glm::vec2 m_size;
    int m_samples;
    glm::mat3 m_view{1.0f};
    glm::vec3 m_toSun{0.0f};
    float m_slopePerPixel = 0.0f;
    float m_shadowLift = 0.0f;
};

} // namespace

int OpenPortraitModule(lua_State* lua)
{
    OpenCanvas(lua);
    Module(lua).Add("render",
                    [](const Arguments& a) { return MakeCanvas(a.State(), Portrait(a[1]).Render()); });
    return 1;
}

} // namespace media
