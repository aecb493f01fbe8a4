/*
 * Loads a typeface into plain outlines and lays text out with them. Load checks the file's
 * checksums, opens it with FreeType and has GlyphTracer copy each wanted glyph into ems, after
 * which nothing of FreeType is kept. Measure and AddPath both get their glyphs from FindGlyphs, so
 * they agree on which characters count and how far each one moves the pen.
 */
#include "engine/movie/OutlineFont.h"

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>

namespace engine
{
namespace
{

/// The Latin alphabets, punctuation and common signs: all that the game's languages need.
constexpr char32_t LAST_LATIN = 0x17F;
constexpr char32_t FIRST_PUNCTUATION = 0x2010;
constexpr char32_t LAST_SIGN = 0x2212;

/// What the bytes 0x80 to 0x9F stand for in Windows-1252; the higher ones are their own code points.
constexpr std::u32string_view WINDOWS_1252 = U"€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";

bool IsWanted(char32_t code)
{
    return code <= LAST_LATIN || (code >= FIRST_PUNCTUATION && code <= LAST_SIGN);
}

/// Takes the first character off the text.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<std::uint8_t>(text.front());
    // The ones that lead the first byte give the length of a UTF-8 sequence: 0xC3 gives 2, plain
    // ASCII 0, and a stray continuation byte 1, which is refused.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    bool isUtf8 = length >= 2 && length <= 4 && length <= text.size();
    // Keeps the payload bits of the first byte. For C3 A9 the mask is 0x1F and leaves 3; the loop
    // then makes 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; isUtf8 && i < length; ++i)
    {
        const auto next = static_cast<std::uint8_t>(text[i]);
        isUtf8 = (next & 0xC0) == 0x80;
        code = code << 6 | (next & 0x3F);
    }
    // A broken sequence costs only its first byte, so those after it are read afresh. At least one
    // byte goes each time, which ends the loop in FindGlyphs; the text must not be empty.
    text.remove_prefix(isUtf8 ? length : 1);
    if (isUtf8)
        return code;
    return lead >= 0x80 && lead < 0x80 + WINDOWS_1252.size() ? WINDOWS_1252[lead - 0x80] : lead;
}

// The caller makes sure that four bytes follow. The first is widened to unsigned because a high
// byte shifted by 24 would not fit an int.
std::uint32_t ReadBigEndian(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 |
           bytes[at + 3];
}

/// The sum of the big-endian words, the last one padded with zeros.
std::uint32_t AddWords(std::span<const std::uint8_t> bytes)
{
    // Meant to wrap around at 32 bits, as font checksums do.
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < bytes.size(); at += 4)
    {
        std::array<std::uint8_t, 4> word{};
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    std::min<std::size_t>(4, bytes.size() - at), word.begin());
        sum += ReadBigEndian(word, 0);
    }
    return sum;
}

/// FreeType reads a font's tables as it needs them and forgives much, so the directory is checked first:
/// every table lies inside the file and has the checksum that the directory gives, and the file as a whole
/// has the one that its header gives.
bool HasSoundTables(std::span<const std::uint8_t> file)
{
    constexpr std::size_t DIRECTORY = 12;
    constexpr std::size_t RECORD_SIZE = 16;
    constexpr std::size_t ADJUSTMENT = 8; // where the header table keeps the file's checksum
    constexpr std::uint32_t FILE_SUM = 0xB1B0AFBA;
    if (file.size() < DIRECTORY)
        return false;
    // Big-endian, like all numbers in the file. Each record holds a tag, a checksum, an offset and
    // a length of four bytes each.
    const std::size_t tableCount = static_cast<std::size_t>(file[4]) << 8 | file[5];
    if (file.size() < DIRECTORY + tableCount * RECORD_SIZE)
        return false;

    std::optional<std::size_t> adjustment;
    std::uint32_t adjustmentSum = 0;
    for (std::size_t record = DIRECTORY; record < DIRECTORY + tableCount * RECORD_SIZE; record += RECORD_SIZE)
    {
        const std::uint32_t offset = ReadBigEndian(file, record + 8);
        const std::uint32_t length = ReadBigEndian(file, record + 12);
        // The offset is tested first, so that the subtraction cannot wrap below zero.
        if (offset > file.size() || length > file.size() - offset)
            return false;
        std::uint32_t sum = AddWords(file.subspan(offset, length));
        // This table's checksum is made with the adjustment field taken as zero. The field is a
        // whole word of the sum, so subtracting its value has the same effect.
        if (std::memcmp(&file[record], "head", 4) == 0)
        {
            if (length < ADJUSTMENT + 4)
                return false;
            adjustment = offset + ADJUSTMENT;
            adjustmentSum = ReadBigEndian(file, *adjustment);
            sum -= adjustmentSum;
        }
        if (sum != ReadBigEndian(file, record + 4))
            return false;
    }
    // Also false when no header table was found. The adjustment is taken out of the file's sum for
    // the same reason as above, and what is then missing from the constant must be the adjustment
    // itself.
    return adjustment && FILE_SUM - (AddWords(file) - adjustmentSum) == adjustmentSum;
}

} // namespace

/// Copies one FreeType outline into a glyph.
class GlyphTracer
{
public:
    // Expects a glyph loaded in font units and an em that is not 0. With 1000 units to the em, an
    // advance of 500 becomes 0.5.
    static OutlineFont::Glyph Trace(FT_Face face)
    {
        GlyphTracer tracer(1.0f / static_cast<float>(face->units_per_EM));
        const FT_Outline_Funcs steps = {&Move, &Line, &Conic, &Cubic, 0, 0};
        FT_Outline_Decompose(&face->glyph->outline, &steps, &tracer);
        tracer.m_glyph.advance = static_cast<float>(face->glyph->metrics.horiAdvance) * tracer.m_emsPerUnit;
        // A member is not moved out by a plain return, so the move spares a copy of the outline.
        return std::move(tracer.m_glyph);
    }

private:
    using Kind = OutlineFont::Segment::Kind;
    using Point = const FT_Vector*;

