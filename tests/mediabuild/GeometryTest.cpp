/*
 * Builds meshes and solids of known size and measures them. Volume and Area both run through
 * SumOverTriangles, so a face turned inward or a normal at odds with its triangle shows up as a
 * wrong number. The same measures judge what Split and Simplified leave of a mesh. Where a total
 * could hide a local change, as on a thin limb, a RayCaster probes the surface point by point.
 */
#include "geometry/Primitives.h"
#include "geometry/RayCaster.h"
#include "geometry/Solid.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <set>

namespace
{

using namespace media;

constexpr float PI = 3.14159265f;

// Reads the indices in threes, so their count must be a multiple of three; an empty mesh gives 0.
// The measure gets the first corner as a whole vertex because Area needs its normal.
template <class Measure>
float SumOverTriangles(const Mesh& mesh, Measure measure)
{
    float sum = 0.0f;
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        sum += measure(mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]].position,
                       mesh.vertices[mesh.indices[i + 2]].position);
    return sum;
}

/// Right only for a closed mesh whose faces all look outward.
float Volume(const Mesh& mesh)
{
    // Each triangle spans a tetrahedron with the origin, and this is its signed volume. Faces
    // turned away from the origin add and those turned toward it subtract, so the space outside
    // the mesh cancels out.
    return SumOverTriangles(mesh, [](const Vertex& a, glm::vec3 b, glm::vec3 c)
                            { return glm::dot(a.position, glm::cross(b, c)) / 6.0f; });
}

/// A triangle counts against the area when it disagrees with its first vertex's normal.
float Area(const Mesh& mesh)
{
    return SumOverTriangles(mesh,
                            [](const Vertex& a, glm::vec3 b, glm::vec3 c)
                            {
                                const glm::vec3 face = glm::cross(b - a.position, c - a.position);
                                // The cross product is twice as long as the triangle is large, and
                                // its direction follows the winding. The dot product's sign tells
                                // whether that agrees with the normal.
                                return std::copysign(glm::length(face), glm::dot(face, a.normal)) / 2.0f;
                            });
}

TEST(Geometry, ShapesAreClosedAndFaceOutward)
{
    const glm::vec2 can[] = {{0, 0}, {2, 0}, {2, 5}, {0, 5}};
    const glm::vec3 path[] = {{1, 2, 3}, {1, 2, 8}, {1, 2, 13}};
    const float radii[] = {1, 1, 1};
    const std::vector<glm::vec2> clockwiseL = {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}};
    const Solid ball = Solid::Ellipsoid({5, 0, 0}, glm::vec3(3.0f));
    // The volumes follow from the inputs. The can has radius 2 and height 5, which makes 20 PI.
    // The L covers 3 + 2 = 5 and is 2 deep, which makes 10. A ball of radius 3 holds 36 PI:
    // mirrored from x = 5 it becomes a pair with 72 PI, cut in half it keeps 18 PI.
    const std::tuple<const char*, Mesh, float> shapes[] = {
        {"box", MakeBox({2, 3, 4}, 0.0f), 24.0f},
        {"rounded box", MakeBox({20, 30, 40}, 1.0f), 23900.0f},
        {"mirrored box", Transformed(MakeBox({2, 3, 4}, 0.0f), glm::scale(glm::mat4(1.0f), {-2, 1, 1})),
         48.0f},
        {"lathe", MakeLathe(can, 48, 50.0f), 20.0f * PI},
        {"tube", MakeTube(path, radii, 48, false), 10.0f * PI},
        {"concave extrusion", MakeExtrusion(clockwiseL, 2.0f, 0.0f), 10.0f},
        {"mirrored solid", ball.Mirrored().ToMesh(0.15f, 3000), 72.0f * PI},
        {"cut solid", ball.Intersect(Solid::HalfSpace({}, {0, 1, 0}), 0.0f).ToMesh(0.1f, 2000), 18.0f * PI},
    };
    for (const auto& [name, mesh, volume] : shapes)
    {
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.02f) << name;
        EXPECT_GT(Area(mesh), 0.0f) << name;
    }
}

TEST(Geometry, SplitFindsABandNarrowerThanTheTriangles)
{
    const Mesh square = MakeSheet(
        1, 1, [](glm::vec2 at) { return glm::vec3(at * 10.0f, 0.0f); }, 180.0f);
    // The corners lie at y 0 and 10, where the function gives 4, so looking at the vertices alone
    // would find no band. From y 4 to 6 it is 2 by 10, hence 20 of the 100.
    const auto [band, rest] = Split(square, [](glm::vec3 p) { return std::abs(p.y - 5.0f) - 1.0f; });
    EXPECT_NEAR(Area(band), 20.0f, 0.1f);
    EXPECT_NEAR(Area(rest), 80.0f, 0.1f);
}

