// The renderer's rasterising: coverage and seams, texture orientation, filtering, blending, clips and targets.
#include "engine/Renderer.h"
#include "engine/Texture2D.h"

#include "RenderTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using rendertest::at;

namespace
{

const Color4B kBlack{0, 0, 0, 255};

// Builds a transform that turns the plane counter-clockwise (y up) about `centre` and then puts
// `centre` on `to`. For 90 degrees about (10, 10) to (32, 32), c = 0 and s = 1, so the offsets are
// 32 + 10 = 42 and 32 - 10 = 22; the point (20, 10) lands on (32, 42).
AffineTransform rotationAbout(float degrees, Vec2 centre, Vec2 to)
{
    float r = degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
    // translate(to) * rotate * translate(-centre)
    return {c, s, -s, c, to.x - (c * centre.x - s * centre.y), to.y - (s * centre.x + c * centre.y)};
}

} // namespace

// A square cut into 16 tiles, drawn additively, must cover every inner pixel exactly once under any rotation
// and sub-pixel offset: no seams between neighbours and no pixel drawn twice along shared edges.
TEST(RasterTest, TilesMeetWithoutGapsOrOverlaps)
{
    struct Case
    {
        float degrees;
        Vec2 to;
    };
    // The targets choose where tile edges fall. Unrotated at (32, 32) the square starts at 22 and
    // its edges run between pixels; at (32.5, 32.5) it starts at 22.5 and shared edges run exactly
    // through pixel centres, the tie that exactly one of two neighbouring tiles must win.
    const Case cases[] = {{0, {32, 32}},    {0, {32.5f, 32.5f}}, {30, {32, 32}},     {45, {32.5f, 32}},
                          {90, {32.5f, 32.5f}}, {137.5f, {31.25f, 32.75f}}, {-60, {32, 32.5f}}};
    auto white = rendertest::texture(1, 1, [](int, int) { return Color4B{255, 255, 255, 255}; });
    // Solid rectangles and textured quads are held to the same coverage rule, so both ways of
    // drawing go through identical checks.
    for (bool textured : {false, true})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << "angle " << c.degrees << " at " << c.to.x << "," << c.to.y
                                            << (textured ? " textured" : " solid"));
            Renderer r;
            // Clearing to zero makes red a counter of draws: with additive blending an untouched
            // pixel reads 0, one covered once reads 10 and one covered twice reads 20.
            r.beginFrame(64, 64, Color4B{0, 0, 0, 0});
            AffineTransform t = rotationAbout(c.degrees, {10, 10}, c.to);
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                {
                    Rect tile(i * 5.0f, j * 5.0f, 5, 5);
                    if (textured)
                    {
                        TexturedQuad q = TexturedQuad::forRect(white.get(), Rect(0, 0, 1, 1), tile);
                        q.color = {10, 10, 10, 10};
                        q.blend = {GL_ONE, GL_ONE};
                        r.drawQuad(q, t);
                    }
                    else
                        r.drawRect(tile, Color4B{10, 10, 10, 10}, t, {GL_ONE, GL_ONE});
                }
            // Takes each pixel centre back into the square's own space, where it spans 0 to 20 on
            // both axes whatever the rotation.
            AffineTransform back = t.inverted();
            int inner = 0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                {
                    Color4B p = at(r, x, y);
                    ASSERT_LE(p.r, 10) << "pixel " << x << "," << y << " drawn twice";
                    Vec2 local = back.apply({x + 0.5f, y + 0.5f});
                    // The one-unit margins leave a band around the square's border where both 0
                    // and 10 are accepted, because coverage there depends on the angle. Only the
                    // limit of one draw per pixel still holds in that band.
                    bool inside = local.x > 1 && local.x < 19 && local.y > 1 && local.y < 19;
                    bool outside = local.x < -1 || local.x > 21 || local.y < -1 || local.y > 21;
                    if (inside)
                    {
                        ++inner;
                        ASSERT_EQ(p.r, 10) << "gap at " << x << "," << y;
                    }
                    if (outside)
                    {
                        ASSERT_EQ(p.r, 0) << "stray pixel at " << x << "," << y;
                    }
                }
            // Guards against a loop that checks nothing. The inner region is 18 x 18, about 324
            // pixels, and drops to 17 x 17 = 289 when pixel centres fall on whole units, since the
            // comparisons are strict.
            EXPECT_GT(inner, 250);
        }
    }
}

