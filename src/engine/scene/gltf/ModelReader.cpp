// glTF to scene objects.
#include "engine/scene/ModelFile.h"
#include "engine/scene/gltf/Extras.h"

#include <map>

namespace engine
{
namespace
{

using namespace gltf;

// ReadObject calls itself for each child, so this also bounds the call stack. The root is at depth
// 0, which leaves 128 levels.
constexpr int DEEPEST_NODE = 128;
/// All the pictures of one file together.
constexpr std::size_t MOST_PIXELS = 32u << 20;

// The second argument is both the default, kept when the file leaves the list out, and the source
// of the expected length. Each number is wrapped in a Value so that ReadNumber can check its
// range.
template <typename Vector>
Vector FromDoubles(const std::vector<double>& numbers, Vector vector)
{
    Require(numbers.empty() || std::cmp_equal(numbers.size(), Vector::length()),
            "a vector has the wrong length");
    for (std::size_t index = 0; index < numbers.size(); ++index)
        vector[index] = static_cast<float>(ReadNumber(Value(numbers[index])));
    return vector;
}

void CheckGeometry(const Geometry& geometry)
{
    const std::size_t count = geometry.positions.size();
    for (const std::size_t size :
         {geometry.normals.size(), geometry.uvs.size(), geometry.colors.size(), geometry.joints.size()})
        Require(size == 0 || size == count, "a mesh's vertex lists differ in length");
    // Weights are measured against the joints, which the loop has already held to the vertex count
    // or to none.
    Require(geometry.joints.size() == geometry.weights.size(), "a mesh's vertex lists differ in length");
    Require(geometry.indices.size() % 3 == 0 && std::ranges::max(geometry.indices) < count,
            "a triangle names no vertex");
}

class ModelReader
{
public:
    // m_objects and m_tracks have one entry per node, so an index checked against the nodes suits
    // them too.
    explicit ModelReader(const Document& document)
        : m_document(document), m_model(document.model), m_objects(m_model.nodes.size()),
          m_tracks(m_model.nodes.size()), m_textures(m_model.images.size())
    {
    }

    Ref<Node> Read()
    {
        // Tracks come first, because ReadObject moves each one out into its object's controller.
        // All animations of the file end up in the same tracks.
        for (const tinygltf::Animation& animation : m_model.animations)
        {
            for (const tinygltf::AnimationChannel& channel : animation.channels)
                m_document.ReadChannel(animation, channel, At(m_tracks, channel.target_node));
        }
        // defaultScene is -1 when the file names none, and the first scene is then used. Only that
        // scene's first root node is read.
        const tinygltf::Scene& scene = At(m_model.scenes, std::max(m_model.defaultScene, 0));
        Ref<Node> root = ReadObject(At(scene.nodes, 0), 0)->AsNode();
        Require(root, "its root is no node");

        // Skins wait until the whole tree exists, since a bone may be a node that is read after
        // the mesh.
        for (std::size_t index = 0; index < m_objects.size(); ++index)
        {
            if (m_objects[index] && m_objects[index]->AsMesh() && m_model.nodes[index].skin >= 0)
                ReadSkin(At(m_model.skins, m_model.nodes[index].skin), *m_objects[index]->AsMesh());
        }
        for (Light* light : root->FindAll<Light>())
            root->AddLight(light);
        root->UpdateTransforms();
        return root;
    }

private:
    Ref<SceneObject> ReadObject(int index, int depth)
    {
        const tinygltf::Node& node = At(m_model.nodes, index);
        // An object already made here means a node reached twice, through two parents or a loop.
        // The entry is set before the children are read, so a loop is caught the first time round.
        Require(!m_objects[index] && depth < DEEPEST_NODE, "its nodes are no tree");
        const FieldReader extras{node.extras};
        const Ref<SceneObject> object = m_objects[index] = MakeObject(node, extras);

        ReadTransform(node, *object);
        extras("data", object->GetExtraData());
        object->SetHidden(extras.Has("hidden"));
        // The argument itself sets a volume on the object, whether or not the field is there, so
        // it must not be evaluated for a node without one.
        if (extras.Has("volume"))
            extras("volume", object->SetCollisionVolume({}).volume);
        ReadController(std::move(m_tracks[index]), extras, *object);
        // Must follow every question put to this reader, those in MakeObject and ReadController
        // included, or their fields would count as unknown.
        extras.RequireKnown();

        Require(node.children.empty() || object->AsNode(), "a leaf has children");
        for (const int child : node.children)
            object->AsNode()->AttachChild(ReadObject(child, depth + 1));
        return object;
    }