TEST(Geometry, SimplifyingKeepsOpenEdgesWhereAskedTo)
{
    // A bumpy sheet over a square. Its edges bend, so that no three vertices on one lie in a line.
    const Mesh sheet = MakeSheet(
        24, 24,
        [](glm::vec2 at)
        { return glm::vec3(at * 10.0f, std::sin(at.x * 7.0f + 1.0f) * std::cos(at.y * 5.0f + 1.0f)); },
        180.0f);
    const auto onEdge = [](const Vertex& vertex)
    {
        const glm::vec2 at = glm::vec2(vertex.position) / 10.0f;
        return std::min({at.x, at.y, 1.0f - at.x, 1.0f - at.y}) < 1e-4f;
    };
    const auto countEdgeVertices = [&](const Mesh& mesh)
    {
        // The set counts a shared vertex once and leaves out vertices that no triangle uses any
        // longer.
        std::set<uint32_t> used(mesh.indices.begin(), mesh.indices.end());
        return std::ranges::count_if(used, [&](uint32_t index) { return onEdge(mesh.vertices[index]); });
    };
    const Mesh kept = Simplified(sheet, 200, OpenEdges::Keep);
    const Mesh moved = Simplified(sheet, 200, OpenEdges::Move);
    EXPECT_LE(kept.indices.size(), 3u * 200 * 2);
    EXPECT_EQ(countEdgeVertices(kept), countEdgeVertices(sheet));
    EXPECT_LT(countEdgeVertices(moved), countEdgeVertices(sheet) / 2);
    EXPECT_LE(moved.indices.size(), 3u * 200);
    EXPECT_NEAR(Area(kept), Area(sheet), Area(sheet) * 0.05f);
}

TEST(Geometry, SimplifyingWithinAnErrorKeepsThinParts)
{
    // A round body with a thin limb along +x, as of a figure seen from afar.
    constexpr float LIMB_RADIUS = 3.0f;
    Mesh figure = Solid::Ellipsoid({0, 0, 0}, glm::vec3(50.0f)).ToMesh(2.0f, 3000);
    const glm::vec3 limb[] = {{40, 0, 0}, {90, 0, 0}, {140, 0, 0}};
    const float radii[] = {LIMB_RADIUS, LIMB_RADIUS, LIMB_RADIUS};
    figure.Append(MakeTube(limb, radii, 24, false));

    std::size_t heavier = figure.indices.size();
    for (const float error : {0.1f, 0.3f})
    {
        SCOPED_TRACE(error);
        // With a target of 0 triangles, the error is the only limit left.
        const Mesh lighter = Simplified(figure, 0, OpenEdges::Move, error);
        EXPECT_LT(lighter.indices.size(), heavier);
        EXPECT_NEAR(Volume(lighter), Volume(figure), Volume(figure) * 0.01f);
        // Looked at from all round, the limb is still as thick as it was, to within the error.
        const RayCaster caster(lighter);
        for (const float x : {60.0f, 100.0f, 130.0f})
        {
            for (int step = 0; step < 8; ++step)
            {
                const float angle = static_cast<float>(step) * PI / 4.0f;
                const glm::vec3 across(0.0f, std::cos(angle), std::sin(angle));
                // Each ray starts 20 from the limb's axis and runs straight at it, so an unchanged
                // limb of radius 3 is hit after 17.
                const std::optional<RayHit> hit =
                    caster.Cast(glm::vec3(x, 0, 0) + across * 20.0f, -across, 40.0f);
                ASSERT_TRUE(hit) << x;
                EXPECT_NEAR(20.0f - hit->distance, LIMB_RADIUS, error * 1.5f) << x;
            }
        }
        heavier = lighter.indices.size();
    }
    EXPECT_LT(heavier, figure.indices.size() / 2);
}

TEST(Geometry, ACornerIsHalfOpen)
{
    const RayCaster wall(MakeBox({2, 2000, 2000}, 0.0f));
    // The point is 0.01 off the wall and its normal runs along it, so the wall hides half of the
    // hemisphere. From x 60 the wall is 59 away, beyond the reach of 50.
    EXPECT_NEAR(wall.Openness({1.01f, 0, 0}, {0, 1, 0}, 50.0f, 256), 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(wall.Openness({60, 0, 0}, {0, 1, 0}, 50.0f, 256), 1.0f);
}

} // namespace
