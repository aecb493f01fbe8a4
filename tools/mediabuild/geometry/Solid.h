// Distance-field modelling: solids that melt into one another, and the mesher that gives them a skin.
#pragma once

#include "geometry/Mesh.h"

#include <memory>
#include <optional>

namespace media
{

/// A shape given by the (roughly true) distance to its surface. Cheap to copy.
class Solid
{
public:
    static constexpr const char* TYPE_NAME = "a solid";

    static Solid RoundCone(glm::vec3 a, float radiusA, glm::vec3 b, float radiusB);
    static Solid Ellipsoid(glm::vec3 center, glm::vec3 radii);
    static Solid RoundBox(glm::vec3 center, glm::vec3 size, float rounding);
    /// Upright, about its centre.
    static Solid Cylinder(glm::vec3 center, float radius, float height, float rounding);
    /// Lying flat.
    static Solid Torus(glm::vec3 center, float radius, float thickness);
    /// All that lies behind a plane. Endless, so it is only good for cutting.
    static Solid HalfSpace(glm::vec3 point, glm::vec3 normal);
    /// The parts melt together where they come within the blend distance of each other.
    static Solid Union(std::vector<Solid> parts, float blend);

    Solid Subtract(const Solid& other, float blend) const;
    Solid Intersect(const Solid& other, float blend) const;
    Solid Transformed(const glm::mat4& transform) const;
    /// The half at positive x and its mirror image.
    Solid Mirrored() const;
    Solid Inflated(float distance) const;
    Solid Shell(float thickness) const;
    /// Lumpy, like a rock or a bush.
    Solid Roughened(float height, float wavelength) const;
    Solid Colored(glm::vec4 color) const;

    float Distance(glm::vec3 point) const { return m_parts->distance(point); }
    glm::vec3 Normal(glm::vec3 point, float step) const;
    glm::vec4 ColorAt(glm::vec3 point) const { return m_parts->color(point); }
    const Box& Bounds() const { return m_parts->bounds; }

    /// Where a ray from outside first meets the surface.
    std::optional<glm::vec3> Trace(glm::vec3 origin, glm::vec3 direction) const;

    /// Samples the solid on a grid of the given cell size and simplifies to the triangle count.
    Mesh ToMesh(float cell, int triangleCount) const;

private:
    using ColorField = std::function<glm::vec4(glm::vec3)>;

    struct Parts
    {
        Box bounds;
        Field distance;
        ColorField color;
    };

    Solid(
        Box bounds, Field distance, ColorField color = [](glm::vec3) { return glm::vec4(1.0f); });

    /// Another shape in this solid's colours.
    Solid Reshaped(Box bounds, Field distance) const;

    std::shared_ptr<const Parts> m_parts;
};

/// Smooth noise from -1 to 1, with features about one unit apart.
float Noise(glm::vec3 point);

} // namespace media