    // The first match wins, in this order: mesh, camera, particles, light, plain group. Fields of
    // the kinds passed over are not asked for, so a node with both a mesh and a "light" is damage
    // in RequireKnown.
    Ref<SceneObject> MakeObject(const tinygltf::Node& node, const FieldReader& extras)
    {
        if (node.mesh >= 0)
        {
            const Ref<Mesh> mesh = ReadMesh(node.name, At(At(m_model.meshes, node.mesh).primitives, 0));
            ReadLevels(extras, *mesh);
            return mesh;
        }
        if (node.camera >= 0)
            return ReadCamera(node.name, At(m_model.cameras, node.camera));
        if (extras.Has("particles"))
            return ReadParticles(node.name, extras);
        if (extras.Has("light"))
        {
            const auto light = MakeRef<Light>(node.name);
            extras("light", light->GetSettings());
            return light;
        }
        const auto group = MakeRef<Node>(node.name);
        Billboard billboard = Billboard::Off;
        extras("billboard", billboard);
        group->SetBillboard(billboard);
        return group;
    }

    static void ReadTransform(const tinygltf::Node& node, SceneObject& object)
    {
        const Mat3 rotate = ToRotation(FromDoubles(node.rotation, Quaternion(0, 0, 0, 1)));
        // The turn stands on the right, so it acts first: the engine's +X becomes glTF's -Z, and
        // the node's own rotation then applies. ReadController does the same to the rotation keys.
        object.SetRotate(dynamic_cast<Camera*>(&object) ? rotate * CAMERA_TURN : rotate);
        object.SetTranslate(FromDoubles(node.translation, ZERO));
        object.SetAxisScales(FromDoubles(node.scale, Vec3(1.0f)));
    }

    static void ReadController(Track track, const FieldReader& extras, SceneObject& object)
    {
        // "track" is not asked for on this way out, so a node that has one but no "controller" and
        // no moving channels is damage.
        if (!extras.Has("controller") && track.GetEndTime() == 0.0f)
            return;
        extras("track", track);
        if (dynamic_cast<Camera*>(&object))
        {
            for (Quaternion& rotation : track.rotation.values)
                rotation = ToQuaternion(ToRotation(rotation) * CAMERA_TURN);
        }
        ControllerSettings settings;
        extras("controller", settings);
        const auto controller = MakeRef<KeyframeController>(std::move(track));
        settings.ApplyTo(*controller);
        object.AddController(controller);
    }

    static Ref<Camera> ReadCamera(const std::string& name, const tinygltf::Camera& source)
    {
        Frustum frustum;
        // The frustum comes from the camera's own extras, not from glTF's perspective or
        // orthographic numbers.
        FromValue(source.extras, frustum);
        const auto camera = MakeRef<Camera>(name);
        camera->SetFrustum(frustum);
        return camera;
    }

    Ref<ParticleSystem> ReadParticles(const std::string& name, const FieldReader& extras)
    {
        ParticleSettings settings;
        ControllerSettings emitter;
        // A particle system must name a material: -1 fails in At.
        int material = -1;
        extras("particles", settings);
        extras("emitter", emitter);
        extras("material", material);

        const auto particles = MakeRef<ParticleSystem>(name, std::move(settings));
        emitter.ApplyTo(particles->GetEmitter());
        ReadMaterial(At(m_model.materials, material), particles->GetMaterial());
        return particles;
    }

    Ref<Mesh> ReadMesh(const std::string& name, const tinygltf::Primitive& primitive)
    {
        const auto mesh = MakeRef<Mesh>(name);
        // Primitives with the same index accessor share one geometry; for the later ones the other
        // attributes are not looked at.
        if (const auto [instance, isFirst] = m_meshesByIndices.try_emplace(primitive.indices, mesh); isFirst)
            mesh->EditGeometry() = ReadGeometry(primitive);
        else
            mesh->ShareGeometry(*instance->second);
        if (primitive.material >= 0)
            ReadMaterial(At(m_model.materials, primitive.material), mesh->GetMaterial());
        return mesh;
    }

    void ReadLevels(const FieldReader& extras, Mesh& mesh) const
    {
        std::vector<LevelReference> levels;
        extras("levels", levels);
        for (const LevelReference& level : levels)
        {
            Geometry geometry = ReadGeometry(At(At(m_model.meshes, level.mesh).primitives, 0));
            Require(geometry.joints.empty() == mesh.GetGeometry().joints.empty() && level.pixelSize > 0.0f,
                    "a level of detail does not fit its mesh");
            mesh.AddLevel(std::move(geometry), level.pixelSize);
        }
    }