// The picture shows upright whatever way a sheet stores it; mirroring flips the drawn picture, not the quad.
TEST(RasterTest, TextureOrientationRotationAndFlips)
{
    // A 3 x 2 picture of six colours, row 0 at the top.
    const Color4B pic[2][3] = {{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}},
                               {{255, 255, 0, 255}, {0, 255, 255, 255}, {255, 0, 255, 255}}};
    // The same picture on a larger sheet at (1, 1), once upright and once turned 90 degrees clockwise.
    auto upright = rendertest::texture(5, 4, [&](int x, int y) {
        // The grey 9 around the picture belongs to none of the six colours, so sampling one texel
        // outside the region shows up as a mismatch.
        return (x >= 1 && x < 4 && y >= 1 && y < 3) ? pic[y - 1][x - 1] : Color4B{9, 9, 9, 255};
    });
    auto turned = rendertest::texture(4, 5, [&](int x, int y) {
        // A clockwise turn moves the picture's top-left texel to the top right of the stored
        // region: sx = 1, sy = 0 reads pic[0][0], red. The stored top-left, sx = 0, sy = 0, reads
        // pic[1][0], yellow.
        int sx = x - 1, sy = y - 1; // stored region is 2 wide, 3 tall
        if (sx < 0 || sx >= 2 || sy < 0 || sy >= 3)
            return Color4B{9, 9, 9, 255};
        return pic[2 - 1 - sx][sy]; // upright (x = sy, y = h - 1 - sx)
    });
    struct Case
    {
        bool rotated, flipX, flipY;
    };
    for (Case c : {Case{false, false, false}, Case{false, true, false}, Case{false, false, true},
                   Case{true, false, false}, Case{true, true, false}, Case{true, true, true}})
    {
        SCOPED_TRACE(testing::Message() << "rotated " << c.rotated << " flipX " << c.flipX << " flipY " << c.flipY);
        Renderer r;
        r.beginFrame(6, 4, kBlack);
        // Both sheets are drawn with the same region, Rect(1, 1, 3, 2). For the turned one the
        // size is therefore that of the upright picture, although the texels stored there are 2
        // wide and 3 tall.
        const Texture2D* tex = c.rotated ? turned.get() : upright.get();
        // Scaled by 2 so every texel covers four pixels.
        r.drawQuad(TexturedQuad::forRect(tex, Rect(1, 1, 3, 2), Rect(0, 0, 3, 2), c.rotated, c.flipX, c.flipY),
                   AffineTransform{2, 0, 0, 2, 0, 0});
        for (int py = 0; py < 2; ++py)
            for (int px = 0; px < 3; ++px)
            {
                // The lookup does not depend on `rotated`: flips apply to the picture as seen
                // upright, not to the stored texels. With flipX, px 0 shows column 2. The loop
                // over k then visits the 2 x 2 pixels of each enlarged texel.
                int sx = c.flipX ? 2 - px : px, sy = c.flipY ? 1 - py : py;
                // picture row py (from the top) sits at y-up rows 2..3 for py 0
                for (int k = 0; k < 4; ++k)
                    EXPECT_EQ(at(r, px * 2 + k % 2, (1 - py) * 2 + k / 2), pic[sy][sx]) << px << "," << py;
            }
    }
}

