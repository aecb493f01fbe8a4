/*
 * Builds, reshapes and cuts indexed triangle meshes, where three consecutive indices make one
 * triangle. Several operations write the same new vertex more than once or leave vertices unused,
 * and rely on Compacted at the end to join those with identical bytes. For that to close a
 * surface, both triangles at an edge must compute a new vertex from the same ends in the same
 * order. Interpolated vertices come from Between, which lets SetInfluences merge and rescale the
 * joint weights. Split refines the mesh along the field's border first, then cuts each triangle by
 * the sides its corners lie on.
 */
#include "geometry/Mesh.h"

#include <glm/gtc/quaternion.hpp>
#include <meshoptimizer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace media
{
namespace
{

// Smoothed treats positions that round to the same 1/2048 of a unit as one place.
constexpr float WELD_STEPS_PER_UNIT = 2048.0f;
// A share of the summed weight: a joint that holds 1% of the total or less is dropped.
constexpr float LEAST_WEIGHT = 0.01f;

Vertex Between(const Vertex& a, const Vertex& b, float t)
{
    Vertex result{glm::mix(a.position, b.position, t), Unit(glm::mix(a.normal, b.normal, t)),
                  glm::mix(a.color, b.color, t), glm::mix(a.uv, b.uv, t)};
    // Both ends may name the same joint, so all eight pairs go in and SetInfluences adds up the
    // repeats. Halfway between a vertex wholly on joint 3 and one wholly on joint 5, each joint
    // gets 0.5.
    std::vector<std::pair<int, float>> influences;
    for (int i = 0; i < 4; ++i)
    {
        influences.emplace_back(a.joints[i], a.weights[i] * (1.0f - t));
        influences.emplace_back(b.joints[i], b.weights[i] * t);
    }
    SetInfluences(result, std::move(influences));
    return result;
}

/// Its length is twice the triangle's area.
glm::vec3 FaceNormal(const Mesh& mesh, size_t firstCorner)
{
    const glm::vec3 a = mesh.vertices[mesh.indices[firstCorner]].position;
    return glm::cross(mesh.vertices[mesh.indices[firstCorner + 1]].position - a,
                      mesh.vertices[mesh.indices[firstCorner + 2]].position - a);
}

float CornerAngle(const Mesh& mesh, size_t corner)
{
    // Steps around the corner's own triangle, wrapping at its end. For corner 7 the triangle
    // starts at 6, so steps 0, 1 and 2 give corners 7, 8 and 6.
    const auto at = [&](size_t step)
    { return mesh.vertices[mesh.indices[corner - corner % 3 + (corner + step) % 3]].position; };
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    return std::acos(std::clamp(glm::dot(Unit(at(1) - at(0)), Unit(at(2) - at(0))), -1.0f, 1.0f));
}

/// Where the field changes sign between two points, as a fraction of the way.
float FindCrossing(const Field& field, glm::vec3 inside, glm::vec3 outside)
{
    // Each pass halves the interval, so 14 of them narrow it to 1/16384 of the edge. The field
    // must be negative at the first point and not at the second, as low stays on the inside and
    // high on the outside.
    constexpr int BISECTIONS = 14;
    float low = 0.0f;
    float high = 1.0f;
    for (int i = 0; i < BISECTIONS; ++i)
    {
        const float middle = (low + high) * 0.5f;
        (field(glm::mix(inside, outside, middle)) < 0.0f ? low : high) = middle;
    }
    return (low + high) * 0.5f;
}

void AddFan(Mesh& mesh, const std::vector<uint32_t>& polygon)
{
    // Corners 0 to 3 give the triangles 0-1-2 and 0-2-3, which keep the polygon's winding. Fewer
    // than three corners add nothing, so Split can pass an empty side.
    for (size_t i = 2; i < polygon.size(); ++i)
        mesh.AddTriangle(polygon[0], polygon[i - 1], polygon[i]);
}

/// Where an edge whose ends lie on one side of the border dips across it, as a fraction of the way.
std::optional<float> FindDip(const Field& field, glm::vec3 from, float fromValue, glm::vec3 to, float toValue)
{
    constexpr int STEPS = 6;
    const bool isInside = fromValue < 0.0f;
    // If the field changes no faster than distance does, an edge must be at least as long as both
    // end values together to reach the border and come back. With ends at 0.3 and 0.4, an edge of
    // length 0.5 cannot, and the sampling is skipped.
    if (isInside != (toValue < 0.0f) || std::abs(fromValue + toValue) > glm::distance(from, to))
        return std::nullopt;
    // Samples the five inner points at sixths of the edge and takes the first on the other side.
    // That point lies beyond the border, not on it, so Split later finds a crossing on either side
    // of it.
    for (int step = 1; step < STEPS; ++step)
    {
        const float share = static_cast<float>(step) / STEPS;
        if ((field(glm::mix(from, to, share)) < 0.0f) != isInside)
            return share;
    }
    return std::nullopt;
}

/// Adds a vertex wherever an edge dips across the border, so that a cut does not lose a narrow band or a tip.
Mesh RefinedAlong(const Mesh& mesh, const Field& field)
{
    Mesh result{mesh.vertices, {}};
    std::vector<float> values;
    for (const Vertex& vertex : mesh.vertices)
        values.push_back(field(vertex.position));

    // Keyed by the edge's two indices in ascending order, so that both triangles at an edge get
    // the same vertex and no gap opens. An edge without a dip is remembered as an empty entry and
    // not sampled again.
    std::map<std::pair<uint32_t, uint32_t>, std::optional<uint32_t>> dips;
    const auto dipOf = [&](uint32_t from, uint32_t to)
    {
        const auto [entry, isNew] = dips.try_emplace(std::minmax(from, to));
        const auto [a, b] = entry->first;
        const std::optional<float> share =
            isNew ? FindDip(field, mesh.vertices[a].position, values[a], mesh.vertices[b].position, values[b])
                  : std::nullopt;
        if (share)
        {
            entry->second = static_cast<uint32_t>(result.vertices.size());
            result.vertices.push_back(Between(mesh.vertices[a], mesh.vertices[b], *share));
        }
        return entry->second;
    };
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
    {
        std::vector<uint32_t> polygon;
        for (size_t edge = 0; edge < 3; ++edge)
        {
            polygon.push_back(mesh.indices[i + edge]);
            if (const auto dip = dipOf(polygon.back(), mesh.indices[i + (edge + 1) % 3]))
                polygon.push_back(*dip);
        }
        // The fan spreads from a new vertex, which has the highest index, so that no triangle is flat.
        std::ranges::rotate(polygon, std::ranges::max_element(polygon));
        AddFan(result, polygon);
    }
    return result;
}

} // namespace

void Mesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    // The corners run around the quad, which is cut along the diagonal from a to c.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Mesh::Append(const Mesh& other)
{
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint32_t index : other.indices)
        indices.push_back(base + index);
}

