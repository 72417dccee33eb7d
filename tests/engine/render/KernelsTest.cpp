// The pixel loops of every instruction set against the scalar sample and the GL formulas, and drawing in bands
// on several threads against drawing at once.
#include "RenderTestUtil.h"

#include "engine/Renderer.h"
#include "engine/Texture2D.h"
#include "render/Kernels.h"
#include "render/Pixel.h"
#include "render/Raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace engine;
using namespace engine::render;

namespace
{

// SSE2 is the baseline and is put in the list unconditionally, while AVX2 joins only when its
// getter returns a set. Where it returns null, the tests pass without having tried AVX2.
std::vector<const Kernels*> everySet()
{
    std::vector<const Kernels*> sets{&sse2Kernels()};
    if (const Kernels* avx2 = avx2Kernels())
        sets.push_back(avx2);
    return sets;
}

// Premultiplied noise with every alpha, some texels clear and some opaque.
std::vector<uint32_t> noiseTexels(int w, int h, uint32_t seed)
{
    // A fixed seed makes a failing trial repeatable.
    std::mt19937 rnd(seed);
    std::vector<uint32_t> t(static_cast<size_t>(w) * h);
    for (uint32_t& p : t)
    {
        // About a quarter of the texels are opaque and a fifth of the rest are clear, so the two
        // extremes turn up far more often than 1 in 256.
        uint32_t a = rnd() % 4 == 0 ? 255 : (rnd() % 5 == 0 ? 0 : rnd() & 0xFF);
        // C++ leaves the order of the three colour draws open, so the noise may differ between
        // compilers. That does no harm, since expected pixels are computed from the same texels
        // and not stored.
        p = premultiply(pack(rnd() & 0xFF, rnd() & 0xFF, rnd() & 0xFF, a));
    }
    return t;
}

// Source-over for premultiplied colours: the background is scaled by what the source alpha leaves,
// then the source is added. An opaque source scales it by 0, a clear one by 255.
uint32_t overReference(uint32_t d, uint32_t s) { return addSaturate(s, scale(d, 255 - alphaOf(s))); }

} // namespace

