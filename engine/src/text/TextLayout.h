// Line breaking and alignment of a label's text: where every glyph goes, in the label's own space.
#pragma once

#include "engine/Types.h"

#include <string>
#include <vector>

namespace engine
{
class FontAtlas;
}

namespace engine::text
{

/// Horizontal placement of lines in the label's width.
enum class HAlign
{
    LEFT,
    CENTER,
    RIGHT
};

/// Vertical placement of the block of lines in a fixed label height.
enum class VAlign
{
    TOP,
    CENTER,
    BOTTOM
};

/// What the layout is asked to do. Zero widths and heights mean "free".
struct LayoutRequest
{
    float maxLineWidth = 0.0f; ///< wrap lines longer than this (0: break only at '\n')
    float boxWidth = 0.0f;     ///< fixed content width (also wraps); 0: as wide as the widest line
    float boxHeight = 0.0f;    ///< fixed content height; 0: as high as the lines
    HAlign hAlign = HAlign::LEFT;
    VAlign vAlign = VAlign::TOP;
    float lineHeight = 0.0f;    ///< baseline-to-baseline distance; 0: the font's own
    float letterSpacing = 0.0f; ///< extra advance after every letter
};

/// One code point of the text after layout.
struct PlacedLetter
{
    char32_t cp = 0;
    int line = 0;         ///< line number from 0 at the top
    bool visible = false; ///< has a glyph with pixels (blanks, new lines and broken-off spaces do not)
    Vec2 pen;             ///< pen on the baseline, label space (origin lower-left, y up), outline margin included
};

/// The result: one entry per code point of the text, in order.
struct TextLayoutResult
{
    std::vector<PlacedLetter> letters;
    std::vector<float> lineWidths; ///< advance width of each line, trailing blanks not counted
    Size contentSize;              ///< the label's size, outline margin on every side included
};

/// Lays out `text` with `atlas` (which must have prepared every code point of it). Words wrap at blanks;
/// a word longer than a line breaks between letters. Blanks at a wrap stay at the end of the line they
/// follow and do not count towards its width.
TextLayoutResult layoutText(const std::u32string& text, const FontAtlas& atlas, const LayoutRequest& request);
/// The same into `result`, whose storage is reused.
void layoutText(const std::u32string& text, const FontAtlas& atlas, const LayoutRequest& request,
                TextLayoutResult& result);

} // namespace engine::text
