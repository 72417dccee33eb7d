/*
 * Generates the benchmark's pictures and sprite lists from arithmetic and a fixed-seed generator,
 * so each run gets the same scene without asset files. makeStressFrame() scatters turned and
 * scaled objects; makePlayFrame() builds a tile map with objects, snow, rain and text. Each starts
 * its own Random, so neither depends on the other having run. Within a frame the order of draws is
 * part of the scene: adding, removing or moving one changes what is generated after it.
 */
#include "BenchScene.h"

#include <algorithm>
#include <cmath>

namespace bench
{

namespace
{

// A small deterministic generator (same sequence everywhere).
struct Random
{
    uint32_t state = 12345u;
    uint32_t next()
    {
        // Relies on unsigned arithmetic wrapping at 32 bits.
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat soonest, so the lowest eight are dropped,
        // leaving a 24-bit value.
        return state >> 8;
    }
    // Both ends can occur, as 0xFFFF / 65535 is exactly 1.
    float uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(next() & 0xFFFF) / 65535.0f; }
    // Gives 0 to n - 1; n must be positive, since a remainder by zero is undefined.
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
};

// Does no bounds check, so the point must lie in the picture. At width 256, point (3, 2) starts at
// byte (2 * 256 + 3) * 4 = 2060.
void put(Picture& p, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    uint8_t* q = p.rgba.data() + (static_cast<size_t>(y) * p.width + x) * 4;
    q[0] = r, q[1] = g, q[2] = b, q[3] = a;
}

Picture blank(int w, int h)
{
    Picture p;
    p.width = w;
    p.height = h;
    // All zero is fully transparent, so points that are never put stay clear.
    p.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    return p;
}

// 64 round-ish objects with soft edges on a sheet of 8 x 8 slots of `slot` points; object i is side(i) points
// square, like a sheet of game sprites.
Picture makeSheet(std::vector<Cell>& cells, int slot, int (*side)(int))
{
    // side(i) must not exceed `slot`, or an object would spill into its neighbours and, in the
    // last slots, past the sheet. `cells` should come in empty so that cell i is object i.
    Picture p = blank(slot * 8, slot * 8);
    for (int i = 0; i < 64; ++i)
    {
        int cx = (i % 8) * slot, cy = (i / 8) * slot, n = side(i);
        cells.push_back({cx, cy, n, n});
        // The radius is 0.6 to 0.9 of the half side: 14.4 to 21.6 for an object 48 points square.
        float half = n / 2.0f, radius = half * (0.6f + (i % 7) * 0.05f);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
            {
                float dx = x + 0.5f - half, dy = y + 0.5f - half;
                // Weighting dy by 1, 1.3 or 1.6 flattens some of the circles into ellipses.
                float d = std::sqrt(dx * dx + dy * dy * (1.0f + (i % 3) * 0.3f));
                // Opaque up to the radius, then fading out over two points: with radius 14.4, a
                // distance of 15.4 gives 0.5, stored as 127.
                float a = std::clamp(radius + 2 - d, 0.0f, 2.0f) / 2.0f;
                // The remainders keep each channel below 256; red, for one, peaks at 60 + 189 =
                // 249.
                uint8_t r = static_cast<uint8_t>(60 + (i * 37) % 190), g = static_cast<uint8_t>(40 + (x * 4) % 200);
                uint8_t b = static_cast<uint8_t>(80 + (y * 3 + i * 11) % 170);
                put(p, cx + x, cy + y, r, g, b, static_cast<uint8_t>(a * 255));
            }
    }
    return p;
}

} // namespace

StressFrame makeStressFrame()
{
    StressFrame f;
    f.sheet = makeSheet(f.cells, 48, [](int) { return 48; });
    Random rnd;
    for (int i = 0; i < 2000; ++i)
    {
        SpriteInstance s;
        s.x = rnd.uniform(0, kWidth);
        s.y = rnd.uniform(0, kHeight);
        s.degrees = rnd.uniform(0, 360);
        s.scale = rnd.uniform(0.6f, 1.4f);
        s.opacity = static_cast<uint8_t>(rnd.uniform(160, 255));
        s.cell = rnd.below(64);
        f.sprites.push_back(s);
    }
    return f;
}