TEST(RasterTest, NearestAndBilinearFiltering)
{
    struct Case
    {
        bool smooth;
        // The ramp follows from pixel centres: pixel x samples texel position (x + 0.5) / 4 and
        // the white share is that minus 0.5, held to 0..1. For x = 2 this is 0.625 - 0.5 = 0.125,
        // or 32 of 255; for x = 1 it is negative and gives 0.
        int expected[8];
    };
    // Two texels, black and white, stretched over 8 pixels: hard step or a ramp clamped at the ends.
    const Case cases[] = {{false, {0, 0, 0, 0, 255, 255, 255, 255}}, {true, {0, 0, 32, 96, 159, 223, 255, 255}}};
    for (const Case& c : cases)
    {
        auto tex = rendertest::texture(2, 1, [](int x, int) { return x == 0 ? Color4B{0, 0, 0, 255} : Color4B{255, 255, 255, 255}; },
                                       c.smooth);
        Renderer r;
        r.beginFrame(8, 1, Color4B{0, 0, 0, 255});
        r.drawQuad(TexturedQuad::forRect(tex.get(), Rect(0, 0, 2, 1), Rect(0, 0, 8, 1)), AffineTransform::identity());
        for (int x = 0; x < 8; ++x)
            EXPECT_NEAR(at(r, x, 0).r, c.expected[x], 1) << "smooth " << c.smooth << " x " << x;
    }
}

TEST(RasterTest, BilinearStaysInsideTheFrameRectangle)
{
    // Two frames side by side on one sheet: red (x 0..1) and green (x 2..3). Magnified with filtering, the red
    // frame must not pick up green along its edge.
    auto sheet = rendertest::texture(4, 2, [](int x, int) {
        return x < 2 ? Color4B{255, 0, 0, 255} : Color4B{0, 255, 0, 255};
    }, true);
    Renderer r;
    r.beginFrame(16, 8, kBlack);
    // The frame's right edge lands at 0.4 + 2 * 7.3 = 15. Pixel 14 has its centre at 14.5 and
    // samples texel position 1.93, beyond the last red texel's centre at 1.5, so filtering without
    // a limit at the frame would mix in about 43% of the green neighbour.
    r.drawQuad(TexturedQuad::forRect(sheet.get(), Rect(0, 0, 2, 2), Rect(0, 0, 2, 2)),
               AffineTransform{7.3f, 0, 0, 3.7f, 0.4f, 0.2f});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(at(r, x, y).g, 0) << x << "," << y;
}

TEST(RasterTest, ATexelRegionBeyondTheTextureSamplesItsEdge)
{
    // A damaged sprite sheet may name any region: it is held to the texture, whatever its numbers.
    auto pair = rendertest::texture(2, 1, [](int x, int) {
        return x == 0 ? Color4B{255, 0, 0, 255} : Color4B{255, 255, 255, 255};
    });
    const float nan = std::nanf("");
    struct Case
    {
        Rect texels;
        // Red is 255 in both columns and 0 in the background, so it proves the pixel was drawn,
        // while green tells which column was sampled: 0 for the first, 255 for the last.
        uint8_t green; // of every pixel drawn
    } cases[] = {
        {Rect(1e34f, -1e34f, 3e34f, 5e34f), 255}, // past the right edge: the last column
        {Rect(-3e38f, -3e38f, 1e30f, 1e30f), 0},  // before the left edge: the first column
        {Rect(nan, nan, nan, nan), 0},
    };
    for (const Case& c : cases)
    {
        Renderer r;
        r.beginFrame(4, 4, kBlack);
        TexturedQuad q = TexturedQuad::forRect(pair.get(), Rect(0, 0, 2, 1), Rect(0, 0, 4, 4));
        // The quad is built from a valid region and its texels replaced afterwards, so drawQuad
        // receives these numbers exactly as written. The quad's place on the frame stays 4 x 4,
        // which is why every pixel must be drawn.
        q.texels = c.texels;
        r.drawQuad(q, AffineTransform::identity());
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
            {
                ASSERT_EQ(at(r, x, y).r, 255) << c.texels.origin.x << " at " << x << "," << y;
                ASSERT_EQ(at(r, x, y).g, c.green) << c.texels.origin.x << " at " << x << "," << y;
            }
    }
}

