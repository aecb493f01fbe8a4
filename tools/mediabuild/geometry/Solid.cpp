/*
 * Describes shapes by functions that give a signed distance, negative inside, and turns them into
 * coloured meshes. An operation makes a new Solid whose functions hold copies of the solids it
 * came from, so evaluating a point walks down the tree of operations. The box kept beside the
 * functions decides which parts Union skips and where Mesher lays its grid, so an operation that
 * makes a shape reach farther must also grow the box. ToMesh runs Mesher, simplifies the result,
 * and then returns to the functions for normals, positions and colours.
 */
#include "geometry/Solid.h"

#include <algorithm>
#include <stdexcept>

namespace media
{
namespace
{

constexpr float ENDLESS = 1e6f;

// Lowers the minimum where the two distances differ by less than the blend, most where they are
// equal: for 1 and 1 with a blend of 0.4 it gives 1 - 0.16 * 0.25 / 0.4 = 0.9. A blend of zero
// never reaches the division, as the overlap is then at most zero.
float SmoothMin(float a, float b, float blend)
{
    const float overlap = blend - std::abs(a - b);
    return std::min(a, b) - (overlap > 0.0f ? overlap * overlap * 0.25f / blend : 0.0f);
}

// Takes how far a point lies past each face. Outside, the positive parts form the distance: (3, 4,
// -1) gives 5. Inside, the nearest face counts: (-1, -2, -3) gives -1.
template <class Vector>
float BoxDistance(Vector excess, float largestExcess)
{
    return glm::length(glm::max(excess, 0.0f)) + std::min(largestExcess, 0.0f);
}

/// Whether nothing in the box can be nearer to the point than the limit.
bool IsBeyond(const Box& box, glm::vec3 point, float limit)
{
    const glm::vec3 gap = glm::max(glm::max(box.low - point, point - box.high), 0.0f);
    const float gapSquared = glm::dot(gap, gap);
    // A point within the box has no gap and is never beyond it. A negative limit means the point
    // is already inside another part, so a box that does not hold the point can be skipped.
    return gapSquared > 0.0f && (limit < 0.0f || gapSquared > limit * limit);
}

float LatticeValue(glm::ivec3 cell)
{
    // The conversion wraps negative cells round to large unsigned numbers, so they hash like the
    // others.
    const glm::uvec3 bits(cell);
    uint32_t hash = bits.x * 0x8da6b343u ^ bits.y * 0xd8163841u ^ bits.z * 0xcb1ab31fu;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 12) * 0x297a2d39u;
    // The upper 24 bits fit a float exactly. Divided by 2^23 they run from 0 to just under 2,
    // which the subtraction moves to -1 up to just under 1.
    return static_cast<float>(hash >> 8) / static_cast<float>(1 << 23) - 1.0f;
}

// Bits 0, 1 and 2 of the index are x, y and z, so 5 is (1, 0, 1). An index of 1 << axis gives the
// unit step along that axis.
glm::ivec3 CubeCorner(int index)
{
    return {index & 1, index >> 1 & 1, index >> 2};
}

/// Surface nets: one vertex in each grid cell that the surface crosses, one quad for each crossed edge.
class Mesher
{
public:
    // Leaves a margin round the bounds so that the surface can close within the grid: a box 10
    // cells wide gets 14 samples, from 1.5 cells before it to 1.5 cells after it.
    Mesher(const Solid& solid, float cell)
        : m_solid(solid), m_cell(cell), m_origin(solid.Bounds().low - 1.5f * cell)
    {
        constexpr float MOST_SAMPLES = 1e8f;
        const glm::vec3 size = glm::ceil(solid.Bounds().Size() / cell) + 4.0f;
        // Written as a negated "less than" so that NaN is refused too. The second test is needed
        // because two negative sides would multiply to a positive count.
        if (!(size.x * size.y * size.z < MOST_SAMPLES) || glm::any(glm::lessThan(size, glm::vec3(4.0f))))
            throw std::runtime_error("the solid is empty, endless, or too large for its cell size");
        m_size = size;
        m_samples.resize(static_cast<size_t>(m_size.x * m_size.y * m_size.z));
        m_vertexOfCell.resize(m_samples.size());
    }

