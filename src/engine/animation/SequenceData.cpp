/*
 * Stores a sequence as binary glTF and reads it back. The name, duration, cycle and text keys go
 * into the extras of the first scene, and each track becomes a node named after its target.
 * Keyframes are animation channels that refer to a node by index, so node order and track order
 * must agree in both directions.
 */
#include "engine/animation/SequenceData.h"

#include "engine/scene/gltf/Extras.h"

namespace engine
{

// Found through their arguments by the code that writes and reads "extras".
static void Describe(auto& field, TextKey& key)
{
    field("time", key.time);
    field("text", key.text);
}

// Tracks are not listed here, because they are stored as nodes and channels. The quoted names are
// part of the file format.
static void Describe(auto& field, SequenceData& sequence)
{
    field("name", sequence.name);
    field("duration", sequence.duration);
    field("cycle", sequence.cycle);
    field("textKeys", sequence.textKeys);
}

namespace
{

using namespace gltf;

/// Each of the file's nodes stands for one track's target.
Ref<SequenceData> ReadSequence(const Document& document)
{
    const auto sequence = MakeRef<SequenceData>();
    FromValue(At(document.model.scenes, 0).extras, *sequence);
    Require(sequence->duration >= 0.0f, "its duration is negative");
    // Sequence fires keys in list order, so they have to be sorted by time. A stable sort keeps
    // keys of equal time as stored.
    std::ranges::stable_sort(sequence->textKeys, {}, &TextKey::time);

    for (const tinygltf::Node& node : document.model.nodes)
    {
        // Each node adds exactly one track, which lets a channel's target node serve as the track
        // index below. All tracks must exist before the channels are read.
        Track& track = sequence->tracks.emplace_back();
        track.target = node.name;
        FromValue(node.extras, track);
    }
    for (const tinygltf::Animation& animation : document.model.animations)
    {
        for (const tinygltf::AnimationChannel& channel : animation.channels)
            document.ReadChannel(animation, channel, At(sequence->tracks, channel.target_node));
    }
    return sequence;
}

} // namespace

Ref<SequenceData> LoadSequence(const std::string& path)
{
    const std::optional<Bytes> bytes = ReadFileOrReport(path);
    return bytes ? DecodeSequence(*bytes, path) : nullptr;
}

Ref<SequenceData> DecodeSequence(std::span<const std::uint8_t> bytes, const std::string& fileName)
{
    return ReadGuarded(bytes, fileName, ReadSequence);
}

Bytes EncodeSequence(const SequenceData& sequence)
{
    Document document;
    tinygltf::Scene& scene = document.model.scenes.emplace_back();
    scene.extras = ToValue(sequence);

    tinygltf::Animation animation;
    animation.name = sequence.name;
    for (const Track& track : sequence.tracks)
    {
        tinygltf::Node node;
        node.name = track.target;
        if (track.ChangesLooks())
            node.extras = ToValue(track);
        // The node's index in the model goes into the scene, and AddChannels uses the same index
        // as its target.
        scene.nodes.push_back(Append(document.model.nodes, std::move(node)));
        document.AddChannels(animation, scene.nodes.back(), track);
    }
    // glTF does not allow an animation without channels, so a sequence that has only text keys is
    // written without one.
    if (!animation.channels.empty())
        document.model.animations.push_back(std::move(animation));
    return document.Encode();
}

} // namespace engine
