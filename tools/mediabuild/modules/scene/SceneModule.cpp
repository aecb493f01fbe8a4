/*
 * Turns the tables of a Lua script into encoded model, sequence and actor files. A SceneBuilder
 * walks one scene table depth first: each table becomes a leaf, a node or a leaf inside a node,
 * and is then placed, given its extra data and volume, and animated. Skins wait until the whole
 * tree stands and its world transforms are up to date, because a mesh may name bones that are
 * built after it. The caches for textures and shared geometry live as long as the builder, which
 * is one written model.
 */
#include "engine/animation/ActorFile.h"
#include "engine/scene/Light.h"
#include "engine/scene/ModelFile.h"
#include "geometry/Mesh.h"
#include "host/Job.h"
#include "modules/Modules.h"
#include "modules/picture/Pictures.h"
#include "modules/scene/Descriptions.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace media
{
namespace
{

using A = const Arguments&;
using engine::MakeRef;
using engine::Ref;

/// Leaves out the vertex lists that say nothing, unless a level of detail must match those of its mesh.
engine::Geometry ToGeometry(const Mesh& mesh, const engine::Geometry* matched = nullptr)
{
    // With a matched geometry, its lists alone decide, whatever this mesh's own vertices hold. A
    // level of plain white vertices still gets a color list when its mesh has one, and loses its
    // colors when its mesh has none.
    const auto any = [&](auto test) { return std::ranges::any_of(mesh.vertices, test); };
    const bool hasColors = matched
                               ? !matched->colors.empty()
                               : any([](const Vertex& vertex) { return vertex.color != glm::vec4(1.0f); });
    const bool hasUvs = matched ? !matched->uvs.empty()
                                : any([](const Vertex& vertex) { return vertex.uv != glm::vec2(0.0f); });
    engine::Geometry geometry;
    geometry.indices = mesh.indices;
    for (const Vertex& vertex : mesh.vertices)
    {
        geometry.positions.push_back(vertex.position);
        geometry.normals.push_back(vertex.normal);
        if (hasColors)
            geometry.colors.push_back(glm::clamp(vertex.color, 0.0f, 1.0f));
        if (hasUvs)
            geometry.uvs.push_back(vertex.uv);
    }
    return geometry;
}

/// Gives the geometry its joints and weights, and adds the skeleton's bones that they stand for to those that
/// the mesh's joints count.
void AddInfluences(const Mesh& mesh, engine::Geometry& geometry, std::vector<int>& bones)
{
    // The weights must be packed to the front: the loop below stops at the first one that is zero,
    // and a vertex whose first weight is zero is refused.
    for (const Vertex& vertex : mesh.vertices)
    {
        if (vertex.weights[0] == 0.0f)
            throw std::runtime_error("a skinned mesh has vertices that follow no bone");
        // The new entry starts as four zeros, so unused slots point at joint 0 and count for
        // nothing, since their weight is zero.
        std::array<std::uint8_t, 4>& joints = geometry.joints.emplace_back();
        for (int i = 0; i < 4 && vertex.weights[i] > 0.0f; ++i)
        {
            // A joint is stored as its place in the bones list, not as its number in the skeleton.
            // With bones {7, 3}, joint 3 becomes 1, while joint 9 is not found, becomes 2, which
            // is the list's size, and is then appended at that place.
            joints[i] = static_cast<std::uint8_t>(std::ranges::find(bones, vertex.joints[i]) - bones.begin());
            if (joints[i] == bones.size())
                bones.push_back(vertex.joints[i]);
        }
        geometry.weights.push_back(vertex.weights);
    }
}

/// The rotation that looks along +X from one point to another with +Y up, as cameras do.
glm::mat3 LookRotation(glm::vec3 from, glm::vec3 to)
{
    // The columns are the images of X, Y and Z: forward, up and right. Looking along +X gives
    // right = X × Y = Z and up = Z × X = Y, which is the identity.
    const glm::vec3 forward = Unit(to - from);
    // Looking straight up or down, forward and +Y are parallel and their cross product has no
    // direction to normalize, so +X serves as right instead.
    const glm::vec3 right =
        std::abs(forward.y) < 0.9999f ? Unit(glm::cross(forward, engine::UNIT_Y)) : engine::UNIT_X;
    return {forward, glm::cross(right, forward), right};
}

// Builds one model. Its members gather state across the whole recursion, so a second scene needs a
// builder of its own.
class SceneBuilder
{
public:
    Ref<engine::Node> Build(const Value& table)
    {
        // BuildObject returns an object or throws. A lone leaf, such as a single mesh, gets an
        // unnamed node around it, since the result must be a node.
        const Ref<engine::SceneObject> object = BuildObject(table);
        Ref<engine::Node> root = object->AsNode();
        if (!root)
        {
            root = MakeRef<engine::Node>();
            root->AttachChild(object);
        }
        // BindSkin reads world transforms, so this has to come after the last object is attached
        // and before the first skin is bound.
        root->UpdateTransforms();
        for (const auto& [mesh, boneNames] : m_skins)
            BindSkin(*root, *mesh, boneNames);
        return root;
    }

private:
    Ref<engine::SceneObject> BuildObject(const Value& table)
    {
        // The name is read outside the try block because the handler needs it.
        const std::string name = table["name"].String("");
        try
        {
            CheckKeys(table, {"name", "position", "rotation", "lookAt", "scale", "hidden", "extra", "volume",
                              "animation", "billboard", "children", "mesh", "material", "skin", "camera",
                              "light", "particles", "levels"});
            // What the object is gets settled first. Everything after this applies to the
            // outermost object, so when a leaf sits inside a node, the node is the one that is
            // placed, animated and given the volume.
            Ref<engine::SceneObject> object = BuildContents(table, name);
            Place(table, *object);
            ReadExtraData(table["extra"], object->GetExtraData());
            if (const Value volume = table["volume"]; !volume.IsNil())
                object->SetCollisionVolume(ReadVolume(volume));
            if (const Value animation = table["animation"]; !animation.IsNil())
                Animate(animation, *object);
            return object;
        }
        catch (const std::runtime_error& error)
        {
            // Each level of the recursion puts its own name in front, so a fault deep down reads
            // like a path: 'house' > 'door' > the message. Exceptions that are not runtime errors
            // pass through without it.
            throw std::runtime_error("'" + name + "' > " + error.what());
        }
    }

    /// Only nodes hold children and turn as billboards, so a leaf that asks for either goes inside a node.
    Ref<engine::SceneObject> BuildContents(const Value& table, const std::string& name)
    {
        // Children may stand in the table's own list or under "children", and either one calls for
        // a node.
        const bool needsNode = table.Size() > 0 || !table["children"].IsNil() || table["billboard"].Bool();
        // The node takes the plain name and the leaf the suffix: "lamp" becomes node "lamp"
        // holding "lampShape". A search for the name in the description thus finds the object that
        // carries the placement.
        const Ref<engine::SceneObject> leaf = BuildLeaf(table, needsNode ? name + "Shape" : name);
        if (leaf && !needsNode)
            return leaf;
        // Also reached without a leaf: a table that describes none, or whose mesh is empty,
        // becomes a plain node that still has its name, place and children.
        const auto node = MakeRef<engine::Node>(name);
        node->AttachChild(leaf);
        for (const Value& list : {table, table["children"]})
        {
            // An entry of false never reaches BuildObject; null goes to AttachChild in its stead.
            // The table's own list comes before "children", which fixes the order of the children.
            for (const Value& child : list.Items())
                node->AttachChild(child.Bool() ? BuildObject(child) : nullptr);
        }
        using engine::Billboard;
        node->SetBillboard(table["billboard"].Choice<Billboard>(
            {{"off", Billboard::Off}, {"camera", Billboard::FaceCamera}, {"upright", Billboard::AboutUp}}));
        return node;
    }

    // The first kind found wins, in the order mesh, particles, light, camera; a table is never
    // more than one of them. Null means that it describes no leaf, or a mesh without triangles.
    Ref<engine::SceneObject> BuildLeaf(const Value& table, const std::string& name)
    {
        if (!table["mesh"].IsNil())
            return BuildMesh(table, name);
        if (!table["particles"].IsNil())
            return BuildParticles(table, name);
        if (!table["light"].IsNil())
            return BuildLight(table["light"], name);
        if (table["camera"].IsNil())
            return nullptr;
        const auto camera = MakeRef<engine::Camera>(name);
        camera->SetFrustum(ReadFrustum(table["camera"]));
        return camera;
    }

    Ref<engine::Mesh> BuildMesh(const Value& table, const std::string& name)
    {
        // A reference, not a copy: its address is the key under which the geometry is shared
        // below.
        const Mesh& source = table["mesh"].As<Mesh>();
        if (source.indices.empty())
            return nullptr;
        const auto mesh = MakeRef<engine::Mesh>(name);
        mesh->GetMaterial() = ReadMaterial(table["material"], m_textures);
        const Value skeleton = table["skin"];
        // The skeleton's joint numbers in the order in which the mesh and its levels first use
        // them. All of them add to this one list, so a joint index means the same bone at every
        // level of detail.
        std::vector<int> bones;
        if (!skeleton.IsNil())
        {
            // A skinned mesh gets a geometry of its own and stays out of m_instances, because the
            // influences are written into that geometry.
            mesh->EditGeometry() = ToGeometry(source);
            AddInfluences(source, mesh->EditGeometry(), bones);
        }
        else if (const auto [first, isNew] = m_instances.try_emplace(&source, mesh); isNew)
            mesh->EditGeometry() = ToGeometry(source);
        else
            mesh->ShareGeometry(*first->second);

        for (const Value& level : table["levels"].Items())
        {
            CheckKeys(level, {"mesh", "pixel"});
            // The model's reader refuses an empty list, and with it the whole file.
            if (level["mesh"].As<Mesh>().indices.empty())
                throw std::runtime_error("a lighter level has no triangles");
            // Matched against the full mesh, so its geometry must be in place before the levels
            // are read.
            engine::Geometry geometry = ToGeometry(level["mesh"].As<Mesh>(), &mesh->GetGeometry());
            if (!skeleton.IsNil())
                AddInfluences(level["mesh"].As<Mesh>(), geometry, bones);
            mesh->AddLevel(std::move(geometry), level["pixel"].Number());
        }
        if (!skeleton.IsNil())
        {
            // The zero makes an empty list of names. The reference holds only until m_skins next
            // grows, which nothing in this loop causes.
            std::vector<std::string>& boneNames = m_skins.emplace_back(mesh, 0).second;
            // Joints count from 0 and the skeleton's list from 1, so joint 0 has the name at place
            // 1. The names keep the order of the bones list, which the stored joint indices rely
            // on.
            for (const int bone : bones)
                boneNames.push_back(skeleton.At(bone + 1).String());
        }
        return mesh;
    }

    Ref<engine::ParticleSystem> BuildParticles(const Value& table, const std::string& name)
    {
        // One table serves twice: ReadParticles takes the settings from it, and SetPlayback the
        // cycle and timing of the emitter.
        const auto system = MakeRef<engine::ParticleSystem>(name, ReadParticles(table["particles"]));
        system->GetMaterial() = ReadMaterial(table["material"], m_textures);
        SetPlayback(table["particles"], system->GetEmitter());
        return system;
    }

    static Ref<engine::Light> BuildLight(const Value& table, const std::string& name)
    {
        CheckKeys(table, {"color", "ground", "direction"});
        const auto light = MakeRef<engine::Light>(name);
        const Value direction = table["direction"];
        const glm::vec4 color = table["color"].Color();
        // The direction alone tells the kinds apart: without one the light is ambient. A missing
        // ground color falls back to the main color.
        light->GetSettings() = {direction.IsNil() ? engine::Light::Kind::Ambient
                                                  : engine::Light::Kind::Directional,
                                color, table["ground"].Color(color)};
        if (!direction.IsNil())
            light->SetDirection(Unit(direction.Vec3()));
        return light;
    }

    static void Place(const Value& table, engine::SceneObject& object)
    {
        // The position has to be set before "lookAt", which measures from it. Both are in the
        // space of the parent.
        object.SetTranslate(table["position"].Vec3(engine::ZERO));
        if (const Value rotation = table["rotation"]; !rotation.IsNil())
            object.SetRotate(rotation.Rotation());
        // Comes after "rotation" and so replaces it when a table gives both.
        if (const Value target = table["lookAt"]; !target.IsNil())
            object.SetRotate(LookRotation(object.GetTranslate(), target.Vec3()));
        object.SetAxisScales(table["scale"].Vec3(glm::vec3(1.0f)));
        object.SetHidden(table["hidden"].Bool());
    }

    static void Animate(const Value& table, engine::SceneObject& object)
    {
        const auto controller = MakeRef<engine::KeyframeController>(ReadTrack(table));
        SetPlayback(table, *controller);
        // The speed is a factor on the controller's frequency, 1 when left out.
        controller->SetFrequency(table["speed"].Number(1.0f));
        controller->SetActive(!table["stopped"].Bool());
        object.AddController(controller);
    }

    // Shared by keyframe animations and particle emitters, which take the same "cycle" and
    // "onDemand" keys.
    static void SetPlayback(const Value& table, engine::Controller& controller)
    {
        using Timing = engine::Controller::Timing;
        controller.SetCycle(ReadCycle(table["cycle"]));
        controller.SetTiming(table["onDemand"].Bool() ? Timing::OnDemand : Timing::AppTime);
    }

    /// The pose that the scene was described in is the rest pose.
    static void BindSkin(engine::Node& root, engine::Mesh& mesh, const std::vector<std::string>& boneNames)
    {
        // Bones are pushed in the order of the names, so that a vertex's joint index picks both
        // its bone and its matrix.
        engine::Skin skin;
        for (const std::string& name : boneNames)
        {
            engine::SceneObject* bone = root.FindByName(name);
            if (!bone)
                throw std::runtime_error("the scene has no bone '" + name + "'");
            skin.bones.push_back(bone);
            // Takes a vertex from the mesh's space to the world and from there into the bone's.
            // With the mesh at the origin and an unturned bone at (0, 2, 0), the vertex (0, 3, 0)
            // becomes (0, 1, 0).
            skin.inverseBinds.push_back(
                (bone->GetWorldTransform().Inverted() * mesh.GetWorldTransform()).ToMatrix());
        }
        mesh.SetSkin(std::move(skin));
    }

    // Handed to every ReadMaterial call, so that materials throughout the model can share
    // textures.
    TextureCache m_textures;
    // The first unskinned mesh built from each source; later ones share its geometry. The keys are
    // addresses, so the sources must stay alive while the builder works.
    std::map<const Mesh*, Ref<engine::Mesh>> m_instances;
    // Meshes that wait for their skins, with the bone names in joint order. BuildMesh fills this
    // and Build empties its contents into BindSkin calls at the end.
    std::vector<std::pair<Ref<engine::Mesh>, std::vector<std::string>>> m_skins;
};

// The blend falls back in two steps: an entry's own, then the table's, then the engine's default.
// With blend = 0.2 on the table, an entry without one gets 0.2, and an entry with 0 keeps 0.
std::string EncodeActor(const Value& table)
{
    CheckKeys(table, {"model", "blend"});
    engine::ActorFile file;
    file.modelPath = table["model"].String();
    const float blend = table["blend"].Number(engine::ActorFile::DEFAULT_BLEND);
    for (const Value& entry : table.Items())
        file.sequences.push_back({entry["id"].Integer(), entry["name"].String(), entry["file"].String(),
                                  entry["blend"].Number(blend)});
    return engine::EncodeActorFile(file);
}

// The same rotation that "lookAt" gives, as a quaternion with w last. Looking along +X gives (0,
// 0, 0, 1).
glm::vec4 Look(glm::vec3 from, glm::vec3 to)
{
    const glm::quat turn = glm::quat_cast(LookRotation(from, to));
    return {turn.x, turn.y, turn.z, turn.w};
}

} // namespace

int OpenSceneModule(lua_State* lua)
{
    // Each "write" makes a fresh SceneBuilder, so nothing is shared between two models.
    Module(lua)
        .Add("write", [](A a) { WriteBytes(a[1], engine::EncodeModel(*SceneBuilder().Build(a[2]))); })
        .Add("writeSequence", [](A a) { WriteBytes(a[1], engine::EncodeSequence(*ReadSequence(a[2]))); })
        .Add("writeActor", [](A a) { Job::Of(a.State()).Write(a[1].String(), EncodeActor(a[2])); })
        .Add("look", [](A a) { return Look(a[1].Vec3(), a[2].Vec3()); });
    // Tells Lua that one value, the module, is returned on the stack.
    return 1;
}

} // namespace media