    Mesh Run()
    {
        // The order matters: vertices are placed from the samples, and quads look up the vertices
        // of four cells. Points start at 1 because AddQuads steps back one cell. The mesh is moved
        // out, so a Mesher runs only once.
        Sample(glm::ivec3(0), m_size);
        ForEach(glm::ivec3(0), m_size - 1, [this](glm::ivec3 cell) { PlaceVertex(cell); });
        ForEach(glm::ivec3(1), m_size - 1, [this](glm::ivec3 point) { AddQuads(point); });
        return std::move(m_mesh);
    }

private:
    template <class Visit>
    static void ForEach(glm::ivec3 low, glm::ivec3 high, Visit visit)
    {
        for (int z = low.z; z < high.z; ++z)
            for (int y = low.y; y < high.y; ++y)
                for (int x = low.x; x < high.x; ++x)
                    visit(glm::ivec3(x, y, z));
    }

    size_t IndexOf(glm::ivec3 p) const
    {
        return static_cast<size_t>((p.z * m_size.y + p.y) * m_size.x + p.x);
    }

    /// Halves the block until it is one sample, or so far from the surface that only its sign matters.
    void Sample(glm::ivec3 low, glm::ivec3 high)
    {
        constexpr float SAFETY = 1.4f; // squashed and roughened solids overstate their distance
        const glm::ivec3 size = high - low;
        if (size.x * size.y * size.z == 0)
            return;
        const float distance = m_solid.Distance(m_origin + glm::vec3(low + high - 1) * 0.5f * m_cell);
        // Half the block's diagonal plus one cell, with the safety factor: 8 samples a side give
        // (6.06 + 1) * 1.4, or about 9.9 cells. The extra cell keeps the surface off the edges
        // that lead out of a block filled with one value, since PlaceVertex would otherwise
        // interpolate from that value.
        const float reach = (glm::length(glm::vec3(size - 1)) * 0.5f + 1.0f) * m_cell * SAFETY;
        if (size == glm::ivec3(1) || std::abs(distance) > reach)
            return ForEach(low, high, [&](glm::ivec3 point) { m_samples[IndexOf(point)] = distance; });
        const glm::ivec3 half = size / 2;
        // An odd sample goes to the upper half: 5 splits into 2 and 3. A side of 1 splits into 0
        // and 1, which is why empty blocks must return at once.
        for (int i = 0; i < 8; ++i)
            Sample(low + CubeCorner(i) * half, low + half + CubeCorner(i) * (size - half));
    }

    void PlaceVertex(glm::ivec3 cell)
    {
        float values[8];
        int insideCount = 0;
        for (int i = 0; i < 8; ++i)
            insideCount += (values[i] = m_samples[IndexOf(cell + CubeCorner(i))]) < 0.0f;
        // Zero or eight corners inside means that the surface does not cross the cell.
        if (insideCount % 8 == 0)
            return;
        glm::vec4 sum(0.0f);
        for (int from = 0; from < 8; ++from)
        {
            // Setting a bit leads to the corner at the other end of an edge, so each of the twelve
            // edges is met once. Where the bit was already set, both ends are the same corner and
            // the test below fails.
            for (const int to : {from | 1, from | 2, from | 4})
            {
                // The crossing lies where the values would reach zero: -1 and 3 give -1 / -4, a
                // quarter of the way. The fourth component counts the crossings, so dividing by it
                // puts the vertex at their average.
                if ((values[from] < 0.0f) != (values[to] < 0.0f))
                    sum += glm::vec4(glm::mix(glm::vec3(CubeCorner(from)), glm::vec3(CubeCorner(to)),
                                              values[from] / (values[from] - values[to])),
                                     1.0f);
            }
        }
        m_vertexOfCell[IndexOf(cell)] = static_cast<uint32_t>(m_mesh.vertices.size());
        m_mesh.vertices.push_back(
            {.position = m_origin + (glm::vec3(cell) + glm::vec3(sum) / sum.w) * m_cell});
    }

