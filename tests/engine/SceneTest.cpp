/*
 * Builds a scene with a sample of what a model file can store and uses it to test writing,
 * reading, cloning and damage. MakeSampler and MakeSlide are encoded to bytes, and the bytes are
 * decoded whole, cut short, scrambled or retold with one false statement. A refused file has to
 * yield nothing and leave one report that names it, which the tests count through
 * CollectedReports. The last tests check a controller's clock and culling on small scenes of their
 * own.
 */
#include "engine/Scenery.h"
#include "engine/animation/SequenceData.h"
#include "engine/render/Font.h"
#include "engine/scene/Culler.h"
#include "engine/scene/Light.h"
#include "engine/scene/ModelFile.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/gltf/Extras.h"

#include <stb/stb_image_write.h>

#include <filesystem>
#include <random>

namespace engine
{
namespace
{

// Lasts 2 seconds. At 1 it stands at x = 10 with alpha 0.5, at 2 at x = 20 with alpha 0; tests
// below rely on these numbers.
Track MakeSlide()
{
    Track track;
    track.translation.Add(0.0f, ZERO);
    track.translation.Add(2.0f, {20, 0, 0});
    track.alpha.Add(0.0f, 1.0f);
    track.alpha.Add(2.0f, 0.0f);
    return track;
}

/// One of everything that a model file can hold.
Ref<Node> MakeSampler()
{
    const auto root = MakeRef<Node>("root");
    for (int twin = 0; twin < 2; ++twin)
    {
        // Children of one name can be told apart only by their ID, which shows whether their order
        // survives the file. They are attached first, so index and ID agree.
        root->AttachChild(MakeRef<Node>("twin"));
        root->GetChild(twin)->GetExtraData().Add("ID", twin);
    }
    ExtraData& data = root->GetExtraData();
    // A float of whole value, which must not come back as an int.
    data.Add("whole", 1.0f);
    // Both numbers need 31 bits and a float keeps 24, so neither would survive being stored as
    // one.
    data.Add("packed", std::vector<int>{-2147483647, 0x7FFF00FF});
    data.Add("on", true);
    root->SetCollisionVolume(BoundingVolume::MakeUnion({BoundingVolume::MakeBox(ZERO, {1, 2, 3})}));

    const Ref<Mesh> mesh = AddSkinnedSquare(*root, 10.0f);
    Geometry half = mesh->GetGeometry();
    half.indices.resize(3);
    mesh->AddLevel(half, 3.0f);
    mesh->GetMaterial().baseMap = MakeRef<Texture>(Image::Filled(2, 2, {1, 2, 3, 4}));
    mesh->AddController(MakeRef<KeyframeController>(MakeSlide()));
    mesh->GetControllers()[0]->SetCycle(Cycle::Clamp);

    const auto camera = MakeRef<Camera>("camera");
    camera->LookAt({0, -1, 1});
    root->AttachChild(camera);
    root->AttachChild(MakeRef<Light>("sun"));
    root->AttachChild(MakeRef<ParticleSystem>("dust", ParticleSettings{.burst = 7}));
    return root;
}

TEST(ModelFile, KeepsOrderTypesAndEveryKindOfObject)
{
    const Ref<Node> root = DecodeModel(EncodeModel(*MakeSampler()), "sampler");
    ASSERT_TRUE(root);
    // Three seconds is past the end of the slide, which clamps: hence x = 20 and alpha 0 below.
    // The checks of world volume, world direction and live particles need this update too.
    root->Update(3.0f);

    EXPECT_EQ(*root->GetChild(1)->GetExtraData().Get<int>("ID"), 1);
    EXPECT_EQ(*root->GetExtraData().Get<float>("whole"), 1.0f);
    EXPECT_THAT(*root->GetExtraData().Get<std::vector<int>>("packed"),
                testing::ElementsAre(-2147483647, 0x7FFF00FF));
    EXPECT_THAT(root->GetWorldVolume().parts.at(0).extents, IsAt(Vec3(1, 2, 3)));

    const Mesh& mesh = *root->Find<Mesh>("skinned");
    // The skin has to point at the bone in the tree just read, not at a separate copy of it.
    EXPECT_EQ(mesh.GetSkin().bones.at(0), root->FindByName("bone"));
    ASSERT_EQ(mesh.GetLevels().size(), 1u);
    EXPECT_EQ(mesh.GetLevels()[0].pixelSize, 3.0f);
    EXPECT_EQ(mesh.GetLevels()[0].shared->geometry.indices.size(), 3u);
    EXPECT_EQ(mesh.GetLevels()[0].shared->geometry.weights, mesh.GetGeometry().weights);
    EXPECT_EQ(mesh.GetMaterial().baseMap->GetImage().At(1, 1), (Rgba{1, 2, 3, 4}));
    EXPECT_THAT(mesh.GetTranslate(), IsAt(Vec3(20, 0, 0)));
    EXPECT_EQ(mesh.GetMaterial().alpha, 0.0f);
    EXPECT_THAT(root->Find<Camera>("camera")->GetWorldDirection(), IsAt(Normalize(Vec3(0, -1, 1))));
    // The sampler attaches its sun without calling AddLight, yet the root read back must list it.
    EXPECT_EQ(root->GetLights().size(), 1u);
    EXPECT_EQ(root->Find<ParticleSystem>("dust")->GetLiveCount(), 7);
}

TEST(Loaders, AnswerDamageWithAReportAndNothing)
{
    SequenceData sequence;
    sequence.tracks = {MakeSlide()};
    using Decode = bool (*)(const Bytes&);
    const std::pair<Bytes, Decode> files[] = {
        {EncodeModel(*MakeSampler()), [](const Bytes& bytes) { return !!DecodeModel(bytes, "broken"); }},
        {EncodeSequence(sequence), [](const Bytes& bytes) { return !!DecodeSequence(bytes, "broken"); }},
        {EncodeFont(Font(8, {}, {Image::Filled(8, 8, {})})),
         [](const Bytes& bytes) { return !!DecodeFont(bytes, "broken"); }}};

    // Left at its default seed, so each run does the same damage and a failure can be repeated.
    std::mt19937 random;
    for (const auto& [bytes, decode] : files)
    {
        EXPECT_TRUE(decode(bytes));
        for (int attempt = 0; attempt < 200; ++attempt)
        {
            const CollectedReports reports;
            // The remainder is below the size, so at least one byte is cut off; the length may
            // even be 0.
            EXPECT_FALSE(decode(Bytes(bytes.begin(), bytes.begin() + random() % bytes.size())));
            EXPECT_THAT(reports.lines, testing::ElementsAre(testing::HasSubstr("'broken'")));

            Bytes scrambled = bytes;
            // Ten of the 13 characters are digits, which can change a number and still leave the
            // text well formed.
            scrambled[random() % bytes.size()] = "0123456789-,\xFF"[random() % 13];
            const bool loaded = decode(scrambled);
            // A changed byte may do no harm, or equal the old one, so loading is allowed. The cut
            // file has left one report already, and a refusal here must add exactly one more.
            EXPECT_EQ(reports.lines.size(), loaded ? 1u : 2u);
        }
    }
}

Bytes EncodeJpeg(const Image& image)
{
    constexpr int QUALITY = 90;
    Bytes bytes;
    // The library hands over the file in pieces, so each is appended to those before it. The
    // lambda captures nothing, as a C callback requires, and gets the target through out.
    const auto append = [](void* out, void* data, int size)
    {
        const auto* first = static_cast<const std::uint8_t*>(data);
        static_cast<Bytes*>(out)->insert(static_cast<Bytes*>(out)->end(), first, first + size);
    };
    stbi_write_jpg_to_func(append, &bytes, image.width, image.height, 4, image.pixels.data(), QUALITY);
    return bytes;
}

/// The file, whole and valid glTF, with one thing in it changed.
Bytes Retell(const Bytes& file, void (*lie)(gltf::Document&))
{
    // Parsed and encoded anew, so that a refusal comes from the lie and not from broken framing.
    gltf::Document document(file);
    lie(document);
    return document.Encode();
}

void SetExtra(gltf::Value& extras, const std::string& name, gltf::Value value)
{
    // Changes a copy of the fields, which then replaces the whole value; extras that are no object
    // start empty. To change a nested value, a caller has to set the inner one and then store it
    // back in the outer one.
    gltf::Value::Object fields =
        extras.IsObject() ? extras.Get<gltf::Value::Object>() : gltf::Value::Object();
    fields[name] = std::move(value);
    extras = gltf::Value(std::move(fields));
}

/// Sets the first number of an accessor's list in the buffer itself.
void SetFirstNumber(gltf::Document& document, int accessor, float number)
{
    // The accessor's stated minimum and maximum stay as they were, which is what makes the new
    // number a lie. The list has to hold floats, since their bytes are written straight over the
    // old ones.
    const tinygltf::Accessor& list = document.model.accessors.at(accessor);
    const tinygltf::BufferView& view = document.model.bufferViews.at(list.bufferView);
    std::memcpy(&document.model.buffers.at(0).data.at(view.byteOffset + list.byteOffset), &number,
                sizeof number);
}

tinygltf::Node& FindNode(gltf::Document& document, const std::string& name)
{
    // The name has to exist, since the result is dereferenced at once. Of several nodes with one
    // name the first is taken.
    return *std::ranges::find(document.model.nodes, name, &tinygltf::Node::name);
}

using Lie = void (*)(gltf::Document&);

/// The file as written reads; with each lie told in it, it is refused with one report.
template <typename Decode>
void ExpectEveryLieRefused(const Bytes& file, std::span<const std::pair<const char*, Lie>> lies,
                           Decode decode)
{
    // Told without a lie, the file must read; otherwise the refusals below would prove nothing.
    ASSERT_TRUE(decode(Retell(file, [](gltf::Document&) {}), "told"));
    for (const auto& [lie, tell] : lies)
    {
        SCOPED_TRACE(lie);
        const CollectedReports reports;
        EXPECT_FALSE(decode(Retell(file, tell), "lying"));
        EXPECT_THAT(reports.lines, testing::ElementsAre(testing::HasSubstr("'lying' is damaged")));
    }
}

// A scrambled file that is still valid glTF: every list states its range, and extras hold only what the
// writer writes, as the writer writes it.
TEST(Loaders, ReportAFileThatLiesAboutWhatItHolds)
{
    // The square is 10 wide and the slide starts at 0, so 40000 and -1 fall outside the ranges
    // written for them. The other lies leave the lists alone and break the extras: a misspelt
    // name, a number with no meaning there, or a value of the wrong type.
    const std::pair<const char*, Lie> modelLies[] = {
        {"a position outside its stated range", [](gltf::Document& d)
         { SetFirstNumber(d, d.model.meshes[0].primitives[0].attributes["POSITION"], 4e4f); }},
        {"a key time outside its stated range",
         [](gltf::Document& d) { SetFirstNumber(d, d.model.animations[0].samplers[0].input, -1.0f); }},
        {"a misnamed field",
         [](gltf::Document& d) { SetExtra(FindNode(d, "camera").extras, "hiden", gltf::Value(true)); }},
        {"a cycle that does not exist",
         [](gltf::Document& d)
         {
             gltf::Value& extras = FindNode(d, "skinned").extras;
             gltf::Value controller = extras.Get("controller");
             SetExtra(controller, "cycle", gltf::Value(7));
             SetExtra(extras, "controller", controller);
         }},
        {"a shape that does not exist",
         [](gltf::Document& d)
         {
             gltf::Value& extras = d.model.nodes[0].extras;
             gltf::Value volume = extras.Get("volume");
             SetExtra(volume, "shape", gltf::Value(3));
             SetExtra(extras, "volume", volume);
         }},
        {"a list that is no list",
         [](gltf::Document& d) { SetExtra(d.model.nodes[0].extras, "data", gltf::Value(5)); }},
        {"a flag that is no flag", [](gltf::Document& d)
         { SetExtra(d.model.materials[0].extras, "lit", gltf::Value(std::string("yes"))); }},
    };
    ExpectEveryLieRefused(EncodeModel(*MakeSampler()), modelLies,
                          [](std::span<const std::uint8_t> bytes, const std::string& name)
                          { return DecodeModel(bytes, name) != nullptr; });

    SequenceData sequence;
    sequence.tracks = {MakeSlide()};
    sequence.textKeys = {{0.5f, "bark"}};
    // Key times end at 2 and the slide's values at 20, so 9 and 100000 are out of range.
    const std::pair<const char*, Lie> sequenceLies[] = {
        {"a key time outside its stated range",
         [](gltf::Document& d) { SetFirstNumber(d, d.model.animations[0].samplers[0].input, 9.0f); }},
        {"a value outside its stated range",
         [](gltf::Document& d) { SetFirstNumber(d, d.model.animations[0].samplers[0].output, 1e5f); }},
        {"a misnamed field",
         [](gltf::Document& d) { SetExtra(d.model.scenes[0].extras, "durtion", gltf::Value(1.0)); }},
        {"a cycle that does not exist",
         [](gltf::Document& d) { SetExtra(d.model.scenes[0].extras, "cycle", gltf::Value(3)); }},
        {"a text key that is no text",
         [](gltf::Document& d)
         {
             gltf::Value::Array keys{
                 gltf::Value(gltf::Value::Object{{"time", gltf::Value(0.5)}, {"text", gltf::Value(2)}})};
             SetExtra(d.model.scenes[0].extras, "textKeys", gltf::Value(std::move(keys)));
         }},
        {"a channel that moves nothing that we know",
         [](gltf::Document& d) { d.model.animations[0].channels[0].target_path = "weights"; }},
    };
    ExpectEveryLieRefused(EncodeSequence(sequence), sequenceLies,
                          [](std::span<const std::uint8_t> bytes, const std::string& name)
                          { return DecodeSequence(bytes, name) != nullptr; });
}

TEST(Loaders, AnswerAPictureThatIsMissingOrDamagedWithAReportAndNothing)
{
    const Image picture = Image::Filled(4, 4, {10, 20, 30, 255});
    const Bytes png = EncodePng(picture);
    const Bytes model = EncodePictureModel(picture);
    const std::string path = GetScratchPath("varnel-picture") + ".NIF";
    Bytes changedPng = png;
    // One flipped bit in the middle, a change that PNG's checksums are there to reveal.
    changedPng[png.size() / 2] ^= 0x01;
    const Bytes tga = EncodeTga(picture);
    const Bytes jpeg = EncodeJpeg(picture);
    // Both files must read whole, so that the cuts below are what makes them fail.
    ASSERT_TRUE(DecodeImage(tga) && DecodeImage(jpeg));
    // The last two bytes of a JPEG are its end marker, so that cut takes nothing of the picture
    // data.
    const std::pair<const char*, Bytes> cases[] = {
        {"truncated picture", Bytes(png.begin(), png.begin() + png.size() / 2)},
        {"a picture with a changed byte", changedPng},
        {"a packed TGA cut short", Bytes(tga.begin(), tga.end() - 1)},
        {"a JPEG cut short", Bytes(jpeg.begin(), jpeg.end() - 2)},
        {"truncated picture file", Bytes(model.begin(), model.begin() + model.size() / 2)},
        {"a model instead", EncodeModel(*MakeSampler())},
        {"nonsense", Bytes(300, 0x89)},
    };
    ASSERT_TRUE(WriteFile(path, model));
    EXPECT_EQ(LoadPicture(path)->At(3, 3), picture.At(3, 3));
    for (const auto& [name, bytes] : cases)
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(WriteFile(path, bytes));
        const CollectedReports reports;
        EXPECT_FALSE(LoadPicture(path));
        EXPECT_THAT(reports.lines, testing::ElementsAre(testing::HasSubstr(path)));
    }
    std::filesystem::remove(path);
    // The file has just been removed, so this is the missing one.
    const CollectedReports reports;
    EXPECT_FALSE(LoadPicture(path));
    EXPECT_THAT(reports.lines, testing::ElementsAre(testing::HasSubstr(path)));
}

TEST(Scene, AClonesBonesMaterialsAndEditsAreItsOwn)
{
    // Compared again after the block has dropped both trees, so objects that kept each other alive
    // would show as a difference.
    const int liveBefore = RefCounted::GetLiveCount();
    {
        const Ref<Node> original = MakeSampler();
        const Ref<Node> clone = Clone(*original);
        Mesh& copy = *clone->Find<Mesh>("skinned");
        copy.GetMaterial().alpha = 0.5f;
        EXPECT_EQ(copy.GetLevels().size(), 1u);
        copy.EditGeometry().positions[0] = ZERO;

        // The lighter levels no longer fit the edited geometry.
        EXPECT_TRUE(copy.GetLevels().empty());
        EXPECT_EQ(original->Find<Mesh>("skinned")->GetLevels().size(), 1u);
        // A skin that still pointed at the original's bone would follow the wrong tree.
        EXPECT_EQ(copy.GetSkin().bones.at(0), clone->FindByName("bone"));
        EXPECT_EQ(original->Find<Mesh>("skinned")->GetMaterial().alpha, 1.0f);
        EXPECT_NE(original->Find<Mesh>("skinned")->GetGeometry().positions[0], ZERO);
    }
    EXPECT_EQ(RefCounted::GetLiveCount(), liveBefore);
}

TEST(Scene, AnOnDemandControllerCountsFromItsFirstUpdate)
{
    const auto node = MakeRef<Node>();
    const auto controller = MakeRef<KeyframeController>(MakeSlide());
    controller->SetTiming(Controller::Timing::OnDemand);
    controller->SetCycle(Cycle::Clamp);
    node->AddController(controller);

    // Taken as plain time, 100 is far past the slide's end and would clamp at x = 20. Counted from
    // the first update after Start, 101 is second 1, hence x = 10, and 102.5 is past the end. The
    // second round shows that a finished controller can be started again.
    for (const float start : {100.0f, 200.0f})
    {
        controller->Start();
        node->Update(start);
        node->Update(start + 1.0f);
        EXPECT_THAT(node->GetWorldTranslate(), IsAt(Vec3(10, 0, 0)));
        EXPECT_FALSE(controller->IsFinished());
        node->Update(start + 2.5f);
        EXPECT_TRUE(controller->IsFinished());
    }
}

TEST(Scene, CullingDropsWhatIsHiddenOrOutOfView)
{
    const auto root = MakeRef<Node>();
    // The hidden square stands where the visible one does, so only its flag can drop it. The one
    // aside is 70 off at a depth of 100.
    for (const auto& [name, place] : {std::pair{"ahead", Vec3(100, 0, 0)},
                                      {"behind", {-100, 0, 0}},
                                      {"aside", {100, 0, 70}},
                                      {"hidden", {100, 0, 0}}})
        root->AttachChild(MakeSquare(name, 10.0f, place));
    root->FindByName("hidden")->SetHidden(true);
    // Culling works on places in the world, so the update has to come first.
    root->Update(0.0f);

    VisibleSet visible;
    Culler().Cull(Camera(), *root, visible);
    EXPECT_THAT(visible, testing::ElementsAre(root->Find<Mesh>("ahead")));
}

} // namespace
} // namespace engine
