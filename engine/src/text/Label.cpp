/*
 * Shows a string as child sprites, one per visible code point, with an optional outline sprite
 * beneath each. Setters that affect geometry store their value and call relayout(), which asks the
 * atlas for glyphs, runs the text layout and places sprites taken from two pools. _letters,
 * _outlines and _letterPages run parallel to _codepoints, with null sprites where nothing is
 * drawn. Colour changes go through applyTextColor() and filtering changes through
 * refreshTextures(), both without a new layout.
 */
#include "engine/Label.h"

#include "engine/FontAtlasCache.h"
#include "engine/Sprite.h"

#include "text/TextLayout.h"
#include "text/Utf8.h"

#include <algorithm>

namespace engine
{

/// A letter sprite that carries its outline twin along in opacity and visibility.
class Label::Letter : public Sprite
{
public:
    // Returns an autoreleased sprite, so it must be added to a parent to stay alive. A failed one
    // is deleted directly because it has not reached the pool yet.
    static Letter* create(Texture2D* texture, const Rect& rect)
    {
        auto* l = new Letter();
        if (!l->initWithTexture(texture, rect))
        {
            delete l;
            return nullptr;
        }
        l->autorelease();
        return l;
    }

    void setOpacity(uint8_t opacity) override
    {
        Sprite::setOpacity(opacity);
        // The outline fades with its letter: opacity 128 with outlineAlpha 200 gives 128 * 200 /
        // 255 = 100.
        if (outline)
            outline->setOpacity(static_cast<uint8_t>(opacity * outlineAlpha / 255u));
    }
    void setVisible(bool visible) override
    {
        Sprite::setVisible(visible);
        if (outline)
            outline->setVisible(visible);
    }

    Sprite* outline = nullptr; // a sibling under the label, removed together with this letter
    unsigned outlineAlpha = 255;
};

Label::Label() = default;

Label::~Label() = default;

Label* Label::create()
{
    return createAutoreleased<Label>();
}

bool Label::init()
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // The glyphs are child nodes, so a tint or fade set on the label has to cascade to reach them.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    Label* label = create();
    if (!label || !label->setTTFConfig(TTFConfig(fontFilePath, fontSize)))
        return nullptr; // the pool frees the label
    // The fields are set directly instead of through the setters, so one relayout() covers them
    // all. The one inside setTTFConfig() ran while the text was still empty.
    label->_dimensions = Size(std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height));
    label->_hAlignment = hAlignment;
    label->_vAlignment = vAlignment;
    label->_text = text;
    label->_codepoints = text::decodeUtf8(text);
    label->relayout();
    return label;
}

Label* Label::createWithTTF(const TTFConfig& ttfConfig, const std::string& text, TextHAlignment hAlignment,
                            float maxLineWidth)
{
    Label* label = create();
    if (!label || !label->setTTFConfig(ttfConfig))
        return nullptr;
    label->_hAlignment = hAlignment;
    label->_maxLineWidth = std::max(0.0f, maxLineWidth);
    label->_text = text;
    label->_codepoints = text::decodeUtf8(text);
    label->relayout();
    return label;
}

// Switches font, size or outline by fetching the matching atlas. When none can be had it returns
// false before changing anything, so the label keeps its old font and letters.
bool Label::setTTFConfig(const TTFConfig& ttfConfig)
{
    FontAtlas* atlas = FontAtlasCache::getFontAtlasTTF(ttfConfig.fontFilePath, ttfConfig.fontSize,
                                                       static_cast<float>(std::max(0, ttfConfig.outlineSize)));
    if (!atlas)
        return false;
    _config = ttfConfig;
    _config.outlineSize = std::max(0, ttfConfig.outlineSize);
    _atlas = atlas;
    relayout();
    return true;
}

void Label::setString(const std::string& text)
{
    // An unchanged string costs a comparison and no layout, so callers may set it every frame.
    if (text == _text)
        return;
    _text = text;
    text::decodeUtf8(text, _codepoints);
    relayout();
}

void Label::setAlignment(TextHAlignment hAlignment)
{
    setAlignment(hAlignment, _vAlignment);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    if (hAlignment == _hAlignment && vAlignment == _vAlignment)
        return;
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment)
{
    setAlignment(hAlignment, _vAlignment);
}
void Label::setVerticalAlignment(TextVAlignment vAlignment)
{
    setAlignment(_hAlignment, vAlignment);
}

void Label::setMaxLineWidth(float width)
{
    // Clamped before the comparison, so a negative width counts as 0, which means no limit.
    width = std::max(0.0f, width);
    if (width == _maxLineWidth)
        return;
    _maxLineWidth = width;
    relayout();
}

void Label::setWidth(float width)
{
    setDimensions(width, _dimensions.height);
}
void Label::setHeight(float height)
{
    setDimensions(_dimensions.width, height);
}

