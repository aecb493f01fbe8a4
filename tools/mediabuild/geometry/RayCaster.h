// Rays against a mesh, for baking light and for drawing portraits.
#pragma once

#include "geometry/Mesh.h"

#include <optional>

namespace media
{

struct RayHit
{
    float distance = 0.0f;
    uint32_t triangle = 0;
    glm::vec3 shares{0.0f}; ///< Of the triangle's three corners.
};

/// A hierarchy of boxes over a mesh's triangles. Rays meet only the faces that look toward them.
class RayCaster
{
public:
    explicit RayCaster(const Mesh& mesh);

    std::optional<RayHit> Cast(glm::vec3 origin, glm::vec3 direction, float reach) const;

    /// How much of the sky over a point is open within the reach, from 0 to 1.
    float Openness(glm::vec3 point, glm::vec3 normal, float reach, int rayCount) const;

private:
    struct Triangle
    {
        glm::vec3 corner;
        glm::vec3 edge1;
        glm::vec3 edge2;
        uint32_t index;
    };

    /// Stored depth first: a missed box is left by jumping to `next`.
    struct Branch
    {
        Box box;
        size_t first = 0;
        size_t count = 0; ///< Zero unless this is a leaf.
        size_t next = 0;
    };

    void AddBranch(size_t first, size_t count);

    std::vector<Triangle> m_triangles;
    std::vector<Branch> m_branches;
};

} // namespace media
