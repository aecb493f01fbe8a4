// The icons that float over a dog's head: the ball that it carries, and the treat that it holds or is using.
#pragma once

#include "core/config/Identifiers.h"
#include "core/framework/Types.h"

#include <memory>
#include <vector>

namespace engine
{
class Mesh;
class Node;
class SceneObject;
} // namespace engine

class DogBubble
{
public:
    /// Hangs an empty bubble under the dog's scene root.
    explicit DogBubble(engine::Node& kDogRoot);
    ~DogBubble();

    /// Copies of every icon that a bubble can show; none while no dog lives.
    static std::vector<Ref<engine::SceneObject>> CopyIcons();

    /// Moves the bubble to the dog's mouth, given in the world.
    void Place(const Vec3& kMouth);
    /// Showing the ball shows the bubble too; taking the ball away leaves the bubble as it is.
    void ShowBallIcon(bool bShow);
    bool IsBallIconShown() const { return m_spBallIcon != nullptr; }

    /// Hides the bubble with whatever it holds, until an icon is shown in it again.
    void Hide();
    bool IsShown() const;

    /// Replaces the treat icon and shows the bubble; TREAT_NONE takes the icon away and hides the bubble.
    void ShowHeldTreat(TreatKind eKind);
    /// Replaces the treat icon, leaving the bubble shown or hidden.
    void ShowActiveTreat(TreatKind eKind);
    /// A held treat's icon moves only while it invites a user to press the button.
    void AnimateHeldTreat(bool bAnimate, float fTime);
    /// Throbs the active treat's icon; the wave runs from -1 to 1.
    void Pulse(float fWave);

private:
    struct Templates;

    /// Swaps an icon for a copy of the template, or for nothing.
    void Replace(Ref<engine::SceneObject>& spIcon, const engine::SceneObject* pkTemplate);
    void StackIcons();

    std::shared_ptr<const Templates> m_spTemplates; ///< Loaded once for all dogs.
    Ref<engine::Node> m_spNode;
    Ref<engine::SceneObject> m_spBallIcon;
    Ref<engine::SceneObject> m_spTreatIcon;
    bool m_bAnimating = false;
};
