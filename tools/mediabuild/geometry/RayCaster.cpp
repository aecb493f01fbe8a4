/*
 * Finds the nearest front-facing triangle that a ray hits, and estimates from many such rays how
 * open the space around a point is. The constructor copies the triangles and sorts them into a
 * tree of bounding boxes, stored as a flat list in depth-first order. Each branch knows where the
 * list continues after its subtree, so Cast walks the list forward without a stack. After
 * construction, queries only read this data.
 */
#include "geometry/RayCaster.h"

#include <algorithm>

namespace media
{

RayCaster::RayCaster(const Mesh& mesh)
{
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
    {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        // AddBranch reorders the triangles, so each keeps its number in the mesh for the hit to
        // report.
        m_triangles.push_back(
            {corner(0), corner(1) - corner(0), corner(2) - corner(0), static_cast<uint32_t>(i / 3)});
    }
    if (!m_triangles.empty())
        AddBranch(0, m_triangles.size());
}

void RayCaster::AddBranch(size_t first, size_t count)
{
    constexpr size_t LEAF_SIZE = 4;
    const std::span triangles = std::span(m_triangles).subspan(first, count);
    const auto center = [](const Triangle& t) { return t.corner + (t.edge1 + t.edge2) / 3.0f; };
    Box box;
    Box centers;
    for (const Triangle& triangle : triangles)
    {
        box.Add(triangle.corner);
        box.Add(triangle.corner + triangle.edge1);
        box.Add(triangle.corner + triangle.edge2);
        centers.Add(center(triangle));
    }
    // Kept as an index, because the recursive calls grow m_branches and may move its elements.
    const size_t self = m_branches.size();
    // A count of 0 marks an inner branch, for which Cast tests the box but no triangles.
    m_branches.push_back({box, first, count <= LEAF_SIZE ? count : 0});
    if (count > LEAF_SIZE)
    {
        const glm::vec3 size = centers.Size();
        const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
        // Halving by count and not by position makes both parts smaller even when all centers
        // coincide, so the recursion ends.
        const size_t half = count / 2;
        std::ranges::nth_element(triangles, triangles.begin() + static_cast<ptrdiff_t>(half), {},
                                 [&](const Triangle& triangle) { return center(triangle)[axis]; });
        AddBranch(first, half);
        AddBranch(first + half, count - half);
    }
    // Everything added since self is its subtree. With 10 triangles the list holds 7 branches: the
    // first child sits at 1 and continues at 4, where the second child starts.
    m_branches[self].next = m_branches.size();
}

std::optional<RayHit> RayCaster::Cast(glm::vec3 origin, glm::vec3 direction, float reach) const
{
    std::optional<RayHit> hit;
    // The tiny offset keeps a zero component from giving infinity, which times zero would be NaN
    // in the box test.
    const glm::vec3 inverse = 1.0f / (direction + 1e-12f);
    for (size_t at = 0; at < m_branches.size();)
    {
        const Branch& branch = m_branches[at];
        const glm::vec3 toLow = (branch.box.low - origin) * inverse;
        const glm::vec3 toHigh = (branch.box.high - origin) * inverse;
        const glm::vec3 enter = glm::min(toLow, toHigh);
        const glm::vec3 leave = glm::max(toLow, toHigh);
        // The ray meets the box only if it enters on all three axes before it leaves on one.
        // Because reach shrinks with each hit, boxes behind the nearest hit so far are skipped
        // too.
        if (std::max(std::max(enter.x, enter.y), std::max(enter.z, 0.0f)) >
            std::min(std::min(leave.x, leave.y), std::min(leave.z, reach)))
        {
            at = branch.next;
            continue;
        }
        for (const Triangle& triangle : std::span(m_triangles).subspan(branch.first, branch.count))
        {
            const glm::vec3 p = glm::cross(direction, triangle.edge2);
            const float determinant = glm::dot(triangle.edge1, p);
            // Zero means the ray runs along the triangle's plane, and negative that it comes from
            // behind; neither counts as a hit.
            if (determinant <= 0.0f)
                continue;
            // Dividing here scales u, v and the distance below in one go.
            const glm::vec3 offset = (origin - triangle.corner) / determinant;
            const glm::vec3 q = glm::cross(offset, triangle.edge1);
            const float u = glm::dot(offset, p);
            const float v = glm::dot(direction, q);
            const float distance = glm::dot(triangle.edge2, q);
            if (u >= 0.0f && v >= 0.0f && u + v <= 1.0f && distance > 0.0f && distance < reach)
            {
                reach = distance;
                // The weights belong to the triangle's three corners in mesh order and add up to
                // 1.
                hit = RayHit{distance, triangle.index, {1.0f - u - v, u, v}};
            }
        }
        // Leads to the first child of an inner branch, and past a leaf to the same place as its
        // next.
        ++at;
    }
    return hit;
}

float RayCaster::Openness(glm::vec3 point, glm::vec3 normal, float reach, int rayCount) const
{
    constexpr float GOLDEN_ANGLE = 2.399963f;
    constexpr float LIFT = 0.01f; // of the reach, to get clear of the point's own faces
    const glm::mat3 frame = TurnUpTo(normal);
    float blocked = 0.0f;
    for (int i = 0; i < rayCount; ++i)
    {
        // Taking the square root of evenly spaced shares gathers the rays around the normal in
        // proportion to the cosine, so a plain average already weights them. The squares add up to
        // 1, so the direction has unit length.
        const float spread = (static_cast<float>(i) + 0.5f) / static_cast<float>(rayCount);
        const float angle = static_cast<float>(i) * GOLDEN_ANGLE;
        const glm::vec3 direction(std::sqrt(spread) * std::cos(angle), std::sqrt(1.0f - spread),
                                  std::sqrt(spread) * std::sin(angle));
        // The normal should have unit length, since it scales the lift. A hit at half the reach
        // blocks 0.75 of its ray, and one near the full reach almost nothing, so the result fades
        // without a step.
        if (const std::optional<RayHit> hit = Cast(point + normal * reach * LIFT, frame * direction, reach))
            blocked += 1.0f - hit->distance * hit->distance / (reach * reach);
    }
    // 1 means that no ray was blocked. The ray count must be at least 1, as it is the divisor.
    return 1.0f - blocked / static_cast<float>(rayCount);
}

} // namespace media