    void AddQuads(glm::ivec3 point)
    {
        const bool isInside = m_samples[IndexOf(point)] < 0.0f;
        const auto vertex = [this](glm::ivec3 cell) { return m_vertexOfCell[IndexOf(cell)]; };
        for (int axis = 0; axis < 3; ++axis)
        {
            // Only an edge whose ends differ in sign gets a quad. The four cells around it all
            // have a vertex then, so the zeros left in m_vertexOfCell for other cells are never
            // used.
            if (isInside == (m_samples[IndexOf(point + CubeCorner(1 << axis))] < 0.0f))
                continue;
            // Swapping u and v with the side that is inside turns the winding round, so that the
            // corners run counterclockwise seen from outside.
            const glm::ivec3 u = CubeCorner(1 << (axis + (isInside ? 1 : 2)) % 3);
            const glm::ivec3 v = CubeCorner(1 << (axis + (isInside ? 2 : 1)) % 3);
            m_mesh.AddQuad(vertex(point - u - v), vertex(point - v), vertex(point), vertex(point - u));
        }
    }

    const Solid& m_solid;
    float m_cell;
    glm::vec3 m_origin;
    glm::ivec3 m_size{0};
    std::vector<float> m_samples;
    std::vector<uint32_t> m_vertexOfCell;
    Mesh m_mesh;
};

} // namespace

float Noise(glm::vec3 point)
{
    const glm::vec3 cell = glm::floor(point);
    // Smoothstep flattens the blend at cell borders, so the noise has no creases there. The eight
    // weights add up to 1, which keeps the sum within the range of LatticeValue.
    const glm::vec3 t = glm::smoothstep(0.0f, 1.0f, point - cell);
    float sum = 0.0f;
    for (int i = 0; i < 8; ++i)
    {
        const glm::vec3 weight = glm::mix(1.0f - t, t, glm::vec3(CubeCorner(i)));
        sum += LatticeValue(glm::ivec3(cell) + CubeCorner(i)) * weight.x * weight.y * weight.z;
    }
    return sum;
}

Solid::Solid(Box bounds, Field distance, ColorField color)
    : m_parts(std::make_shared<Parts>(Parts{bounds, std::move(distance), std::move(color)}))
{
}

Solid Solid::Reshaped(Box bounds, Field distance) const
{
    // The captured copy shares ownership of this solid's parts, so the new solid may outlive this
    // one.
    return {bounds, std::move(distance), [self = *this](glm::vec3 p) { return self.ColorAt(p); }};
}

Solid Solid::RoundCone(glm::vec3 a, float radiusA, glm::vec3 b, float radiusB)
{
    const float length = glm::distance(a, b);
    const glm::vec3 axis = Unit(b - a);
    const float sine = std::clamp((radiusB - radiusA) / std::max(length, 1e-6f), -0.999f, 0.999f);
    // The tangent of the cone's half angle. The clamp above keeps the root from reaching zero when
    // the radii differ by the length or more.
    const float slope = sine / std::sqrt(1.0f - sine * sine);
    const auto distance = [=](glm::vec3 p)
    {
        // The cone is the hull of its spheres; find the one whose surface is nearest.
        const float along = glm::dot(p - a, axis);
        const float across = glm::length(p - a - axis * along);
        // The nearest sphere lies ahead of the point's foot on the axis, toward the thicker end.
        // With radii 1 and 2 at length 2, the slope is 0.577, so a point 3 out from a is measured
        // from t = 1.73.
        const float t = std::clamp(along + across * slope, 0.0f, length);
        return std::sqrt(across * across + (along - t) * (along - t)) - radiusA - t * sine;
    };
    return {{glm::min(a - radiusA, b - radiusB), glm::max(a + radiusA, b + radiusB)}, distance};
}

Solid Solid::Ellipsoid(glm::vec3 center, glm::vec3 radii)
{
    const auto distance = [=](glm::vec3 p)
    {
        const glm::vec3 scaled = (p - center) / radii;
        const float level = glm::length(scaled);
        // Inside, the smallest radius gives a depth that is never overstated, and the centre
        // avoids the division by zero below. Outside, the level is divided by its steepness: radii
        // (2, 1, 1) and a point 4 along x give 2 * 1 / 1 = 2.
        if (level < 1.0f)
            return (level - 1.0f) * std::min({radii.x, radii.y, radii.z});
        return level * (level - 1.0f) / glm::length(scaled / radii);
    };
    return {{center - radii, center + radii}, distance};
}