    explicit GlyphTracer(float emsPerUnit) : m_emsPerUnit(emsPerUnit) {}

    static int Move(Point to, void* self) { return Add(self, Kind::Move, *to, *to, *to); }
    static int Line(Point to, void* self) { return Add(self, Kind::Line, *to, *to, *to); }
    static int Cubic(Point a, Point b, Point to, void* self) { return Add(self, Kind::Curve, *a, *b, *to); }

    // Raises a quadratic curve to a cubic, whose control points lie two thirds of the way from
    // each end to the single one. From 0 over 300 to 600 they are 200 and 400. The start is where
    // the previous step left the pen.
    static int Conic(Point control, Point to, void* self)
    {
        const auto twoThirdsOn = [control](const FT_Vector& end) {
            return FT_Vector{(end.x + 2 * control->x) / 3, (end.y + 2 * control->y) / 3};
        };
        return Add(self, Kind::Curve, twoThirdsOn(static_cast<GlyphTracer*>(self)->m_pen), twoThirdsOn(*to),
                   *to);
    }

    // Font units have y up, so y changes sign here. The 0 returned tells FreeType to go on;
    // another value would stop the outline short.
    static int Add(void* self, Kind kind, FT_Vector a, FT_Vector b, FT_Vector to)
    {
        auto& tracer = *static_cast<GlyphTracer*>(self);
        const auto ems = [&tracer](FT_Pos units) { return static_cast<float>(units) * tracer.m_emsPerUnit; };
        tracer.m_glyph.outline.push_back(
            {kind, {ems(a.x), ems(b.x), ems(to.x)}, {-ems(a.y), -ems(b.y), -ems(to.y)}});
        tracer.m_pen = to;
        return 0;
    }

    float m_emsPerUnit;
    FT_Vector m_pen{};
    OutlineFont::Glyph m_glyph;
};

std::shared_ptr<const OutlineFont> OutlineFont::Load(std::span<const std::uint8_t> file)
{
    FT_Library library = nullptr;
    if (!HasSoundTables(file) || FT_Init_FreeType(&library) != 0)
        return nullptr;
    // Closes the library on every way out, and the face with it, so the face needs no owner. The
    // file's bytes are needed only until then.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> libraryOwner(library,
                                                                                    &FT_Done_FreeType);

    FT_Face face = nullptr;
    // A font of bitmaps alone has no outlines to trace, and an em of 0 would be divided by.
    if (FT_New_Memory_Face(library, file.data(), static_cast<FT_Long>(file.size()), 0, &face) != 0 ||
        !FT_IS_SCALABLE(face) || face->units_per_EM == 0)
        return nullptr;

    auto font = std::make_shared<OutlineFont>();
    FT_UInt index = 0;
    // An index of 0 marks the end of the character map, or an empty one.
    for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0;
         code = FT_Get_Next_Char(face, code, &index))
    {
        // Unscaled loading keeps the coordinates in font units, as GlyphTracer expects. A glyph
        // that fails to load is left out and the rest of the font still serves.
        if (!IsWanted(static_cast<char32_t>(code)) || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0)
            continue;
        font->m_glyphs[static_cast<char32_t>(code)] = GlyphTracer::Trace(face);
        // The top of the H above the baseline. A font without one keeps the default height.
        if (code == 'H')
            font->m_capHeight = static_cast<double>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
    }
    return font;
}

// A character without a glyph is skipped and takes no room. The pointers lead into this font's map
// and live no longer than the font.
std::vector<const OutlineFont::Glyph*> OutlineFont::FindGlyphs(std::string_view text) const
{
    std::vector<const Glyph*> glyphs;
    while (!text.empty())
    {
        if (const auto found = m_glyphs.find(TakeCharacter(text)); found != m_glyphs.end())
            glyphs.push_back(&found->second);
    }
    return glyphs;
}

double OutlineFont::Measure(std::string_view text, double size, double spacing) const
{
    const std::vector<const Glyph*> glyphs = FindGlyphs(text);
    // Spacing goes between letters only, so one is taken off beforehand: three letters of 10 with
    // a spacing of 2 make -2 + 3 * 12 = 34.
    double width = glyphs.empty() ? 0.0 : -spacing;
    for (const Glyph* glyph : glyphs)
        width += glyph->advance * size + spacing;
    return width;
}

void OutlineFont::AddPath(cairo_t* context, std::string_view text, double x, double y, double size,
                          double spacing) const
{
    for (const Glyph* glyph : FindGlyphs(text))
    {
        cairo_new_sub_path(context);
        for (const Segment& segment : glyph->outline)
        {
            // Moves and lines use the last of the three points, curves use all of them.
            const auto px = [&](int i) { return x + segment.x[i] * size; };
            const auto py = [&](int i) { return y + segment.y[i] * size; };
            if (segment.kind == Segment::Kind::Move)
                cairo_move_to(context, px(2), py(2));
            else if (segment.kind == Segment::Kind::Line)
                cairo_line_to(context, px(2), py(2));
            else
                cairo_curve_to(context, px(0), py(0), px(1), py(1), px(2), py(2));
        }
        x += glyph->advance * size + spacing;
    }
    // Leaves no current point, so what the caller adds next is not joined to the last letter.
    cairo_new_sub_path(context);
}

} // namespace engine
