// What the engine keeps in glTF's "extras". Each record lists its fields once, in a Describe function, which
// both writes and reads them.
#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/Material.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/gltf/Document.h"

namespace engine::gltf
{

using Value = tinygltf::Value;

// Declared ahead because the field visitors below call these two, which in turn call Describe with
// a new visitor: a record inside a record goes round this loop again.
template <typename T>
Value ToValue(const T& value);
template <typename T>
void FromValue(const Value& value, T& out);

/// Collects the fields that it is shown into a JSON object.
struct FieldWriter
{
    template <typename T>
    void operator()(const char* name, const T& field)
    {
        // glTF writers turn an empty list or object into null, so those are left out.
        Value value = ToValue(field);
        // Only lists and objects are measured, so a 0, a false or an empty text is still written.
        // The reader leaves a missing field at its default, so an empty list survives a round trip
        // only where the default is empty as well.
        if (!(value.IsArray() || value.IsObject()) || value.Size() > 0)
            object[name] = std::move(value);
    }

    Value::Object object;
};

/// Fills the fields that it is shown from a JSON object. Absent ones keep their values.
struct FieldReader
{
    template <typename T>
    void operator()(const char* name, T& field) const
    {
        if (Has(name))
            FromValue(object.Get(name), field);
    }

    bool Has(const char* name) const
    {
        // The name is noted even when the field is absent, so asking alone makes it known to
        // RequireKnown. A field whose mere presence matters, such as "hidden" on a node, needs no
        // read.
        asked.emplace_back(name);
        return object.IsObject() && object.Has(name);
    }

    /// Our writer writes only the fields that the reader asks for, so a field of any other name is damage.
    void RequireKnown() const
    {
        // Null stands for no extras at all and passes; a list or a number does not.
        Require(object.IsObject() || object.Type() == tinygltf::NULL_TYPE, "its extras are no object");
        for (const std::string& key : object.Keys())
            Require(std::ranges::find(asked, key) != asked.end(), "its extras hold an unknown field");
    }

