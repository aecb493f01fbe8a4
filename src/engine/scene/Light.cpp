/*
 * Turns lights and owns the one shared fog.
 */
#include "engine/scene/Light.h"

namespace engine
{

void Light::SetDirection(const Vec3& direction)
{
    const Vec3 ahead = Normalize(direction);
    const Vec3 level = UnitCross(ahead, UNIT_Y);
    // A vertical direction has no level perpendicular, so z stands in to complete the axes.
    const Vec3 right = level != ZERO ? level : UNIT_Z;
    SetRotate(Mat3(ahead, Cross(right, ahead), right));
}

Ref<SceneObject> Light::Copy() const
{
    return new Light(*this);
}

Fog& GetDefaultFog()
{
    static Fog fog;
    return fog;
}

} // namespace engine
