/*
 * Reads bitmap fonts from their file format, writes them back, and measures text with them.
 * ReadFont works from front to back through a span that shrinks with each word, and gives null at
 * the first thing that does not fit. EncodeFont writes the same order. DecodeFont adds a report to
 * a failure, whereas FontLoad reads silently on its own thread and leaves the reporting to
 * LoadFont when the result is taken.
 */
#include "engine/render/Font.h"

#include "engine/base/Report.h"

#include <algorithm>

// A font file is little-endian 32-bit words: the signature, the height, the number of pages and six words for
// each of the 256 glyphs. Each page follows as its length in bytes and a PNG.

namespace engine
{
namespace
{

constexpr int SIGNATURE = 0x31544E46; // "FNT1"
constexpr int MOST_PAGES = 8;

// The order of a glyph's words in the file. Reading and writing both go by it, so changing it
// makes existing files unreadable.
std::array<int*, 6> GetFields(Glyph& glyph)
{
    return {&glyph.page, &glyph.x, &glyph.y, &glyph.width, &glyph.leading, &glyph.trailing};
}

// Lowest byte first: 258 becomes 2, 1, 0, 0.
void WriteWord(Bytes& bytes, int word)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(word >> shift));
}

/// Takes a word off the front of the bytes. False when there is none, or it lies outside the range.
bool ReadWord(std::span<const std::uint8_t>& bytes, int& word, int lowest, int highest)
{
    if (bytes.size() < 4)
        return false;
    word =
        static_cast<int>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<unsigned>(bytes[3]) << 24);
    // The word is gone from the span even if it turns out to be out of range; callers give up
    // then.
    bytes = bytes.subspan(4);
    return word >= lowest && word <= highest;
}

bool ReadGlyph(std::span<const std::uint8_t>& bytes, Glyph& glyph, int pageCount)
{
    const auto read = [&bytes](int* field)
    { return ReadWord(bytes, *field, -Image::LARGEST_SIDE, Image::LARGEST_SIDE); };
    // Bearings may be negative, so all fields are read with a signed range, and the page is
    // narrowed afterwards: GetTextureRect uses it as an index without a check.
    return std::ranges::all_of(GetFields(glyph), read) && glyph.page >= 0 && glyph.page < pageCount;
}

std::optional<Image> ReadPage(std::span<const std::uint8_t>& bytes)
{
    int length = 0;
    // The length may be at most what is left after its own four bytes: with 104 bytes remaining,
    // 100.
    if (!ReadWord(bytes, length, 0, static_cast<int>(bytes.size()) - 4))
        return std::nullopt;
    // Moves the span past the page and decodes the part just passed.
    return DecodeImage(std::exchange(bytes, bytes.subspan(length)).first(length));
}

Ref<Font> ReadFont(std::span<const std::uint8_t> bytes)
{
    int signature = 0;
    int height = 0;
    int pageCount = 0;
    // Equal limits let only the one signature through. The page count has to be known before the
    // glyphs, which are checked against it.
    if (!ReadWord(bytes, signature, SIGNATURE, SIGNATURE) ||
        !ReadWord(bytes, height, 1, Image::LARGEST_SIDE) || !ReadWord(bytes, pageCount, 1, MOST_PAGES))
        return nullptr;

    Font::Glyphs glyphs;
    if (!std::ranges::all_of(glyphs, [&](Glyph& glyph) { return ReadGlyph(bytes, glyph, pageCount); }))
        return nullptr;

    std::vector<Image> pages;
    for (int page = 0; page < pageCount; ++page)
    {
        std::optional<Image> image = ReadPage(bytes);
        if (!image)
            return nullptr;
        pages.push_back(std::move(*image));
    }
    return MakeRef<Font>(height, glyphs, std::move(pages));
}

} // namespace

Font::Font(int height, const Glyphs& glyphs, std::vector<Image> pages) : m_height(height), m_glyphs(glyphs)
{
    for (Image& page : pages)
        m_pages.push_back(MakeRef<Texture>(std::move(page)));
}

// A cell 16 wide in a font 32 high, at (64, 32) on a page of 256 by 128, gives the corner (0.25,
// 0.25) and the size (0.0625, 0.25).
Rect Font::GetTextureRect(const Glyph& glyph) const
{
    const Texture& page = *m_pages[glyph.page];
    const Vec2 pageSize(page.GetWidth(), page.GetHeight());
    const Vec2 corner = Vec2(glyph.x, glyph.y) / pageSize;
    const Vec2 size = Vec2(glyph.width, m_height) / pageSize;
    return {corner.x, corner.y, size.x, size.y};
}

int Font::MeasureLine(std::string_view text) const
{
    int width = 0;
    for (const char character : text)
        width += GetGlyph(character).GetAdvance();
    return width;
}

Ref<Font> LoadFont(const std::string& path)
{
    const std::optional<Bytes> bytes = ReadFileOrReport(path);
    return bytes ? DecodeFont(*bytes, path) : nullptr;
}

// The thread gets its own copy of the path and does not touch this object. The copy is made from
// the member, since the parameter has been moved from by then.
FontLoad::FontLoad(std::string path)
    : m_path(std::move(path)), m_font(std::async(std::launch::async,
                                                 [path = m_path]
                                                 {
                                                     const std::optional<Bytes> bytes = ReadFile(path);
                                                     return bytes ? ReadFont(*bytes) : nullptr;
                                                 }))
{
}

Ref<Font> FontLoad::Take()
{
    // Waits for the thread if it is still reading. The result can be had once; a further call
    // finds the future invalid and loads the file anew.
    Ref<Font> font = m_font.valid() ? m_font.get() : nullptr;
    // A file that is missing or damaged is read once more, for the report that LoadFont makes.
    return font ? font : LoadFont(m_path);
}

Ref<Font> DecodeFont(std::span<const std::uint8_t> bytes, const std::string& fileName)
{
    Ref<Font> font = ReadFont(bytes);
    if (!font)
        Report("'%s' is damaged: it is not a font", fileName.c_str());
    return font;
}

Bytes EncodeFont(const Font& font)
{
    Bytes bytes;
    for (const int word : {SIGNATURE, font.GetHeight(), font.GetPageCount()})
        WriteWord(bytes, word);
    for (std::size_t character = 0; character < Font::Glyphs().size(); ++character)
    {
        // A copy, because GetFields hands out pointers that can be written through. GetGlyph turns
        // the char back into an index from 0 to 255, even where char is signed.
        Glyph glyph = font.GetGlyph(static_cast<char>(character));
        for (const int* field : GetFields(glyph))
            WriteWord(bytes, *field);
    }
    for (int page = 0; page < font.GetPageCount(); ++page)
    {
        const Bytes png = EncodePng(font.GetPage(page)->GetImage());
        WriteWord(bytes, static_cast<int>(png.size()));
        bytes.insert(bytes.end(), png.begin(), png.end());
    }
    return bytes;
}

} // namespace engine
