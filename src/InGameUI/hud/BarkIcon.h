// The exclamation mark that pops up over a dog that barks for the ball. A match has one, which moves from
// dog to dog.
#pragma once

#include "core/framework/Types.h"

class Character;

namespace engine
{
class Actor;

class SceneObject;
struct Material;
} // namespace engine

class BarkIcon : public RefCounted
{
public:
    BarkIcon();
    ~BarkIcon() override;

    /// True when the icon's actor loaded.
    bool Initialize();

    /// Starts the animation over a dog and tells the dog that it signalled.
    void ShowOnDog(Character* pkDog, float fTime);
    void Update(float fTime);

private:
    void MoveToDog(Character& kDog);
    void ReturnToWorld(float fTime);

    Ref<engine::Actor> m_spActor;
    Ref<engine::SceneObject> m_spCharacterRoot;
    engine::Material* m_pkMaterial = nullptr;
    Character* m_pkDog = nullptr; ///< The dog that carries the icon now.
    float m_fEndTime = 0.0f;      ///< When the pop-up that it plays ends.
};
