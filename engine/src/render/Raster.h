// Scan conversion of convex polygons into spans, and the span loops for textured and coloured fills.
#pragma once

#include "engine/GLProgram.h"
#include "render/Blend.h"

#include <algorithm>
#include <cstdint>

namespace engine
{
class Texture2D;
}

namespace engine::render
{

/// Pixels in memory order: `rows` rows of `width` pixels; row r covers y in [r, r + 1) of raster space.
struct Surface
{
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

/// Whole-pixel rectangle of raster space: x in [x0, x1), rows in [y0, y1).
struct PixelRect
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

/// A convex polygon of raster space (x right, y = row) as half-planes a*x + b*y + c >= 0. A pixel belongs to it
/// when its centre does; a centre exactly on an edge belongs to one side only, so neighbours never overlap.
struct Polygon
{
    static constexpr int kMaxEdges = 16;
    /// A bound of a row's span: ceil(slope * row + offset) is the first covered x (left bounds) or the first
    /// uncovered x (right bounds).
    struct Bound
    {
        double slope, offset;
    };
    Bound left[kMaxEdges];
    Bound right[kMaxEdges];
    int leftCount = 0;
    int rightCount = 0;
    /// Rows allowed by the horizontal edges: [rowStart, rowEnd).
    int rowStart = 0;
    int rowEnd = 0;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    /// Every side bound is upright (an unrotated rectangle's): each row's span is [uprightX0, uprightX1).
    bool upright = false;
    int uprightX0 = 0, uprightX1 = 0;

    /// False for fewer than 3 points, more than kMaxEdges, or no area (or coordinates that are not numbers).
    bool setup(const double* xs, const double* ys, int n);
    /// The covered pixel range of one row, clipped to [clipX0, clipX1); false when empty.
    bool span(int row, int clipX0, int clipX1, int& x0, int& x1) const
    {
        if (upright)
        {
            x0 = std::max(clipX0, uprightX0);
            x1 = std::min(clipX1, uprightX1);
            return x0 < x1;
        }
        // ceil is monotonic: the largest left bound (the smallest right one) is rounded once.
        double yc = row;
        double lo = left[0].slope * yc + left[0].offset, hi = right[0].slope * yc + right[0].offset;
        for (int i = 1; i < leftCount; ++i)
            lo = std::max(lo, left[i].slope * yc + left[i].offset);
        for (int i = 1; i < rightCount; ++i)
            hi = std::min(hi, right[i].slope * yc + right[i].offset);
        x0 = std::max(clipX0, ceilToInt(lo));
        x1 = std::min(clipX1, ceilToInt(hi));
        return x0 < x1;
    }
    /// The rows the polygon may cover, clipped.
    void rows(const PixelRect& clip, int& y0, int& y1) const;
    /// Copies `other`, only the bounds it uses (a recorded fill copies a few dozen bytes, not the whole table).
    void copyFrom(const Polygon& other);
    /// True for a thin parallelogram of two left and two right bounds (a line): `fillColor` then walks it row by
    /// row with the dedicated line loop.
    bool isLine() const { return leftCount == 2 && rightCount == 2 && !upright; }

    /// ceil(v) as an int, saturating far outside any target.
    static int ceilToInt(double v)
    {
        v = v < -1e9 ? -1e9 : (v > 1e9 ? 1e9 : v);
        int i = static_cast<int>(v);
        return i + (v > i);
    }
};

/// Working memory of the span loops, reused from draw to draw.
struct Scratch
{
    static constexpr int kChunk = 512;
    uint32_t colors[kChunk];
};

/// Everything the textured span loop needs, set up once per quad.
struct TextureFill
{
    const uint32_t* texels = nullptr;
    int texWidth = 0;
    int texHeight = 0;
    int clampX0 = 0, clampY0 = 0, clampX1 = 0, clampY1 = 0; // inclusive texel bounds
    bool smooth = false;
    // texel coordinate of a raster point (x, y): u = ux*x + uy*y + u0, v = vx*x + vy*y + v0
    double ux = 0, uy = 0, u0 = 0, vx = 0, vy = 0, v0 = 0;
    uint32_t color = 0xFFFFFFFFu;
    const Texture2D* texture = nullptr;
    GLProgram::ColorFunction colorFunction = nullptr;
    const GLProgram::FragmentFunction* fragmentFunction = nullptr;
    const float* uniforms = nullptr;
    BlendSetup blend;
};

/// Draws the polygon textured; returns the number of pixels touched.
long fillTextured(Surface& s, const PixelRect& clip, const Polygon& poly, const TextureFill& fill, Scratch& scratch);

/// Colour over raster space: each channel (straight, 0..255 floats) c = cx*x + cy*y + c0.
struct ColorFill
{
    bool uniform = true;
    uint32_t color = 0; // the uniform colour (straight alpha)
    float cx[4] = {}, cy[4] = {}, c0[4] = {};
    BlendSetup blend;
};

/// Draws the polygon in colour; returns the number of pixels touched.
long fillColor(Surface& s, const PixelRect& clip, const Polygon& poly, const ColorFill& fill, Scratch& scratch);

} // namespace engine::render
