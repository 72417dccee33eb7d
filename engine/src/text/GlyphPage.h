// One page of a glyph atlas: an RGBA8 buffer filled shelf by shelf with glyph bitmaps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::text
{

/// A square RGBA8 page (row 0 at the top); glyphs are stored as white with their coverage in alpha.
class GlyphPage
{
public:
    /// A page of `side` x `side` pixels with `padding` empty pixels kept around every glyph.
    GlyphPage(int side, int padding);

    /// Copies a coverage bitmap into the page; false (page unchanged) when it does not fit. `x`, `y` receive
    /// the top-left corner of the bitmap in the page.
    bool add(int width, int height, const uint8_t* coverage, int& x, int& y);

    /// Page side in pixels.
    int side() const { return _side; }
    /// The pixels, side * side RGBA8 words in memory order R, G, B, A.
    const std::vector<uint8_t>& pixels() const { return _pixels; }
    /// Counts changes, so a texture made from the page knows when it is stale.
    unsigned revision() const { return _revision; }
    /// Where change n (revision n to n + 1) wrote: a glyph's box.
    struct Box
    {
        int x, y, width, height;
    };
    const Box& change(unsigned n) const { return _changes[n]; }

private:
    std::vector<uint8_t> _pixels;
    std::vector<Box> _changes; // one per revision
    int _side = 0;
    int _padding = 0;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    unsigned _revision = 0;
};

} // namespace engine::text
