/*
 * Turns an actor's XML into an ActorFile and back. LoadActorFile reads the bytes and passes them
 * to DecodeActorFile, which parses them and hands the root element to ReadActor. A parse error, a
 * missing root and a bad entry all end as an empty result there, so one report covers them.
 */
#include "engine/animation/ActorFile.h"

#include "engine/base/Files.h"
#include "engine/base/Report.h"
#include "engine/base/Text.h"

#include <tinyxml.h>

namespace engine
{
namespace
{

// A missing attribute reads as empty text, because a string_view must not be made from null. The
// view points into the element, so whatever outlives the document has to be copied.
std::string_view GetAttribute(const TiXmlElement& element, const char* name)
{
    const char* text = element.Attribute(name);
    return text ? text : "";
}

std::optional<ActorFile> ReadActor(const TiXmlElement& root, const std::string& path)
{
    const std::optional<std::string> modelPath = JoinSiblingPath(path, GetAttribute(root, "Model"));
    if (!modelPath)
        return std::nullopt;
    // The blend falls back in steps: with 0.2 here, a sequence that gives 0.3 keeps it and one
    // that gives none gets 0.2. With none here either, it gets 0.15.
    const float defaultBlend = ParseFloat(GetAttribute(root, "Blend")).value_or(ActorFile::DEFAULT_BLEND);

    ActorFile file{*modelPath, {}};
    for (const TiXmlElement* entry = root.FirstChildElement("Sequence"); entry;
         entry = entry->NextSiblingElement("Sequence"))
    {
        const std::optional<int> id = ParseInt(GetAttribute(*entry, "ID"));
        const std::optional<std::string> sequencePath = JoinSiblingPath(path, GetAttribute(*entry, "File"));
        // One bad entry rejects the whole file; a missing name does not.
        if (!id || !sequencePath)
            return std::nullopt;
        const float blend = ParseFloat(GetAttribute(*entry, "Blend")).value_or(defaultBlend);
        file.sequences.push_back({*id, std::string(GetAttribute(*entry, "Name")), *sequencePath, blend});
    }
    return file;
}

} // namespace

std::optional<ActorFile> LoadActorFile(const std::string& path)
{
    const std::optional<Bytes> bytes = ReadFileOrReport(path);
    return bytes ? DecodeActorFile(*bytes, path) : std::nullopt;
}

std::optional<ActorFile> DecodeActorFile(std::span<const std::uint8_t> bytes, const std::string& path)
{
    TiXmlDocument document;
    // TinyXML reads up to a terminating zero, which the span does not promise, hence the copy into
    // a string.
    document.Parse(std::string(bytes.begin(), bytes.end()).c_str(), nullptr, TIXML_ENCODING_LEGACY);
    const TiXmlElement* root = document.Error() ? nullptr : document.FirstChildElement("Actor");
    std::optional<ActorFile> file = root ? ReadActor(*root, path) : std::nullopt;
    if (!file)
        Report("'%s' is damaged, or names a file outside the media folder", path.c_str());
    return file;
}

std::string EncodeActorFile(const ActorFile& file)
{
    TiXmlElement root("Actor");
    root.SetAttribute("Model", file.modelPath.c_str());
    for (const ActorFile::Entry& sequence : file.sequences)
    {
        TiXmlElement entry("Sequence");
        entry.SetAttribute("ID", sequence.id);
        entry.SetAttribute("Name", sequence.name.c_str());
        entry.SetAttribute("File", sequence.path.c_str());
        entry.SetDoubleAttribute("Blend", sequence.blend);
        // This stores a copy, so the local entry may go.
        root.InsertEndChild(entry);
    }
    TiXmlPrinter printer;
    root.Accept(&printer);
    return printer.CStr();
}

} // namespace engine
