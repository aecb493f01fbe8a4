#include "engine/render/Font.h"
#include "engine/scene/ModelFile.h"
#include "modules/Modules.h"
#include "modules/picture/Pictures.h"

#include <algorithm>
#include <bit>
#include <filesystem>

namespace media
{
namespace
{

using A = const Arguments&;

engine::Bytes Encode(const std::filesystem::path& path, const engine::Image& image)
{
    std::string extension = path.extension();
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    if (extension == ".nif")
        return engine::EncodePictureModel(image);
    return extension == ".tga" ? engine::EncodeTga(image) : engine::EncodePng(image);
}

/// A canvas whose every pixel a function colours from (u, v).
Value Shade(int width, int height, const Value& shader)
{
    engine::Image image = engine::Image::Filled(width, height, {});
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const glm::vec2 uv = (glm::vec2(x, y) + 0.5f) / glm::vec2(width, height);
            const glm::u8vec4 color = glm::clamp(shader(uv.x, uv.y).Color(), 0.0f, 1.0f) * 255.0f + 0.5f;
            image.At(x, y) = {color.r, color.g, color.b, color.a};
        }
    }
    return MakeCanvas(shader.State(), image);
}

/// The top rows of a page that its glyphs fill, as many as the next power of two: a font's last page is
/// mostly empty, and the game would hold its blank rows twice, mipmaps and all.
engine::Image CutToRowsUsed(const engine::Image& page, int rowsUsed)
{
    const int rows = std::min(static_cast<int>(std::bit_ceil(static_cast<unsigned>(rowsUsed))), page.height);
    engine::Image cut = engine::Image::Filled(page.width, rows, {});
    std::copy_n(page.pixels.begin(), cut.pixels.size(), cut.pixels.begin());
    return cut;
}

/// Asks a function for the glyph of each printable code, and packs them in rows on pages.
engine::Bytes MakeFont(int height, const Value& drawGlyph)
{
    constexpr int PAGE_SIDE = 1024;
    constexpr int GAP = 4;
    engine::Font::Glyphs glyphs{};
    std::vector<engine::Image> pages;
    glm::ivec2 pen(PAGE_SIDE);
    for (int code = ' '; code < static_cast<int>(glyphs.size()); ++code)
    {
        const Value drawn = drawGlyph(code);
        if (drawn.IsNil())
            continue;
        const engine::Image cell = ReadCanvas(drawn["canvas"]);
        if (cell.height != height || std::max(cell.width, height) > PAGE_SIDE - 2 * GAP)
            throw std::runtime_error("a glyph's canvas must be as high as the font, and fit on a page");
        if (pen.x + cell.width + GAP > PAGE_SIDE)
            pen = {GAP, pen.y + height + GAP};
        if (pen.y + height + GAP > PAGE_SIDE)
        {
            pages.push_back(engine::Image::Filled(PAGE_SIDE, PAGE_SIDE, {}));
            pen = {GAP, GAP};
        }
        for (int y = 0; y < height; ++y)
            std::copy_n(&cell.At(0, y), cell.width, &pages.back().At(pen.x, pen.y + y));
        glyphs[code] = {
            static_cast<int>(pages.size()) - 1, pen.x, pen.y, cell.width, drawn["leading"].Integer(0),
            drawn["trailing"].Integer(0)};
        pen.x += cell.width + GAP;
    }
    if (!pages.empty())
        pages.back() = CutToRowsUsed(pages.back(), pen.y + height + GAP);
    return engine::EncodeFont(engine::Font(height, glyphs, std::move(pages)));
}

} // namespace

int OpenPictureModule(lua_State* lua)
{
    OpenCanvas(lua);
    Module(lua)
        .Add("write", [](A a) { WriteBytes(a[1], Encode(a[1].String(), ReadCanvas(a[2]))); })
        .Add("shade", [](A a) { return Shade(a[1].Integer(), a[2].Integer(), a[3]); })
        .Add("writeFont", [](A a) { WriteBytes(a[1], MakeFont(a[2].Integer(), a[3])); });
    return 1;
}

} // namespace media
