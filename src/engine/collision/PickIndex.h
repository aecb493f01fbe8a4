// Ray picks against the triangles of a subtree, through a bounding-volume hierarchy.
#pragma once

#include "engine/scene/Mesh.h"

namespace engine
{

struct PickHit
{
    float distance = 0.0f; ///< in lengths of the ray's direction
    Vec3 point = ZERO;
    Vec3 normal = UNIT_Y; ///< the triangle's, on the side that the ray came from
    ColorA color{1.0f};   ///< the interpolated vertex colour; white for a mesh without colours
};

/// A snapshot: later changes to the scene do not reach it. Hidden meshes count, and so do both sides of a
/// triangle.
class PickIndex
{
public:
    enum class Vertices
    {
        Local,       ///< each mesh's world transform is applied to them
        BakedToWorld ///< they are world positions already
    };

    explicit PickIndex(SceneObject& target, Vertices vertices = Vertices::Local);

    /// All hits, nearest first; a surface met on an edge or a corner counts once. The next pick replaces the
    /// list.
    const std::vector<PickHit>& Pick(const Vec3& origin, const Vec3& direction);

private:
    struct Triangle
    {
        std::array<Vec3, 3> corners;
        std::array<ColorA, 3> colors;
    };

    /// A leaf holds count triangles from first on. An inner box is followed by one child; first is the other.
    struct Box
    {
        Vec3 low = ZERO;
        Vec3 high = ZERO;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    void AddTriangles(const Mesh& mesh, Vertices vertices);
    void Build(std::uint32_t first, std::uint32_t count);
    void PickBox(std::uint32_t index, const Ray& ray, const Vec3& inverseDirection);
    void PickTriangle(const Triangle& triangle, const Ray& ray);

    std::vector<Triangle> m_triangles;
    std::vector<Box> m_boxes;
    std::vector<PickHit> m_hits;
};

} // namespace engine