    // Held by reference, so the JSON value must outlive the reader.
    const Value& object;
    mutable std::vector<std::string> asked{};
};

// The check at the end runs on writing as well as on reading, after both lists are in place. Equal
// times are allowed: 0, 1, 1 passes, while 0, 2, 1 throws.
template <typename T>
void Describe(auto& field, Curve<T>& curve)
{
    field("times", curve.times);
    field("values", curve.values);
    Require(curve.times.size() == curve.values.size() && std::ranges::is_sorted(curve.times),
            "a curve is uneven");
}

/// The curves that glTF has no channels for.
void Describe(auto& field, Track& track)
{
    field("visible", track.visible);
    field("alpha", track.alpha);
    field("emissive", track.emissive);
    field("uvOffset", track.uvOffset);
}

void Describe(auto& field, BoundingVolume& volume)
{
    field("shape", volume.shape);
    field("center", volume.center);
    field("radius", volume.radius);
    field("axes", volume.axes);
    field("extents", volume.extents);
    field("direction", volume.direction);
    field("halfLength", volume.halfLength);
    field("parts", volume.parts);
}

void Describe(auto& field, Frustum& frustum)
{
    field("left", frustum.left);
    field("right", frustum.right);
    field("top", frustum.top);
    field("bottom", frustum.bottom);
    // The quoted names belong to the file, not to the members: nearPlane can be renamed freely,
    // but a new key here makes files with the old one fail in RequireKnown.
    field("near", frustum.nearPlane);
    field("far", frustum.farPlane);
    field("orthographic", frustum.orthographic);
}

void Describe(auto& field, Light::Settings& light)
{
    field("kind", light.kind);
    field("color", light.color);
    field("groundColor", light.groundColor);
}

void Describe(auto& field, ParticleSettings& particles)
{
    field("duration", particles.duration);
    field("rate", particles.rate);
    field("burst", particles.burst);
    field("area", particles.area);
    field("direction", particles.direction);
    field("spread", particles.spread);
    field("speed", particles.speed);
    field("life", particles.life);
    field("gravity", particles.gravity);
    field("drag", particles.drag);
    field("spin", particles.spin);
    field("startSize", particles.startSize);
    field("endSize", particles.endSize);
    field("startColor", particles.startColor);
    field("endColor", particles.endColor);
    field("tints", particles.tints);
    field("flat", particles.flat);
}

/// All but the maps, which are indices into the file's images.
void Describe(auto& field, Material& material)
{
    field("ambient", material.ambient);
    field("diffuse", material.diffuse);
    field("emissive", material.emissive);
    field("alpha", material.alpha);
    field("gloss", material.gloss);
    field("rim", material.rim);
    field("lit", material.lit);
    field("fogged", material.fogged);
    field("blend", material.blend);
    field("alphaCutoff", material.alphaCutoff);
    field("sorted", material.sorted);
    field("depthTest", material.depthTest);
    field("depthWrite", material.depthWrite);
    field("twoSided", material.twoSided);
    field("shading", material.shading);
    field("apply", material.apply);
    field("wrap", material.wrap);
    field("uvOffset", material.uvOffset);
    field("blendMapTiling", material.blendMapTiling);
    field("library", material.libraryName);
    field("data", material.extraData);
}

/// A lighter level of a node's mesh: another mesh of the file, which no node draws itself.
struct LevelReference
{
    // An entry without a mesh keeps -1 and fails in At; one without a pixelSize keeps 0, which
    // ReadLevels rejects.
    int mesh = -1;
    float pixelSize = 0.0f; ///< the world units that a pixel spans, from which it is drawn
};

void Describe(auto& field, LevelReference& level)
{
    field("mesh", level.mesh);
    field("pixelSize", level.pixelSize);
}

/// A material's maps, in the order of the "maps" list.
inline std::array<Ref<Texture>*, 9> GetMaps(Material& material)
{
    // The binding compiles only while shaderMaps has exactly five entries. The pointers reach into
    // the material, so it must outlive them, and a pointer's place is its slot in the file:
    // baseMap is 0, control is 8. A map put in between would shift the later slots of existing
    // files.
    auto& [blend0, blend1, blend2, blend3, control] = material.shaderMaps;
    return {&material.baseMap, &material.darkMap, &material.lightMap,
            &material.glowMap, &blend0,           &blend1,
            &blend2,           &blend3,           &control};
}

/// How a controller runs.
struct ControllerSettings
{
    Cycle cycle = Cycle::Loop;
    Controller::Timing timing = Controller::Timing::AppTime;
    float frequency = 1.0f;
    bool active = true;