TEST(RasterTest, TexelAlignedFilteringMatchesNearestExactly)
{
    auto noise = [](int x, int y) {
        // Scatters the bits so that neighbouring texels differ and a shift or a mix of texels is
        // noticed. The products are signed ints: x = 15 gives 1107841395, which fits, but x must
        // stay below 30 to avoid overflow.
        uint32_t h = static_cast<uint32_t>(x * 73856093) ^ static_cast<uint32_t>(y * 19349663);
        // Setting the top bit keeps alpha at 128 or more, so no texel is invisible and each one
        // contributes to the comparison.
        return Color4B{uint8_t(h), uint8_t(h >> 8), uint8_t(h >> 16), uint8_t(128 | (h >> 24))};
    };
    auto smooth = rendertest::texture(16, 16, noise, true);
    auto sharp = rendertest::texture(16, 16, noise, false);
    // A shift, a quarter turn and a mirror image, all at unit scale with whole offsets. Pixel
    // centres then meet texel centres: with the shift by (3, 5), pixel (3, 5) samples texel
    // position (0.5, 0.5). The results also stay inside the 24 x 24 frame, as with the turn, which
    // covers x 4..20 and y 2..18.
    for (AffineTransform t : {AffineTransform::translation(3, 5), AffineTransform{0, 1, -1, 0, 20, 2},
                              AffineTransform{-1, 0, 0, 1, 19, 1}})
    {
        Renderer a, b;
        a.beginFrame(24, 24, kBlack);
        b.beginFrame(24, 24, kBlack);
        a.drawQuad(TexturedQuad::forRect(smooth.get(), Rect(0, 0, 16, 16), Rect(0, 0, 16, 16)), t);
        b.drawQuad(TexturedQuad::forRect(sharp.get(), Rect(0, 0, 16, 16), Rect(0, 0, 16, 16)), t);
        // Compares bit for bit with no tolerance, so the filtered path may not introduce even a
        // rounding difference here.
        EXPECT_TRUE(std::equal(a.pixels(), a.pixels() + 24 * 24, b.pixels()));
    }
    // Off the pixel grid at unit scale, the picture is snapped to whole pixels rather than blurred: each pixel
    // shows exactly one texel.
    Renderer c;
    c.beginFrame(4, 1, kBlack);
    auto pair = rendertest::texture(2, 1, [](int x, int) { return x ? Color4B{200, 200, 200, 255} : Color4B{0, 0, 0, 255}; }, true);
    // The quad covers x 0.7 to 2.7, so the centres 1.5 and 2.5 are inside and sample positions 0.8
    // and 1.8. Plain filtering would give pixel 1 a share of 0.3, that is 60 instead of 0.
    c.drawQuad(TexturedQuad::forRect(pair.get(), Rect(0, 0, 2, 1), Rect(0, 0, 2, 1)), AffineTransform::translation(0.7f, 0));
    EXPECT_EQ(at(c, 1, 0), kBlack);
    EXPECT_EQ(at(c, 2, 0), (Color4B{200, 200, 200, 255}));
    // Slightly enlarged, filtering takes over again and mixes the two.
    c.beginFrame(4, 1, kBlack);
    // At scale 1.5 the centre 1.5 maps back to position 1.0, midway between the texel centres 0.5
    // and 1.5.
    c.drawQuad(TexturedQuad::forRect(pair.get(), Rect(0, 0, 2, 1), Rect(0, 0, 2, 1)), AffineTransform{1.5f, 0, 0, 1, 0, 0});
    EXPECT_NEAR(at(c, 1, 0).r, 100, 1); // pixel centre 1.5 samples half-way between the texels
}