Solid Solid::RoundBox(glm::vec3 center, glm::vec3 size, float rounding)
{
    const auto distance = [=](glm::vec3 p)
    {
        // Measures a box shrunk by the rounding, and the subtraction below grows it back with
        // round edges. Rounding above half the shortest side makes the shape smaller than its
        // size.
        const glm::vec3 excess = glm::abs(p - center) - size * 0.5f + rounding;
        return BoxDistance(excess, std::max({excess.x, excess.y, excess.z})) - rounding;
    };
    return {{center - size * 0.5f, center + size * 0.5f}, distance};
}

Solid Solid::Cylinder(glm::vec3 center, float radius, float height, float rounding)
{
    const glm::vec3 half(radius, height * 0.5f, radius);
    const auto distance = [=](glm::vec3 p)
    {
        p -= center;
        // A cylinder is a flat box in two measures, the distance from the axis and the height. The
        // first two components of half are their limits.
        const glm::vec2 excess =
            glm::vec2(glm::length(glm::vec2(p.x, p.z)), std::abs(p.y)) - glm::vec2(half) + rounding;
        return BoxDistance(excess, std::max(excess.x, excess.y)) - rounding;
    };
    return {{center - half, center + half}, distance};
}

Solid Solid::Torus(glm::vec3 center, float radius, float thickness)
{
    const glm::vec3 half = glm::vec3(radius, 0.0f, radius) + thickness;
    const auto distance = [=](glm::vec3 p)
    {
        p -= center;
        return glm::length(glm::vec2(glm::length(glm::vec2(p.x, p.z)) - radius, p.y)) - thickness;
    };
    return {{center - half, center + half}, distance};
}

Solid Solid::HalfSpace(glm::vec3 point, glm::vec3 normal)
{
    return {{glm::vec3(-ENDLESS), glm::vec3(ENDLESS)},
            [point, normal = Unit(normal)](glm::vec3 p) { return glm::dot(p - point, normal); }};
}

Solid Solid::Union(std::vector<Solid> parts, float blend)
{
    Box bounds;
    for (const Solid& part : parts)
    {
        bounds.Add(part.Bounds().low);
        bounds.Add(part.Bounds().high);
    }
    const auto distance = [parts, blend](glm::vec3 p)
    {
        float nearest = ENDLESS;
        for (const Solid& part : parts)
        {
            // A part at least a blend farther away than the nearest cannot change SmoothMin, so
            // its distance need not be evaluated.
            if (!IsBeyond(part.Bounds(), p, nearest + blend))
                nearest = SmoothMin(nearest, part.Distance(p), blend);
        }
        return nearest;
    };
    // Goes through the parts in order and mixes each over the result by how much nearer it is.
    // Equal distances give a share of one half, and the first part replaces the white start. The
    // small addition to softness keeps the smoothstep from having no width when the blend is zero.
    const auto color = [parts, softness = blend * 0.5f + 1e-4f](glm::vec3 p)
    {
        float nearest = ENDLESS;
        glm::vec4 result(1.0f);
        for (const Solid& part : parts)
        {
            const float partDistance = part.Distance(p);
            const float share = glm::smoothstep(-softness, softness, nearest - partDistance);
            if (share > 0.0f)
                result = glm::mix(result, part.ColorAt(p), share);
            nearest = std::min(nearest, partDistance);
        }
        return result;
    };
    return {bounds.Grown(blend * 0.5f), distance, color};
}

Solid Solid::Subtract(const Solid& other, float blend) const
{
    // The negations turn the smooth minimum into a smooth maximum of this distance and the other's
    // negative. That only takes material away, so the bounds can stay.
    return Reshaped(Bounds(), [self = *this, other, blend](glm::vec3 p)
                    { return -SmoothMin(-self.Distance(p), other.Distance(p), blend); });
}

Solid Solid::Intersect(const Solid& other, float blend) const
{
    // Where the two boxes do not meet, low passes high in this box.
    const Box common{glm::max(Bounds().low, other.Bounds().low),
                     glm::min(Bounds().high, other.Bounds().high)};
    return Reshaped(common, [self = *this, other, blend](glm::vec3 p)
                    { return -SmoothMin(-self.Distance(p), -other.Distance(p), blend); });
}

