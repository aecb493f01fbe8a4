// A bitmap font for single-byte text (Windows-1252).
#pragma once

#include "engine/scene/Texture.h"

#include <future>

namespace engine
{

/// A glyph's cell is as high as the font. Lengths are in the font's pixels. The pen moves by the leading
/// bearing, draws the cell, and moves by the width and the trailing bearing; either bearing may be negative.
struct Glyph
{
    int page = 0;
    int x = 0; ///< the cell's corner on its page
    int y = 0;
    int width = 0;
    int leading = 0;
    int trailing = 0;

    int GetAdvance() const { return leading + width + trailing; }
};

class Font : public RefCounted
{
public:
    using Glyphs = std::array<Glyph, 256>;

    Font(int height, const Glyphs& glyphs, std::vector<Image> pages);

    int GetHeight() const { return m_height; }
    const Glyph& GetGlyph(char character) const { return m_glyphs[static_cast<unsigned char>(character)]; }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    const Ref<Texture>& GetPage(int page) const { return m_pages[page]; }
    /// The glyph's cell in its page's texture coordinates.
    Rect GetTextureRect(const Glyph& glyph) const;
    /// The width of one line of text.
    int MeasureLine(std::string_view text) const;

private:
    int m_height = 0;
    Glyphs m_glyphs;
    std::vector<Ref<Texture>> m_pages;
};

/// Reports a missing or damaged file and gives nothing.
Ref<Font> LoadFont(const std::string& path);

/// LoadFont's reading and decoding on a thread of its own, begun at once; Take gives what LoadFont gives,
/// with the same reports.
class FontLoad
{
public:
    explicit FontLoad(std::string path);
    Ref<Font> Take();

private:
    std::string m_path;
    std::future<Ref<Font>> m_font;
};
Ref<Font> DecodeFont(std::span<const std::uint8_t> bytes, const std::string& fileName);
Bytes EncodeFont(const Font& font);

} // namespace engine
