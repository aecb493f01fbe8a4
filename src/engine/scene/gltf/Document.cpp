/*
 * Reads and writes binary glTF held in memory, turning its accessors into typed lists and back.
 * When reading, the container is checked before the parser sees it, and each index, extent and
 * type in the file is checked when a list is asked for. When writing, lists and pictures are
 * appended to one buffer, with views and accessors that point into it, and Encode then turns the
 * model into bytes. Animation channels pass through the same lists in both directions.
 */
#include "engine/scene/gltf/Document.h"

#include "engine/base/Report.h"

#include <limits>
#include <sstream>

namespace engine::gltf
{
namespace
{

// The file header takes 12 bytes, with the total length at 8, and the JSON chunk's header takes 8
// more, with its length at 12.
constexpr std::size_t HEADER_SIZE = 20;
constexpr int DEEPEST_JSON = 48;
constexpr double RANGE_SLACK = 1e-6;

// 3 gives VEC3, and anything above 4 counts as a 4x4 matrix. The count must be at least 1, as it
// indexes the table.
int TypeWithComponents(int components)
{
    constexpr std::array VECTORS{TINYGLTF_TYPE_SCALAR, TINYGLTF_TYPE_VEC2, TINYGLTF_TYPE_VEC3,
                                 TINYGLTF_TYPE_VEC4};
    return components <= 4 ? VECTORS[components - 1] : TINYGLTF_TYPE_MAT4;
}

template <typename T>
T Load(const std::uint8_t* bytes)
{
    T value;
    // Copying works at any address, where reading through a cast pointer would need an aligned
    // one.
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

/// The parser trusts the container's lengths and recurses into the JSON, so both are checked first.
void CheckContainer(std::span<const std::uint8_t> bytes)
{
    constexpr std::size_t CHUNK_HEADER_SIZE = 8;
    // The size is tested first, so that the lengths at 8 and 12 can be read at all.
    Require(bytes.size() >= HEADER_SIZE && Load<std::uint32_t>(&bytes[8]) == bytes.size(), "it is cut short");
    const std::size_t jsonEnd = HEADER_SIZE + Load<std::uint32_t>(&bytes[12]);
    Require(jsonEnd <= bytes.size(), "it is cut short");
    // At most one chunk may follow the JSON, and it must fill the file exactly. In a file of 100
    // bytes with 60 of JSON, the JSON ends at 80, and the second chunk must state 12.
    if (const std::size_t rest = bytes.size() - jsonEnd; rest > 0)
        Require(rest >= CHUNK_HEADER_SIZE && Load<std::uint32_t>(&bytes[jsonEnd]) == rest - CHUNK_HEADER_SIZE,
                "it is cut short");

    int depth = 0;
    bool inString = false;
    for (std::size_t index = HEADER_SIZE; index < jsonEnd; ++index)
    {
        const std::uint8_t character = bytes[index];
        // The character after a backslash is skipped, so an escaped quote does not end the string.
        // Brackets inside strings do not count towards the depth.
        if (inString && character == '\\')
            ++index;
        else if (character == '"')
            inString = !inString;
        else if (!inString)
            depth += (character == '{' || character == '[') - (character == '}' || character == ']');
        Require(depth <= DEEPEST_JSON, "it is nested too deeply");
    }
}

/// Everything is inside the file: the parser gets no file system, and pictures are decoded on demand.
void Confine(tinygltf::TinyGLTF& parser)
{
    parser.SetFsCallbacks({});
    // The loader reports success without decoding, so that loading goes on; ReadImage later
    // decodes from the picture's view.
    parser.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int,
                             const unsigned char*, int, void*) { return true; },
                          nullptr);
}

// The size of the output decides how much is read, so it must be a multiple of the components, and
// the caller must have checked that the source reaches that far.
template <typename Stored, typename Number>
void Convert(const std::uint8_t* first, std::size_t stride, int components, bool normalized,
             std::vector<Number>& out)
{
    // A normalised byte of 255 becomes 1, and one of 51 becomes 0.2.
    const Number unit = normalized ? static_cast<Number>(std::numeric_limits<Stored>::max()) : 1;
    for (std::size_t index = 0; index < out.size(); first += stride)
    {
        for (int component = 0; component < components; ++component)
            out[index++] = static_cast<Number>(Load<Stored>(first + component * sizeof(Stored))) / unit;
    }
}

/// A list that states its range holds values within it, and reaches both ends. The range of a normalised list
/// is in its stored integers, which are gone by now; our writer writes none.
template <typename Number>
void CheckRange(const tinygltf::Accessor& accessor, const std::vector<Number>& numbers, int components)
{
    if ((accessor.minValues.empty() && accessor.maxValues.empty()) || accessor.normalized)
        return;
    Require(std::cmp_equal(accessor.minValues.size(), components) &&
                std::cmp_equal(accessor.maxValues.size(), components),
            "a list states a range of the wrong length");
    for (int component = 0; component < components; ++component)
    {
        double lowest = std::numeric_limits<double>::max();
        // lowest() is the most negative double. min() would be the smallest positive one, and a
        // list of negative numbers would never replace it.
        double highest = std::numeric_limits<double>::lowest();
        for (std::size_t index = component; index < numbers.size(); index += components)
        {
            lowest = std::min(lowest, static_cast<double>(numbers[index]));
            highest = std::max(highest, static_cast<double>(numbers[index]));
        }
        // The range is written as doubles, and read back through text.
        const double slack = RANGE_SLACK * std::max({1.0, std::abs(lowest), std::abs(highest)});
        Require(std::abs(lowest - accessor.minValues[component]) <= slack &&
                    std::abs(highest - accessor.maxValues[component]) <= slack,
                "a list does not hold the range that it states");
    }
}

// Curve::Sample needs as many values as times, in rising order, and at least one key. The first
// two are checked here, and ReadNumbers refuses empty lists. Equal times may pass, because the
// search for a key takes the last of them.
template <typename T>
void ReadCurve(const Document& document, const tinygltf::AnimationSampler& sampler, Curve<T>& curve)
{
    curve.times = document.ReadFloats<float>(sampler.input);
    curve.values = document.ReadFloats<T>(sampler.output);
    Require(curve.times.size() == curve.values.size() && std::ranges::is_sorted(curve.times),
            "a curve is uneven");
}

} // namespace

