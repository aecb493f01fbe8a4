/*
 * Generates sheets, boxes, lathed shapes, filled outlines, extrusions and tubes as meshes. Apart
 * from flat polygons, each shape is described by a function that places the points of a grid,
 * which MakeLattice calls row by row and joins with quads. Smoothed then computes the normals and
 * removes quads that collapsed, so shapes may let grid points coincide at poles, caps or unused
 * bevels. Boxes and polygons set their normals themselves. Outlines are first cleaned and made
 * counter-clockwise, which both the inset and the ear clipping depend on.
 */
#include "geometry/Primitives.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace media
{
namespace
{

// The bevel leans 45 degrees from the walls of an extrusion, so this limit shades the two
// smoothly, while right-angled corners of the outline stay sharp.
constexpr float BEVEL_CREASE = 50.0f;
// A tube of five sides turns 72 degrees at each edge and looks round, while one of four turns 90
// and keeps its edges. Flat caps at right angles to the wall stay sharp too.
constexpr float TUBE_CREASE = 75.0f;

/// A sheet whose corners are placed by column and row, still without normals.
Mesh MakeLattice(size_t columns, size_t rows, const std::function<glm::vec3(size_t, size_t)>& place)
{
    // Columns and rows count quads, so there is one more point each way. A negative count cast to
    // size_t is huge and fails here as well. At the upper limit there are 65536 points each way,
    // whose highest index still just fits 32 bits.
    if (columns < 1 || rows < 1 || columns > UINT16_MAX || rows > UINT16_MAX)
        throw std::runtime_error("a surface needs at least two points each way");
    Mesh mesh;
    const auto stride = static_cast<uint32_t>(columns + 1);
    for (size_t row = 0; row <= rows; ++row)
    {
        for (size_t column = 0; column <= columns; ++column)
        {
            const auto corner = static_cast<uint32_t>(mesh.vertices.size());
            // Texture v runs downward: row 0 gets 1 and the last row gets 0.
            const glm::vec2 uv = glm::vec2(column, rows - row) / glm::vec2(columns, rows);
            // The place function is called exactly once per vertex, in vertex order. MakeBox
            // collects its normals during these calls and depends on that.
            mesh.vertices.push_back({.position = place(column, row), .uv = uv});
            // The quad refers to vertices of the next row before they exist; the last row and
            // column start no quad.
            if (row < rows && column < columns)
                mesh.AddQuad(corner, corner + 1, corner + 1 + stride, corner + stride);
        }
    }
    return mesh;
}

/// A point of the unit circle about y, running counter-clockwise seen from above, from -Z.
glm::vec3 AroundY(size_t step, int steps)
{
    // The remainder brings the last step back to angle 0, so the seam closes on exactly the same
    // point, without rounding error.
    const float angle =
        glm::two_pi<float>() * static_cast<float>(static_cast<int>(step) % steps) / static_cast<float>(steps);
    return {-std::sin(angle), 0.0f, -std::cos(angle)};
}

// Positive when b points to the left of a, zero when the two are parallel.
float Cross(glm::vec2 a, glm::vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

void MakeCounterClockwise(std::vector<glm::vec2>& outline)
{
    // Repeated points would make edges of zero length, which Inset cannot normalize.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back())
        outline.pop_back();
    if (outline.size() < 3)
        throw std::runtime_error("an outline needs at least three points");
    // The sum is twice the signed area, negative for a clockwise outline. The unit square listed
    // as (0,0), (0,1), (1,1), (1,0) gives -2 and is reversed.
    float area = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0.0f)
        std::ranges::reverse(outline);
}

bool IsEar(const std::vector<glm::vec2>& outline, const std::vector<uint32_t>& ring, size_t at)
{
    const glm::vec2 a = outline[ring[(at + ring.size() - 1) % ring.size()]];
    const glm::vec2 b = outline[ring[at]];
    const glm::vec2 c = outline[ring[(at + 1) % ring.size()]];
    const auto blocks = [&](uint32_t index)
    {
        const glm::vec2 p = outline[index];
        // Points on the triangle's border block it too. Corners are compared by position and not
        // by index, so another point at the same place as a corner does not block.
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f &&
               Cross(a - c, p - c) >= 0.0f;
    };
    // The corner has to turn strictly left: a reflex or straight one is no ear.
    return Cross(b - a, c - b) > 0.0f && std::ranges::none_of(ring, blocks);
}

std::vector<glm::vec2> Inset(const std::vector<glm::vec2>& outline, float distance)
{
    constexpr float SHARPEST_MITRE = 0.3f;
    // The left side of an edge is the inside only when the outline runs counter-clockwise.
    const auto inward = [](glm::vec2 edge) { return glm::normalize(glm::vec2(-edge.y, edge.x)); };
    std::vector<glm::vec2> result;
    for (size_t i = 0; i < outline.size(); ++i)
    {
        const glm::vec2 before = inward(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const glm::vec2 after = inward(outline[(i + 1) % outline.size()] - outline[i]);
        // Dividing by 1 + dot moves the point so that both edges shift by the full distance. At a
        // right angle the dot is 0 and the point moves by the distance along both normals. At a
        // very sharp corner the divisor nears 0, and the lower limit keeps the point from shooting
        // far away.
        const float mitre = std::max(SHARPEST_MITRE, 1.0f + glm::dot(before, after));
        result.push_back(outline[i] + (before + after) * distance / mitre);
    }
    return result;
}

} // namespace

Mesh MakeSheet(int columns, int rows, const std::function<glm::vec3(glm::vec2)>& place, float creaseAngle)
{
    const auto corner = [&](size_t column, size_t row)
    { return place(glm::vec2(column, row) / glm::vec2(columns, rows)); };
    return Smoothed(MakeLattice(static_cast<size_t>(columns), static_cast<size_t>(rows), corner),
                    creaseAngle);
}

Mesh MakeBox(glm::vec3 size, float rounding)
{
    const glm::vec3 x(1, 0, 0);
    const glm::vec3 y(0, 1, 0);
    const glm::vec3 z(0, 0, 1);
    // Pairs of right and up, chosen so that their cross product points out of the box: x and y
    // give the +Z face.
    const std::pair<glm::vec3, glm::vec3> faces[] = {{x, y}, {-x, y}, {-z, y}, {z, y}, {x, -z}, {x, z}};
    // A radius above half the shortest side would make the core negative.
    rounding = std::min({rounding, size.x * 0.5f, size.y * 0.5f, size.z * 0.5f});
    const glm::vec3 core = size * 0.5f - rounding;
    const size_t cells = rounding > 0.0f ? 3 : 1;

    Mesh box;
    for (const auto& [right, up] : faces)
    {
        // A rounded face has a rim of quads that lean halfway toward its neighbours.
        const auto lean = [&](size_t step) { return cells == 1 ? 0.0f : step == 0 ? -1.0f : step == 3; };
        // On a rounded face, steps 0 and 1 share one core corner, as do 2 and 3; only their
        // normals set them apart.
        const auto side = [&](size_t step) { return step * 2 > cells ? 1.0f : -1.0f; };
        const glm::vec3 out = glm::cross(right, up);
        std::vector<glm::vec3> normals;
        const auto corner = [&, right = right, up = up](size_t column, size_t row)
        {
            normals.push_back(Unit(out + right * lean(column) + up * lean(row)));
            // For size 2 and rounding 0.25 the core reaches 0.75. On the +Z face, column 0 of row
            // 1 leans to -X and lands near (-0.93, -0.75, 0.93), where the -X face has a rim point
            // too, so the faces meet without a gap.
            return (out + right * side(column) + up * side(row)) * core + normals.back() * rounding;
        };
        Mesh face = MakeLattice(cells, cells, corner);
        for (size_t i = 0; i < normals.size(); ++i)
            face.vertices[i].normal = normals[i];
        box.Append(face);
    }
    return Compacted(box);
}

Mesh MakeLathe(std::span<const glm::vec2> profile, int sides, float creaseAngle)
{
    const auto corner = [&](size_t side, size_t point)
    { return AroundY(side, sides) * profile[point].x + glm::vec3(0.0f, profile[point].y, 0.0f); };
    // An empty profile wraps to a huge row count and a single point gives zero rows; MakeLattice
    // rejects both. Points at radius 0 collapse a side of their quads, and Smoothed drops the flat
    // halves.
    return Smoothed(MakeLattice(static_cast<size_t>(sides), profile.size() - 1, corner), creaseAngle);
}

Mesh MakePolygon(std::vector<glm::vec2> outline)
{
    MakeCounterClockwise(outline);
    Mesh mesh;
    for (const glm::vec2& point : outline)
        mesh.vertices.push_back({.position = {point, 0.0f}, .normal = {0, 0, 1}});
    const Box box = mesh.Bounds();
    for (Vertex& vertex : mesh.vertices)
        vertex.uv = glm::vec2(vertex.position.x - box.low.x, box.high.y - vertex.position.y) /
                    glm::max(glm::vec2(box.Size()), 1e-6f);

    std::vector<uint32_t> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0u);
    // Clips one ear at a time until two corners remain. For a square, corner 0 gives the triangle
    // 3-0-1, then corner 2 gives 1-2-3. A full round without an ear ends the loop, so it stops for
    // any outline.
    for (size_t at = 0, misses = 0; ring.size() > 2 && misses < ring.size(); at = (at + 1) % ring.size())
    {
        if (!IsEar(outline, ring, at))
        {
            ++misses;
            continue;
        }
        mesh.AddTriangle(ring[(at + ring.size() - 1) % ring.size()], ring[at], ring[(at + 1) % ring.size()]);
        // The step after this passes over the corner that moved into the gap, which spreads the
        // cuts around the ring instead of fanning them from one point.
        ring.erase(ring.begin() + static_cast<ptrdiff_t>(at));
        misses = 0;
    }
    return mesh;
}

Mesh MakeExtrusion(std::vector<glm::vec2> outline, float depth, float bevel)
{
    MakeCounterClockwise(outline);
    const std::vector<glm::vec2> face = Inset(outline, bevel);
    const float half = depth * 0.5f;
    // Depth 1 with bevel 0.1 gives -0.5, -0.4, 0.4 and 0.5. The outer two levels use the inset
    // outline and the inner two the full one. With bevel 0 the levels coincide in pairs, and
    // Smoothed removes the empty bands.
    const float levels[] = {-half, bevel - half, half - bevel, half};
    const auto corner = [&](size_t point, size_t level)
    { return glm::vec3((level % 3 == 0 ? face : outline)[point % outline.size()], levels[level]); };

    Mesh mesh = Smoothed(MakeLattice(outline.size(), 3, corner), BEVEL_CREASE);
    // The faces are added after smoothing and keep vertices of their own, so their normals stay
    // flat up to the rim.
    const Mesh front = Transformed(MakePolygon(face), glm::translate(glm::mat4(1.0f), {0, 0, half}));
    mesh.Append(front);
    // Mirroring through z = 0 gives the back face, and Transformed reverses its winding so that it
    // faces -Z.
    mesh.Append(Transformed(front, glm::scale(glm::mat4(1.0f), {1, 1, -1})));
    return mesh;
}

Mesh MakeTube(std::span<const glm::vec3> path, std::span<const float> radii, int sides, bool isClosed)
{
    const size_t count = path.size();
    if (count < 2 || radii.size() != count)
        throw std::runtime_error("a tube needs at least two points, and a radius for each");

    // Each ring is the previous one turned as little as possible, so that the tube does not twist.
    std::vector<glm::mat3> frames;
    for (size_t i = 0; i < count; ++i)
    {
        // The tangent at a point runs between its two neighbours. At the ends of an open path the
        // point itself stands in for the missing one.
        const size_t before = isClosed ? (i + count - 1) % count : std::max<size_t>(i, 1) - 1;
        const size_t after = isClosed ? (i + 1) % count : std::min(i + 1, count - 1);
        const glm::vec3 tangent = Unit(path[after] - path[before]);
        // Column 1 of a frame is its tangent, so this turns the previous tangent onto the new one
        // and carries the rest of the frame along.
        frames.push_back(i == 0 ? TurnUpTo(tangent)
                                : glm::mat3_cast(glm::quat(Unit(frames.back()[1]), tangent)) * frames.back());
    }
    const auto corner = [&](size_t side, size_t ring)
    {
        // An open tube gets an extra ring of radius 0 at each end. For three points, rings 0 to 4
        // use points 0, 0, 1, 2, 2, and the first and last close the caps. A closed tube ends by
        // repeating ring 0.
        const bool isCap = !isClosed && (ring == 0 || ring == count + 1);
        const size_t i = isClosed ? ring % count : std::clamp<size_t>(ring, 1, count) - 1;
        return path[i] + frames[i] * AroundY(side, sides) * (isCap ? 0.0f : radii[i]);
    };
    return Smoothed(MakeLattice(static_cast<size_t>(sides), isClosed ? count : count + 1, corner),
                    TUBE_CREASE);
}

} // namespace media