Box Mesh::Bounds() const
{
    // Without vertices the box stays inverted, with its low corner above its high one.
    Box box;
    for (const Vertex& vertex : vertices)
        box.Add(vertex.position);
    return box;
}

glm::vec3 Unit(glm::vec3 vector)
{
    const float length = glm::length(vector);
    // Dividing by a length of zero would spread NaN into normals and rotations.
    return length > 1e-15f ? vector / length : glm::vec3(0, 1, 0);
}

glm::mat3 TurnUpTo(glm::vec3 direction)
{
    // The quaternion takes the shortest turn between the two vectors. Column 1 of the matrix is
    // the direction itself, which MakeTube reads back.
    return glm::mat3_cast(glm::quat(glm::vec3(0, 1, 0), Unit(direction)));
}

Mesh Transformed(Mesh mesh, const glm::mat4& transform)
{
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling. The
    // transform therefore has to be invertible.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
    const bool mirrors = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (Vertex& vertex : mesh.vertices)
    {
        vertex.position = transform * glm::vec4(vertex.position, 1.0f);
        // Flipped negates the normals as well as the winding. The normal is already right here, so
        // negating it beforehand cancels that, and only the change of winding remains.
        vertex.normal = Unit(normalTransform * vertex.normal) * (mirrors ? -1.0f : 1.0f);
    }
    if (mirrors)
        return Flipped(std::move(mesh));
    return mesh;
}

Mesh Flipped(Mesh mesh)
{
    for (Vertex& vertex : mesh.vertices)
        vertex.normal = -vertex.normal;
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    return mesh;
}