Document::Document()
{
    model.asset.version = "2.0";
    model.asset.generator = "Varnel";
}

Document::Document(std::span<const std::uint8_t> bytes)
{
    // This has to come before the parser, and Confine before the load, since the callbacks are
    // used while loading.
    CheckContainer(bytes);
    tinygltf::TinyGLTF parser;
    Confine(parser);
    std::string error;
    std::string warning;
    // The cast loses nothing: CheckContainer has found the size equal to a 32-bit length. The
    // parser's own messages are dropped in favour of one Damage.
    if (!parser.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(),
                                     static_cast<unsigned>(bytes.size())))
        throw Damage("it is not binary glTF");
}

// The two flags ask for compact JSON and the binary container. No image writer is needed, because
// AddImage has already put the encoded pictures into the buffer.
Bytes Document::Encode()
{
    tinygltf::TinyGLTF writer;
    writer.SetImageWriter(nullptr, nullptr);
    std::ostringstream stream;
    writer.WriteGltfSceneToStream(&model, stream, false, true);
    const std::string_view bytes = stream.view();
    return {bytes.begin(), bytes.end()};
}

// The span points into the model's buffer, so it must not be held across AddView, which may move
// that buffer.
std::span<const std::uint8_t> Document::GetView(int index) const
{
    const tinygltf::BufferView& view = At(model.bufferViews, index);
    const std::span<const std::uint8_t> buffer = At(model.buffers, view.buffer).data;
    // The offset is tested first, so the subtraction cannot go below zero; adding offset and
    // length instead could wrap around.
    Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
            "a view lies outside its buffer");
    return buffer.subspan(view.byteOffset, view.byteLength);
}

// Finds the accessor's view, checks type and extent, converts the stored numbers and then checks
// the results. A float list may be stored as floats, unsigned bytes or unsigned shorts, an integer
// list as any of the three unsigned types.
template <typename Number>
std::vector<Number> Document::ReadNumbers(int index, int components) const
{
    const tinygltf::Accessor& accessor = At(model.accessors, index);
    const std::span<const std::uint8_t> view = GetView(accessor.bufferView);
    const int stride = accessor.ByteStride(model.bufferViews[accessor.bufferView]);
    const int elementSize = tinygltf::GetComponentSizeInBytes(accessor.componentType) * components;
    // An unknown component type or an invalid stride comes back from the parser as a negative
    // number, which these comparisons refuse.
    Require(accessor.type == TypeWithComponents(components) && elementSize > 0 && stride >= elementSize,
            "a list has the wrong type");
    // Bounding the count by the view's bytes limits the product below and the memory taken for the
    // list. The last element needs only its own size, not a full stride: three elements of 12
    // bytes, 16 apart, need 2 * 16 + 12 = 44 bytes.
    Require(accessor.count > 0 && accessor.count <= view.size() && accessor.byteOffset <= view.size() &&
                accessor.byteOffset + (accessor.count - 1) * stride + elementSize <= view.size(),
            "a list lies outside its view");

    constexpr bool IS_FLOAT = std::is_floating_point_v<Number>;
    const bool normalized = IS_FLOAT && accessor.normalized;
    const std::uint8_t* first = &view[accessor.byteOffset];
    std::vector<Number> numbers(accessor.count * components);
    if (accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE)
        Convert<std::uint8_t>(first, stride, components, normalized, numbers);
    else if (accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)
        Convert<std::uint16_t>(first, stride, components, normalized, numbers);
    else if (accessor.componentType ==
             (IS_FLOAT ? TINYGLTF_COMPONENT_TYPE_FLOAT : TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT))
        Convert<Number>(first, stride, components, false, numbers);
    else
        throw Damage("a list has the wrong type");

    // Not a number fails this comparison too, so it is refused along with infinities.
    if constexpr (IS_FLOAT)
        Require(std::ranges::all_of(numbers, [](float number) { return std::abs(number) <= LARGEST_NUMBER; }),
                "a number is out of range");
    CheckRange(accessor, numbers, components);
    return numbers;
}

