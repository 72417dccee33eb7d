// One TrueType face at one pixel size, through FreeType: metrics, kerning and glyph coverage bitmaps.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::text
{

/// An 8-bit coverage bitmap of one glyph; `left` and `top` place it relative to the pen on the baseline
/// (top grows upwards, so the bitmap's first row lies `top` pixels above the baseline).
struct GlyphBitmap
{
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage; ///< width * height bytes, row 0 at the top
};

/// What rendering one glyph gives: its fill, optionally its outline (the fill grown by the outline size),
/// and its advance in pixels.
struct RenderedGlyph
{
    GlyphBitmap fill;
    GlyphBitmap outline;
    float advance = 0.0f;
};

/// A face loaded from font file bytes at one size. One pixel per point.
class FontFace
{
public:
    /// Loads a face from font data (shared, kept alive by the face); null when FreeType rejects the data or
    /// the size is not within (0, 1024].
    static std::unique_ptr<FontFace> create(std::shared_ptr<const std::vector<unsigned char>> data, float size);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// Distance from the baseline to the top of the tallest glyphs, in pixels.
    float ascender() const { return _ascender; }
    /// Distance from the baseline down to the lowest glyphs, in pixels (positive).
    float descender() const { return _descender; }
    /// Baseline-to-baseline distance the font recommends, in pixels.
    float lineHeight() const { return _lineHeight; }
    /// True when the face has a glyph for this code point.
    bool hasGlyph(char32_t cp) const;
    /// Horizontal kerning between two code points in pixels (0 without kerning data).
    float kerning(char32_t left, char32_t right) const;
    /// Rasterises a code point (a missing one renders the face's missing-glyph box). With `outlineSize` > 0
    /// `out.outline` holds the glyph grown by that many pixels. False when FreeType fails.
    bool render(char32_t cp, float outlineSize, RenderedGlyph& out) const;

private:
    FontFace() = default;

    std::shared_ptr<void> _library; // keeps FreeType alive until this face is done
    std::shared_ptr<const std::vector<unsigned char>> _data;
    void* _face = nullptr;            // FT_Face, kept opaque so FreeType's headers stay out of ours
    mutable void* _stroker = nullptr; // FT_Stroker, made on the first outlined glyph
    float _ascender = 0.0f;
    float _descender = 0.0f;
    float _lineHeight = 0.0f;
};

} // namespace engine::text