Solid Solid::Transformed(const glm::mat4& transform) const
{
    Box bounds;
    for (int i = 0; i < 8; ++i)
    {
        const glm::vec3 corner = glm::mix(Bounds().low, Bounds().high, glm::vec3(CubeCorner(i)));
        bounds.Add(transform * glm::vec4(corner, 1.0f));
    }
    const glm::mat4 inverse = glm::inverse(transform);
    // Distances are measured in the untransformed space and must be scaled back. The smallest
    // stretch is used, so a solid stretched by (2, 1, 1) understates its distance along x and does
    // not overstate it.
    const float scale =
        std::min({glm::length(transform[0]), glm::length(transform[1]), glm::length(transform[2])});
    return {bounds,
            [self = *this, inverse, scale](glm::vec3 p)
            { return self.Distance(inverse * glm::vec4(p, 1.0f)) * scale; },
            [self = *this, inverse](glm::vec3 p) { return self.ColorAt(inverse * glm::vec4(p, 1.0f)); }};
}

Solid Solid::Mirrored() const
{
    // Both fields are read at the absolute x, so whatever lay at negative x is dropped. A box from
    // 0.2 to 3 becomes one from -3 to 3.
    Box bounds = Bounds();
    bounds.low.x = -bounds.high.x;
    return {bounds,
            [self = *this](glm::vec3 p) {
                return self.Distance({std::abs(p.x), p.y, p.z});
            },
            [self = *this](glm::vec3 p) {
                return self.ColorAt({std::abs(p.x), p.y, p.z});
            }};
}

Solid Solid::Inflated(float distance) const
{
    // A negative distance shrinks the solid but leaves the box as it was.
    return Reshaped(Bounds().Grown(std::max(distance, 0.0f)),
                    [self = *this, distance](glm::vec3 p) { return self.Distance(p) - distance; });
}

Solid Solid::Shell(float thickness) const
{
    // The wall lies half on each side of the old surface, hence the growth by half the thickness.
    return Reshaped(Bounds().Grown(thickness * 0.5f), [self = *this, thickness](glm::vec3 p)
                    { return std::abs(self.Distance(p)) - thickness * 0.5f; });
}

Solid Solid::Roughened(float height, float wavelength) const
{
    return Reshaped(Bounds().Grown(height), [self = *this, height, wavelength](glm::vec3 p)
                    { return self.Distance(p) - Noise(p / wavelength) * height; });
}

Solid Solid::Colored(glm::vec4 color) const
{
    return {Bounds(), m_parts->distance, [color](glm::vec3) { return color; }};
}

glm::vec3 Solid::Normal(glm::vec3 point, float step) const
{
    glm::vec3 gradient(0.0f);
    for (int axis = 0; axis < 3; ++axis)
    {
        const glm::vec3 offset = glm::vec3(CubeCorner(1 << axis)) * step;
        // The difference is not divided by twice the step, as only its direction is kept.
        gradient[axis] = Distance(point + offset) - Distance(point - offset);
    }
    return Unit(gradient);
}

// Steps along the ray by part of the distance at each point, because squashed or roughened solids
// overstate it. An origin inside the solid is returned as it is. A ray straight away from a ball
// multiplies its distance by 1.7 a step, and so gives up after about 25 steps from a distance of
// 1.
std::optional<glm::vec3> Solid::Trace(glm::vec3 origin, glm::vec3 direction) const
{
    constexpr int MOST_STEPS = 400;
    constexpr float TOUCHING = 1e-3f;
    constexpr float CAUTION = 0.7f;
    for (int i = 0; i < MOST_STEPS; ++i)
    {
        const float distance = Distance(origin);
        if (distance < TOUCHING)
            return origin;
        if (distance > ENDLESS * 0.5f)
            break;
        origin += Unit(direction) * distance * CAUTION;
    }
    return std::nullopt;
}

Mesh Solid::ToMesh(float cell, int triangleCount) const
{
    Mesh mesh = Simplified(Mesher(*this, cell).Run(), triangleCount);
    for (Vertex& vertex : mesh.vertices)
    {
        vertex.normal = Normal(vertex.position, cell * 0.75f);
        // Interpolation and simplification leave vertices slightly off the surface. Each moves
        // back along its normal by its distance, at most half a cell, and takes its colour from
        // the new place.
        vertex.position -= vertex.normal * std::clamp(Distance(vertex.position), -cell * 0.5f, cell * 0.5f);
        vertex.color = ColorAt(vertex.position);
    }
    return mesh;
}

} // namespace media