// The template's body is in this source file, so the two kinds that other files can use are
// instantiated here.
template std::vector<float> Document::ReadNumbers(int, int) const;
template std::vector<std::uint32_t> Document::ReadNumbers(int, int) const;

Image Document::ReadImage(int index) const
{
    std::optional<Image> image = DecodeImage(GetView(At(model.images, index).bufferView));
    Require(image.has_value(), "a picture cannot be decoded");
    return std::move(*image);
}

// All views go into the first buffer, which the first call creates. The bytes must not lie in that
// buffer themselves, as growing it may move them.
int Document::AddView(std::span<const std::byte> bytes, int target)
{
    model.buffers.resize(1);
    Bytes& buffer = model.buffers[0].data;

    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = bytes.size();
    view.target = target;
    // The buffer is padded to a multiple of 4, so each view starts aligned for floats and 32-bit
    // indices. After 5 bytes it is 8 long, and the next view starts at 8, while this view still
    // states 5.
    buffer.resize((buffer.size() + bytes.size() + 3) / 4 * 4);
    std::memcpy(&buffer[view.byteOffset], bytes.data(), bytes.size());
    return Append(model.bufferViews, view);
}

int Document::AddAccessor(std::span<const std::byte> bytes, int componentType, int components, int target)
{
    tinygltf::Accessor accessor;
    accessor.bufferView = AddView(bytes, target);
    accessor.componentType = componentType;
    accessor.type = TypeWithComponents(components);
    // 36 bytes of three-component floats make 36 / 3 / 4 = 3 elements.
    accessor.count = bytes.size() / components / tinygltf::GetComponentSizeInBytes(componentType);
    return Append(model.accessors, accessor);
}

// Reads the view from its start to its end as packed floats, so it suits float accessors made by
// AddAccessor, which fill their view. With three components, number 7 belongs to component 7 % 3 =
// 1.
void Document::StateRange(int index, int components)
{
    tinygltf::Accessor& accessor = model.accessors[index];
    const std::span<const std::uint8_t> view = GetView(accessor.bufferView);
    accessor.minValues.assign(components, std::numeric_limits<double>::max());
    accessor.maxValues.assign(components, std::numeric_limits<double>::lowest());
    for (std::size_t number = 0; number < view.size() / sizeof(float); ++number)
    {
        const double value = Load<float>(&view[number * sizeof(float)]);
        const std::size_t component = number % components;
        accessor.minValues[component] = std::min(accessor.minValues[component], value);
        accessor.maxValues[component] = std::max(accessor.maxValues[component], value);
    }
}

int Document::AddImage(const Image& picture)
{
    const Bytes png = EncodePng(picture);
    tinygltf::Image image;
    image.mimeType = "image/png";
    // Target 0 leaves the view without one, as a picture is neither vertices nor indices.
    image.bufferView = AddView(std::as_bytes(std::span(png)), 0);
    return Append(model.images, image);
}

// Only the transform curves are written; the looks have no channel here. An empty curve gets no
// channel, since ReadNumbers would refuse an empty list when reading it back.
void Document::AddChannels(tinygltf::Animation& animation, int node, const Track& track)
{
    const auto add = [&](const char* path, const auto& curve)
    {
        if (curve.IsEmpty())
            return;
        // The sampler keeps its default interpolation, linear, which matches the straight lines of
        // Curve.
        tinygltf::AnimationSampler sampler;
        sampler.input = AddFloats(curve.times);
        sampler.output = AddFloats(curve.values);
        tinygltf::AnimationChannel channel;
        channel.sampler = Append(animation.samplers, sampler);
        channel.target_node = node;
        channel.target_path = path;
        animation.channels.push_back(channel);
    };
    add("translation", track.translation);
    add("rotation", track.rotation);
    add("scale", track.scale);
}

// Fills just the curve that the channel names, so a track gathers its curves over several calls. A
// second channel for the same path replaces the first, and any other path is refused as damage.
// Matching the channel's node to a track is left to the caller.
void Document::ReadChannel(const tinygltf::Animation& animation, const tinygltf::AnimationChannel& channel,
                           Track& track) const
{
    const tinygltf::AnimationSampler& sampler = At(animation.samplers, channel.sampler);
    if (channel.target_path == "translation")
        ReadCurve(*this, sampler, track.translation);
    else if (channel.target_path == "rotation")
        ReadCurve(*this, sampler, track.rotation);
    else if (channel.target_path == "scale")
        ReadCurve(*this, sampler, track.scale);
    else
        throw Damage("a channel moves nothing that we know");
}

void ReportDamage(const std::string& fileName, const char* what)
{
    Report("'%s' is damaged: %s", fileName.c_str(), what);
}

} // namespace engine::gltf
