// Triangles in a scene, with their material and perhaps a skin.
#pragma once

#include "engine/scene/Material.h"
#include "engine/scene/SceneObject.h"

namespace engine
{

/// Indexed triangles. Every other vertex list is empty or as long as the positions.
struct Geometry
{
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs; ///< (0, 0) is a picture's top left corner
    std::vector<ColorA> colors;
    std::vector<std::array<std::uint8_t, 4>> joints; ///< indices into the skin's bones
    std::vector<Vec4> weights;
    std::vector<std::uint32_t> indices;

    /// Smooth normals, from the counter-clockwise side of each triangle.
    void ComputeNormals();
    Sphere ComputeBound() const;
};

/// The bones that move a mesh's vertices. They are objects of the same model.
struct Skin
{
    static constexpr int MAX_BONES = 64;

    std::vector<SceneObject*> bones;
    std::vector<Mat4> inverseBinds; ///< for each bone, from the mesh's space to the bone's in the rest pose
};

class Mesh : public SceneObject
{
public:
    /// What a mesh shares with its clones, until one of them edits it.
    struct SharedGeometry
    {
        Geometry geometry;
        std::optional<Sphere> bound; ///< computed when it is first needed
        bool changed = true;         ///< since the renderer last looked
        std::unique_ptr<DeviceCopy> deviceCopy;
    };

    /// A lighter version of the geometry, with the same vertex lists and bones, drawn in its place where a
    /// pixel spans enough of the world at the mesh: a dog far down the field needs few triangles.
    struct Level
    {
        std::shared_ptr<SharedGeometry> shared;
        float pixelSize = 0.0f; ///< in world units, from which the level is drawn
    };

    using SceneObject::AsMesh;

    explicit Mesh(std::string name = {}, Geometry geometry = {});

    const Geometry& GetGeometry() const { return m_shared->geometry; }
    /// The geometry, to be changed now. Clones keep the old one; the bound follows at the next update. The
    /// lighter levels no longer fit it, and are dropped.
    Geometry& EditGeometry();
    /// Makes this mesh another instance of that one's geometry, with its levels.
    void ShareGeometry(const Mesh& other)
    {
        m_shared = other.m_shared;
        m_levels = other.m_levels;
    }
    SharedGeometry& GetSharedGeometry() const { return *m_shared; }

    /// From the heaviest to the lightest.
    const std::vector<Level>& GetLevels() const { return m_levels; }
    /// Adds a level, in its place among the others.
    void AddLevel(Geometry geometry, float pixelSize);
    /// What to draw where a pixel spans this much of the world at the mesh.
    SharedGeometry& GetSharedGeometry(float pixelSize) const;

    /// In the mesh's own space. One that was set holds in place of the computed one.
    Sphere GetModelBound() const;
    void SetModelBound(const Sphere& bound) { m_modelBound = bound; }

    Material& GetMaterial() { return m_material; }
    const Material& GetMaterial() const { return m_material; }

    bool IsSkinned() const { return !m_skin.bones.empty(); }
    const Skin& GetSkin() const { return m_skin; }
    void SetSkin(Skin skin) { m_skin = std::move(skin); }

    Mesh* AsMesh() override { return this; }

protected:
    Mesh(const Mesh&) = default;
    Ref<SceneObject> Copy() const override;
    void RelinkCopy(const CloneMap& copies) override;
    void UpdateSubtree(std::optional<float> time) override;

private:
    std::shared_ptr<SharedGeometry> m_shared;
    std::vector<Level> m_levels; ///< by growing pixel size
    std::optional<Sphere> m_modelBound;
    Material m_material;
    Skin m_skin;
};

} // namespace engine
