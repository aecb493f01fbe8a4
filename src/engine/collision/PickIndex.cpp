/*
 * Answers ray picks from a flat array of triangles with a tree of bounding boxes over it. The
 * constructor gathers the triangles first and then calls Build, which reorders them in place so
 * that each box covers an unbroken run. Pick descends from box 0, lets PickTriangle collect hits
 * in m_hits, and then sorts and thins that list.
 */
#include "engine/collision/PickIndex.h"

#include <algorithm>
#include <limits>

namespace engine
{
namespace
{

constexpr std::uint32_t LEAF_TRIANGLES = 4;
/// Boxes and triangles are a little larger than true, so that no ray slips through a seam.
constexpr float BOX_MARGIN = 0.05f;
constexpr double EDGE_MARGIN = 1e-5;
/// Hits closer together than this are one surface, met where its triangles join.
constexpr float SAME_SURFACE = 0.01f;
constexpr float NO_SLOPE = 1e-20f;

} // namespace

PickIndex::PickIndex(SceneObject& target, Vertices vertices)
{
    for (const Mesh* mesh : target.FindAll<Mesh>())
        AddTriangles(*mesh, vertices);
    // Without triangles there is no root box, which Pick checks before it descends.
    if (!m_triangles.empty())
        Build(0, static_cast<std::uint32_t>(m_triangles.size()));
}

const std::vector<PickHit>& PickIndex::Pick(const Vec3& origin, const Vec3& direction)
{
    m_hits.clear();
    if (m_boxes.empty())
        return m_hits;

    Vec3 inverseDirection;
    // A zero component would give an infinite inverse, and infinity times a zero offset is NaN in
    // the box test. The tiny replacement keeps the inverse finite.
    for (int axis = 0; axis < 3; ++axis)
        inverseDirection[axis] = 1.0f / (std::abs(direction[axis]) > NO_SLOPE ? direction[axis] : NO_SLOPE);
    PickBox(0, {origin, direction}, inverseDirection);

    // The sort must come before the removal of repeats, which compares only neighbours in the
    // list.
    std::ranges::sort(m_hits, {}, &PickHit::distance);
    const auto repeats =
        std::ranges::unique(m_hits, [](const PickHit& a, const PickHit& b)
                            { return DistanceSquared(a.point, b.point) < SAME_SURFACE * SAME_SURFACE; });
    m_hits.erase(repeats.begin(), repeats.end());
    return m_hits;
}

void PickIndex::AddTriangles(const Mesh& mesh, Vertices vertices)
{
    const Geometry& geometry = mesh.GetGeometry();
    const Transform toWorld = vertices == Vertices::Local ? mesh.GetWorldTransform() : Transform();
    // Adding to first, rather than subtracting from the size, keeps an empty index list from
    // wrapping around. One or two leftover indices are ignored.
    for (std::size_t first = 0; first + 2 < geometry.indices.size(); first += 3)
    {
        Triangle& triangle = m_triangles.emplace_back();
        for (int corner = 0; corner < 3; ++corner)
        {
            const std::uint32_t vertex = geometry.indices[first + corner];
            triangle.corners[corner] = toWorld * geometry.positions[vertex];
            triangle.colors[corner] = geometry.colors.empty() ? ColorA(1.0f) : geometry.colors[vertex];
        }
    }
}

void PickIndex::Build(std::uint32_t first, std::uint32_t count)
{
    const std::span triangles = std::span(m_triangles).subspan(first, count);
    // The bounds start inside out, so the first corner sets both.
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (const Triangle& triangle : triangles)
    {
        for (const Vec3& corner : triangle.corners)
        {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    // An index is kept instead of a reference, since the recursive calls add boxes and may move
    // the array.
    const std::size_t index = m_boxes.size();
    // Every box starts as a leaf; the split below turns it into an inner box by setting its count
    // to zero.
    m_boxes.push_back({low - BOX_MARGIN, high + BOX_MARGIN, first, count});
    if (count <= LEAF_TRIANGLES)
        return;

    const Vec3 size = high - low;
    // Splits across the longest side of the bounds.
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y > size.z ? 1 : 2;
    const std::uint32_t half = count / 2;
    // The sum of the corners orders triangles as their centroids would, without the division.
    // Splitting by number leaves neither half empty, even when all centroids coincide, so the
    // recursion ends.
    std::ranges::nth_element(
        triangles, triangles.begin() + half, {},
        [axis](const Triangle& triangle)
        { return triangle.corners[0][axis] + triangle.corners[1][axis] + triangle.corners[2][axis]; });
    Build(first, half);
    // The first child directly follows its parent, but the place of the second is known only once
    // the whole first subtree is built. With 10 triangles box 0 has the children 1 and 4, because
    // 2 and 3 are the leaves under 1.
    m_boxes[index].first = static_cast<std::uint32_t>(m_boxes.size());
    m_boxes[index].count = 0;
    Build(first + half, count - half);
}

void PickIndex::PickBox(std::uint32_t index, const Ray& ray, const Vec3& inverseDirection)
{
    const Box& box = m_boxes[index];
    // Entry and exit are measured in lengths of the direction: from x = 0 with direction 2, a box
    // from 4 to 6 is entered at 2 and left at 3.
    const Vec3 toLow = (box.low - ray.origin) * inverseDirection;
    const Vec3 toHigh = (box.high - ray.origin) * inverseDirection;
    const Vec3 entries = glm::min(toLow, toHigh);
    const Vec3 exits = glm::max(toLow, toHigh);
    // The zero rejects boxes behind the origin but keeps one that contains it. The negated
    // comparison also rejects NaN.
    if (!(std::max({entries.x, entries.y, entries.z, 0.0f}) <= std::min({exits.x, exits.y, exits.z})))
        return;

    // An inner box has a count of zero, so the triangle loop below does nothing for it.
    if (box.count == 0)
    {
        PickBox(index + 1, ray, inverseDirection);
        PickBox(box.first, ray, inverseDirection);
    }
    for (std::uint32_t offset = 0; offset < box.count; ++offset)
        PickTriangle(m_triangles[box.first + offset], ray);
}

/// In double precision, since terrain rays start very far above the ground.
void PickIndex::PickTriangle(const Triangle& triangle, const Ray& ray)
{
    const glm::dvec3 corner = triangle.corners[0];
    const glm::dvec3 edge1 = glm::dvec3(triangle.corners[1]) - corner;
    const glm::dvec3 edge2 = glm::dvec3(triangle.corners[2]) - corner;
    const glm::dvec3 direction = ray.direction;
    const glm::dvec3 across = glm::cross(direction, edge2);
    const double determinant = glm::dot(edge1, across);
    // A determinant of zero means that the ray runs parallel to the triangle or that the triangle
    // has no area; the divisions below need it to be nonzero.
    if (std::abs(determinant) < EDGE_MARGIN)
        return;

    const glm::dvec3 offset = glm::dvec3(ray.origin) - corner;
    const glm::dvec3 along = glm::cross(offset, edge1);
    const double u = glm::dot(offset, across) / determinant;
    const double v = glm::dot(direction, along) / determinant;
    const double distance = glm::dot(edge2, along) / determinant;
    // u and v are the weights of the second and third corners, and the first has the rest. The
    // margin lets a hit on a shared edge count for both triangles, and Pick then merges the two.
    if (!(u >= -EDGE_MARGIN && v >= -EDGE_MARGIN && u + v <= 1.0 + EDGE_MARGIN && distance >= 0.0))
        return;

    // Written as differences, so that a triangle of one colour gives exactly that colour.
    const auto& [color0, color1, color2] = triangle.colors;
    const ColorA color =
        color0 + (color1 - color0) * static_cast<float>(u) + (color2 - color0) * static_cast<float>(v);
    // The determinant is positive when the cross product of the edges points against the ray, so a
    // negative one flips the normal towards the origin.
    const Vec3 normal = Normalize(Vec3(glm::cross(edge1, edge2) * (determinant > 0.0 ? 1.0 : -1.0)));
    // The point is built from the corner and edges instead of the ray, whose origin may be far
    // away.
    m_hits.push_back({static_cast<float>(distance), corner + edge1 * u + edge2 * v, normal, color});
}

} // namespace engine