void Label::setDimensions(float width, float height)
{
    Size d(std::max(0.0f, width), std::max(0.0f, height));
    if (d == _dimensions)
        return;
    _dimensions = d;
    relayout();
}

void Label::setLineHeight(float height)
{
    height = std::max(0.0f, height);
    if (height == _lineHeight)
        return;
    _lineHeight = height;
    relayout();
}

// A height set by the caller wins; 0 falls back to the atlas, and a label without a font reports
// 0.
float Label::getLineHeight() const
{
    if (_lineHeight > 0.0f)
        return _lineHeight;
    return _atlas ? _atlas->getLineHeight() : 0.0f;
}

void Label::setAdditionalKerning(float space)
{
    if (space == _letterSpacing)
        return;
    _letterSpacing = space;
    relayout();
}

void Label::setTextColor(const Color4B& color)
{
    _textColor = color;
    applyTextColor();
}

void Label::enableOutline(const Color4B& color, int outlineSize)
{
    _outlineColor = color;
    // A size of 0 or less keeps the present outline, or picks 1 if there is none: with a current
    // size of 3, passing -1 gives 3.
    int size = outlineSize > 0 ? outlineSize : std::max(1, _config.outlineSize);
    // With the same size the atlas already fits, so a relayout, which also applies the new colour,
    // is enough. Another size needs another atlas, fetched by setTTFConfig().
    if (!_atlas || size == _config.outlineSize)
    {
        _config.outlineSize = size;
        relayout();
        return;
    }
    TTFConfig c = _config;
    c.outlineSize = size;
    setTTFConfig(c);
}

void Label::disableEffect()
{
    if (_config.outlineSize == 0)
        return;
    TTFConfig c = _config;
    c.outlineSize = 0;
    setTTFConfig(c);
}

// The index counts code points, blanks and line breaks included, and gives null where nothing is
// drawn. The sprite is pooled: after the next relayout it may show a different letter or be
// hidden.
Sprite* Label::getLetter(int letterIndex)
{
    if (letterIndex < 0 || static_cast<size_t>(letterIndex) >= _letters.size())
        return nullptr;
    return _letters[static_cast<size_t>(letterIndex)];
}

void Label::setAliasTexParameters()
{
    _aliasChoice = 1;
    refreshTextures();
}

void Label::setAntiAliasTexParameters()
{
    _aliasChoice = 0;
    refreshTextures();
}

bool Label::isAliased() const
{
    // A negative choice means the label has none of its own and follows the atlas.
    if (_aliasChoice >= 0)
        return _aliasChoice == 1;
    return _atlas && _atlas->isAliasTexParameters();
}

void Label::clearLetters()
{
    // The sprites stay as hidden children for the next layout: a label whose text changes every frame (a
    // counter) reuses them instead of making new ones.
    for (Letter* l : _letterPool)
    {
        // Pairs are formed anew by each layout. An old link would let a letter change an outline
        // that now belongs to another one.
        l->outline = nullptr;
        l->setVisible(false);
    }
    for (Sprite* s : _outlinePool)
        s->setVisible(false);
    _letters.clear();
    _outlines.clear();
    _letterPages.clear();
}

