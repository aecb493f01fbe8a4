/*
 * Translates the tables that recipes write into the engine's scene structures: materials, volumes,
 * cameras, particles and animation. Most readers first reject unknown keys, then fill a structure
 * field by field, falling back to a default where a key may be left out. Sizes and angles are
 * converted on the way, from full extents to halves and from degrees to radians. Materials share
 * textures through a cache that the caller owns and passes in.
 */
#include "modules/scene/Descriptions.h"

#include "modules/picture/Pictures.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace media
{
namespace
{

// The order of the tests decides the stored type: integers are caught before the general number
// case, and whatever is neither a boolean, a number nor a table is read as a string.
engine::ExtraValue ReadExtraValue(const Value& value)
{
    if (value.IsBool())
        return value.Bool();
    if (value.IsInteger())
        return value.Integer();
    if (value.IsNumber())
        return value.Number();
    if (!value.IsTable())
        return value.String();
    // One fractional item turns the whole list into numbers: { 1, 2 } is stored as integers, { 1,
    // 2.5 } as floats. An empty table counts as a list of integers.
    if (std::ranges::all_of(value.Items(), &Value::IsInteger))
        return value.Map([](const Value& item) { return item.Integer(); });
    return value.Map([](const Value& item) { return item.Number(); });
}

engine::Ref<engine::Texture> ReadTexture(const Value& canvas, TextureCache& textures)
{
    if (!canvas.Bool())
        return nullptr;
    // Looks up by the canvas's identity, so a canvas used in several slots or materials becomes
    // one texture. Its pixels are read on first use; drawing on it later does not change a texture
    // already in the cache.
    engine::Ref<engine::Texture>& texture = textures[canvas.Identity()];
    if (!texture)
        texture = engine::MakeRef<engine::Texture>(ReadCanvas(canvas));
    return texture;
}

engine::Quaternion ReadQuaternion(const Value& rotation)
{
    // Normalised because the conversion from a matrix can leave a small error in the length. The
    // engine's quaternion is filled with w last, unlike glm's constructor, which by default takes
    // it first.
    const glm::quat turn = glm::normalize(glm::quat_cast(rotation.Rotation()));
    return {turn.x, turn.y, turn.z, turn.w};
}

// Appends { time, value } pairs to a curve, with read converting the value to the curve's type.
template <class T, class Read>
void ReadCurve(const Value& keys, engine::Curve<T>& curve, Read read)
{
    for (const Value& key : keys.Items())
    {
        const float time = key.At(1).Number();
        // Times must rise strictly, so 0, 0.5, 0.5 fails on the third key. The first key may start
        // later than 0 but not before it.
        if (time < 0.0f || (!curve.IsEmpty() && time <= curve.GetEndTime()))
            throw std::runtime_error("the times of keys must rise from 0");
        curve.Add(time, read(key.At(2)));
    }
}

} // namespace

// Turns a misspelt key into an error, where it would otherwise silently leave the default in
// place. A key newly read by one of the functions below must also be added to its list.
void CheckKeys(const Value& table, std::initializer_list<std::string_view> known)
{
    for (const std::string& key : table.Keys())
    {
        if (std::ranges::find(known, key) == known.end())
            throw std::runtime_error("unknown key '" + key + "'");
    }
}

// Accepts two forms, also mixed in one table: { "name", value } pairs, added first and in their
// given order, and then name = value entries.
void ReadExtraData(const Value& table, engine::ExtraData& data)
{
    for (const Value& pair : table.Items())
        data.Add(pair.At(1).String(), ReadExtraValue(pair.At(2)));
    for (const std::string& name : table.Keys())
        data.Add(name, ReadExtraValue(table[name.c_str()]));
}

// The shape's key selects the kind, tested in the order sphere, box, capsule, so a table with both
// sphere and box becomes a sphere.
engine::BoundingVolume ReadVolume(const Value& table)
{
    using engine::BoundingVolume;
    CheckKeys(table, {"sphere", "box", "capsule", "center", "rotation", "from", "to"});
    const glm::vec3 center = table["center"].Vec3(engine::ZERO);
    if (const Value radius = table["sphere"]; !radius.IsNil())
        return BoundingVolume::MakeSphere(center, radius.Number());
    // Recipes give the full size and the engine takes half extents, so a box of { 2, 4, 6 } is
    // passed on as { 1, 2, 3 }.
    if (const Value size = table["box"]; !size.IsNil())
        return BoundingVolume::MakeBox(center, size.Vec3() * 0.5f, table["rotation"].Rotation());
    if (const Value radius = table["capsule"]; !radius.IsNil())
        return BoundingVolume::MakeCapsule(table["from"].Vec3(), table["to"].Vec3(), radius.Number());
    // Without a shape key the table is a list of volumes, each read by this same function, so
    // unions can nest.
    return BoundingVolume::MakeUnion(table.Map(&ReadVolume));
}

engine::Material ReadMaterial(const Value& table, TextureCache& textures)
{
    using namespace engine;
    CheckKeys(table, {"color",      "ambient", "emissive", "alpha",   "gloss",     "rim",        "lit",
                      "fogged",     "blend",   "cutoff",   "sorted",  "depthTest", "depthWrite", "twoSided",
                      "replace",    "clamp",   "uvOffset", "texture", "darkMap",   "lightMap",   "glowMap",
                      "shaderMaps", "tiling",  "library",  "extra"});
    Material material;
    material.diffuse = table["color"].Color({WHITE, 1.0f});
    // Follows the diffuse colour unless set, so color has to be read first.
    material.ambient = table["ambient"].Color({material.diffuse, 1.0f});
    material.emissive = table["emissive"].Color({BLACK, 1.0f});
    material.alpha = table["alpha"].Number(1.0f);
    material.gloss = table["gloss"].Number(0.0f);
    material.rim = table["rim"].Number(0.0f);
    material.lit = table["lit"].Bool(true);
    material.fogged = table["fogged"].Bool(true);
    material.blend = table["blend"].Choice<BlendMode>(
        {{"opaque", BlendMode::Opaque}, {"alpha", BlendMode::Alpha}, {"add", BlendMode::Additive}});
    material.alphaCutoff = table["cutoff"].Number(0.0f);
    material.sorted = table["sorted"].Bool(true);
    material.depthTest = table["depthTest"].Bool(true);
    // Only opaque materials write depth by default, so that blended surfaces do not hide what is
    // drawn behind them later. Needs blend to have been read already.
    material.depthWrite = table["depthWrite"].Bool(material.blend == BlendMode::Opaque);
    material.twoSided = table["twoSided"].Bool();
    material.apply = table["replace"].Bool() ? ApplyMode::Replace : ApplyMode::Modulate;
    material.wrap = table["clamp"].Bool() ? TextureWrap::Clamp : TextureWrap::Repeat;
    material.uvOffset = table["uvOffset"].Vec2(material.uvOffset);
    material.blendMapTiling = table["tiling"].Number(1.0f);
    material.baseMap = ReadTexture(table["texture"], textures);
    material.darkMap = ReadTexture(table["darkMap"], textures);
    material.lightMap = ReadTexture(table["lightMap"], textures);
    material.glowMap = ReadTexture(table["glowMap"], textures);
    // Item 1 of the Lua list goes to slot 0. Items beyond slot CONTROL_MAP are not read.
    for (int i = 0; i < std::min(table["shaderMaps"].Size(), Material::CONTROL_MAP + 1); ++i)
        material.shaderMaps[i] = ReadTexture(table["shaderMaps"].At(i + 1), textures);
    material.libraryName = table["library"].String("");
    ReadExtraData(table["extra"], material.extraData);
    return material;
}

// A height makes the view orthographic and takes precedence over fov; with neither, the default
// top stays.
engine::Frustum ReadFrustum(const Value& table)
{
    CheckKeys(table, {"fov", "height", "aspect", "near", "far"});
    engine::Frustum frustum;
    frustum.orthographic = !table["height"].IsNil();
    // For an orthographic view top is half the height; for a perspective one it is the slope at
    // distance 1. A fov of 90 gives a top of 1 and, at the default aspect, a right of about 1.33.
    if (frustum.orthographic)
        frustum.top = table["height"].Number() * 0.5f;
    else if (const Value fov = table["fov"]; !fov.IsNil())
        frustum.top = std::tan(glm::radians(fov.Number()) * 0.5f);
    frustum.bottom = -frustum.top;
    frustum.right = frustum.top * table["aspect"].Number(4.0f / 3.0f);
    frustum.left = -frustum.right;
    frustum.nearPlane = table["near"].Number(frustum.nearPlane);
    frustum.farPlane = table["far"].Number(frustum.farPlane);
    return frustum;
}

engine::ParticleSettings ReadParticles(const Value& table)
{
    CheckKeys(table,
              {"duration", "rate", "burst", "area", "direction", "spread", "speed", "life", "gravity", "drag",
               "spin", "size", "startColor", "endColor", "tints", "flat", "cycle", "onDemand"});
    // The structure's own initial values serve as defaults for most keys, so changing them in the
    // engine also changes recipes that leave those keys out.
    engine::ParticleSettings settings;
    settings.duration = table["duration"].Number(settings.duration);
    settings.rate = table["rate"].Number(settings.rate);
    settings.burst = table["burst"].Integer(settings.burst);
    // The recipe gives the full extent of the area, while the default is already in halves and is
    // halved again when the key is absent.
    settings.area = table["area"].Vec3(settings.area) * 0.5f;
    settings.direction = engine::Normalize(table["direction"].Vec3(settings.direction));
    settings.spread = glm::radians(table["spread"].Number(0.0f));
    settings.speed = table["speed"].Vec2(settings.speed);
    settings.life = table["life"].Vec2(settings.life);
    settings.gravity = table["gravity"].Vec3(settings.gravity);
    settings.drag = table["drag"].Number(settings.drag);
    settings.spin = glm::radians(table["spin"].Number(0.0f));
    const glm::vec2 size = table["size"].Vec2({settings.startSize, settings.endSize});
    settings.startSize = size.x;
    settings.endSize = size.y;
    settings.startColor = table["startColor"].Color(settings.startColor);
    // Without an end colour, particles keep their starting colour and fade to transparent.
    settings.endColor = table["endColor"].Color({glm::vec3(settings.startColor), 0.0f});
    settings.tints = table["tints"].Map([](const Value& tint) { return glm::vec3(tint.Color()); });
    settings.flat = table["flat"].Bool();
    return settings;
}

// Reads one curve for each property that can be animated. The curves are independent, so their
// keys need not share times.
engine::Track ReadTrack(const Value& table)
{
    CheckKeys(table, {"position", "rotation", "scale", "visible", "alpha", "emissive", "uvOffset", "cycle",
                      "onDemand", "speed", "stopped"});
    engine::Track track;
    ReadCurve(table["position"], track.translation, [](const Value& value) { return value.Vec3(); });
    ReadCurve(table["rotation"], track.rotation, &ReadQuaternion);
    ReadCurve(table["scale"], track.scale, [](const Value& value) { return value.Vec3(); });
    // Visibility is kept as a curve of numbers, 1 for shown and 0 for hidden.
    ReadCurve(table["visible"], track.visible, [](const Value& value) { return value.Bool() ? 1.0f : 0.0f; });
    ReadCurve(table["alpha"], track.alpha, [](const Value& value) { return value.Number(); });
    ReadCurve(table["emissive"], track.emissive, [](const Value& value) { return glm::vec3(value.Color()); });
    ReadCurve(table["uvOffset"], track.uvOffset, [](const Value& value) { return value.Vec2(); });
    return track;
}

engine::Cycle ReadCycle(const Value& name)
{
    using engine::Cycle;
    return name.Choice<Cycle>({{"loop", Cycle::Loop}, {"clamp", Cycle::Clamp}, {"reverse", Cycle::Reverse}});
}

// Each key of tracks names the target that its track animates, so a target has one track in a
// sequence.
engine::Ref<engine::SequenceData> ReadSequence(const Value& table)
{
    CheckKeys(table, {"name", "duration", "cycle", "tracks", "keys"});
    auto sequence = engine::MakeRef<engine::SequenceData>();
    sequence->name = table["name"].String("");
    sequence->cycle = ReadCycle(table["cycle"]);
    float lastKeyTime = 0.0f;
    for (const std::string& target : table["tracks"].Keys())
    {
        engine::Track& track = sequence->tracks.emplace_back(ReadTrack(table["tracks"][target.c_str()]));
        track.target = target;
        lastKeyTime = std::max(lastKeyTime, track.GetEndTime());
    }
    // By default the sequence lasts until its latest track key: tracks that end at 1 and 2.5 give
    // 2.5. Text keys do not extend it, so one placed later needs an explicit duration.
    sequence->duration = table["duration"].Number(lastKeyTime);
    sequence->textKeys = table["keys"].Map(
        [](const Value& key) {
            return engine::TextKey{key.At(1).Number(), key.At(2).String()};
        });
    // Recipes may list text keys in any order. The stable sort keeps keys with equal times in the
    // order they were written.
    std::ranges::stable_sort(sequence->textKeys, {}, &engine::TextKey::time);
    return sequence;
}

} // namespace media
