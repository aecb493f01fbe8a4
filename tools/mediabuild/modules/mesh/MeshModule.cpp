/*
 * Gives recipes the functions that build, reshape and colour meshes. Arguments are read as Values,
 * handed to the geometry code or to a helper here, and the resulting mesh goes back to Lua as a
 * new object. The edits work on copies, so a mesh that a recipe still holds keeps its state. Many
 * take a Lua function that is called per vertex or point; an error in it surfaces as an exception
 * and ends the whole operation. OpenMeshModule ties the three groups of functions to one table
 * that also serves as the methods of Mesh.
 */
#include "geometry/Primitives.h"
#include "geometry/RayCaster.h"
#include "geometry/Solid.h"
#include "modules/Modules.h"
#include "modules/mesh/Shapes.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <limits>

namespace media
{
namespace
{

using A = const Arguments&;

constexpr int SIDES = 12;
constexpr float CREASE = 50.0f;
constexpr float NO_CREASE = 180.0f;

// The mesh is argument 1 in both mesh.flip(m) and m:flip(). Anything else there throws. The
// reference points into an object that Lua owns, so callers copy before they change it.
Mesh& Self(A a)
{
    return a[1].As<Mesh>();
}

std::vector<glm::vec2> ReadOutline(const Value& points)
{
    return points.Map([](const Value& point) { return point.Vec2(); });
}

/// Points of a circle in a lathe's profile, between two angles above the horizontal.
std::vector<glm::vec2> Arc(glm::vec2 center, float radius, float from, float to, int steps)
{
    std::vector<glm::vec2> points;
    // Both ends are included, so there are steps + 1 points.
    for (int i = 0; i <= steps; ++i)
    {
        const float angle =
            glm::radians(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        const glm::vec2 unit(std::cos(angle), std::sin(angle));
        // The step factor is 0 for components below 1e-6. The cosine of 90 degrees comes out as a
        // tiny nonzero float, and this puts the pole exactly on the axis.
        points.push_back(center + radius * glm::step(1e-6f, glm::abs(unit)) * unit);
    }
    return points;
}

Mesh MakeSphere(glm::vec3 radii, int sides)
{
    // Twelve sides give 12 * 2 / 3 = 8 steps from pole to pole. The minimum of two keeps a ring at
    // the equator, without which the profile would be a line along the axis.
    const Mesh unit =
        MakeLathe(Arc({0, 0}, 1.0f, -90.0f, 90.0f, std::max(2, sides * 2 / 3)), sides, NO_CREASE);
    return Transformed(unit, glm::scale(glm::mat4(1.0f), radii));
}

Mesh MakeCone(float bottomRadius, float topRadius, float height, int sides)
{
    // The profile begins and ends on the axis, which closes the bottom and the top. A cylinder is
    // the case of two equal radii.
    const glm::vec2 profile[] = {{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}};
    return MakeLathe(profile, sides, CREASE + 15.0f);
}

Mesh MakeCapsule(glm::vec3 from, glm::vec3 to, float radius, int sides)
{
    // Each cap is a quarter circle: 12 sides give 3 steps, and fewer than 8 are raised to 2.
    const int steps = std::max(2, sides / 4);
    std::vector<glm::vec2> profile = Arc({0, 0}, radius, -90.0f, 0.0f, steps);
    // The upper arc is centred as far up as the ends are apart. The gap between the two arcs
    // becomes the straight wall.
    std::ranges::copy(Arc({0, glm::distance(from, to)}, radius, 0.0f, 90.0f, steps), back_inserter(profile));
    // The capsule was built upwards from the origin, so it is turned first and moved to its start
    // afterwards.
    return Transformed(MakeLathe(profile, sides, NO_CREASE),
                       glm::translate(glm::mat4(1.0f), from) * glm::mat4(TurnUpTo(to - from)));
}

Mesh MakeQuad(glm::vec2 size)
{
    // Subtracting 0.5 centres the quad on the origin in the plane z = 0.
    return MakeSheet(
        1, 1, [&](glm::vec2 at) { return glm::vec3((at - 0.5f) * size, 0.0f); }, NO_CREASE);
}

Mesh MakeGrid(glm::vec2 size, int columns, int rows, const Value& height)
{
    const auto place = [&](glm::vec2 at)
    {
        // The second coordinate becomes z. Negating it lays the sheet down just as a turn of -90
        // degrees about x would.
        const glm::vec2 ground = (at - 0.5f) * size * glm::vec2(1, -1);
        // The height function receives x and z of the final position, and without one the grid is
        // flat.
        return glm::vec3(ground.x, height.IsNil() ? 0.0f : height(ground.x, ground.y).Number(), ground.y);
    };
    return MakeSheet(columns, rows, place, NO_CREASE);
}

Mesh ReadTube(const Value& points, const Value& radius, const Value& options)
{
    const std::vector<glm::vec3> path = points.Map([](const Value& point) { return point.Vec3(); });
    // One number serves every point of the path, while a table gives a radius for each.
    const std::vector<float> radii = radius.IsTable()
                                         ? radius.Map([](const Value& each) { return each.Number(); })
                                         : std::vector<float>(path.size(), radius.Number());
    return MakeTube(path, radii, options["sides"].Integer(8), options["closed"].Bool());
}

// Builds a mesh from parallel lists. Only positions and indices shape it; normals, colours and uvs
// are optional.
Mesh ReadRawMesh(const Value& data)
{
    Mesh mesh;
    for (const Value& position : data["positions"].Items())
        mesh.vertices.push_back({.position = position.Vec3()});
    const auto fill = [&](const char* name, auto assign)
    {
        const Value list = data[name];
        // A missing list leaves the vertices' defaults. One shorter than the positions yields nil
        // at its end, which the conversion refuses; surplus items are ignored.
        for (size_t i = 0; !list.IsNil() && i < mesh.vertices.size(); ++i)
            assign(mesh.vertices[i], list.At(static_cast<int>(i + 1)));
    };
    fill("normals", [](Vertex& vertex, const Value& value) { vertex.normal = Unit(value.Vec3()); });
    fill("colors", [](Vertex& vertex, const Value& value) { vertex.color = value.Color(); });
    fill("uvs", [](Vertex& vertex, const Value& value) { vertex.uv = value.Vec2(); });
    // Lua counts from 1. An index of 0 becomes -1 and wraps to 4294967295, which the range test
    // below then catches.
    mesh.indices = data["indices"].Map([](const Value& i) { return static_cast<uint32_t>(i.Integer() - 1); });
    if (mesh.indices.size() % 3 != 0 ||
        std::ranges::any_of(mesh.indices, [&](uint32_t index) { return index >= mesh.vertices.size(); }))
        throw std::runtime_error("indices come in threes and count the positions from 1");
    // Given normals are kept as they are, and the crease option then has no effect.
    return data["normals"].IsNil() ? Smoothed(mesh, data["crease"].Number(NO_CREASE)) : mesh;
}

// Walks nested lists depth first, so groups of meshes can be merged without flattening them.
// Whatever is not a table must be a mesh, and nil throws.
void Collect(const Value& value, Mesh& merged)
{
    if (!value.IsTable())
        return merged.Append(value.As<Mesh>());
    for (const Value& item : value.Items())
        Collect(item, merged);
}

Mesh Merge(const Value& meshes)
{
    Mesh merged;
    Collect(meshes, merged);
    return merged;
}

// Takes the mesh by value, so the change works on a copy. Indices stay as they are, and normals
// are not recomputed after a move.
template <class Change>
Mesh Changed(Mesh mesh, Change change)
{
    std::ranges::for_each(mesh.vertices, change);
    return mesh;
}

/// Paints with a colour, or with a function of a vertex's position, normal and colour.
Mesh Painted(const Mesh& mesh, const Value& paint)
{
    if (!paint.IsFunction())
        return Changed(mesh, [color = paint.Color()](Vertex& vertex) { vertex.color = color; });
    // The vertex's own colour is the fallback, so a function that returns nil leaves that vertex
    // unpainted.
    return Changed(mesh, [&](Vertex& v) { v.color = paint(v.position, v.normal, v.color).Color(v.color); });
}

Mesh Stamped(const Mesh& mesh, const Field& region, const Value& paint)
{
    // Only the inside part is painted; the two are then joined into one mesh again.
    auto [inside, outside] = Split(mesh, region);
    outside.Append(Painted(inside, paint));
    return outside;
}

Mesh Sprayed(const Mesh& mesh, const Field& region, glm::vec4 color, float softness)
{
    // The region is negative inside. At -softness a vertex takes the new colour fully, at 0 half
    // of it, and at +softness it keeps its own. Softness must be above zero, because smoothstep
    // divides by the width of that band.
    return Changed(
        mesh, [&](Vertex& v)
        { v.color = glm::mix(color, v.color, glm::smoothstep(-softness, softness, region(v.position))); });
}

Mesh Occluded(const Mesh& mesh, const Value& options)
{
    constexpr float REACH_PER_SIZE = 0.25f;
    // The mesh blocks its own light. Other blockers and the ground are added only to this copy, so
    // they cast shade without appearing in the result.
    Mesh blockers = mesh;
    if (!options["by"].IsNil())
        Collect(options["by"], blockers);
    // The default is a quarter of the diagonal of the bounds: a mesh of 3 by 4 by 0 has a diagonal
    // of 5 and a reach of 1.25.
    const float reach = options["reach"].Number(glm::length(mesh.Bounds().Size()) * REACH_PER_SIZE);
    if (const Value ground = options["ground"]; !ground.IsNil())
    {
        const glm::vec3 center = mesh.Bounds().Center();
        // Extends a full reach beyond the diagonal on both sides, 5 + 2 * 1.25 = 7.5 in that
        // example, so rays from the rim still meet the ground.
        const glm::vec2 size(glm::length(mesh.Bounds().Size()) + 2.0f * reach);
        blockers.Append(Transformed(MakeQuad(size),
                                    glm::translate(glm::mat4(1.0f), {center.x, ground.Number(), center.z}) *
                                        glm::mat4(FromDegrees({-90, 0, 0}))));
    }
    const RayCaster caster(blockers);
    const int rays = options["rays"].Integer(32);
    const float strength = options["strength"].Number(0.7f);
    // Alpha is forced to 1 so that the multiplication below leaves the vertex's alpha alone.
    const glm::vec4 shade(glm::vec3(options["shade"].Color({0.22f, 0.2f, 0.36f, 1.0f})), 1.0f);
    const auto darken = [&](Vertex& vertex)
    {
        const float closed = 1.0f - caster.Openness(vertex.position, vertex.normal, reach, rays);
        // With half the rays' openness lost and a strength of 0.7, the factor lies 0.35 of the way
        // from white to the shade. The cap keeps a large strength from overshooting the shade.
        vertex.color *= glm::mix(glm::vec4(1.0f), shade, std::min(1.0f, closed * strength));
    };
    return Changed(mesh, darken);
}

/// Each vertex follows the joints whose solids it is nearest to.
Mesh Weighted(const Mesh& mesh, const Value& bones, float softness)
{
    // Each bone is a pair of a joint, counted from 1 in Lua and from 0 here, and the region around
    // it.
    const auto regions = bones.Map([](const Value& bone)
                                   { return std::pair(bone.At(1).Integer() - 1, ReadRegion(bone.At(2))); });
    const auto weigh = [&](Vertex& vertex)
    {
        std::vector<std::pair<int, float>> influences;
        float nearest = 1e30f;
        // Stores the raw distances first, because the weights below need the smallest of them all.
        for (const auto& [joint, region] : regions)
            nearest = std::min(nearest, influences.emplace_back(joint, region(vertex.position)).second);
        // The nearest joint weighs 1, and one that is farther by softness weighs e^-1, about 0.37.
        // Measuring from the nearest keeps the weights of a vertex far from every region from all
        // vanishing to 0.
        for (auto& influence : influences)
            influence.second = std::exp((nearest - influence.second) / softness);
        SetInfluences(vertex, std::move(influences));
    };
    return Changed(mesh, weigh);
}

void AddShapes(Module& module)
{
    module.Add("new", [](A a) { return ReadRawMesh(a[1]); })
        .Add("merge", [](A a) { return Merge(a[1]); })
        .Add("quad",
             [](A a) {
                 // One number makes a square.
                 return MakeQuad({a[1].Number(), a[2].Number(a[1].Number())});
             })
        .Add("box", [](A a) { return MakeBox(a[1].Vec3(), a[2].Number(0.0f)); })
        .Add("sphere", [](A a) { return MakeSphere(a[1].Vec3(), a[2].Integer(SIDES)); })
        .Add("cylinder",
             [](A a) { return MakeCone(a[1].Number(), a[1].Number(), a[2].Number(), a[3].Integer(SIDES)); })
        .Add("cone",
             [](A a) { return MakeCone(a[1].Number(), a[2].Number(), a[3].Number(), a[4].Integer(SIDES)); })
        .Add("capsule",
             [](A a) { return MakeCapsule(a[1].Vec3(), a[2].Vec3(), a[3].Number(), a[4].Integer(8)); })
        .Add("torus",
             [](A a)
             {
                 // The circle runs from -180 to 180 degrees, so its last point meets its first and
                 // closes the ring's cross-section.
                 return MakeLathe(Arc({a[1].Number(), 0}, a[2].Number(), -180.0f, 180.0f, a[4].Integer(6)),
                                  a[3].Integer(16), NO_CREASE);
             })
        .Add("lathe",
             [](A a) { return MakeLathe(ReadOutline(a[1]), a[2].Integer(SIDES), a[3].Number(CREASE)); })
        .Add("polygon", [](A a) { return MakePolygon(ReadOutline(a[1])); })
        .Add("extrude",
             [](A a) { return MakeExtrusion(ReadOutline(a[1]), a[2].Number(), a[3].Number(0.0f)); })
        .Add("tube", [](A a) { return ReadTube(a[1], a[2], a[3]); })
        .Add("grid", [](A a) { return MakeGrid(a[1].Vec2(), a[2].Integer(), a[3].Integer(), a[4]); })
        .Add("sheet",
             [](A a)
             {
                 // Holds the function in the closure, so it is not fetched from the arguments
                 // again for each point.
                 const auto place = [place = a[3]](glm::vec2 at) { return place(at.x, at.y).Vec3(); };
                 return MakeSheet(a[1].Integer(), a[2].Integer(), place, a[4].Number(NO_CREASE));
             })
        .Add("noise", [](A a) { return Noise(a.Vec3From(1)); });
}

void AddReshaping(Module& module)
{
    AddPlacing<Mesh, &Transformed>(module);
    module.Add("flip", [](A a) { return Flipped(Self(a)); })
        .Add("mirror",
             [](A a)
             {
                 // The original is appended to its reflection in the plane x = 0, so a half
                 // modelled on one side becomes the whole.
                 Mesh both = Transformed(Self(a), glm::scale(glm::mat4(1.0f), {-1, 1, 1}));
                 both.Append(Self(a));
                 return both;
             })
        .Add("smooth", [](A a) { return Smoothed(Self(a), a[2].Number(NO_CREASE)); })
        .Add("subdivide", [](A a) { return Subdivided(Self(a)); })
        .Add("simplify",
             [](A a)
             {
                 // Leaving out the third argument reads as false and lets open edges move; leaving
                 // out the fourth passes an infinite limit.
                 return Simplified(Self(a), a[2].Integer(), a[3].Bool() ? OpenEdges::Keep : OpenEdges::Move,
                                   a[4].Number(std::numeric_limits<float>::infinity()));
             })
        .Add("split", [](A a) { return Split(Self(a), ReadRegion(a[2])); })
        .Add("inflate", [](A a)
             { return Changed(Self(a), [by = a[2].Number()](Vertex& v) { v.position += v.normal * by; }); })
        .Add("warp",
             [](A a)
             {
                 const auto warp = [to = a[2]](Vertex& v) { v.position = to(v.position, v.normal).Vec3(); };
                 // Moving the vertices leaves their old normals behind, so they are computed anew.
                 // The function itself still sees the normals from before the warp.
                 return Smoothed(Changed(Self(a), warp), a[3].Number(CREASE));
             });
}

void AddSurfacing(Module& module)
{
    // "color" replaces the colour, whereas "tint" multiplies it and so keeps the differences
    // between vertices.
    module.Add("color", [](A a) { return Painted(Self(a), a[2]); })
        .Add("tint", [](A a) { return Changed(Self(a), [by = a[2].Color()](Vertex& v) { v.color *= by; }); })
        .Add("stamp", [](A a) { return Stamped(Self(a), ReadRegion(a[2]), a[3]); })
        .Add("spray", [](A a) { return Sprayed(Self(a), ReadRegion(a[2]), a[3].Color(), a[4].Number()); })
        .Add("occlude", [](A a) { return Occluded(Self(a), a[2]); })
        .Add("uv",
             [](A a)
             {
                 const auto map = [map = a[2]](Vertex& v)
                 { v.uv = map(v.position, v.normal, v.uv, v.color).Vec2(); };
                 return Changed(Self(a), map);
             })
        .Add("bind",
             [](A a)
             {
                 // Every vertex follows this one joint with full weight.
                 const int joint = a[2].Integer() - 1;
                 return Changed(Self(a), [joint](Vertex& v) { SetInfluences(v, {{joint, 1.0f}}); });
             })
        .Add("weigh", [](A a) { return Weighted(Self(a), a[2], a[3].Number()); })
        .Add("pose", [](A a) { return Posed(Self(a), a[2].Map(&ReadPlacement)); });
}

} // namespace

int OpenMeshModule(lua_State* lua)
{
    Module module(lua);
    // The metatable's __index is the module table itself, so functions added after this call
    // become methods too.
    module.Class<Mesh>()
        .Add("triangles", [](A a) { return static_cast<int>(Self(a).indices.size() / 3); })
        .Add("bounds",
             [](A a)
             {
                 const Box box = Self(a).Bounds();
                 // The pair reaches Lua as two results, the low corner and then the high one.
                 return std::pair(box.low, box.high);
             });
    AddShapes(module);
    AddReshaping(module);
    AddSurfacing(module);
    // Each Add pops the function it stores, so the module table is on top again and is the one
    // result.
    return 1;
}

} // namespace media
