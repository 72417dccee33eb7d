// The benchmark's frames as plain data, generated from a fixed seed so both renderers draw the same thing.
#pragma once

#include <cstdint>
#include <vector>

namespace bench
{

constexpr int kWidth = 480;
constexpr int kHeight = 800;

/// Straight-alpha RGBA8 pixels, row 0 at the top.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

/// A rectangle of a picture, in texels from its top-left.
struct Cell
{
    int x = 0, y = 0, w = 0, h = 0;
};

/// One sprite: centre position (y up), clockwise rotation in degrees, uniform scale, opacity, picture cell.
struct SpriteInstance
{
    float x = 0, y = 0, degrees = 0, scale = 1;
    uint8_t opacity = 255;
    int cell = 0;
};

/// A line in y-up points with a straight-alpha colour.
struct Line
{
    float x0, y0, x1, y1;
    uint8_t r, g, b, a;
};

/// Frame (a): many rotated, scaled, alpha-blended 48 x 48 sheet sprites.
struct StressFrame
{
    Picture sheet;               // 8 x 8 cells of 48 x 48
    std::vector<Cell> cells;
    std::vector<SpriteInstance> sprites;
};

/// Frame (b): a scrolling tile map with objects drawn into an off-screen picture and shown through the darkness
/// pass, with rain, snow and some text above it.
struct PlayFrame
{
    Picture tileset;             // 8 x 8 tiles of 32 x 32, opaque
    std::vector<Cell> tileCells;
    int columns = 15, rows = 26;
    std::vector<int> tiles;      // row-major from the top, cells of the tileset
    float scrollY = 0;           // map offset in points (fractional: the map is moving)
    Picture objects;             // the object sheet: 64 objects of 16 to 48 points
    std::vector<Cell> objectCells;
    std::vector<SpriteInstance> sprites;
    Picture flake;               // 16 x 16 snow flake
    std::vector<SpriteInstance> snow;
    std::vector<Line> rain;
    Picture glyphs;              // 16 x 8 glyph boxes of 12 x 16
    std::vector<Cell> glyphCells;
    std::vector<SpriteInstance> text; // unrotated, scale 1, x/y = lower-left corner
    float darkValue = -0.2f;
    float light = 1.0f;
};

StressFrame makeStressFrame();
PlayFrame makePlayFrame();

} // namespace bench
