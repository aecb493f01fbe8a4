/*
 * Turns names under the media root into raw bytes, script text or a canvas holding a picture's
 * pixels. A name that cannot be joined to the root ends like a file that cannot be read, in an
 * empty result.
 */
#include "engine/movie/MovieFiles.h"

#include "engine/movie/Canvas.h"
#include "engine/scene/ModelFile.h"

#include <zlib.h>

namespace engine
{
namespace
{

constexpr std::size_t MAX_SOURCE_SIZE = std::size_t{1} << 20;

/// The two header bytes of a zlib stream at its usual levels. No script can begin with one of them.
bool IsCompressed(const Bytes& bytes)
{
    return bytes.size() >= 2 && bytes[0] == 0x78 &&
           (bytes[1] == 0x01 || bytes[1] == 0x5E || bytes[1] == 0x9C || bytes[1] == 0xDA);
}

} // namespace

std::optional<Bytes> ReadMovieFile(std::string_view name)
{
    const std::optional<std::string> path = JoinMediaPath(name);
    return path ? ReadFile(*path) : std::nullopt;
}

std::optional<std::string> ReadMovieSource(std::string_view name)
{
    const std::optional<Bytes> bytes = ReadMovieFile(name);
    if (!bytes || bytes->size() > MAX_SOURCE_SIZE)
        return std::nullopt;
    if (!IsCompressed(*bytes))
        return std::string(bytes->begin(), bytes->end());

    // The buffer has the full limit of 1 MiB, and size goes in as its capacity and comes out as
    // the inflated length. Text that would not fit makes uncompress fail, so the limit holds for
    // the inflated script too.
    std::string source(MAX_SOURCE_SIZE, '\0');
    uLongf size = source.size();
    if (uncompress(reinterpret_cast<Bytef*>(source.data()), &size, bytes->data(), bytes->size()) != Z_OK)
        return std::nullopt;
    source.resize(size);
    return source;
}

std::shared_ptr<Canvas> LoadMoviePicture(const std::string& name)
{
    const std::optional<std::string> path = JoinMediaPath(name);
    const std::optional<Image> image = path && FileExists(*path) ? LoadPicture(*path) : std::nullopt;
    // front() below needs at least one pixel.
    if (!image || image->pixels.empty())
        return nullptr;

    auto canvas =
        std::make_shared<Canvas>(static_cast<float>(image->width), static_cast<float>(image->height));
    canvas->WritePixels({image->pixels.front().data(), image->pixels.size() * sizeof(Rgba)});
    return canvas;
}

} // namespace engine
