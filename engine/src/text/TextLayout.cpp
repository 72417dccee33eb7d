#include "text/TextLayout.h"

#include "engine/FontAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine::text
{
namespace
{

bool isBlank(char32_t cp)
{
    return cp == U' ' || cp == U'\t' || cp == U'\u3000';
}

struct Line
{
    size_t begin = 0;
    size_t end = 0; // one past the last code point (a closing '\n' included)
};

class Measurer
{
public:
    Measurer(const std::u32string& text, const FontAtlas& atlas, float spacing)
        : _text(text), _atlas(atlas), _spacing(spacing)
    {
    }

    float advance(size_t i) const
    {
        const FontLetterDefinition* def = _atlas.getLetterDefinition(_text[i]);
        return (def ? def->advance : 0.0f) + _spacing;
    }
    float kerning(size_t i, size_t lineBegin) const
    {
        return i > lineBegin ? _atlas.getKerning(_text[i - 1], _text[i]) : 0.0f;
    }
    /// Pen x of every code point in [begin, end) from 0, plus the width up to the last non-blank.
    float place(size_t begin, size_t end, std::vector<float>* pens) const
    {
        float pen = 0.0f, width = 0.0f;
        for (size_t i = begin; i < end; ++i)
        {
            if (_text[i] == U'\n')
            {
                if (pens)
                    pens->push_back(pen);
                continue;
            }
            pen += kerning(i, begin);
            if (pens)
                pens->push_back(pen);
            pen += advance(i);
            if (!isBlank(_text[i]))
                width = pen;
        }
        return width;
    }

private:
    const std::u32string& _text;
    const FontAtlas& _atlas;
    float _spacing;
};

void breakLines(const std::u32string& text, const Measurer& m, float wrap, std::vector<Line>& lines)
{
    lines.clear();
    if (text.empty())
        return;
    constexpr float kSlack = 0.01f; // lines that fit exactly must not wrap through rounding
    Line cur;
    float pen = 0.0f;
    bool seenWord = false; // a non-blank already on this line
    size_t wordStart = 0;  // first code point after the last blank run that followed a word
    bool canBreak = false; // wordStart is a valid soft-break point
    size_t i = 0;
    while (i < text.size())
    {
        char32_t cp = text[i];
        if (cp == U'\n')
        {
            cur.end = i + 1;
            lines.push_back(cur);
            cur = Line{i + 1, i + 1};
            pen = 0.0f;
            seenWord = canBreak = false;
            ++i;
            continue;
        }
        if (isBlank(cp))
        {
            pen += m.kerning(i, cur.begin) + m.advance(i);
            if (seenWord)
            {
                canBreak = true;
                wordStart = i + 1;
            }
            ++i;
            continue;
        }
        float next = pen + m.kerning(i, cur.begin) + m.advance(i);
        if (wrap > 0.0f && seenWord && next > wrap + kSlack)
        {
            if (canBreak && wordStart > cur.begin)
            {
                cur.end = wordStart;
                lines.push_back(cur);
                cur = Line{wordStart, wordStart};
                pen = 0.0f;
                for (size_t k = wordStart; k < i; ++k)
                    pen += m.kerning(k, cur.begin) + m.advance(k);
                canBreak = false;
                seenWord = i > wordStart;
                continue; // re-examine text[i] on the new line
            }
            cur.end = i;
            lines.push_back(cur);
            cur = Line{i, i};
            pen = 0.0f;
            seenWord = canBreak = false;
            continue;
        }
        pen = next;
        seenWord = true;
        ++i;
    }
    cur.end = text.size();
    if (cur.end > cur.begin || lines.empty() || text.back() == U'\n')
        lines.push_back(cur);
}

} // namespace

TextLayoutResult layoutText(const std::u32string& text, const FontAtlas& atlas, const LayoutRequest& request)
{
    TextLayoutResult result;
    layoutText(text, atlas, request, result);
    return result;
}

void layoutText(const std::u32string& text, const FontAtlas& atlas, const LayoutRequest& request,
                TextLayoutResult& result)
{
    // The lines and pens of the last layout on this thread keep their storage: a label whose text changes every
    // frame lays out without touching the heap.
    thread_local std::vector<Line> lines;
    thread_local std::vector<float> pens; // pen x of every code point, line after line
    thread_local std::vector<size_t> lineStart; // where each line's pens begin in `pens`
    result.lineWidths.clear();
    const float outline = atlas.getOutlineSize();
    Measurer m(text, atlas, request.letterSpacing);
    float wrap = request.maxLineWidth;
    if (request.boxWidth > 0.0f)
        wrap = wrap > 0.0f ? std::min(wrap, request.boxWidth) : request.boxWidth;
    breakLines(text, m, wrap, lines);

    pens.clear();
    lineStart.clear();
    float widest = 0.0f;
    for (size_t l = 0; l < lines.size(); ++l)
    {
        lineStart.push_back(pens.size());
        float w = m.place(lines[l].begin, lines[l].end, &pens);
        result.lineWidths.push_back(w);
        widest = std::max(widest, w);
    }

    const float lineHeight = request.lineHeight > 0.0f ? request.lineHeight : atlas.getLineHeight();
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    const float width = request.boxWidth > 0.0f ? request.boxWidth : widest;
    const float height = request.boxHeight > 0.0f ? request.boxHeight : textHeight;
    result.contentSize = Size(std::ceil(width) + 2.0f * outline, std::ceil(height) + 2.0f * outline);

    float top = height;
    if (request.boxHeight > 0.0f)
    {
        if (request.vAlign == VAlign::CENTER)
            top = height - (height - textHeight) * 0.5f;
        else if (request.vAlign == VAlign::BOTTOM)
            top = textHeight;
    }
    // The glyph box (ascender + descender) sits in the middle of its line slot.
    const float glyphBox = atlas.getAscender() + atlas.getDescender();
    const float firstBaseline = top - (lineHeight - glyphBox) * 0.5f - atlas.getAscender();

    result.letters.assign(text.size(), PlacedLetter{});
    for (size_t l = 0; l < lines.size(); ++l)
    {
        float x = 0.0f;
        if (request.hAlign == HAlign::CENTER)
            x = std::round((width - result.lineWidths[l]) * 0.5f);
        else if (request.hAlign == HAlign::RIGHT)
            x = std::round(width - result.lineWidths[l]);
        const float baseline = std::round(firstBaseline - lineHeight * static_cast<float>(l));
        for (size_t i = lines[l].begin; i < lines[l].end; ++i)
        {
            PlacedLetter& p = result.letters[i];
            p.cp = text[i];
            p.line = static_cast<int>(l);
            p.pen = Vec2(outline + x + pens[lineStart[l] + i - lines[l].begin], outline + baseline);
            const FontLetterDefinition* def = atlas.getLetterDefinition(text[i]);
            p.visible = def && def->visible && text[i] != U'\n' && !isBlank(text[i]);
        }
    }
}

} // namespace engine::text
