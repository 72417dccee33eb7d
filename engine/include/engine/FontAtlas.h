// Glyphs of one TrueType font at one size (and one outline width), rasterised on demand into atlas pages.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{

class Texture2D;

namespace text
{
class FontFace;
class GlyphPage;
struct RenderedGlyph;
} // namespace text

/// Where one glyph lies in the atlas and how it sits on the pen. Rectangles are in points of the page (its
/// pixels divided by the atlas's scale) with the origin at the page's top-left; offsets place a bitmap's
/// top-left corner relative to the pen on the baseline (x to the right, y upwards), in points.
struct FontLetterDefinition
{
    bool visible = false; ///< false for glyphs with no pixels (blanks)
    int page = 0;         ///< index of the atlas page holding both bitmaps
    Rect fillRect;        ///< the glyph's own pixels
    Vec2 fillOffset;      ///< top-left of the fill bitmap from the pen
    Rect outlineRect;     ///< the glyph grown by the outline (empty size without outline)
    Vec2 outlineOffset;   ///< top-left of the outline bitmap from the pen
    float advance = 0.0f; ///< pen advance in points
};

/// The glyph cache of one (font file, size, outline) triple. Shared by every label using that triple through
/// FontAtlasCache; reference counted. Pages are RGBA8, white with the coverage in alpha, so a sprite's colour
/// gives the glyph's colour.
class FontAtlas : public Ref
{
public:
    /// An atlas over font bytes at `size` points with `outlineSize` points of outline (0 for none); null when
    /// the bytes are not a scalable font or the size is not within (0, 1024] points. The caller owns the
    /// returned count.
    static FontAtlas* create(std::shared_ptr<const std::vector<unsigned char>> fontData, float size, float outlineSize);
    /// The same with glyphs rendered at `scale` pixels a point (the display's), so text is as sharp as the
    /// screen; every size the atlas gives stays in points.
    static FontAtlas* create(std::shared_ptr<const std::vector<unsigned char>> fontData, float size, float outlineSize,
                             float scale);
    /// Pixels of the pages per point.
    float getScale() const { return _scale; }
    ~FontAtlas() override;

    /// Rasterises every code point of `text` not yet in the atlas. False when some glyph failed; those that
    /// worked are kept.
    bool prepareLetters(const std::u32string& text);
    /// The glyph of a code point, or null when it was never prepared (or failed).
    const FontLetterDefinition* getLetterDefinition(char32_t cp) const;
    /// True when the font itself has a glyph for the code point (others show the font's missing-glyph box).
    bool hasGlyph(char32_t cp) const;
    /// Kerning between two code points, in points.
    float getKerning(char32_t left, char32_t right) const;

    /// The font's recommended baseline-to-baseline distance.
    float getLineHeight() const;
    /// Distance from the baseline to the top of the tallest glyphs.
    float getAscender() const;
    /// Distance from the baseline down to the lowest glyphs (positive).
    float getDescender() const;
    /// The font size in points.
    float getFontSize() const { return _size; }
    /// The outline width in points (0 without outline).
    float getOutlineSize() const { return _outlineSize; }

    /// Number of pages so far.
    int getPageCount() const { return static_cast<int>(_pages.size()); }
    /// Side of every page in pixels.
    int getPageSide() const { return _pageSide; }
    /// RGBA8 pixels of a page (row 0 at the top), or null for a bad index.
    const std::vector<uint8_t>* getPagePixels(int page) const;
    /// The texture of a page, rebuilt when glyphs were added since it was made; `aliased` picks
    /// nearest-pixel filtering, otherwise smooth. Null for a bad index or when no texture can be made.
    Texture2D* getTexture(int page, bool aliased);
    /// The texture of a page with this atlas's default filtering.
    Texture2D* getTexture(int page) { return getTexture(page, _aliased); }

    /// Makes nearest-pixel filtering the default of labels using this atlas (they pick it up on their next
    /// layout). A label can also choose for itself, see Label::setAliasTexParameters.
    void setAliasTexParameters();
    /// Makes smooth filtering the default again.
    void setAntiAliasTexParameters();
    /// True when nearest-pixel filtering is the default.
    bool isAliasTexParameters() const { return _aliased; }
    /// Counts changes of the default filtering, so labels notice.
    unsigned getFilterRevision() const { return _filterRevision; }

private:
    static constexpr int kMinPageSide = 512;
    static constexpr int kPadding = 2;

    struct PageTextures
    {
        Texture2D* smooth = nullptr;
        unsigned smoothRevision = 0;
        Texture2D* aliased = nullptr;
        unsigned aliasedRevision = 0;
    };

    FontAtlas();
    bool place(const text::RenderedGlyph& glyph, FontLetterDefinition& def);
    void releaseTextures();

    std::unique_ptr<text::FontFace> _face;
    std::vector<std::unique_ptr<text::GlyphPage>> _pages;
    std::vector<PageTextures> _textures;
    std::unordered_map<char32_t, FontLetterDefinition> _letters;
    float _size = 0.0f;
    float _scale = 1.0f;
    float _outlineSize = 0.0f;
    int _pageSide = kMinPageSide;
    bool _aliased = false;
    unsigned _filterRevision = 0;
};

} // namespace engine
