/*
 * Moves pictures between Lua canvases and engine images, and hands finished files to the job
 * behind the Lua state. Reading a canvas copies its pixels and then spreads colour into the
 * transparent ones; making a canvas does the reverse copy and leaves the result as a Lua value.
 * The Canvas library has to be opened before recipes can draw.
 */
#include "modules/picture/Pictures.h"

#include "engine/movie/Canvas.h"
#include "engine/movie/CanvasBinding.h"
#include "engine/movie/OutlineFont.h"
#include "host/Job.h"

#include <cstring>

namespace media
{
namespace
{

constexpr std::pair<const char*, const char*> FACES[] = {
    {"display", "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf"},
    {"bold", "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf"},
    {"text", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
};

/// Sweeps the colour of the last visible pixel along rows and columns, both ways, a few pixels far.
void BleedColors(engine::Image& image)
{
    // Each gap is the distance to the visible pixel whose colour was taken. The test below needs a
    // strictly smaller gap, so colour travels at most five pixels: a sixth step would give 6,
    // which does not beat REACH.
    constexpr int REACH = 6;
    std::vector<int> gaps;
    for (const engine::Rgba& pixel : image.pixels)
        gaps.push_back(pixel[3] > 0 ? 0 : REACH);
    const int count = static_cast<int>(gaps.size());
    for (const int step : {1, -1, image.width, -image.width})
    {
        // Walks in the direction of the step, so a colour written by one pass is carried on within
        // it: gaps of 0, 6, 6 become 0, 1, 2.
        for (int to = step > 0 ? step : count - 1 + step; to >= 0 && to<count; to += step> 0 ? 1 : -1)
        {
            const int from = to - step;
            if (gaps[from] + 1 >= gaps[to])
                continue;
            gaps[to] = gaps[from] + 1;
            // Copies red, green and blue only; alpha stays 0, so the picture's outline does not
            // change.
            std::copy_n(image.pixels[from].begin(), 3, image.pixels[to].begin());
        }
    }
}

} // namespace

engine::Image ReadCanvas(const Value& canvas)
{
    canvas.Push();
    // The check takes a stack index, hence the push. The shared pointer keeps the canvas alive
    // once the value is popped.
    const std::shared_ptr<engine::Canvas> source =
        engine::CheckCanvas(canvas.State(), lua_gettop(canvas.State()));
    lua_pop(canvas.State(), 1);
    engine::Image image = engine::Image::Filled(source->GetPixelWidth(), source->GetPixelHeight(), {});
    const std::vector<std::uint8_t> bytes = source->ReadPixels();
    std::memcpy(image.pixels.data(), bytes.data(), bytes.size());
    BleedColors(image);
    return image;
}

Value MakeCanvas(lua_State* lua, const engine::Image& image)
{
    auto canvas = std::make_shared<engine::Canvas>(image.width, image.height);
    canvas->WritePixels({image.pixels.data()->data(), image.pixels.size() * sizeof(engine::Rgba)});
    engine::PushCanvas(lua, std::move(canvas));
    return {lua, "canvas"};
}

void OpenCanvas(lua_State* lua)
{
    lua_getglobal(lua, "Canvas");
    if (!Value(lua, "Canvas").IsNil())
        return;
    engine::CanvasResources resources;
    for (const auto& [name, path] : FACES)
    {
        const std::string file = ReadFile(path).value_or("");
        Job::Of(lua).DependOn(path);
        resources.fonts[name] =
            engine::OutlineFont::Load({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
        if (!resources.fonts[name])
            luaL_error(lua, "cannot load the font %s", path);
    }
    engine::OpenCanvasLibrary(lua, std::move(resources));
}

void WriteBytes(const Value& path, const engine::Bytes& bytes)
{
    Job::Of(path.State()).Write(path.String(), std::string(bytes.begin(), bytes.end()));
}

} // namespace media