// Each row: a premultiplied fragment (100, 50, 0, 128) over the opaque colour (40, 80, 160), the blend factors,
// and the GL result worked out by hand.
TEST(RasterTest, BlendFunctionsFollowTheGLFormula)
{
    struct Case
    {
        const char* name;
        BlendFunc blend;
        Color4B expected;
    };
    // Each channel is source * first factor + destination * second factor. In "normal
    // premultiplied", red is 100 + 40 * 127 / 255 = 120; in "cloud shadow" it is 100 * 100 / 255 +
    // 40 * 127 / 255 = 39 + 20 = 59.
    const Case cases[] = {
        {"normal premultiplied", {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}, {120, 90, 80, 255}},
        {"normal straight", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}, {70, 65, 80, 255}},
        {"additive straight", {GL_SRC_ALPHA, GL_ONE}, {90, 105, 160, 255}},
        {"additive", {GL_ONE, GL_ONE}, {140, 130, 160, 255}},
        {"multiply", {GL_DST_COLOR, GL_ZERO}, {16, 16, 0, 255}},
        {"cloud shadow", {GL_SRC_COLOR, GL_ONE_MINUS_SRC_ALPHA}, {59, 50, 80, 255}},
        {"darken only", {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA}, {20, 40, 80, 255}},
        {"screen", {GL_ONE_MINUS_DST_COLOR, GL_ONE}, {124, 114, 160, 255}},
        {"keep", {GL_ZERO, GL_ONE}, {40, 80, 160, 255}},
        {"copy", {GL_ONE, GL_ZERO}, {100, 50, 0, 255}},
    };
    const uint8_t fragment[4] = {100, 50, 0, 128};
    auto tex = makeRef<Texture2D>();
    // The last argument marks the bytes as already premultiplied, so they are stored unchanged.
    // Passing false would scale red to 100 * 128 / 255 = 50 and upset the whole table.
    tex->initWithRGBA(fragment, 1, 1, true);
    for (const Case& c : cases)
    {
        Renderer r;
        r.beginFrame(2, 2, Color4B{40, 80, 160, 255});
        TexturedQuad q = TexturedQuad::forRect(tex.get(), Rect(0, 0, 1, 1), Rect(0, 0, 1, 1));
        q.blend = c.blend;
        r.drawQuad(q, AffineTransform::identity());
        // The pixels are read after the frame has ended, and every row expects alpha 255, even
        // "copy", whose factors alone would give 128.
        r.endFrame();
        EXPECT_TRUE(rendertest::near(at(r, 0, 0), c.expected, 1)) << c.name << ": " << at(r, 0, 0);
        // This pixel lies outside the 1 x 1 quad and must keep the clear colour whatever the blend
        // function.
        EXPECT_EQ(at(r, 1, 1), (Color4B{40, 80, 160, 255})) << c.name;
    }
}

TEST(RasterTest, VertexColourAndOpacityModulateTexels)
{
    auto tex = rendertest::texture(1, 1, [](int, int) { return Color4B{200, 100, 50, 255}; });
    Renderer r;
    r.beginFrame(2, 1, kBlack);
    TexturedQuad q = TexturedQuad::forRect(tex.get(), Rect(0, 0, 1, 1), Rect(0, 0, 1, 1));
    q.color = {255, 128, 0, 255}; // tint
    r.drawQuad(q, AffineTransform::identity());
    // All four channels are lowered together because the colour is premultiplied; leaving the
    // first three at 255 would not dim the texel's own colour.
    q.color = {128, 128, 128, 128}; // half opacity, premultiplied
    r.drawQuad(q, AffineTransform::translation(1, 0));
    // Each channel is texel * colour / 255. For the tint, green is 100 * 128 / 255 = 50 and blue
    // is 0; for the half-opaque quad, red is 200 * 128 / 255 = 100 over black.
    EXPECT_TRUE(rendertest::near(at(r, 0, 0), Color4B{200, 50, 0, 255}, 1)) << at(r, 0, 0);
    EXPECT_TRUE(rendertest::near(at(r, 1, 0), Color4B{100, 50, 25, 255}, 1)) << at(r, 1, 0);
}

