// A binary glTF document, with checked access to its buffers and pictures. Private to the engine.
#pragma once

#include "engine/base/Image.h"
#include "engine/scene/Track.h"

#include <tiny_gltf.h>

#include <cstring>
#include <stdexcept>
#include <utility>

namespace engine::gltf
{

/// No honest number in a file is larger, and none this small overflows in the game's sums.
constexpr float LARGEST_NUMBER = 1e9f;

/// Thrown while a file is read, and caught by ReadGuarded: it never leaves the engine.
struct Damage : std::runtime_error
{
    using runtime_error::runtime_error;
};

inline void Require(bool condition, const char* what)
{
    if (!condition)
        throw Damage(what);
}

/// The element at an index that came from the file.
template <typename List>
auto& At(List& list, int index)
{
    Require(index >= 0 && static_cast<std::size_t>(index) < list.size(), "an index is out of range");
    return list[index];
}

template <typename T>
int Append(std::vector<T>& list, T element)
{
    list.push_back(std::move(element));
    return static_cast<int>(list.size()) - 1;
}

/// How many floats make up a T.
template <typename T>
constexpr int COMPONENTS = sizeof(T) / sizeof(float);
template <>
inline constexpr int COMPONENTS<float> = 1;

class Document
{
public:
    Document();
    /// Throws Damage.
    explicit Document(std::span<const std::uint8_t> bytes);
    Bytes Encode();

    /// T is float, or a vector or matrix of floats. Integer components are converted.
    template <typename T>
    std::vector<T> ReadFloats(int accessor) const
    {
        const std::vector<float> numbers = ReadNumbers<float>(accessor, COMPONENTS<T>);
        std::vector<T> elements(numbers.size() / COMPONENTS<T>);
        std::memcpy(static_cast<void*>(elements.data()), numbers.data(), numbers.size() * sizeof(float));
        return elements;
    }

    template <typename Number>
    std::vector<Number> ReadNumbers(int accessor, int components) const;
    Image ReadImage(int image) const;

    /// Every list of floats states its range, which glTF asks of positions and key times, and the reader
    /// checks; target is the kind of buffer, or 0.
    template <typename T>
    int AddFloats(const std::vector<T>& elements, int target = 0)
    {
        const int accessor = AddAccessor(std::as_bytes(std::span(elements)), TINYGLTF_COMPONENT_TYPE_FLOAT,
                                         COMPONENTS<T>, target);
        StateRange(accessor, COMPONENTS<T>);
        return accessor;
    }

    int AddAccessor(std::span<const std::byte> bytes, int componentType, int components, int target);
    int AddImage(const Image& image);

    /// Adds the track's translation, rotation and scale as channels of an animation.
    void AddChannels(tinygltf::Animation& animation, int node, const Track& track);
    /// Reads one channel into its curve of the track.
    void ReadChannel(const tinygltf::Animation& animation, const tinygltf::AnimationChannel& channel,
                     Track& track) const;

    tinygltf::Model model;

private:
    std::span<const std::uint8_t> GetView(int view) const;
    int AddView(std::span<const std::byte> bytes, int target);
    void StateRange(int accessor, int components);
};

void ReportDamage(const std::string& fileName, const char* what);

/// Parses a file and hands it to a reading function. Damage gives a report and an empty result.
template <typename Read>
auto ReadGuarded(std::span<const std::uint8_t> bytes, const std::string& fileName, Read read)
{
    using Result = decltype(read(std::declval<const Document&>()));
    try
    {
        return read(Document(bytes));
    }
    catch (const std::exception& damage)
    {
        ReportDamage(fileName, damage.what());
        return Result();
    }
}

} // namespace engine::gltf