    Geometry ReadGeometry(const tinygltf::Primitive& primitive) const
    {
        const auto read = [&]<typename T>(const char* name, std::vector<T>& list)
        {
            if (const auto found = primitive.attributes.find(name); found != primitive.attributes.end())
                list = m_document.ReadFloats<T>(found->second);
        };
        Geometry geometry;
        std::vector<Vec4> joints;
        read("POSITION", geometry.positions);
        read("NORMAL", geometry.normals);
        read("TEXCOORD_0", geometry.uvs);
        read("COLOR_0", geometry.colors);
        // Read after COLOR_0, so it replaces those colors when a primitive has both.
        read("_BRIGHT_COLOR", geometry.colors);
        read("WEIGHTS_0", geometry.weights);
        read("JOINTS_0", joints);
        for (const Vec4& bones : joints)
        {
            // Clamped while still floats, before the narrowing to bytes: -3 gives bone 0, and a
            // number past the limit gives MAX_BONES - 1.
            const glm::vec<4, std::uint8_t> bytes(glm::clamp(bones, 0.0f, Skin::MAX_BONES - 1.0f));
            geometry.joints.push_back({bytes.x, bytes.y, bytes.z, bytes.w});
        }
        geometry.indices = m_document.ReadNumbers<std::uint32_t>(primitive.indices, 1);
        CheckGeometry(geometry);
        return geometry;
    }

    void ReadMaterial(const tinygltf::Material& source, Material& material)
    {
        const FieldReader extras{source.extras};
        // Calls Describe directly, because FromValue would run RequireKnown before "maps" had been
        // asked for and reject it.
        Describe(extras, material);
        // The library's shading overrules the one stored in the file, which stays if the name is
        // not found.
        if (!material.libraryName.empty())
            material.shading = MaterialLibrary::FindShading(material.libraryName).value_or(material.shading);

        std::vector<int> images;
        extras("maps", images);
        extras.RequireKnown();
        const auto maps = GetMaps(material);
        // The list 3, -1, 5 puts image 3 in baseMap, leaves darkMap alone and puts image 5 in
        // lightMap. Entries past the ninth are ignored.
        for (std::size_t slot = 0; slot < std::min(images.size(), maps.size()); ++slot)
        {
            if (images[slot] >= 0)
                *maps[slot] = ReadTexture(images[slot]);
        }
    }

    Ref<Texture> ReadTexture(int image)
    {
        // A reference into the cache, so a picture that several materials use is decoded, and
        // counted against MOST_PIXELS, once.
        Ref<Texture>& texture = At(m_textures, image);
        if (!texture)
        {
            texture = MakeRef<Texture>(m_document.ReadImage(image));
            m_pixelCount += texture->GetImage().pixels.size();
            Require(m_pixelCount <= MOST_PIXELS, "its pictures are too large");
        }
        return texture;
    }

    void ReadSkin(const tinygltf::Skin& source, Mesh& mesh)
    {
        Skin skin;
        skin.inverseBinds = m_document.ReadFloats<Mat4>(source.inverseBindMatrices);
        for (const int joint : source.joints)
        {
            // A node that the root does not reach never became an object, and its entry is still
            // empty.
            Require(At(m_objects, joint), "a bone is not in the scene");
            skin.bones.push_back(m_objects[joint]);
        }
        Require(skin.bones.size() == skin.inverseBinds.size() && skin.bones.size() <= Skin::MAX_BONES,
                "a skin has the wrong number of bones");
        mesh.SetSkin(std::move(skin));
    }

    const Document& m_document;
    const tinygltf::Model& m_model;
    // These two are indexed as the file's nodes are.
    std::vector<Ref<SceneObject>> m_objects;
    std::vector<Track> m_tracks;
    std::vector<Ref<Texture>> m_textures;
    std::map<int, Ref<Mesh>> m_meshesByIndices;
    std::size_t m_pixelCount = 0;
};

} // namespace

// The Document lasts only for the call of the lambda, so the returned tree must not point into it.
Ref<Node> DecodeModel(std::span<const std::uint8_t> bytes, const std::string& fileName)
{
    return ReadGuarded(bytes, fileName,
                       [](const Document& document) { return ModelReader(document).Read(); });
}

} // namespace engine
