/*
 * Renders the letters of one font at one size and outline, packs them onto pages and records where
 * each one lies. prepareLetters must run for a text before getLetterDefinition can find its
 * letters. A page's texture is made or brought up to date when getTexture asks for it. Glyphs are
 * rendered at `_scale` pixels a point, and rectangles, offsets and metrics are divided by that
 * scale before they are given out.
 */
#include "engine/FontAtlas.h"
#include "engine/Texture2D.h"

#include "text/AtlasTexture.h"
#include "text/FontFace.h"
#include "text/GlyphPage.h"

#include <algorithm>
#include <cmath>

namespace engine
{

FontAtlas::FontAtlas() = default;

FontAtlas::~FontAtlas()
{
    releaseTextures();
}

FontAtlas* FontAtlas::create(std::shared_ptr<const std::vector<unsigned char>> fontData, float size, float outlineSize)
{
    return create(std::move(fontData), size, outlineSize, 1.0f);
}

FontAtlas* FontAtlas::create(std::shared_ptr<const std::vector<unsigned char>> fontData, float size, float outlineSize,
                             float scale)
{
    // The negated comparisons refuse NaN too, as a comparison with NaN is false.
    if (!(outlineSize >= 0.0f) || outlineSize > 64.0f || !(scale >= 0.25f) || scale > 8.0f)
        return nullptr;
    auto face = text::FontFace::create(std::move(fontData), size * scale);
    if (!face)
        return nullptr;
    auto* atlas = new FontAtlas();
    atlas->_face = std::move(face);
    atlas->_size = size;
    atlas->_outlineSize = outlineSize;
    atlas->_scale = scale;
    // Big sizes get bigger pages, so that even the widest glyph with its outline fits on one.
    const int needed = static_cast<int>(std::ceil((size + 2.0f * outlineSize) * scale * 2.5f));
    while (atlas->_pageSide < needed && atlas->_pageSide < 4096)
        atlas->_pageSide *= 2;
    return atlas;
}

void FontAtlas::releaseTextures()
{
    for (auto& t : _textures)
    {
        text::releaseAtlasTexture(t.smooth);
        text::releaseAtlasTexture(t.aliased);
        // Clearing the slot keeps a second call from releasing the same textures again.
        t = PageTextures{};
    }
}

bool FontAtlas::place(const text::RenderedGlyph& glyph, FontLetterDefinition& def)
{
    const bool outlined = _outlineSize > 0.0f;
    const auto& fill = glyph.fill;
    const auto& outline = glyph.outline;
    // Fill and outline travel as one block so both always sit on the same page.
    const int gap = outlined ? kPadding : 0;
    // A fill 10 wide and 12 high with an outline 14 wide and 16 high makes a block 24 + kPadding
    // wide and 16 high.
    const int w = fill.width + (outlined ? gap + outline.width : 0);
    const int h = std::max(fill.height, outlined ? outline.height : 0);
    // A letter without pixels, such as a space, takes no room on a page. It still counts as
    // placed, so that its advance is stored.
    if (w == 0 || h == 0)
    {
        def.visible = false;
        return true;
    }
    std::vector<uint8_t> block(static_cast<size_t>(w) * h, 0);
    // Rows are copied one at a time because the block may be wider than the fill. The fill sits at
    // the left and the outline starts after it and the gap; what neither covers stays 0.
    for (int y = 0; y < fill.height; ++y)
        std::copy_n(fill.coverage.data() + static_cast<size_t>(y) * fill.width, fill.width,
                    block.data() + static_cast<size_t>(y) * w);
    if (outlined)
        for (int y = 0; y < outline.height; ++y)
            std::copy_n(outline.coverage.data() + static_cast<size_t>(y) * outline.width, outline.width,
                        block.data() + static_cast<size_t>(y) * w + fill.width + gap);
    int x = 0, top = 0;
    // Only the newest page is tried; when the block does not fit there, a new page is started.
    if (_pages.empty() || !_pages.back()->add(w, h, block.data(), x, top))
    {
        auto page = std::make_unique<text::GlyphPage>(_pageSide, kPadding);
        if (!page->add(w, h, block.data(), x, top))
            return false; // a glyph bigger than a page: the size is absurd
        _pages.push_back(std::move(page));
        // Pages and texture slots share one index, so each new page needs its slot at once.
        _textures.emplace_back();
    }
    def.visible = true;
    def.page = static_cast<int>(_pages.size()) - 1;
    // Page pixels to points.
    const float k = 1.0f / _scale;
    auto points = [k](int v) { return static_cast<float>(v) * k; };
    // At scale 2 a fill 32 pixels wide is recorded as 16 points. getTexture gives the page's
    // texture the same scale, so both agree.
    def.fillRect = Rect(points(x), points(top), points(fill.width), points(fill.height));
    def.fillOffset = Vec2(points(fill.left), points(fill.top));
    if (outlined)
    {
        def.outlineRect = Rect(points(x + fill.width + gap), points(top), points(outline.width), points(outline.height));
        def.outlineOffset = Vec2(points(outline.left), points(outline.top));
    }
    return true;
}

bool FontAtlas::prepareLetters(const std::u32string& text)
{
    bool ok = true;
    for (char32_t cp : text)
    {
        // A line break has no glyph to draw, and letters placed earlier are kept, so a repeated
        // text costs no rendering.
        if (cp == U'\n' || _letters.count(cp))
            continue;
        text::RenderedGlyph glyph;
        FontLetterDefinition def;
        if (!_face->render(cp, _outlineSize * _scale, glyph) || !place(glyph, def))
        {
            // A letter that fails is not recorded and is tried again by the next call; the other
            // letters of the text are still prepared.
            ok = false;
            continue;
        }
        def.advance = glyph.advance / _scale;
        _letters.emplace(cp, def);
    }
    return ok;
}

const FontLetterDefinition* FontAtlas::getLetterDefinition(char32_t cp) const
{
    auto it = _letters.find(cp);
    return it == _letters.end() ? nullptr : &it->second;
}

bool FontAtlas::hasGlyph(char32_t cp) const
{
    return _face->hasGlyph(cp);
}
float FontAtlas::getKerning(char32_t left, char32_t right) const
{
    return _face->kerning(left, right) / _scale;
}
float FontAtlas::getLineHeight() const
{
    return _face->lineHeight() / _scale;
}
float FontAtlas::getAscender() const
{
    return _face->ascender() / _scale;
}
float FontAtlas::getDescender() const
{
    return _face->descender() / _scale;
}

const std::vector<uint8_t>* FontAtlas::getPagePixels(int page) const
{
    if (page < 0 || page >= getPageCount())
        return nullptr;
    return &_pages[static_cast<size_t>(page)]->pixels();
}

Texture2D* FontAtlas::getTexture(int page, bool aliased)
{
    if (page < 0 || page >= getPageCount())
        return nullptr;
    const auto& src = *_pages[static_cast<size_t>(page)];
    auto& t = _textures[static_cast<size_t>(page)];
    // References into the slot, so the assignments below update the stored texture and revision.
    // The smooth and aliased textures fall behind and catch up separately.
    Texture2D*& tex = aliased ? t.aliased : t.smooth;
    unsigned& rev = aliased ? t.aliasedRevision : t.smoothRevision;
    // Glyphs are only ever added to a page, so sprites showing the texture keep finding theirs after an update.
    if (!tex)
    {
        tex = text::makeAtlasTexture(src.pixels(), src.side(), aliased);
        if (tex)
            tex->setContentScale(_scale);
    }
    else if (rev != src.revision())
    {
        // Only the glyphs added since: a label with a new letter costs that letter, not the whole page.
        for (unsigned n = rev; n < src.revision(); ++n)
        {
            const text::GlyphPage::Box& box = src.change(n);
            text::updateAtlasRegion(tex, src.pixels(), src.side(), box.x, box.y, box.width, box.height);
        }
    }
    // A texture made just now came from the complete page, so it too is up to date at this
    // revision.
    rev = src.revision();
    return tex;
}

void FontAtlas::setAliasTexParameters()
{
    // The filter revision rises only on a real change; setting the same mode again leaves it
    // alone.
    if (_aliased)
        return;
    _aliased = true;
    ++_filterRevision;
}

void FontAtlas::setAntiAliasTexParameters()
{
    if (!_aliased)
        return;
    _aliased = false;
    ++_filterRevision;
}

} // namespace engine
