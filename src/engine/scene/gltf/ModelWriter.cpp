// Scene objects to glTF.
#include "engine/scene/ModelFile.h"
#include "engine/scene/gltf/Extras.h"

#include <limits>
#include <map>

namespace engine
{
namespace
{

using namespace gltf;

// Components are taken in index order. glTF reads a rotation as x, y, z, w, so a quaternion passed
// here has to index in that order.
template <typename Vector>
std::vector<double> ToDoubles(const Vector& vector)
{
    std::vector<double> numbers;
    for (int index = 0; index < Vector::length(); ++index)
        numbers.push_back(vector[index]);
    return numbers;
}

// The first match in controller order is returned, or null when there is none, which AddNode takes
// to mean that the object has no animation.
const KeyframeController* FindKeyframeController(const SceneObject& object)
{
    for (const Ref<Controller>& controller : object.GetControllers())
    {
        if (const auto* keyframes = dynamic_cast<const KeyframeController*>(controller.Get()))
            return keyframes;
    }
    return nullptr;
}

/// glTF wants unit normals, weights that add up to one, and no bone named twice or without weight.
void Conform(Geometry& geometry)
{
    // A normal that Unitize cannot give a positive length, such as a zero one, becomes UNIT_Y.
    for (Vec3& normal : geometry.normals)
        normal = Unitize(normal) > 0.0f ? normal : UNIT_Y;
    for (std::size_t vertex = 0; vertex < geometry.weights.size(); ++vertex)
    {
        Vec4& weights = geometry.weights[vertex];
        auto& joints = geometry.joints[vertex];
        // Each weight moves to the first slot that names the same bone. Bones {5, 7, 5, 0} with
        // weights {0.5, 0.25, 0.25, 0} become weights {0.75, 0.25, 0, 0}. When the first slot is
        // the slot itself the weight survives, because the exchange on the right runs before the
        // addition.
        for (int slot = 3; slot >= 0; --slot)
        {
            const auto first = static_cast<int>(std::ranges::find(joints, joints[slot]) - joints.begin());
            weights[first] += std::exchange(weights[slot], 0.0f);
        }
        const float total = weights.x + weights.y + weights.z + weights.w;
        // A vertex without any weight is bound wholly to the bone in its first slot, which also
        // avoids dividing by zero.
        weights = total > 0.0f ? weights / total : Vec4(1, 0, 0, 0);
        // This runs after the merge, so emptied duplicate slots fall back to bone 0 as well: {5,
        // 7, 5, 0} above ends as {5, 7, 0, 0}.
        for (int slot = 0; slot < 4; ++slot)
            joints[slot] = weights[slot] > 0.0f ? joints[slot] : 0;
    }
}

class ModelWriter
{
public:
    Bytes Write(Node& root)
    {
        // All objects are numbered before any is written, since a node refers to its children and
        // bones by index and these may come later. Both visits must take the same order, because
        // AddNode appends and its position has to equal the number given here.
        root.Visit([this](SceneObject& object) { m_nodeIndices.emplace(&object, m_nodeIndices.size()); });
        root.Visit([this](SceneObject& object) { AddNode(object); });
        // The tracks of all objects share this one animation. It is left out when empty, as glTF
        // requires an animation to have at least one channel.
        if (!m_animation.channels.empty())
            m_model.animations.push_back(std::move(m_animation));
        // The scene names node 0 alone, so the visit has to reach the root first.
        m_model.scenes.emplace_back().nodes = {0};
        m_model.defaultScene = 0;
        return m_document.Encode();
    }

private:
    void AddNode(SceneObject& object)
    {
        tinygltf::Node node;
        FieldWriter extras;
        node.name = object.GetName();
        WriteTransform(object, node);
        extras("data", object.GetExtraData());
        if (object.IsHidden())
            extras("hidden", true);
        if (const CollisionData* collision = object.GetCollisionData())
            extras("volume", collision->volume);
        if (const KeyframeController* controller = FindKeyframeController(object))
            AddController(object, *controller, extras);
        WriteKind(object, node, extras);

        // The extras are attached only once every step above has added its fields, and a node with
        // none gets no extras at all.
        if (!extras.object.empty())
            node.extras = Value(std::move(extras.object));
        m_model.nodes.push_back(std::move(node));
    }

    static void WriteTransform(const SceneObject& object, tinygltf::Node& node)
    {
        const bool isCamera = dynamic_cast<const Camera*>(&object);
        // Multiplying by the transpose takes CAMERA_TURN off a camera's rotation. AddController
        // does the same to every rotation key, so the resting pose and the animation agree; change
        // both together.
        const Mat3 rotate = isCamera ? object.GetRotate() * Transpose(CAMERA_TURN) : object.GetRotate();
        node.translation = ToDoubles(object.GetTranslate());
        // Rotation and scale are left out when they do nothing, which is what glTF assumes for a
        // missing one.
        if (rotate != IDENTITY)
            node.rotation = ToDoubles(ToQuaternion(rotate));
        if (object.GetAxisScales() != Vec3(1.0f))
            node.scale = ToDoubles(object.GetAxisScales());
    }

