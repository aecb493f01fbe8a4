// The triangle mesh that recipes model with, and the operations that reshape one.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace media
{

struct Vertex
{
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};
    glm::vec2 uv{0.0f};
    glm::ivec4 joints{0};
    glm::vec4 weights{0.0f};
};

struct Box
{
    glm::vec3 low{1e30f};
    glm::vec3 high{-1e30f};

    void Add(glm::vec3 point)
    {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }

    Box Grown(float margin) const { return {low - margin, high + margin}; }
    glm::vec3 Size() const { return high - low; }
    glm::vec3 Center() const { return (low + high) * 0.5f; }
};

/// Triangles face the side from which their corners run counter-clockwise.
struct Mesh
{
    static constexpr const char* TYPE_NAME = "a mesh";

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    void Append(const Mesh& other);
    Box Bounds() const;
};

/// A signed value at each point of space: negative inside a region.
using Field = std::function<float(glm::vec3)>;

/// The unit vector along the given one, or straight up when that is zero.
glm::vec3 Unit(glm::vec3 vector);

/// A rotation that turns +Y to the given direction.
glm::mat3 TurnUpTo(glm::vec3 direction);

/// A mirroring transform keeps the faces pointing outward.
Mesh Transformed(Mesh mesh, const glm::mat4& transform);

Mesh Flipped(Mesh mesh);

/// Recomputes the normals. Faces that meet at more than the crease angle (degrees) keep a sharp edge.
Mesh Smoothed(const Mesh& mesh, float creaseAngle);

/// Joins equal vertices, and drops unused ones and triangles without area.
Mesh Compacted(const Mesh& mesh);

/// Whether simplifying may move the open edges of a surface, or must keep them where they are so that the
/// pieces of a mesh that was split still meet.
enum class OpenEdges
{
    Move,
    Keep
};

/// Takes triangles away until so many are left, or until the surface would move by more than the largest
/// error, in units.
Mesh Simplified(const Mesh& mesh, int triangleCount, OpenEdges openEdges = OpenEdges::Move,
                float largestError = std::numeric_limits<float>::infinity());

/// Splits every triangle into four.
Mesh Subdivided(const Mesh& mesh);

/// Cuts along the border of a region: the part inside it, and the part outside.
std::pair<Mesh, Mesh> Split(const Mesh& mesh, const Field& region);

/// Moves the vertices with their joints, as skinning would.
Mesh Posed(Mesh mesh, std::span<const glm::mat4> joints);

/// Gives a vertex the four heaviest of these (joint, weight) pairs, scaled to add up to one.
void SetInfluences(Vertex& vertex, std::vector<std::pair<int, float>> influences);

} // namespace media