    static ControllerSettings Of(const Controller& controller);
    void ApplyTo(Controller& controller) const;
};

void Describe(auto& field, ControllerSettings& controller)
{
    field("cycle", controller.cycle);
    field("timing", controller.timing);
    field("frequency", controller.frequency);
    field("active", controller.active);
}

/// Turns a glTF camera, which looks along -Z, into the engine's, which looks along +X.
constexpr Mat3 CAMERA_TURN{0, 0, -1, 0, 1, 0, 1, 0, 0};

Value ExtraDataToValue(const ExtraData& data);
ExtraData ExtraDataFromValue(const Value& value);
double ReadNumber(const Value& value);

// Types with a static length, such as GLM's vectors and matrices. A matrix counts its columns, so
// a Mat3 becomes a list of three lists of three. std::string has a length too, but not a static
// one.
template <typename T>
concept FixedList = requires
{
    T::length();
};
// Lists whose length comes from the data, such as std::vector.
template <typename T>
concept GrowingList = requires(T list)
{
    list.emplace_back();
};

// The type alone picks the branch, at compile time. Enums are stored as their numbers, so giving
// an enumerator another number changes the meaning of existing files. Lists convert element by
// element through this same function, and a type that reaches the last branch needs a Describe.
template <typename T>
Value ToValue(const T& value)
{
    if constexpr (std::is_same_v<T, Value>)
        return value;
    else if constexpr (std::is_same_v<T, ExtraData>)
        return ExtraDataToValue(value);
    else if constexpr (std::is_enum_v<T>)
        return Value(static_cast<int>(value));
    else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
        return Value(value);
    else if constexpr (FixedList<T>)
    {
        Value::Array array;
        for (int index = 0; index < T::length(); ++index)
            array.push_back(ToValue(value[index]));
        return Value(std::move(array));
    }
    else if constexpr (GrowingList<T>)
    {
        Value::Array array;
        for (const auto& element : value)
            array.push_back(ToValue(element));
        return Value(std::move(array));
    }
    else
    {
        FieldWriter writer;
        // Describe takes a non-const reference because the same function fills the record on
        // reading. It must change nothing itself, or writing would alter the caller's const
        // object.
        Describe(writer, const_cast<T&>(value)); // which a writer only reads
        return Value(std::move(writer.object));
    }
}

/// The values that each kind of choice stored in extras may take.
template <typename T>
constexpr std::array<T, 0> CHOICES{};
// A new enumerator has to be added to its list as well: ToValue writes any value, but FromValue
// rejects one that is not listed.
template <>
inline constexpr std::array CHOICES<Cycle>{Cycle::Loop, Cycle::Reverse, Cycle::Clamp};
template <>
inline constexpr std::array CHOICES<Controller::Timing>{Controller::Timing::AppTime,
                                                        Controller::Timing::OnDemand};
template <>
inline constexpr std::array CHOICES<Billboard>{Billboard::Off, Billboard::FaceCamera, Billboard::AboutUp};
template <>
inline constexpr std::array CHOICES<Light::Kind>{Light::Kind::Ambient, Light::Kind::Directional};
template <>
inline constexpr std::array CHOICES<BoundingVolume::Shape>{
    BoundingVolume::Shape::Sphere, BoundingVolume::Shape::Box, BoundingVolume::Shape::Capsule,
    BoundingVolume::Shape::Union};
template <>
inline constexpr std::array CHOICES<BlendMode>{BlendMode::Opaque, BlendMode::Alpha, BlendMode::Additive,
                                               BlendMode::Premultiplied};
template <>
inline constexpr std::array CHOICES<ApplyMode>{ApplyMode::Modulate, ApplyMode::Replace};
template <>
inline constexpr std::array CHOICES<TextureWrap>{TextureWrap::Repeat, TextureWrap::Clamp};
template <>
inline constexpr std::array CHOICES<Shading>{Shading::Standard, Shading::TextureBlend,
                                             Shading::AdditiveLightMaps, Shading::FlatWireframe};

template <typename T>
void FromValue(const Value& value, T& out)
{
    if constexpr (std::is_same_v<T, ExtraData>)
        out = ExtraDataFromValue(value);
    else if constexpr (std::is_same_v<T, bool>)
    {
        Require(value.IsBool(), "a flag is no flag");
        out = value.Get<bool>();
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
        Require(value.IsString(), "a name is no text");
        out = value.Get<std::string>();
    }
    else if constexpr (std::is_same_v<T, float>)
        out = static_cast<float>(ReadNumber(value));
    else if constexpr (std::is_same_v<T, int>)
        out = value.IsInt() ? value.Get<int>() : static_cast<int>(ReadNumber(value));
    else if constexpr (std::is_enum_v<T>)
    {
        // An enum without a list would get the empty CHOICES and reject every number, so it stops
        // the build instead.
        static_assert(!CHOICES<T>.empty(), "every choice in extras lists its values");
        int number = 0;
        FromValue(value, number);
        out = static_cast<T>(number);
        Require(std::ranges::find(CHOICES<T>, out) != CHOICES<T>.end(), "a choice is out of range");
    }
    else if constexpr (FixedList<T>)
    {
        // tinygltf gives a value that is no list the length 0, so this one check catches a wrong
        // type and a wrong length.
        Require(std::cmp_equal(value.ArrayLen(), T::length()), "a vector has the wrong length");
        for (int index = 0; index < T::length(); ++index)
            FromValue(value.Get(index), out[index]);
    }
    else if constexpr (GrowingList<T>)
    {
        Require(value.IsArray(), "a list is no list");
        out.resize(value.ArrayLen());
        for (std::size_t index = 0; index < out.size(); ++index)
            FromValue(value.Get(static_cast<int>(index)), out[index]);
    }
    else
    {
        // Each nested record gets a reader of its own, so names asked for in one do not excuse a
        // stray field in another.
        const FieldReader reader{value};
        Describe(reader, out);
        reader.RequireKnown();
    }
}

} // namespace engine::gltf