    void AddController(const SceneObject& object, const KeyframeController& controller, FieldWriter& extras)
    {
        // The keys are turned in a copy, so the controller keeps its own. Both the channels and
        // the "track" extra receive the turned keys.
        Track track = controller.GetTrack();
        if (dynamic_cast<const Camera*>(&object))
        {
            for (Quaternion& rotation : track.rotation.values)
                rotation = ToQuaternion(ToRotation(rotation) * Transpose(CAMERA_TURN));
        }
        m_document.AddChannels(m_animation, m_nodeIndices.at(&object), track);
        extras("track", track);
        extras("controller", ControllerSettings::Of(controller));
    }

    void WriteKind(SceneObject& object, tinygltf::Node& node, FieldWriter& extras)
    {
        // The first test that matches decides, so the order counts for an object that would pass
        // several. A mesh without indices fails its test, goes on to the ones below and gets no
        // glTF mesh.
        if (const Node* group = object.AsNode())
        {
            // Each child must have been numbered by the first visit; at() throws for one that was
            // not.
            for (const Ref<SceneObject>& child : group->GetChildren())
                node.children.push_back(m_nodeIndices.at(child));
            if (group->GetBillboard() != Billboard::Off)
                extras("billboard", group->GetBillboard());
        }
        else if (auto* particles = dynamic_cast<ParticleSystem*>(&object))
        {
            extras("particles", particles->GetSettings());
            extras("emitter", ControllerSettings::Of(particles->GetEmitter()));
            extras("material", AddMaterial(particles->GetMaterial()));
        }
        else if (Mesh* mesh = object.AsMesh(); mesh && !mesh->GetGeometry().indices.empty())
        {
            node.mesh = AddMesh(*mesh, mesh->GetGeometry());
            // In tinygltf an index of -1 means that the node has no skin.
            node.skin = mesh->IsSkinned() ? AddSkin(mesh->GetSkin()) : -1;
            std::vector<LevelReference> levels;
            // Every level becomes a glTF mesh of its own with the material of the full mesh. No
            // node draws it; only the extras refer to it, together with its pixel size.
            for (const Mesh::Level& level : mesh->GetLevels())
                levels.push_back({AddMesh(*mesh, level.shared->geometry), level.pixelSize});
            extras("levels", levels);
        }
        else if (const auto* camera = dynamic_cast<const Camera*>(&object))
        {
            node.camera = AddCamera(camera->GetFrustum());
        }
        else if (const auto* light = dynamic_cast<const Light*>(&object))
        {
            extras("light", light->GetSettings());
        }
    }

    int AddMesh(Mesh& mesh, const Geometry& geometry)
    {
        // Geometry is recognised by address, so it has to stay in place until the document is
        // encoded. Two objects that share one geometry but differ in material get two glTF meshes
        // over the same accessors.
        const auto [entry, isNew] = m_primitives.try_emplace(&geometry);
        if (isNew)
            entry->second = AddGeometry(geometry);
        tinygltf::Mesh result;
        result.primitives = {entry->second};
        result.primitives[0].material = AddMaterial(mesh.GetMaterial());
        return Append(m_model.meshes, std::move(result));
    }

    // The geometry is taken by value because Conform rewrites normals, weights and joints, and the
    // scene's own data must not change.
    tinygltf::Primitive AddGeometry(Geometry geometry)
    {
        constexpr int VERTICES = TINYGLTF_TARGET_ARRAY_BUFFER;
        Conform(geometry);
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.indices = AddIndices(geometry);
        primitive.attributes["POSITION"] = m_document.AddFloats(geometry.positions, VERTICES);
        if (!geometry.normals.empty())
            primitive.attributes["NORMAL"] = m_document.AddFloats(geometry.normals, VERTICES);
        if (!geometry.uvs.empty())
            primitive.attributes["TEXCOORD_0"] = m_document.AddFloats(geometry.uvs, VERTICES);
        if (!geometry.colors.empty())
        {
            // glTF's own colours end at 1; baked light may be brighter.
            const auto inRange = [](const ColorA& color) { return color == glm::clamp(color, 0.0f, 1.0f); };
            // One component outside 0 to 1 in a single vertex moves the whole set to the other
            // name. The leading underscore marks an attribute as application-specific in glTF, so
            // other viewers do not take it for standard colours.
            const char* name = std::ranges::all_of(geometry.colors, inRange) ? "COLOR_0" : "_BRIGHT_COLOR";
            primitive.attributes[name] = m_document.AddFloats(geometry.colors, VERTICES);
        }
        if (!geometry.weights.empty())
        {
            primitive.attributes["WEIGHTS_0"] = m_document.AddFloats(geometry.weights, VERTICES);
            // Joints are four unsigned bytes per vertex, so a vertex can name bones 0 to 255. They
            // count within the skin's joint list, not among the document's nodes.
            primitive.attributes["JOINTS_0"] =
                m_document.AddAccessor(std::as_bytes(std::span(geometry.joints)),
                                       TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, 4, VERTICES);
        }
        return primitive;
    }

