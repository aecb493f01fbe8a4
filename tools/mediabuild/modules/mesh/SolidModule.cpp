/*
 * Gives Lua a class of solids: some functions build basic shapes, others combine or alter them,
 * and the rest measure them or turn them into meshes. A solid goes in as the first argument of the
 * functions that act on one, and the result goes back to Lua as a value that can be passed on.
 * Optional arguments get their defaults here, before the geometry code is called.
 */
#include "geometry/Solid.h"
#include "modules/Modules.h"
#include "modules/mesh/Shapes.h"

namespace media
{
namespace
{

using A = const Arguments&;

Solid& Self(A a)
{
    return a[1].As<Solid>();
}

// Flattens nested lists depth first, so { a, { b, c } } yields a, b, c. Anything that is not a
// table must be a solid.
void Collect(const Value& value, std::vector<Solid>& solids)
{
    if (!value.IsTable())
        return solids.push_back(value.As<Solid>());
    for (const Value& item : value.Items())
        Collect(item, solids);
}

Solid Unite(const Value& parts, float blend)
{
    std::vector<Solid> solids;
    Collect(parts, solids);
    return Solid::Union(std::move(solids), blend);
}

/// Round cones from each { x, y, z, radius } to the next.
Solid MakeChain(const Value& points)
{
    std::vector<Solid> links;
    // Lua lists start at 1 and each link needs a following point, so four points give three cones.
    // A single point gives no link at all.
    for (int i = 1; i < points.Size(); ++i)
    {
        const Value from = points.At(i);
        const Value to = points.At(i + 1);
        links.push_back(Solid::RoundCone(from.Vec3(), from.At(4).Number(), to.Vec3(), to.At(4).Number()));
    }
    return Solid::Union(std::move(links), 0.0f);
}

Mesh ToMesh(const Solid& solid, const Value& options)
{
    constexpr float CELLS_ACROSS = 40.0f;
    constexpr int TRIANGLES = 500;
    const glm::vec3 size = solid.Bounds().Size();
    // The default cell follows the longest side, so a solid 2 units across gets cells of 0.05
    // whatever its other sides measure.
    const float cell = std::max({size.x, size.y, size.z}) / CELLS_ACROSS;
    return solid.ToMesh(options["cell"].Number(cell), options["triangles"].Integer(TRIANGLES));
}

std::pair<glm::vec3, glm::vec3> Trace(const Solid& solid, glm::vec3 origin, glm::vec3 direction)
{
    constexpr float NORMAL_STEP = 0.1f;
    const std::optional<glm::vec3> point = solid.Trace(origin, direction);
    // A miss is an error and not an empty result, so a script that gets past the call has both a
    // point and a normal.
    if (!point)
        throw std::runtime_error("the ray misses the solid");
    return {*point, solid.Normal(*point, NORMAL_STEP)};
}

} // namespace

int OpenSolidModule(lua_State* lua)
{
    OpenMeshModule(lua);
    Module module(lua);
    module.Class<Solid>()
        .Add("sphere", [](A a) { return Solid::Ellipsoid(a[1].Vec3(), a[2].Vec3()); })
        .Add("cone",
             [](A a) {
                 // Without a fourth argument the far end takes the radius of the near end, which
                 // makes a capsule.
                 return Solid::RoundCone(a[1].Vec3(), a[2].Number(), a[3].Vec3(), a[4].Number(a[2].Number()));
             })
        .Add("chain", [](A a) { return MakeChain(a[1]); })
        .Add("box", [](A a) { return Solid::RoundBox(a[1].Vec3(), a[2].Vec3(), a[3].Number(0.0f)); })
        .Add("cylinder", [](A a)
             { return Solid::Cylinder(a[1].Vec3(), a[2].Number(), a[3].Number(), a[4].Number(0.0f)); })
        .Add("torus", [](A a) { return Solid::Torus(a[1].Vec3(), a[2].Number(), a[3].Number()); })
        .Add("behind", [](A a) { return Solid::HalfSpace(a[1].Vec3(), a[2].Vec3()); })
        .Add("union", [](A a) { return Unite(a[1], a[2].Number(0.0f)); })
        .Add("subtract", [](A a) { return Self(a).Subtract(a[2].As<Solid>(), a[3].Number(0.0f)); })
        .Add("intersect", [](A a) { return Self(a).Intersect(a[2].As<Solid>(), a[3].Number(0.0f)); })
        .Add("mirror", [](A a) { return Self(a).Mirrored(); })
        .Add("inflate", [](A a) { return Self(a).Inflated(a[2].Number()); })
        .Add("shell", [](A a) { return Self(a).Shell(a[2].Number()); })
        .Add("roughen", [](A a) { return Self(a).Roughened(a[2].Number(), a[3].Number()); })
        .Add("color", [](A a) { return Self(a).Colored(a[2].Color()); })
        .Add("distance", [](A a) { return Self(a).Distance(a.Vec3From(2)); })
        .Add("trace", [](A a) { return Trace(Self(a), a[2].Vec3(), a[3].Vec3()); })
        .Add("mesh", [](A a) { return ToMesh(Self(a), a[2]); });
    AddPlacing<Solid, &Solid::Transformed>(module);
    return 1;
}

} // namespace media
