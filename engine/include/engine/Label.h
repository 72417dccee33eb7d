// A TrueType text node: UTF-8 text laid out in lines, one sprite per letter, optional outline.
#pragma once

#include "engine/FontAtlas.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

namespace engine
{

/// Horizontal alignment of lines within the label's width.
enum class TextHAlignment
{
    LEFT,
    CENTER,
    RIGHT,
};

/// Vertical alignment of the text within a fixed label height.
enum class TextVAlignment
{
    TOP,
    CENTER,
    BOTTOM,
};

/// A TrueType font at a size, with an optional outline width (points).
struct TTFConfig
{
    std::string fontFilePath;
    float fontSize = 12.0f;
    int outlineSize = 0;

    TTFConfig(const std::string& path = "", float size = 12.0f, int outline = 0)
        : fontFilePath(path), fontSize(size), outlineSize(outline)
    {
    }
};

/// A label. The text is UTF-8; malformed bytes show as the replacement character. Lines break at '\n' and,
/// with a width (setWidth, setDimensions) or a maximum line width (setMaxLineWidth), between words; a word
/// longer than a line breaks between letters.
///
/// Size: the content size is the box given by setDimensions / setWidth / setHeight where they are non-zero,
/// else the text's own extent (widest line by number of lines × line height); an outline adds its width on
/// every side. The anchor point is (0.5, 0.5). Layout happens at once whenever text, font or box change, so
/// getContentSize is always current.
///
/// Letters: every code point with pixels is a Sprite child of the label; getLetter(i) returns the sprite of
/// the i-th code point (null for blanks and line breaks). Changing a letter's colour or opacity is allowed;
/// any relayout (text, font, box, alignment, colour) gives every letter the text colour again. With an outline,
/// each letter has an outline sprite drawn under all letters, which follows the letter's opacity and
/// visibility. The label's own colour and opacity cascade to the letters.
///
/// Filtering: smooth by default; nearest-pixel when the label asks for it (setAliasTexParameters) or, when
/// the label has not chosen, when its font atlas does (getFontAtlas()->setAliasTexParameters()).
class Label : public Node
{
public:
    /// A label without font or text; give it one with setTTFConfig. Autoreleased.
    static Label* create();
    /// A label of `text` in `fontFilePath` at `fontSize` points; `dimensions` fixes the box (0 parts are free).
    /// Null when the font cannot be loaded. Autoreleased.
    static Label* createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                                const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    /// A label with a font configuration; `maxLineWidth` wraps lines (0: only at '\n'). Null when the font
    /// cannot be loaded. Autoreleased.
    static Label* createWithTTF(const TTFConfig& ttfConfig, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0.0f);

    bool init() override;
    ~Label() override;

    /// Uses another font, size or outline; false (label unchanged) when it cannot be loaded.
    virtual bool setTTFConfig(const TTFConfig& ttfConfig);
    const TTFConfig& getTTFConfig() const { return _config; }
    /// The font atlas in use, or null before a font was set.
    FontAtlas* getFontAtlas() const { return _atlas.get(); }

    /// Replaces the text (UTF-8).
    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    /// Number of code points of the text (letters, blanks and line breaks).
    int getStringLength() const { return static_cast<int>(_codepoints.size()); }
    /// Number of lines after layout (0 for an empty text).
    int getStringNumLines() const { return static_cast<int>(_lineWidths.size()); }
    /// Advance width of each line, without trailing blanks.
    const std::vector<float>& getLineWidths() const { return _lineWidths; }

    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    /// Wraps lines longer than `width` points, the label keeping the width of its widest line (0: no wrap).
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _maxLineWidth; }
    /// Fixes the label's width (lines wrap to it); 0 frees it.
    void setWidth(float width);
    float getWidth() const { return _dimensions.width; }
    /// Fixes the label's height (vertical alignment places the text in it); 0 frees it.
    void setHeight(float height);
    float getHeight() const { return _dimensions.height; }
    /// Fixes width and height; zero parts are free.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }
    /// Baseline-to-baseline distance; 0 returns to the font's own.
    void setLineHeight(float height);
    /// The line height in use.
    float getLineHeight() const;
    /// Extra space after every letter, in points.
    void setAdditionalKerning(float space);
    float getAdditionalKerning() const { return _letterSpacing; }

    /// The colour of the glyphs (alpha included); the node colour tints on top.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    /// Draws an outline of `outlineSize` points (≤ 0 keeps the current width, or 1 without one) in `color`.
    /// False-free: when the outlined font cannot be loaded the label stays as it was.
    void enableOutline(const Color4B& color, int outlineSize = -1);
    /// Removes the outline.
    void disableEffect();
    bool isOutlineEnabled() const { return _config.outlineSize > 0; }
    const Color4B& getOutlineColor() const { return _outlineColor; }

    /// The sprite of the code point at `letterIndex`, or null (out of range, blank, line break).
    Sprite* getLetter(int letterIndex);

    /// Nearest-pixel filtering for this label, whatever its atlas says.
    void setAliasTexParameters();
    /// Smooth filtering for this label, whatever its atlas says.
    void setAntiAliasTexParameters();
    /// True when the label draws with nearest-pixel filtering now.
    bool isAliased() const;

    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

    Label();

private:
    class Letter;

    void relayout();
    void clearLetters();
    void refreshTextures();
    void applyTextColor();

    TTFConfig _config;
    RefPtr<FontAtlas> _atlas;
    std::string _text;
    std::u32string _codepoints;
    std::vector<float> _lineWidths;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    float _maxLineWidth = 0.0f;
    Size _dimensions;
    float _lineHeight = 0.0f;
    float _letterSpacing = 0.0f;
    Color4B _textColor{255, 255, 255, 255};
    Color4B _outlineColor{0, 0, 0, 255};
    int _aliasChoice = -1; // -1: follow the atlas, 0: smooth, 1: nearest
    bool _texturesAliased = false;

    std::vector<Letter*> _letters;  // per code point, null where there is no letter; children
    std::vector<Sprite*> _outlines; // per code point, null where there is none; children
    std::vector<int> _letterPages;  // atlas page of each letter
    std::vector<Letter*> _letterPool;  // every letter sprite made, in order; those not in use are hidden
    std::vector<Sprite*> _outlinePool; // the same for outlines
};

} // namespace engine