    int AddIndices(const Geometry& geometry)
    {
        constexpr int INDICES = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
        // glTF keeps 65535 out of 16-bit indices, as it is the restart value. With 65534 vertices
        // the highest index is 65533 and the indices are narrowed; from 65535 vertices on they
        // stay at 32 bits. This relies on every index being below the vertex count.
        if (geometry.positions.size() >= std::numeric_limits<std::uint16_t>::max())
            return m_document.AddAccessor(std::as_bytes(std::span(geometry.indices)),
                                          TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, 1, INDICES);
        const std::vector<std::uint16_t> narrow(geometry.indices.begin(), geometry.indices.end());
        return m_document.AddAccessor(std::as_bytes(std::span(narrow)),
                                      TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, 1, INDICES);
    }

    int AddSkin(const Skin& skin)
    {
        std::vector<int> joints;
        // A bone outside the written tree has no number, and at() throws for it.
        for (const SceneObject* bone : skin.bones)
            joints.push_back(m_nodeIndices.at(bone));
        // Skins are compared by content, so separate but equal ones share an entry. m_skins runs
        // parallel to m_model.skins, which is why an index into one serves for the other; add to
        // both together.
        for (std::size_t index = 0; index < m_skins.size(); ++index)
        {
            if (m_skins[index]->bones == skin.bones && m_skins[index]->inverseBinds == skin.inverseBinds)
                return static_cast<int>(index);
        }
        tinygltf::Skin result;
        result.joints = std::move(joints);
        result.inverseBindMatrices = m_document.AddFloats(skin.inverseBinds);
        m_skins.push_back(&skin);
        return Append(m_model.skins, std::move(result));
    }

    /// The glTF fields are for other viewers; the engine reads the extras.
    int AddMaterial(Material& material)
    {
        std::vector<int> maps;
        // A missing map is written as -1 rather than skipped, so that each map keeps its place in
        // the list.
        for (const Ref<Texture>* map : GetMaps(material))
            maps.push_back(*map ? AddTexture(**map) : -1);
        FieldWriter extras;
        Describe(extras, material);
        extras("maps", maps);
        // Only the extras are compared, map indices included. Whatever the glTF fields below are
        // made from must therefore be in Describe's output, or different materials would be
        // merged. The extras are copied here because a new material still needs them.
        if (const auto same =
                std::ranges::find(m_model.materials, Value(extras.object), &tinygltf::Material::extras);
            same != m_model.materials.end())
            return static_cast<int>(same - m_model.materials.begin());

        tinygltf::Material result;
        result.pbrMetallicRoughness.baseColorFactor =
            ToDoubles(glm::clamp(ColorA(material.diffuse, material.alpha), 0.0f, 1.0f));
        // glTF takes a missing metallic factor as 1, which would show every surface as metal.
        result.pbrMetallicRoughness.metallicFactor = 0.0;
        result.alphaMode = material.blend == BlendMode::Opaque ? "OPAQUE" : "BLEND";
        result.doubleSided = material.twoSided;
        result.extras = Value(std::move(extras.object));
        return Append(m_model.materials, std::move(result));
    }

    int AddTexture(const Texture& texture)
    {
        // The key is the source, not the texture, so several textures over one source store a
        // single image.
        const auto [entry, isNew] = m_textures.try_emplace(&texture.GetSource());
        if (isNew)
            entry->second = m_document.AddImage(texture.GetImage());
        return entry->second;
    }

    int AddCamera(const Frustum& frustum)
    {
        tinygltf::Camera camera;
        camera.type = frustum.orthographic ? "orthographic" : "perspective";
        // The frustum's top is its half height at distance 1: a top of 1 gives 2 * atan(1), a
        // right angle. The perspective and orthographic fields are both filled, and the type says
        // which apply.
        camera.perspective.yfov = 2.0 * std::atan(frustum.top);
        camera.perspective.aspectRatio = frustum.right / frustum.top;
        camera.orthographic.xmag = frustum.right;
        camera.orthographic.ymag = frustum.top;
        camera.perspective.znear = camera.orthographic.znear = frustum.nearPlane;
        camera.perspective.zfar = camera.orthographic.zfar = frustum.farPlane;
        camera.extras = ToValue(frustum);
        return Append(m_model.cameras, std::move(camera));
    }

    Document m_document;
    // This refers into m_document, which therefore has to be declared first. A copied writer would
    // still refer to the model of the one it was copied from.
    tinygltf::Model& m_model = m_document.model;
    tinygltf::Animation m_animation;
    std::map<const SceneObject*, int> m_nodeIndices;
    std::map<const Geometry*, tinygltf::Primitive> m_primitives;
    std::map<const Texture::Source*, int> m_textures;
    std::vector<const Skin*> m_skins;
};

} // namespace

Bytes EncodeModel(Node& root)
{
    // Each call needs a fresh writer, since node numbers and the tables of shared parts hold for
    // one document only.
    return ModelWriter().Write(root);
}

// The document holds the image alone, with no scene or nodes.
Bytes EncodePictureModel(const Image& image)
{
    Document document;
    document.AddImage(image);
    return document.Encode();
}

} // namespace engine