// Each trial draws one random span with all three operations. The Store result is checked against
// sampleTexel, then Over and Add against the scalar blend of those same samples.
TEST(KernelsTest, TexturedSpansMatchTheScalarSampleAndBlend)
{
    // Neither side is a power of two or a multiple of four, so code that relies on such sizes
    // shows up.
    const int w = 13, h = 9;
    std::vector<uint32_t> texels = noiseTexels(w, h, 7);
    std::mt19937 rnd(11);
    // Coordinates have 65536 steps to a texel. For a range of 13 they run from -13 up to just
    // under 26 texels, so walks also start well outside the texture on both sides.
    auto coordinate = [&](int range) { return static_cast<int32_t>(rnd() % (range * 65536u * 3)) - range * 65536; };
    for (const Kernels* k : everySet())
        for (int trial = 0; trial < 400; ++trial)
        {
            TexelSource s;
            s.texels = texels.data();
            s.width = w;
            // Bounds from a whole texture down to a single texel, so every clamp and edge shows up.
            s.clampX0 = static_cast<int>(rnd() % w);
            // The upper bound is inclusive and never below the lower one: with clampX0 at 12 the
            // remainder is taken by 1, which gives 12 again, a single column.
            s.clampX1 = s.clampX0 + static_cast<int>(rnd() % (w - s.clampX0));
            s.clampY0 = static_cast<int>(rnd() % h);
            s.clampY1 = s.clampY0 + static_cast<int>(rnd() % (h - s.clampY0));
            // Every third trial samples without smoothing and every odd one has no tint, so six
            // trials in a row cover all pairings of the two.
            s.smooth = trial % 3 != 0;
            s.color = trial % 2 ? 0xFFFFFFFFu : premultiply(pack(rnd() & 0xFF, rnd() & 0xFF, rnd() & 0xFF, rnd() & 0xFF));
            // Steps reach about 1.5 texels a pixel in either direction, so spans are read forwards
            // and backwards, enlarged and reduced.
            SampleWalk walk{coordinate(w), coordinate(h), static_cast<int32_t>(rnd() % 200000) - 100000,
                            static_cast<int32_t>(rnd() % 200000) - 100000};
            // Lengths from 1 to 40 cover spans shorter than one vector as well as full vectors
            // with pixels left over.
            const int n = 1 + static_cast<int>(rnd() % 40);
            std::vector<uint32_t> expected(static_cast<size_t>(n));
            // Each expected pixel is worked out from the start of the walk, so it does not depend
            // on how a loop steps or groups its pixels.
            for (int i = 0; i < n; ++i)
                expected[static_cast<size_t>(i)] = sampleTexel(s, walk.u + int64_t(i) * walk.du, walk.v + int64_t(i) * walk.dv);

            // One spare pixel on each side shows a loop writing past its span.
            std::vector<uint32_t> stored(static_cast<size_t>(n) + 2, 0x12345678u);
            k->texturedSpan(s, walk, n, stored.data() + 1, SpanOp::Store);
            ASSERT_EQ(stored.front(), 0x12345678u) << k->name;
            ASSERT_EQ(stored.back(), 0x12345678u) << k->name;
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(stored[static_cast<size_t>(i) + 1], expected[static_cast<size_t>(i)])
                    << k->name << " trial " << trial << " pixel " << i;

            // The background has the two spare pixels as well, and both blends start from equal
            // copies of it, so one result cannot affect the other.
            std::vector<uint32_t> under = noiseTexels(n + 2, 1, static_cast<uint32_t>(trial));
            std::vector<uint32_t> over = under, added = under;
            k->texturedSpan(s, walk, n, over.data() + 1, SpanOp::Over);
            k->texturedSpan(s, walk, n, added.data() + 1, SpanOp::Add);
            EXPECT_EQ(over.front(), under.front());
            EXPECT_EQ(over.back(), under.back());
            for (int i = 0; i < n; ++i)
            {
                // The buffers start one pixel before the span, so entry j belongs to sample j - 1.
                const size_t j = static_cast<size_t>(i) + 1;
                ASSERT_EQ(over[j], overReference(under[j], expected[j - 1])) << k->name << " trial " << trial;
                ASSERT_EQ(added[j], addSaturate(under[j], expected[j - 1])) << k->name << " trial " << trial;
            }
        }
}

// Compares the five blend loops with the scalar formulas, for rows of source pixels and for one
// constant colour.
TEST(KernelsTest, BlendSpansFollowTheScalarFormulas)
{
    // The lengths 1, 4, 7 and so on to 37 include whole groups of four, one whole group of eight
    // (16), and many lengths that leave a remainder.
    for (const Kernels* k : everySet())
        for (int n = 1; n <= 37; n += 3)
        {
            std::vector<uint32_t> src = noiseTexels(n, 1, static_cast<uint32_t>(n)), under = noiseTexels(n, 1, 99);
            std::vector<uint32_t> straight(src.size());
            std::mt19937 rnd(static_cast<uint32_t>(n));
            // These colours are not premultiplied, and at least a third of them have alpha 0 with
            // colour still in the other channels. That colour must not leak into the result.
            for (uint32_t& p : straight)
                p = pack(rnd() & 0xFF, rnd() & 0xFF, rnd() & 0xFF, rnd() % 3 ? rnd() & 0xFF : 0u);
            // The constant changes with n, because the source noise is seeded by n.
            const uint32_t constant = src[0];
            // Every loop writes in place, so each gets its own copy and the untouched background
            // stays for the expected values.
            std::vector<uint32_t> a = under, b = under, c = under, d = under, e = under;
            k->overSpan(a.data(), src.data(), n);
            k->addSpan(b.data(), src.data(), n);
            k->overStraightSpan(c.data(), straight.data(), n);
            k->overConstant(d.data(), constant, n);
            k->addConstant(e.data(), constant, n);
            for (size_t i = 0; i < src.size(); ++i)
            {
                EXPECT_EQ(a[i], overReference(under[i], src[i])) << k->name << " over, n " << n;
                EXPECT_EQ(b[i], addSaturate(under[i], src[i])) << k->name << " add, n " << n;
                // A straight pixel with alpha 0 has to leave the background exactly as it was.
                EXPECT_EQ(c[i], alphaOf(straight[i]) ? overReference(under[i], premultiply(straight[i])) : under[i])
                    << k->name << " straight over, n " << n;
                EXPECT_EQ(d[i], overReference(under[i], constant)) << k->name << " constant over, n " << n;
                EXPECT_EQ(e[i], addSaturate(under[i], constant)) << k->name << " constant add, n " << n;
            }
        }
}

