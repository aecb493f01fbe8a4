// Lights, and the fog. Node::AddLight says what a light shines on.
#pragma once

#include "engine/scene/SceneObject.h"

namespace engine
{

class Light : public SceneObject
{
public:
    enum class Kind
    {
        Ambient,    ///< its colour from above and its ground colour from below
        Directional ///< travels along its local +X; the nearest two above a mesh count
    };

    struct Settings
    {
        Kind kind = Kind::Directional;
        Color color = WHITE;
        Color groundColor = WHITE;
    };

    using SceneObject::SceneObject;

    Settings& GetSettings() { return m_settings; }
    const Settings& GetSettings() const { return m_settings; }
    const Vec3& GetWorldDirection() const { return GetWorldRotate()[0]; }
    /// Turns the light so that it travels this way in its parent's space.
    void SetDirection(const Vec3& direction);

protected:
    Light(const Light&) = default;
    Ref<SceneObject> Copy() const override;

private:
    Settings m_settings;
};

struct Fog
{
    bool enabled = false;
    Color color = WHITE;
    /// The distance at which the fog hides everything; it begins at a quarter of that. A depth of 1 or less
    /// is a fraction of the camera's range.
    float depth = 1.0f;
};

/// The fog of every mesh whose material is fogged.
Fog& GetDefaultFog();

} // namespace engine