Mesh Smoothed(const Mesh& mesh, float creaseAngle)
{
    // Triangles without area have to go first, because they have no normal to compare or add.
    const Mesh source = Compacted(mesh);
    // Corners are grouped by position and not by vertex index, so shading also runs smoothly
    // across a seam where vertices differ only in uv or colour.
    std::map<std::array<long, 3>, std::vector<size_t>> cornersByPlace;
    std::vector<glm::vec3> faceNormals;
    for (size_t corner = 0; corner < source.indices.size(); ++corner)
    {
        const glm::vec3 place = source.vertices[source.indices[corner]].position * WELD_STEPS_PER_UNIT;
        cornersByPlace[{std::lround(place.x), std::lround(place.y), std::lround(place.z)}].push_back(corner);
        if (corner % 3 == 0)
            faceNormals.push_back(Unit(FaceNormal(source, corner)));
    }

    // The small allowance keeps faces that meet at exactly the crease angle smooth despite
    // rounding. At 90 degrees the limit is about -0.0001 and not 0.
    const float leastAgreement = std::cos(glm::radians(creaseAngle)) - 1e-4f;
    Mesh result;
    result.vertices.resize(source.indices.size());
    result.indices.resize(source.indices.size());
    for (const auto& [place, corners] : cornersByPlace)
    {
        for (const size_t corner : corners)
        {
            glm::vec3 sum(0.0f);
            // Each face is compared with this corner's own face, so two corners at one place can
            // end up with different normals. Weighting by angle makes the result independent of
            // how a flat side is triangulated: two corners of 45 degrees count as much as one of
            // 90.
            for (const size_t other : corners)
            {
                if (glm::dot(faceNormals[corner / 3], faceNormals[other / 3]) >= leastAgreement)
                    sum += faceNormals[other / 3] * CornerAngle(source, other);
            }
            result.vertices[corner] = source.vertices[source.indices[corner]];
            result.vertices[corner].normal = Unit(sum);
            result.indices[corner] = static_cast<uint32_t>(corner);
        }
    }
    // Every corner got a vertex of its own. Corners that summed the same faces did so in the same
    // order, so their normals match bit for bit and the vertices can be joined again.
    return Compacted(result);
}

Mesh Compacted(const Mesh& mesh)
{
    // Compared with the length of the cross product, so the limit on the area itself is half this
    // value.
    constexpr float LEAST_AREA = 1e-9f;
    Mesh result;
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
    {
        if (glm::length(FaceNormal(mesh, i)) > LEAST_AREA)
            result.AddTriangle(mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]);
    }
    if (result.indices.empty())
        return result;
    // Vertices are joined only when all their bytes match, so a difference in normal, uv or
    // weights keeps them apart. Vertices that no remaining triangle uses get no place in the new
    // buffer.
    std::vector<uint32_t> remap(mesh.vertices.size());
    result.vertices.resize(meshopt_generateVertexRemap(remap.data(), result.indices.data(),
                                                       result.indices.size(), mesh.vertices.data(),
                                                       mesh.vertices.size(), sizeof(Vertex)));
    meshopt_remapVertexBuffer(result.vertices.data(), mesh.vertices.data(), mesh.vertices.size(),
                              sizeof(Vertex), remap.data());
    for (uint32_t& index : result.indices)
        index = remap[index];
    return result;
}

Mesh Simplified(const Mesh& mesh, int triangleCount, OpenEdges openEdges, float largestError)
{
    // The simplifier measures its error as a share of the mesh's size.
    constexpr float ANY_ERROR = 1.0f;
    Mesh result = Compacted(mesh);
    const size_t indexCount = static_cast<size_t>(triangleCount) * 3;
    // Beyond this point the mesh has at least one triangle, so taking the address of its first
    // vertex is valid.
    if (result.indices.size() <= indexCount)
        return result;
    const float* positions = &result.vertices[0].position.x;
    // Turns a distance in units into a share of the mesh's size: 0.02 units at a scale of 2
    // becomes 0.01.
    const float error =
        std::isfinite(largestError)
            ? largestError / meshopt_simplifyScale(positions, result.vertices.size(), sizeof(Vertex))
            : ANY_ERROR;
    std::vector<uint32_t> indices(result.indices.size());
    // The simplifier needs room for all the original indices and returns how many it wrote. That
    // can be more than asked for when the error limit or locked borders stop it. It only picks
    // among existing vertices, and Compacted drops the rest.
    indices.resize(meshopt_simplify(indices.data(), result.indices.data(), result.indices.size(), positions,
                                    result.vertices.size(), sizeof(Vertex), indexCount, error,
                                    openEdges == OpenEdges::Keep ? meshopt_SimplifyLockBorder : 0, nullptr));
    result.indices = std::move(indices);
    return Compacted(result);
}