PlayFrame makePlayFrame()
{
    PlayFrame f;
    Random rnd;
    f.tileset = blank(256, 256);
    for (int i = 0; i < 64; ++i)
    {
        int tx = (i % 8) * 32, ty = (i / 8) * 32;
        f.tileCells.push_back({tx, ty, 32, 32});
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
            {
                // The first 24 tiles, three rows of the tileset, are bluish water and the other 40
                // land; all are opaque.
                bool water = i < 24;
                uint8_t r = static_cast<uint8_t>(water ? 30 + (x ^ y) % 20 : 70 + (i * 13 + x) % 60);
                uint8_t g = static_cast<uint8_t>(water ? 80 + (x + y) % 30 : 110 + (y * 5) % 70);
                uint8_t b = static_cast<uint8_t>(water ? 170 + (x * y) % 40 : 50 + (i * 7) % 40);
                put(f.tileset, tx + x, ty + y, r, g, b, 255);
            }
    }
    for (int i = 0; i < f.columns * f.rows; ++i)
        f.tiles.push_back(rnd.below(64));
    // A fractional scroll, so the map is not shifted by a whole number of points.
    f.scrollY = -13.37f;
    // Map objects come in the sizes of the game's: soldiers and coins to boats and aircraft.
    f.objects = makeSheet(f.objectCells, 48, [](int i) { return 16 + 8 * (i % 5); });
    for (int i = 0; i < 300; ++i)
    {
        SpriteInstance s;
        s.x = rnd.uniform(0, kWidth);
        s.y = rnd.uniform(0, kHeight);
        // Most map objects stand upright at the map's scale; some turn (rockets, helicopters' rotors, debris).
        s.degrees = i % 4 == 0 ? rnd.uniform(0, 360) : 0;
        // The upright objects skip this draw and the one for the angle, so changing which objects
        // turn also changes the positions of those that follow.
        s.scale = i % 4 == 0 ? rnd.uniform(0.6f, 1.2f) : 1;
        s.opacity = 255;
        s.cell = rnd.below(64);
        f.sprites.push_back(s);
    }
    f.flake = blank(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
        {
            float dx = x + 0.5f - 8, dy = y + 0.5f - 8;
            // Fades evenly from the centre to nothing at 7.5 points. The centre lies between four
            // pixels, so the strongest alpha is 230, not 255.
            float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy) / 7.5f, 0.0f, 1.0f);
            put(f.flake, x, y, 255, 255, 255, static_cast<uint8_t>(a * 255));
        }
    for (int i = 0; i < 200; ++i)
    {
        SpriteInstance s;
        s.x = rnd.uniform(0, kWidth);
        s.y = rnd.uniform(0, kHeight);
        s.degrees = rnd.uniform(0, 360);
        s.scale = rnd.uniform(0.4f, 1.0f);
        s.opacity = static_cast<uint8_t>(rnd.uniform(120, 255));
        f.snow.push_back(s);
    }
    for (int i = 0; i < 250; ++i)
    {
        // Separate initialisers run in the order written; as arguments of one call, the draws
        // could come in any order and change the scene.
        float x = rnd.uniform(0, kWidth), y = rnd.uniform(0, kHeight), len = rnd.uniform(20, 60);
        uint8_t a = static_cast<uint8_t>(rnd.uniform(80, 255));
        // The second point lies 0.15 of the length across: a streak of 40 goes 6 less in x and 40
        // less in y, so all streaks lean alike.
        f.rain.push_back({x, y, x - len * 0.15f, y - len, 255, 255, 255, a});
    }
    f.glyphs = blank(192, 128);
    for (int i = 0; i < 128; ++i)
    {
        int gx = (i % 16) * 12, gy = (i / 16) * 16;
        f.glyphCells.push_back({gx, gy, 12, 16});
        // Leaves a clear margin around each glyph, one point at the sides and two above and below.
        // The test sets 3 of every 5 points in a row, 6 of its 10, and `i` shifts the pattern from
        // glyph to glyph.
        for (int y = 2; y < 14; ++y)
            for (int x = 1; x < 11; ++x)
                if (((x * 7 + y * 3 + i) % 5) < 3)
                    put(f.glyphs, gx + x, gy + y, 255, 255, 255, 255);
    }
    // Four labels of the cockpit: points, coins, a timer and a message.
    const float rowsY[4] = {770, 770, 740, 400};
    const float rowsX[4] = {10, 380, 200, 120};
    const int lengths[4] = {8, 6, 5, 20};
    for (int l = 0; l < 4; ++l)
        for (int c = 0; c < lengths[l]; ++c)
        {
            SpriteInstance s;
            // Advances by the 12-point cell width, so the glyph cells of a label touch without
            // overlapping.
            s.x = rowsX[l] + c * 12;
            s.y = rowsY[l];
            s.cell = rnd.below(128);
            f.text.push_back(s);
        }
    return f;
}

} // namespace bench
