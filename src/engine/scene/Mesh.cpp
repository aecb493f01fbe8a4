/*
 * Computes normals and bounds for triangle lists, and manages geometry that several meshes may
 * share. An edit first splits a mesh from its sharers, then discards what was derived from the old
 * vertices. Each update places the model bound in the world, where culling reads it.
 */
#include "engine/scene/Mesh.h"

#include <algorithm>

namespace engine
{
namespace
{

/// A skinned mesh is bounded by its rest pose, grown to hold a leap or a fall.
constexpr float SKIN_BOUND_GROWTH = 1.25f;

} // namespace

void Geometry::ComputeNormals()
{
    normals.assign(positions.size(), ZERO);
    // One or two indices left over at the end are ignored.
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
    {
        const std::uint32_t* corner = &indices[first];
        const Vec3& origin = positions[corner[0]];
        // The cross product is left at its full length, twice the triangle's area, so large
        // triangles weigh more in the smooth normal.
        const Vec3 normal = Cross(positions[corner[1]] - origin, positions[corner[2]] - origin);
        for (int index = 0; index < 3; ++index)
            normals[corner[index]] += normal;
    }
    for (Vec3& normal : normals)
    {
        // A vertex that no triangle uses, or whose normals cancel out, points up.
        if (Unitize(normal) == 0.0f)
            normal = UNIT_Y;
    }
}

Sphere Geometry::ComputeBound() const
{
    if (positions.empty())
        return {};
    Vec3 low = positions.front();
    Vec3 high = low;
    for (const Vec3& position : positions)
    {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    // The middle of the box, not the average vertex, so crowded vertices do not pull the centre
    // aside.
    const Vec3 center = (low + high) / 2.0f;
    float farthestSquared = 0.0f;
    for (const Vec3& position : positions)
        farthestSquared = std::max(farthestSquared, DistanceSquared(position, center));
    return {center, std::sqrt(farthestSquared)};
}

Mesh::Mesh(std::string name, Geometry geometry)
    : SceneObject(std::move(name)),
      m_shared(std::make_shared<SharedGeometry>(SharedGeometry{std::move(geometry)}))
{
}

Geometry& Mesh::EditGeometry()
{
    // Copies the geometry alone: the new block starts without a device copy, and the sharers keep
    // their bound.
    if (m_shared.use_count() > 1)
        m_shared = std::make_shared<SharedGeometry>(SharedGeometry{m_shared->geometry});
    m_shared->bound.reset();
    m_shared->changed = true;
    m_levels.clear();
    return m_shared->geometry;
}

void Mesh::AddLevel(Geometry geometry, float pixelSize)
{
    // Levels of equal size keep the order in which they were added, and the last of them is the
    // one drawn.
    const auto place =
        std::ranges::find_if(m_levels, [&](const Level& level) { return level.pixelSize > pixelSize; });
    m_levels.insert(place,
                    {std::make_shared<SharedGeometry>(SharedGeometry{std::move(geometry)}), pixelSize});
}

Mesh::SharedGeometry& Mesh::GetSharedGeometry(float pixelSize) const
{
    SharedGeometry* drawn = m_shared.get();
    // With levels at 0.1 and 0.5, a pixel size of 0.3 draws the first, 0.5 the second, and 0.05
    // the full geometry.
    for (const Level& level : m_levels)
    {
        if (pixelSize < level.pixelSize)
            break;
        drawn = level.shared.get();
    }
    return *drawn;
}

Sphere Mesh::GetModelBound() const
{
    if (m_modelBound)
        return *m_modelBound;
    // Stored in the shared block, so the other instances need not compute it again.
    if (!m_shared->bound)
        m_shared->bound = m_shared->geometry.ComputeBound();
    return *m_shared->bound;
}

Ref<SceneObject> Mesh::Copy() const
{
    return new Mesh(*this);
}

void Mesh::RelinkCopy(const CloneMap& copies)
{
    // A skin is relinked whole or dropped: the copy must not follow bones that belong to the
    // original.
    const bool bonesCopied =
        std::ranges::all_of(m_skin.bones, [&](SceneObject* bone) { return copies.contains(bone); });
    if (!bonesCopied)
        m_skin = {};
    for (SceneObject*& bone : m_skin.bones)
        bone = copies.at(bone);
}

void Mesh::UpdateSubtree(std::optional<float> time)
{
    SceneObject::UpdateSubtree(time);

    const Transform& world = GetWorldTransform();
    const Sphere bound = GetModelBound();
    const float longestAxisSquared = std::max(
        {LengthSquared(world.rotate[0]), LengthSquared(world.rotate[1]), LengthSquared(world.rotate[2])});
    m_worldBound = {world * bound.center,
                    bound.radius * std::abs(world.scale) * std::sqrt(longestAxisSquared)};
    if (IsSkinned())
        m_worldBound.radius =
            (m_worldBound.radius + Distance(m_worldBound.center, world.translate)) * SKIN_BOUND_GROWTH;
}

} // namespace engine