// Rebuilds everything from the stored text and settings. Sprites are hidden first and then handed
// out again from the start of each pool, so those left over from a longer text stay hidden.
void Label::relayout()
{
    clearLetters();
    _lineWidths.clear();
    if (!_atlas)
    {
        setContentSize(Size());
        return;
    }
    // Must come before the layout, which reads the advance and visibility of each code point from
    // the atlas.
    _atlas->prepareLetters(_codepoints);
    text::LayoutRequest req;
    req.maxLineWidth = _maxLineWidth;
    req.boxWidth = _dimensions.width;
    req.boxHeight = _dimensions.height;
    req.hAlign = _hAlignment == TextHAlignment::CENTER  ? text::HAlign::CENTER
                 : _hAlignment == TextHAlignment::RIGHT ? text::HAlign::RIGHT
                                                        : text::HAlign::LEFT;
    req.vAlign = _vAlignment == TextVAlignment::CENTER   ? text::VAlign::CENTER
                 : _vAlignment == TextVAlignment::BOTTOM ? text::VAlign::BOTTOM
                                                         : text::VAlign::TOP;
    req.lineHeight = _lineHeight;
    req.letterSpacing = _letterSpacing;
    // Shared by all labels on the thread to reuse its storage, so whatever must last is copied
    // into members.
    thread_local text::TextLayoutResult layout;
    text::layoutText(_codepoints, *_atlas, req, layout);
    _lineWidths.assign(layout.lineWidths.begin(), layout.lineWidths.end());
    setContentSize(layout.contentSize);

    const bool aliased = isAliased();
    // Records which filtering the sprites get below, so refreshTextures() has nothing to do until
    // it changes.
    _texturesAliased = aliased;
    const bool outlined = _config.outlineSize > 0;
    _letters.assign(_codepoints.size(), nullptr);
    _outlines.assign(_codepoints.size(), nullptr);
    _letterPages.assign(_codepoints.size(), 0);
    size_t lettersUsed = 0, outlinesUsed = 0;
    // A pooled sprite made to show `rect` of `tex` as a new one would (a new one is made when the pool is out).
    auto reuse = [](Sprite* s, Texture2D* tex, const Rect& rect) {
        s->setTexture(tex);
        s->setTextureRect(rect);
        s->setScale(1.0f);
        s->setRotation(0.0f);
        s->setVisible(true);
    };
    for (size_t i = 0; i < layout.letters.size(); ++i)
    {
        const text::PlacedLetter& p = layout.letters[i];
        // The skipped entries stay null, which keeps the indices aligned with the text.
        if (!p.visible)
            continue;
        const FontLetterDefinition* def = _atlas->getLetterDefinition(p.cp);
        Texture2D* texture = def ? _atlas->getTexture(def->page, aliased) : nullptr;
        if (!texture)
            continue;
        // Outlines have their own counter because a glyph may have a fill but no outline area.
        if (outlined && def->outlineRect.size.width > 0.0f)
        {
            Sprite* o = nullptr;
            if (outlinesUsed < _outlinePool.size())
            {
                o = _outlinePool[outlinesUsed++];
                reuse(o, texture, def->outlineRect);
            }
            else if ((o = Sprite::createWithTexture(texture, def->outlineRect)))
            {
                // Outlines sit at order -1 and letters at 0, so an outline does not cover a
                // neighbouring letter.
                addChild(o, -1);
                _outlinePool.push_back(o);
                ++outlinesUsed;
            }
            if (o)
            {
                // The offset leads from the pen to the left and top edges, with y up, while the
                // position is the sprite's centre. Pen (10, 20), offset (1, 12) and an 8 x 14 rect
                // give (15, 25).
                o->setPosition(Vec2(p.pen.x + def->outlineOffset.x + def->outlineRect.size.width * 0.5f,
                                    p.pen.y + def->outlineOffset.y - def->outlineRect.size.height * 0.5f));
                _outlines[i] = o;
            }
        }
        Letter* l = nullptr;
        if (lettersUsed < _letterPool.size())
        {
            l = _letterPool[lettersUsed++];
            reuse(l, texture, def->fillRect);
        }
        else if ((l = Letter::create(texture, def->fillRect)))
        {
            addChild(l, 0);
            _letterPool.push_back(l);
            ++lettersUsed;
        }
        if (!l)
            continue;
        l->setPosition(Vec2(p.pen.x + def->fillOffset.x + def->fillRect.size.width * 0.5f,
                            p.pen.y + def->fillOffset.y - def->fillRect.size.height * 0.5f));
        l->outline = _outlines[i];
        _letters[i] = l;
        // Kept so that refreshTextures() can find the right page without looking up the glyph
        // again.
        _letterPages[i] = def->page;
    }
    // Reused sprites still carry the colours of their last letter, and new ones have none of the
    // label's yet.
    applyTextColor();
}

// Overwrites the colour, opacity and visibility of every placed letter, including values a caller
// set through getLetter().
void Label::applyTextColor()
{
    const Color3B text{_textColor.r, _textColor.g, _textColor.b};
    const Color3B outline{_outlineColor.r, _outlineColor.g, _outlineColor.b};
    for (size_t i = 0; i < _letters.size(); ++i)
    {
        if (Sprite* o = _outlines[i])
        {
            o->setColor(outline);
            o->setOpacity(_outlineColor.a);
        }
        if (Letter* l = _letters[i])
        {
            // Must be set before setOpacity(), which multiplies by it and so replaces the plain
            // outline alpha given above.
            l->outlineAlpha = _outlineColor.a;
            l->setColor(text);
            l->setOpacity(_textColor.a);
            l->setVisible(true);
        }
    }
}

void Label::refreshTextures()
{
    if (!_atlas)
        return;
    const bool aliased = isAliased();
    // visit() calls this each time, so the usual case of unchanged filtering ends here.
    if (aliased == _texturesAliased)
        return;
    _texturesAliased = aliased;
    for (size_t i = 0; i < _letters.size(); ++i)
    {
        // A letter and its outline come from the same page, so one texture serves both.
        Texture2D* texture = _atlas->getTexture(_letterPages[i], aliased);
        if (!texture)
            continue;
        if (Letter* l = _letters[i])
        {
            // The rect is saved and set again, so the sprite shows the same glyph whatever
            // setTexture() does to it.
            Rect r = l->getTextureRect();
            l->setTexture(texture);
            l->setTextureRect(r);
        }
        if (Sprite* o = _outlines[i])
        {
            Rect r = o->getTextureRect();
            o->setTexture(texture);
            o->setTextureRect(r);
        }
    }
}

void Label::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    // The atlas's default filtering may have changed since the letters were made.
    refreshTextures();
    Node::visit(renderer, parentTransform, parentFlags);
}

} // namespace engine
