/*
 * Turns Lua values into the matrix and the distance function that the geometry code works with.
 */
#include "modules/mesh/Shapes.h"

#include "geometry/Solid.h"

namespace media
{

glm::mat4 ReadPlacement(const Value& placement)
{
    return glm::translate(glm::mat4(1.0f), placement["position"].Vec3(glm::vec3(0.0f))) *
           glm::scale(glm::mat4(placement["rotation"].Rotation()), placement["scale"].Vec3(glm::vec3(1.0f)));
}

Field ReadRegion(const Value& region)
{
    if (region.IsFunction())
        return [region](glm::vec3 point) { return region(point).Number(); };
    // The closure holds its own Solid object, so the field does not depend on the Lua value
    // afterwards.
    return [solid = region.As<Solid>()](glm::vec3 point) { return solid.Distance(point); };
}

} // namespace media