TEST(RasterTest, TrianglesInterpolateVertexColours)
{
    Renderer r;
    r.beginFrame(11, 2, kBlack);
    // Two triangles form one 11 x 2 rectangle, red along the left side and blue along the right.
    // Colour thus depends on x alone, and both rows must agree even though the diagonal passes
    // between them.
    const ColorVertex tri[6] = {{{0, 0}, {255, 0, 0, 255}},  {{11, 0}, {0, 0, 255, 255}}, {{11, 2}, {0, 0, 255, 255}},
                                {{0, 0}, {255, 0, 0, 255}},  {{11, 2}, {0, 0, 255, 255}}, {{0, 2}, {255, 0, 0, 255}}};
    r.drawTriangles(tri, 6, AffineTransform::identity(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
    for (int x = 0; x < 11; ++x)
    {
        // Colours are taken at pixel centres: for x = 5, t is 5.5 / 11 = 0.5 and red and blue are
        // both about 127.5; for x = 0, t is 0.045 and red is about 243.
        float t = (x + 0.5f) / 11.0f;
        EXPECT_NEAR(at(r, x, 0).r, 255 * (1 - t), 1.5) << x;
        EXPECT_NEAR(at(r, x, 0).b, 255 * t, 1.5) << x;
        EXPECT_TRUE(rendertest::near(at(r, x, 0), at(r, x, 1), 1)) << x;
    }
}

TEST(RasterTest, ClipRectanglesNestAndPop)
{
    Renderer r;
    r.beginFrame(10, 10, kBlack);
    r.pushClipRect(Rect(2, 2, 6, 6));
    r.pushClipRect(Rect(4, 0, 10, 5));
    // A pushed clip is intersected with the current one: x runs from max(2, 4) = 4 to min(8, 14) =
    // 8 and y from max(2, 0) = 2 to min(8, 5) = 5.
    EXPECT_EQ(r.getClipRect(), Rect(4, 2, 4, 3));
    r.drawRect(Rect(0, 0, 10, 10), Color4B{255, 0, 0, 255}, AffineTransform::identity(), BlendFunc::DISABLE);
    // Popping brings back the outer rectangle rather than removing clipping, which the next draw
    // shows. That draw is additive, so it adds blue to the inner region without erasing the red.
    r.popClipRect();
    r.drawRect(Rect(0, 0, 10, 10), Color4B{0, 0, 255, 255}, AffineTransform::identity(),
               {GL_ONE, GL_ONE});
    r.popClipRect();
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
        {
            bool inner = x >= 4 && x < 8 && y >= 2 && y < 5;
            bool outer = x >= 2 && x < 8 && y >= 2 && y < 8;
            Color4B want{uint8_t(inner ? 255 : 0), 0, uint8_t(outer ? 255 : 0), 255};
            ASSERT_EQ(at(r, x, y), want) << x << "," << y;
        }
}

TEST(RasterTest, TargetsTakeDrawingUntilPoppedWithTheirRowsBottomUp)
{
    auto target = makeRef<Texture2D>();
    target->initEmpty(4, 4);
    Renderer r;
    r.beginFrame(4, 4, kBlack);
    r.pushTarget(target.get());
    EXPECT_EQ(r.currentTarget(), target.get());
    // Lands in the pushed texture; the frame's own pixel (0, 0) must still be black afterwards.
    r.drawRect(Rect(0, 0, 1, 1), Color4B{255, 0, 0, 255}, AffineTransform::identity(), BlendFunc::DISABLE);
    r.popTarget();
    r.drawRect(Rect(3, 3, 1, 1), Color4B{0, 255, 0, 255}, AffineTransform::identity(), BlendFunc::DISABLE);
    EXPECT_EQ(target->getPixel(0, 0), (Color4B{255, 0, 0, 255})); // row 0 is the bottom
    // The green rectangle is drawn after popTarget, so this texel keeps the transparent zero of an
    // empty texture.
    EXPECT_EQ(target->getPixel(3, 3), (Color4B{0, 0, 0, 0}));
    EXPECT_EQ(at(r, 0, 0), kBlack);
    EXPECT_EQ(at(r, 3, 3), (Color4B{0, 255, 0, 255}));
}

TEST(RasterTest, ColourMaskKeepsMaskedChannels)
{
    Renderer r;
    r.beginFrame(1, 1, Color4B{10, 20, 30, 255});
    // The flags are in the order red, green, blue, alpha. With only red open, the draw replaces 10
    // with 200 and leaves 20 and 30 alone.
    r.setColorMask(true, false, false, false);
    r.drawRect(Rect(0, 0, 1, 1), Color4B{200, 200, 200, 255}, AffineTransform::identity(), BlendFunc::DISABLE);
    EXPECT_EQ(at(r, 0, 0), (Color4B{200, 20, 30, 255}));
}

TEST(RasterTest, DrawsOutsideTheTargetAreCulledAndDegenerateOnesIgnored)
{
    auto tex = rendertest::texture(2, 2, [](int, int) { return Color4B{255, 255, 255, 255}; });
    Renderer r;
    r.beginFrame(8, 8, kBlack);
    TexturedQuad q = TexturedQuad::forRect(tex.get(), Rect(0, 0, 2, 2), Rect(0, 0, 2, 2));
    r.drawQuad(q, AffineTransform::translation(20, 3));
    r.drawQuad(q, AffineTransform::translation(3, -1));
    // Statistics are read before the degenerate draws below. The quad at x 20 to 22 misses the
    // 8-wide frame and counts as culled, not as drawn; the one at y -1 to 1 shows only its upper
    // row, two pixels.
    EXPECT_EQ(r.getStats().culled, 1);
    EXPECT_EQ(r.getStats().quads, 1);
    EXPECT_EQ(r.getStats().pixels, 2); // half of the second quad is on screen

    const float nan = std::nanf("");
    // A matrix that collapses the quad to a point, one with a NaN in its linear part, an offset
    // far outside the frame and a NaN offset. None may change a pixel.
    for (AffineTransform t : {AffineTransform{0, 0, 0, 0, 4, 4}, AffineTransform{nan, 0, 0, 1, 0, 0},
                              AffineTransform{1, 0, 0, 1, 1e30f, -1e30f}, AffineTransform{1, 0, 0, 1, nan, nan}})
        r.drawQuad(q, t);
    // A rectangle without width and a line without length have no area, even though the line is 3
    // wide. Both are red, so a stray pixel would be caught by the red check below.
    r.drawRect(Rect(0, 0, 0, 5), Color4B{255, 0, 0, 255}, AffineTransform::identity(), BlendFunc::DISABLE);
    r.drawLine({1, 1}, {1, 1}, 3, Color4B{255, 0, 0, 255}, AffineTransform::identity(), BlendFunc::DISABLE);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(at(r, x, y).r, (x >= 3 && x < 5 && y == 0) ? 255 : 0) << x << "," << y;
}

TEST(RasterTest, LinesHaveTheirWidthInPixels)
{
    Renderer r;
    r.beginFrame(20, 20, kBlack);
    r.drawLine({2, 10}, {18, 10}, 3, Color4B{255, 255, 255, 255}, AffineTransform::identity(), BlendFunc::DISABLE);
    // A node scaled by 4 still draws a 1-pixel line.
    r.drawLine({0.5f, 0.5f}, {4.5f, 0.5f}, 1, Color4B{0, 255, 0, 255}, AffineTransform{4, 0, 0, 4, 0, 0},
               BlendFunc::DISABLE);
    // The line spans y 8.5 to 11.5, so its edges run through the centres of rows 8 and 11 and only
    // one of the two may be lit. Counting rows avoids fixing which one.
    int rows = 0;
    for (int y = 0; y < 20; ++y)
        rows += at(r, 10, y).r == 255;
    EXPECT_EQ(rows, 3);
    int greenRows = 0;
    // The white line has green at 255 too, so red must be 0 for a row to count. The scaled line
    // runs along y = 2 from x = 2 to 18; if its width were scaled as well, it would fill 4 rows.
    for (int y = 0; y < 20; ++y)
        greenRows += at(r, 10, y).g == 255 && at(r, 10, y).r == 0;
    EXPECT_EQ(greenRows, 1);
    // The centres 1.5 and 18.5 lie just beyond the ends at 2 and 18. Ends extended by half the
    // width, 1.5, would light both pixels.
    EXPECT_EQ(at(r, 1, 10).r, 0);  // flat ends
    EXPECT_EQ(at(r, 18, 10).r, 0);
}
