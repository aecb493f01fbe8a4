// What the mesh and solid modules share: reading placements and regions from Lua.
#pragma once

#include "geometry/Mesh.h"
#include "host/Value.h"

#include <glm/gtc/matrix_transform.hpp>

namespace media
{

/// { position, rotation, scale }, each optional; scaled first and moved last.
glm::mat4 ReadPlacement(const Value& placement);

/// A solid, or a function of a point that is negative inside.
Field ReadRegion(const Value& region);

/// Adds move, rotate, scale, place and aim for a class that `transform` can transform.
template <class T, auto transform>
void AddPlacing(Module& module)
{
    using A = const Arguments&;
    static constexpr auto apply = [](A a, const glm::mat4& matrix)
    { return std::invoke(transform, a[1].As<T>(), matrix); };
    module.Add("move", [](A a) { return apply(a, glm::translate(glm::mat4(1.0f), a.Vec3From(2))); })
        .Add("scale", [](A a) { return apply(a, glm::scale(glm::mat4(1.0f), a.Vec3From(2))); })
        .Add("place", [](A a) { return apply(a, ReadPlacement(a[2])); })
        .Add("aim", [](A a) { return apply(a, TurnUpTo(a.Vec3From(2))); })
        .Add("rotate",
             [](A a) { return apply(a, a[2].IsTable() ? a[2].Rotation() : FromDegrees(a.Vec3From(2))); });
}

} // namespace media