// Draws narrow four-sided shapes with fillColor and works out each pixel of the surface again from
// the polygon's own spans. It therefore checks the blending and the extent of the writes, not
// whether the spans themselves are right.
TEST(KernelsTest, ThinShapesBlendTheirFewPixelsAsTheSpanLoopWould)
{
    // Rain-like lines (upright-ended strips, and streaks with square ends for the line loop), one to five pixels
    // a row, in premultiplied and straight colours (opaque, clear, between).
    const int w = 24, h = 20;
    const std::vector<uint32_t> under = noiseTexels(w, h, 3);
    std::mt19937 rnd(21);
    // The scratch space is kept across trials, so leftovers from one shape would show in the next.
    Scratch scratch;
    for (int trial = 0; trial < 60; ++trial)
    {
        const double x = rnd() % w, dx = static_cast<double>(rnd() % 9) - 4.0, width = 0.6 + (rnd() % 40) / 10.0;
        // The strip starts above the surface and ends below it, and may pass its left or right
        // side, so clipping takes part too.
        double xs[4] = {x, x + width, x + width + dx, x + dx}, ys[4] = {-1.5, -1.5, h + 0.7, h + 0.7};
        if (trial % 3 == 1)
        {
            // A streak as drawLine makes it: flat ends square to a slanted line that starts and ends inside.
            const double y0 = 1.3 + rnd() % 5, y1 = h - 1.8 - rnd() % 5, len = std::hypot(dx, y1 - y0);
            // This is the line's normal, scaled to half the width. For an upright line of width 2
            // it is (-1, 0), which puts the corners one pixel to either side.
            const double nx = -(y1 - y0) / len * width * 0.5, ny = dx / len * width * 0.5;
            const double lx[4] = {x + nx, x + dx + nx, x + dx - nx, x - nx}, ly[4] = {y0 + ny, y1 + ny, y1 - ny, y0 - ny};
            std::copy(lx, lx + 4, xs);
            std::copy(ly, ly + 4, ys);
        }
        Polygon poly;
        ASSERT_TRUE(poly.setup(xs, ys, 4));
        // Only slanted streaks are required to be recognised as lines; with dx at 0 the shape is
        // an upright rectangle and is left out of this check.
        if (trial % 3 == 1 && dx != 0)
        {
            EXPECT_TRUE(poly.isLine()); // drawn by the line loop
        }
        ColorFill fill;
        fill.uniform = true;
        // Multiples of 5 are opaque, other multiples of 7 are clear and the rest are random. Trial
        // 35 is opaque because the first test wins.
        const uint32_t a = trial % 5 == 0 ? 255u : (trial % 7 == 0 ? 0u : rnd() & 0xFF);
        fill.color = pack(rnd() & 0xFF, rnd() & 0xFF, rnd() & 0xFF, a);
        const bool straight = trial % 2 == 0;
        fill.blend.kind = straight ? BlendSetup::Kind::OverStraight : BlendSetup::Kind::Over;
        // The Over kind expects a premultiplied colour, while OverStraight takes the colour as it
        // is.
        if (!straight)
            fill.color = premultiply(fill.color);
        std::vector<uint32_t> got = under;
        Surface surface{got.data(), w, h};
        fillColor(surface, PixelRect{0, 0, w, h}, poly, fill, scratch);
        // Both kinds come down to one premultiplied source here. Premultiplying the colour of the
        // Over kind again would darken it.
        const uint32_t s = straight ? premultiply(fill.color) : fill.color;
        int rowStart = 0, rowEnd = 0;
        poly.rows(PixelRect{0, 0, w, h}, rowStart, rowEnd);
        for (int row = 0; row < h; ++row)
        {
            int x0 = 0, x1 = 0;
            // Rows and columns are half-open, so rowEnd and x1 are outside. The row test comes
            // first, so span is asked only about rows that the polygon reports.
            const bool covered = row >= rowStart && row < rowEnd && poly.span(row, 0, w, x0, x1);
            for (int px = 0; px < w; ++px)
            {
                const size_t i = static_cast<size_t>(row) * w + px;
                const bool in = covered && px >= x0 && px < x1;
                // Pixels outside the shape are compared as well, so a loop that writes past its
                // span fails here.
                ASSERT_EQ(got[i], in ? overReference(under[i], s) : under[i]) << "trial " << trial << " at " << px
                                                                              << "," << row;
            }
        }
    }
}

