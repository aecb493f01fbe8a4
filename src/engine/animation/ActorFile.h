// The XML file that names an actor's model and sequences:
//
//   <Actor Model="base_idle.nif" Blend="0.15">
//       <Sequence ID="0" Name="idle" File="../Shared/idle.kf" Blend="0.3"/>
//   </Actor>
//
// Files are relative to the actor file. Blend is the cross-fade into a sequence, in seconds.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine
{

struct ActorFile
{
    static constexpr float DEFAULT_BLEND = 0.15f;

    struct Entry
    {
        int id = 0;
        std::string name;
        std::string path;
        float blend = DEFAULT_BLEND;
    };

    std::string modelPath;
    std::vector<Entry> sequences;
};

/// The result holds full paths. Reports a missing or damaged file, or one that names a file outside the media
/// root, and gives nothing.
std::optional<ActorFile> LoadActorFile(const std::string& path);
/// The same, for a file's bytes; the path places the files that it names.
std::optional<ActorFile> DecodeActorFile(std::span<const std::uint8_t> bytes, const std::string& path);
/// The file's text, with the paths written as they are.
std::string EncodeActorFile(const ActorFile& file);

} // namespace engine
