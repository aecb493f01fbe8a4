// Anything that has a place in a scene: a node, a mesh, a camera, a light.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/BoundingVolume.h"
#include "engine/scene/ExtraData.h"

#include <memory>
#include <unordered_map>

namespace engine
{

class Controller;
class Mesh;
class Node;

class SceneObject : public RefCounted
{
public:
    explicit SceneObject(std::string name = {});
    ~SceneObject() override;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    Node* GetParent() const { return m_parent; }
    /// Leaves the parent, if there is one. Hold a Ref first if the object is to live on.
    void Detach();

    /// A hidden object and all below it are not drawn. They still animate, collide and can be picked.
    bool IsHidden() const { return m_hidden; }
    void SetHidden(bool hidden) { m_hidden = hidden; }

    // The local transform, relative to the parent.
    const Transform& GetLocalTransform() const { return m_local; }
    const Vec3& GetTranslate() const { return m_local.translate; }
    const Mat3& GetRotate() const { return m_local.rotate; }
    float GetScale() const { return m_local.scale; }
    void SetLocalTransform(const Transform& transform) { m_local = transform; }
    void SetTranslate(const Vec3& translate) { m_local.translate = translate; }
    void SetRotate(const Mat3& rotate) { m_local.rotate = rotate; }
    void SetScale(float scale) { m_local.scale = scale; }
    /// A further scale along each local axis. It ends up in the world rotation.
    const Vec3& GetStretch() const { return m_stretch; }
    void SetStretch(const Vec3& stretch) { m_stretch = stretch; }
    /// Sets the scale when the three factors are equal, else the stretch.
    void SetAxisScales(const Vec3& scales);
    Vec3 GetAxisScales() const { return m_stretch * m_local.scale; }

    // The world transform and bound, as of the last update.
    const Transform& GetWorldTransform() const { return m_world; }
    const Vec3& GetWorldTranslate() const { return m_world.translate; }
    const Mat3& GetWorldRotate() const { return m_world.rotate; }
    float GetWorldScale() const { return m_world.scale; }
    const Sphere& GetWorldBound() const { return m_worldBound; }

    /// Runs the controllers of this subtree to an absolute time, and renews its world transforms and bounds.
    /// The bounds above it grow to hold it.
    void Update(float time);
    /// The same, with the controllers left alone.
    void UpdateTransforms();

    ExtraData& GetExtraData() { return m_extraData; }
    const ExtraData& GetExtraData() const { return m_extraData; }

    const std::vector<Ref<Controller>>& GetControllers() const { return m_controllers; }
    void AddController(Ref<Controller> controller);
    /// Starts or stops every controller of this subtree.
    void StartAnimations(float time);
    void StopAnimations();

    /// Null for an object without a collision volume.
    CollisionData* GetCollisionData() const { return m_collision.get(); }
    CollisionData& SetCollisionVolume(BoundingVolume volume);
    /// The collision volume in world space; the world bound for an object without one.
    BoundingVolume GetWorldVolume() const;
    /// The local velocities of this object and of all above it, in world space.
    Vec3 GetWorldVelocity() const;

    virtual Node* AsNode() { return nullptr; }
    virtual Mesh* AsMesh() { return nullptr; }
    const Node* AsNode() const { return const_cast<SceneObject*>(this)->AsNode(); }
    const Mesh* AsMesh() const { return const_cast<SceneObject*>(this)->AsMesh(); }

    /// Calls the visitor for this object and all below it: depth first, parents first, children in order.
    void Visit(const std::function<void(SceneObject&)>& visitor);
    /// The first object of exactly that name in the order of Visit, or null.
    SceneObject* FindByName(std::string_view name);
    /// Null too when the first object of that name is not a T.
    template <typename T>
    T* Find(std::string_view name)
    {
        return dynamic_cast<T*>(FindByName(name));
    }
    /// Every T of this subtree, in the order of Visit.
    template <typename T>
    std::vector<T*> FindAll()
    {
        std::vector<T*> found;
        Visit(
            [&found](SceneObject& object)
            {
                if (auto* match = dynamic_cast<T*>(&object))
                    found.push_back(match);
            });
        return found;
    }

    /// A deep copy without a parent. It has its own materials and controllers, and shares geometry and
    /// pictures.
    Ref<SceneObject> CloneObject() const;

protected:
    using CloneMap = std::unordered_map<const SceneObject*, SceneObject*>;

    SceneObject(const SceneObject& other);
    /// A copy of this object alone.
    virtual Ref<SceneObject> Copy() const = 0;
    /// Points a copy's references to other objects at their copies.
    virtual void RelinkCopy(const CloneMap& /*copies*/) {}
    /// Renews this subtree; the controllers run when there is a time.
    virtual void UpdateSubtree(std::optional<float> time);

    Sphere m_worldBound;

private:
    friend class Node;

    Ref<SceneObject> CopySubtree(CloneMap& copies) const;
    void GrowBoundsAbove();

    std::string m_name;
    Node* m_parent = nullptr;
    Transform m_local;
    Transform m_world;
    Vec3 m_stretch{1.0f};
    bool m_hidden = false;
    ExtraData m_extraData;
    std::vector<Ref<Controller>> m_controllers;
    std::unique_ptr<CollisionData> m_collision;
};

/// SceneObject::CloneObject, keeping the class.
template <typename T>
Ref<T> Clone(const T& object)
{
    return Ref<T>(static_cast<T*>(object.CloneObject().Get()));
}

} // namespace engine