Mesh Subdivided(const Mesh& mesh)
{
    Mesh result{mesh.vertices, {}};
    // Neighbouring triangles each add their own middle for a shared edge. Taking the lower index
    // first gives both the same arithmetic, so that Compacted can join the copies.
    const auto addMiddle = [&](uint32_t a, uint32_t b)
    {
        result.vertices.push_back(
            Between(mesh.vertices[std::min(a, b)], mesh.vertices[std::max(a, b)], 0.5f));
        return static_cast<uint32_t>(result.vertices.size() - 1);
    };
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
    {
        const uint32_t a = mesh.indices[i];
        const uint32_t b = mesh.indices[i + 1];
        const uint32_t c = mesh.indices[i + 2];
        const uint32_t ab = addMiddle(a, b);
        const uint32_t bc = addMiddle(b, c);
        const uint32_t ca = addMiddle(c, a);
        // Three corner triangles and the middle one, all wound like the original.
        result.indices.insert(result.indices.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
    }
    return Compacted(result);
}

std::pair<Mesh, Mesh> Split(const Mesh& whole, const Field& region)
{
    const Mesh mesh = RefinedAlong(whole, region);
    std::vector<bool> isInside;
    for (const Vertex& vertex : mesh.vertices)
        isInside.push_back(region(vertex.position) < 0.0f);

    // Starts with all the refined vertices so that existing indices stay valid. Cut vertices are
    // appended here, and both parts index this one list until the end.
    Mesh inside{mesh.vertices, {}};
    Mesh outside;
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
    {
        // Walking the edges in order keeps the winding on both sides. With only the first corner
        // inside, the inside gets that corner and both cuts, while the outside gets a quad: first
        // cut, second corner, third corner, second cut.
        std::vector<uint32_t> insideCorners;
        std::vector<uint32_t> outsideCorners;
        for (size_t edge = 0; edge < 3; ++edge)
        {
            const uint32_t from = mesh.indices[i + edge];
            const uint32_t to = mesh.indices[i + (edge + 1) % 3];
            (isInside[from] ? insideCorners : outsideCorners).push_back(from);
            if (isInside[from] == isInside[to])
                continue;
            // Ordering the ends by side and not by edge direction makes both triangles at this
            // edge find the same crossing. The references point into mesh because inside.vertices
            // may reallocate as it grows.
            const Vertex& in = mesh.vertices[isInside[from] ? from : to];
            const Vertex& out = mesh.vertices[isInside[from] ? to : from];
            insideCorners.push_back(static_cast<uint32_t>(inside.vertices.size()));
            outsideCorners.push_back(insideCorners.back());
            inside.vertices.push_back(Between(in, out, FindCrossing(region, in.position, out.position)));
        }
        AddFan(inside, insideCorners);
        AddFan(outside, outsideCorners);
    }
    // Has to wait until the last cut vertex is added, as the outside indices refer to those too.
    outside.vertices = inside.vertices;
    return {Compacted(inside), Compacted(outside)};
}

Mesh Posed(Mesh mesh, std::span<const glm::mat4> joints)
{
    for (Vertex& vertex : mesh.vertices)
    {
        // SetInfluences puts the heaviest joint first, so a zero here means the vertex has no
        // joints and stays where it is.
        if (vertex.weights[0] == 0.0f)
            continue;
        glm::mat4 blend(0.0f);
        for (int i = 0; i < 4; ++i)
        {
            // A negative joint number turns into a huge one in the cast and is skipped like one
            // past the end.
            if (static_cast<size_t>(vertex.joints[i]) < joints.size())
                blend += joints[static_cast<size_t>(vertex.joints[i])] * vertex.weights[i];
        }
        vertex.position = blend * glm::vec4(vertex.position, 1.0f);
        vertex.normal = Unit(glm::mat3(blend) * vertex.normal);
    }
    return mesh;
}

void SetInfluences(Vertex& vertex, std::vector<std::pair<int, float>> influences)
{
    // Adds up repeated joints, and orders them by number so that equal weights later sort the same
    // way each time.
    std::map<int, float> byJoint;
    float total = 0.0f;
    for (const auto& [joint, weight] : influences)
    {
        byJoint[joint] += weight;
        total += weight;
    }
    influences.assign(byJoint.begin(), byJoint.end());
    // With a total of zero the comparison is 0 <= 0, which removes every entry and so avoids
    // dividing by zero below.
    std::erase_if(influences, [&](const auto& entry) { return entry.second <= total * LEAST_WEIGHT; });
    std::ranges::stable_sort(influences, std::greater(), [](const auto& entry) { return entry.second; });

    vertex.joints = glm::ivec4(0);
    vertex.weights = glm::vec4(0.0f);
    for (int i = 0; i < std::min(4, static_cast<int>(influences.size())); ++i)
        std::tie(vertex.joints[i], vertex.weights[i]) = influences[static_cast<size_t>(i)];
    // Makes up for what was dropped. Of 0.5, 0.3, 0.1, 0.06 and 0.04 the first four remain, adding
    // up to 0.96, so 0.5 becomes about 0.52.
    if (!influences.empty())
        vertex.weights /= glm::dot(vertex.weights, glm::vec4(1.0f));
}

} // namespace media
