// A scene object that holds others.
#pragma once

#include "engine/scene/SceneObject.h"

namespace engine
{

class Light;

/// How a node is turned for drawing. Its +Z then faces the viewer.
enum class Billboard
{
    Off,
    FaceCamera,
    AboutUp ///< turns about the world's y axis only
};

class Node : public SceneObject
{
public:
    using SceneObject::AsNode;
    using SceneObject::SceneObject;

    ~Node() override;

    /// The children in order. The list has no gaps.
    const std::vector<Ref<SceneObject>>& GetChildren() const { return m_children; }
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    /// Null when there is no such child.
    SceneObject* GetChild(int index) const;

    /// Appends a child, taking it from its old parent. Null is ignored.
    void AttachChild(Ref<SceneObject> child);
    /// Replaces the child at an index, or appends past the last. Null removes it.
    void SetChild(int index, Ref<SceneObject> child);
    /// Returns the child, or nothing when it was none of this node's.
    Ref<SceneObject> DetachChild(SceneObject* child);
    void DetachAllChildren();

    /// A light shines on the subtrees of the nodes that it is added to, wherever it hangs itself. The lights
    /// of a model file are added to the file's root.
    void AddLight(Light* light);
    const std::vector<Ref<Light>>& GetLights() const { return m_lights; }

    Billboard GetBillboard() const { return m_billboard; }
    void SetBillboard(Billboard billboard) { m_billboard = billboard; }
    /// Turns a billboard's world transform toward a camera of that world rotation. Culling does this.
    void FaceCamera(const Mat3& cameraRotate);

    Node* AsNode() override { return this; }

protected:
    Node(const Node& other);
    Ref<SceneObject> Copy() const override;
    void RelinkCopy(const CloneMap& copies) override;
    void UpdateSubtree(std::optional<float> time) override;

private:
    void UpdateChildren(std::optional<float> time);

    std::vector<Ref<SceneObject>> m_children;
    std::vector<Ref<Light>> m_lights;
    Billboard m_billboard = Billboard::Off;
};

} // namespace engine