namespace
{

// A busy frame: rotated, scaled, tinted and additive sprites, colour triangles, lines, clips, a render texture
// drawn into and shown, a cleared strip. `batched`: the whole frame between beginBatch and endBatch, with a
// nested batch inside.
void drawBusyFrame(Renderer& r, int w, int h, Texture2D* sheet, Texture2D* target, bool batched = false)
{
    // The caller provides a sheet of at least 64 by 16 pixels and a target it can overwrite.
    // Pushes and pops of clips and targets are paired, and the outer batch closes before the frame
    // ends.
    r.beginFrame(w, h, Color4B{10, 20, 30, 255});
    if (batched)
        r.beginBatch();
    // The generator starts anew with the same seed on each call, and the batched branches draw
    // nothing from it, so two calls of one size issue the same drawing commands.
    std::mt19937 rnd(5);
    auto uniform = [&](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(rnd() % 10000) / 10000.0f; };
    for (int i = 0; i < 300; ++i)
    {
        // The sheet holds four cells of 16 pixels, used in turn. The quad is centred on the
        // origin, so the transform turns it about its middle.
        TexturedQuad q = TexturedQuad::forRect(sheet, Rect(float(i % 4) * 16, 0, 16, 16), Rect(-8, -8, 16, 16));
        q.color = i % 3 ? Color4B{255, 255, 255, 255} : Color4B{200, 100, 50, 200};
        // Sprites 0, 21, 42 and so on are both tinted and additive, since they are multiples of 3
        // and 7.
        q.blend = i % 7 == 0 ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_PREMULTIPLIED;
        const float angle = uniform(0, 6.3f), size = uniform(0.5f, 9.0f);
        const float c = std::cos(angle) * size, sn = std::sin(angle) * size;
        // Rotation and scale share one matrix. A size from 0.5 to 9 makes sprites 8 to 144 pixels
        // wide, and many hang over the frame's edge.
        AffineTransform t{c, sn, -sn, c, uniform(0, float(w)), uniform(0, float(h))};
        r.drawQuad(q, t);
        if (i % 50 == 0)
        {
            // The triangle spans half the frame but may only mark the clip. Changing clip and
            // primitive between sprites means that quads waiting in a batch must still land in
            // order and under their own clip.
            r.pushClipRect(Rect(uniform(0, float(w) / 2), uniform(0, float(h) / 2), float(w) / 3, float(h) / 3));
            ColorVertex tri[3] = {{{0, 0}, {255, 0, 0, 128}}, {{float(w), 0}, {0, 255, 0, 200}}, {{0, float(h)}, {0, 0, 255, 64}}};
            r.drawTriangles(tri, 3, AffineTransform::identity(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
            r.popClipRect();
        }
        if (i % 10 == 0)
            r.drawLine({uniform(0, float(w)), 0}, {uniform(0, float(w)), float(h)}, 1.5f, Color4B{255, 255, 255, 90},
                       AffineTransform::identity(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
        // The inner batch takes in sprites 121 to 180. Its end must leave the outer batch working
        // for the rest of the frame.
        if (batched && i == 120)
            r.beginBatch();
        if (batched && i == 180)
            r.endBatch();
    }
    // The target is drawn and then sampled within one frame, so its quads have to be finished
    // before the quad that shows it. Clearing it first keeps the contents of an earlier call out.
    r.pushTarget(target);
    r.clearTarget(Color4B{0, 0, 40, 255});
    // At 3.3 times its size the sheet covers 211.2 by 52.8 pixels, which fits a 300 by 80 target
    // and spills over a 120 by 40 one.
    r.drawQuad(TexturedQuad::forRect(sheet, Rect(0, 0, 64, 16), Rect(0, 0, 64, 16)), AffineTransform{3.3f, 0, 0, 3.3f, 0, 0});
    r.popTarget();
    TexturedQuad shown = TexturedQuad::forRect(target, Rect(0, 0, float(target->getPixelsWide()),
                                                              float(target->getPixelsHigh())),
                                               Rect(0, 0, float(target->getPixelsWide()), float(target->getPixelsHigh())),
                                               false, false, true);
    r.drawQuad(shown, AffineTransform::translation(37.5f, 91.25f));
    r.pushClipRect(Rect(0, float(h) / 2, float(w), 40));
    // The clip limits the clear to a strip 40 high; without it this would wipe the whole frame.
    r.clearTarget(Color4B{0, 80, 0, 255});
    r.popClipRect();
    if (batched)
        r.endBatch();
    r.endFrame();
}

// The pixels in which two frames of one size differ.
long differingPixels(const Renderer& a, const Renderer& b)
{
    long differ = 0;
    // The size comes from the first frame alone and is used to index both, so a smaller second
    // frame would be read past its end.
    for (size_t i = 0; i < static_cast<size_t>(a.width()) * a.height(); ++i)
        differ += a.pixels()[i] != b.pixels()[i];
    return differ;
}

} // namespace

TEST(KernelsTest, DrawingInBandsGivesTheSamePixelsAsDrawingAtOnce)
{
    const int w = 1100, h = 1000; // past the size drawn in bands
    // Should the threshold rise above 1,100,000 pixels, this fails rather than letting the test
    // compare two frames that were both drawn at once.
    ASSERT_GE(w * h, Renderer::kBandedPixels);
    auto sheet = rendertest::texture(64, 16, [](int x, int y) {
        float dx = (x % 16) + 0.5f - 8, dy = y + 0.5f - 8;
        // Alpha is full within 7 pixels of each cell's centre and gone at 8, which makes a disc
        // with a soft edge.
        return Color4B{uint8_t(x * 4), uint8_t(y * 16), uint8_t(255 - x * 4),
                       uint8_t(std::clamp(8.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f) * 255)};
    }, true);
    auto target = makeRef<Texture2D>();
    ASSERT_TRUE(target->initEmpty(300, 80));
    // The thread count is shared by all renderers, so it is saved and put back for later tests. No
    // ASSERT stands between, as a failing one would return before the restore.
    const int before = Renderer::getThreadCount();
    Renderer atOnce, inBands;
    Renderer::setThreadCount(1);
    drawBusyFrame(atOnce, w, h, sheet.get(), target.get());
    Renderer::setThreadCount(4);
    drawBusyFrame(inBands, w, h, sheet.get(), target.get());
    Renderer::setThreadCount(before);
    // Equal pixel counts catch work done twice or skipped where bands meet, even if the final
    // picture happens to hide it.
    EXPECT_EQ(atOnce.getStats().pixels, inBands.getStats().pixels);
    EXPECT_EQ(atOnce.getStats().quads, inBands.getStats().quads);
    // No tolerance is given: splitting the frame must not change even the rounding.
    EXPECT_EQ(differingPixels(atOnce, inBands), 0);
}

TEST(KernelsTest, BatchedQuadsGiveThePixelsAndOrderOfQuadsDrawnOneByOne)
{
    const int w = 300, h = 260;
    auto sheet = rendertest::texture(64, 16, [](int x, int y) {
        // Alpha varies from texel to texel, so most overlaps are partly transparent and swapping
        // two quads would change the colour.
        return Color4B{uint8_t(x * 4), uint8_t(y * 16), uint8_t(255 - x * 4), uint8_t((x * 7 + y * 13) % 256)};
    }, true);
    auto target = makeRef<Texture2D>();
    ASSERT_TRUE(target->initEmpty(120, 40));
    Renderer single, batched;
    // Both calls share the sheet and the target but use separate renderers, so each keeps its own
    // pixels and counts for the comparison.
    drawBusyFrame(single, w, h, sheet.get(), target.get());
    drawBusyFrame(batched, w, h, sheet.get(), target.get(), true);
    EXPECT_EQ(single.getStats().quads, batched.getStats().quads);
    EXPECT_EQ(single.getStats().pixels, batched.getStats().pixels);
    EXPECT_EQ(differingPixels(single, batched), 0);
}
