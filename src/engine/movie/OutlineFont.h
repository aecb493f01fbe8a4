// A typeface as plain outlines, so that text can be filled, outlined and clipped like any other path.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _cairo;

namespace engine
{

/// Never changes once loaded, so threads may share one. Texts are UTF-8; a byte that is not is read as
/// Windows-1252.
class OutlineFont
{
public:
    /// Reads a TrueType or OpenType file. Null when the bytes are not one.
    static std::shared_ptr<const OutlineFont> Load(std::span<const std::uint8_t> file);

    /// The width of one line of text. `size` is the em, `spacing` the extra room between letters.
    double Measure(std::string_view text, double size, double spacing = 0.0) const;

    /// The height of a capital letter.
    double GetCapHeight(double size) const { return m_capHeight * size; }

    /// Adds one line of text to the context's path, starting on the baseline at (x, y).
    void AddPath(_cairo* context, std::string_view text, double x, double y, double size,
                 double spacing = 0.0) const;

private:
    /// One piece of an outline, in ems with y down.
    struct Segment
    {
        enum class Kind
        {
            Move,
            Line,
            Curve
        };
        Kind kind;
        float x[3];
        float y[3];
    };

    struct Glyph
    {
        std::vector<Segment> outline;
        float advance = 0.0f;
    };

    friend class GlyphTracer;

    std::vector<const Glyph*> FindGlyphs(std::string_view text) const;

    std::unordered_map<char32_t, Glyph> m_glyphs;
    double m_capHeight = 0.7;
};

} // namespace engine
