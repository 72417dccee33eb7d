/*
 * Packs glyph bitmaps left to right on horizontal shelves, opening a new shelf below when a row is
 * full. Each successful add() writes alpha, records the changed box and raises the revision, so
 * change(n) matches the step from revision n.
 */
#include "text/GlyphPage.h"

namespace engine::text
{

GlyphPage::GlyphPage(int side, int padding) : _side(side), _padding(padding), _shelfX(padding), _shelfY(padding)
{
    // White everywhere with zero alpha, so smooth filtering at glyph edges never pulls in a dark fringe.
    _pixels.resize(static_cast<size_t>(side) * side * 4);
    for (size_t i = 0; i < _pixels.size(); i += 4)
    {
        _pixels[i] = _pixels[i + 1] = _pixels[i + 2] = 255;
        _pixels[i + 3] = 0;
    }
}

bool GlyphPage::add(int width, int height, const uint8_t* coverage, int& x, int& y)
{
    if (width < 0 || height < 0 || width + 2 * _padding > _side || height + 2 * _padding > _side)
        return false;
    // With side 256 and padding 1, a glyph at x = 240 may be 15 wide; 16 starts a new shelf.
    if (_shelfX + width + _padding > _side)
    {
        _shelfY += _shelfHeight + _padding;
        _shelfX = _padding;
        _shelfHeight = 0;
    }
    // Pixels, x, y and the revision are still untouched when this fails.
    if (_shelfY + height + _padding > _side)
        return false;
    x = _shelfX;
    y = _shelfY;
    for (int row = 0; row < height; ++row)
    {
        uint8_t* dst = _pixels.data() + (static_cast<size_t>(y + row) * _side + x) * 4;
        const uint8_t* src = coverage + static_cast<size_t>(row) * width;
        for (int col = 0; col < width; ++col)
            dst[col * 4 + 3] = src[col];
    }
    _shelfX += width + _padding;
    if (height > _shelfHeight)
        _shelfHeight = height;
    _changes.push_back({x, y, width, height});
    ++_revision;
    return true;
}

} // namespace engine::text
