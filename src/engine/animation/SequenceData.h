// One animation of an actor, as stored: tracks for the objects that it moves, and timed texts.
#pragma once

#include "engine/base/Files.h"
#include "engine/scene/Controller.h"

namespace engine
{

struct TextKey
{
    float time = 0.0f;
    std::string text;
};

/// Shared by every actor that plays it.
struct SequenceData : RefCounted
{
    std::string name;
    float duration = 0.0f;
    Cycle cycle = Cycle::Loop;
    std::vector<Track> tracks;
    std::vector<TextKey> textKeys; ///< in time order
};

/// Reads a sequence file: binary glTF with one animation. Reports a missing or damaged one and gives nothing.
Ref<SequenceData> LoadSequence(const std::string& path);
Ref<SequenceData> DecodeSequence(std::span<const std::uint8_t> bytes, const std::string& fileName);
Bytes EncodeSequence(const SequenceData& sequence);

} // namespace engine
