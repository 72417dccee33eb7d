// Draw nodes, colour layers, clipping nodes and nine-patch sprites.
#include "NodeFixture.h"

#include "engine/ClippingRectangleNode.h"
#include "engine/DrawNode.h"
#include "engine/LayerColor.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

#include <cmath>

using namespace engine;
using rendertest::NodeTest;

namespace
{

const Color4B kBlack{0, 0, 0, 255};
const Color4B kWhite{255, 255, 255, 255};

using ShapesTest = NodeTest;

// Counts the pixels that differ from opaque black, so the result means "drawn" only on a frame
// that was cleared to black.
int countLit(const Renderer& r)
{
    int n = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            n += r.pixelAt(x, y) != kBlack;
    return n;
}

} // namespace

TEST_F(ShapesTest, DrawNodeShapes)
{
    struct Case
    {
        const char* name;
        std::function<void(DrawNode*)> shape;
        int litMin, litMax; // pixels changed in a 20 x 20 frame
        // Pixels as x and y from the lower-left corner: lit ones must differ from black, dark ones
        // must still be black.
        std::vector<std::pair<int, int>> lit, dark;
    };
    const Color4F white(1, 1, 1, 1);
    // The limits follow from the areas. The solid rectangle is 5 x 2 = 10 pixels with its far
    // edges left out, so (7, 4) stays dark. The outline has four sides of 15, about 60. The dot of
    // radius 4 covers about 50, the segment 12 x 4 plus two half discs of radius 2, about 61. The
    // point of size 3 around 5.5 covers 4 to 6 both ways, 9 pixels.
    const Case cases[] = {
        {"solid rectangle", [&](DrawNode* d) { d->drawSolidRect({2, 3}, {7, 5}, white); }, 10, 10, {{2, 3}, {6, 4}}, {{7, 4}, {1, 3}}},
        {"outline only", [&](DrawNode* d) { d->drawRect({2.5f, 2.5f}, {17.5f, 17.5f}, white); }, 50, 70, {{2, 10}, {10, 2}}, {{10, 10}}},
        {"dot", [&](DrawNode* d) { d->drawDot({10, 10}, 4, white); }, 40, 56, {{10, 10}, {12, 12}}, {{14, 14}, {10, 15}}},
        {"round segment", [&](DrawNode* d) { d->drawSegment({4, 10}, {16, 10}, 2, white); }, 56, 76, {{3, 10}, {10, 11}}, {{10, 13}, {0, 10}}},
        {"point", [&](DrawNode* d) { d->drawPoint({5.5f, 5.5f}, 3, white); }, 9, 9, {{4, 4}, {6, 6}}, {{7, 5}}},
        {"filled polygon with border", [&](DrawNode* d) {
             Vec2 p[4] = {{4, 4}, {16, 4}, {16, 16}, {4, 16}};
             // The fill alone is 12 x 12 = 144 pixels, so the minimum of 190 is met only if the
             // border reaches outside the polygon; one pixel on each side gives 14 x 14 = 196.
             d->drawPolygon(p, 4, Color4F(0, 0, 1, 1), 2, white);
         }, 190, 230, {{10, 10}, {4, 10}}, {{1, 1}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DrawNode* d = DrawNode::create();
        c.shape(d);
        draw(d, 20, 20);
        int lit = countLit(renderer);
        // A failed EXPECT does not leave the loop, so one run reports the other shapes too, each
        // under its trace name.
        EXPECT_GE(lit, c.litMin);
        EXPECT_LE(lit, c.litMax);
        for (auto [x, y] : c.lit)
            EXPECT_NE(px(x, y), kBlack) << x << "," << y;
        for (auto [x, y] : c.dark)
            EXPECT_EQ(px(x, y), kBlack) << x << "," << y;
    }
}

TEST_F(ShapesTest, DrawNodeColoursBlendAndFollowTheirVertices)
{
    DrawNode* d = DrawNode::create();
    d->drawSolidRect({0, 0}, {2, 2}, Color4F(0, 0, 1, 0.5f));
    d->drawTriangle({2, 0}, {10, 0}, {10, 8}, Color4F(1, 0, 0, 1), Color4F(0, 1, 0, 1), Color4F(0, 0, 1, 1));
    draw(d, 10, 10, Color4B{200, 0, 0, 255});
    EXPECT_TRUE(rendertest::near(px(0, 0), Color4B{100, 0, 128, 255}, 1)) << px(0, 0); // half blue over red
    // Each pixel lies close to one corner of the triangle, where that corner's colour outweighs
    // the other two. The centre of (3, 0) is (3.5, 0.5), which weighs red 0.81, green 0.13 and
    // blue 0.06, so red is about 207.
    Color4B nearRed = px(3, 0), nearGreen = px(9, 0), nearBlue = px(9, 6);
    EXPECT_GT(nearRed.r, 180);
    EXPECT_GT(nearGreen.g, 150);
    EXPECT_GT(nearBlue.b, 150);

    // The opacity written into every vertex fades shapes drawn earlier; zero hides them.
    d->drawLine({0, 9.5f}, {10, 9.5f}, Color4F(1, 1, 1, 1));
    // The loops below read the alpha of triangle and line vertices only; the point is covered by
    // the pixel count after the redraw.
    d->drawPoint({5.5f, 5.5f}, 1, Color4F(1, 1, 1, 1));
    d->setVertexOpacity(0);
    for (auto& v : d->getTriangleVertices())
        EXPECT_EQ(v.color.a, 0);
    for (auto& v : d->getLineVertices())
        EXPECT_EQ(v.color.a, 0);
    draw(d, 10, 10, kBlack);
    EXPECT_EQ(countLit(renderer), 0);
    d->clear();
    EXPECT_TRUE(d->getTriangleVertices().empty());
    EXPECT_TRUE(d->getLineVertices().empty());
    EXPECT_TRUE(d->getPoints().empty());
}

TEST_F(ShapesTest, LayerColorFillsItsSizeFromItsCorner)
{
    LayerColor* layer = LayerColor::create(Color4B{0, 255, 0, 255}, 4, 3);
    layer->setPosition(2, 1); // the lower-left corner, whatever the anchor
    draw(layer, 8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(px(x, y), ((x >= 2 && x < 6 && y >= 1 && y < 4) ? Color4B{0, 255, 0, 255} : kBlack)) << x << "," << y;
    // 51 of 255 is one fifth: green 0.2 x 255 = 51 over blue 0.8 x 250 = 200.
    layer->setOpacity(51);
    draw(layer, 8, 8, Color4B{0, 0, 250, 255});
    EXPECT_TRUE(rendertest::near(px(3, 2), Color4B{0, 51, 200, 255}, 1)) << px(3, 2);
}

TEST_F(ShapesTest, ClippingKeepsChildrenInsideNestedRegions)
{
    ClippingRectangleNode* outer = ClippingRectangleNode::create(Rect(2, 2, 10, 10));
    ClippingRectangleNode* inner = ClippingRectangleNode::create(Rect(6, 0, 10, 4));
    LayerColor* fill = LayerColor::create(kWhite, 16, 16);
    LayerColor* fill2 = LayerColor::create(Color4B{0, 0, 255, 255}, 16, 16);
    outer->addChild(fill);
    // Added after the white fill, so the blue inside the inner node is painted over it.
    outer->addChild(inner);
    inner->addChild(fill2);
    inner->setPosition(0, 4); // region at y 4..8 in the outer's space
    draw(outer, 16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
        {
            bool inOuter = x >= 2 && x < 12 && y >= 2 && y < 12;
            // The inner region is x 6..15, y 4..7 once moved; the outer one cuts it to x 6..11.
            bool inInner = inOuter && x >= 6 && y >= 4 && y < 8;
            Color4B want = inInner ? Color4B{0, 0, 255, 255} : (inOuter ? kWhite : kBlack);
            ASSERT_EQ(px(x, y), want) << x << "," << y;
        }
    // Switched off, the node clips nothing.
    outer->setClippingEnabled(false);
    inner->setClippingEnabled(false);
    draw(outer, 16, 16);
    // The inner node still moves its child up by 4, so blue starts at y 4 and the white fill shows
    // at y 0.
    EXPECT_EQ(px(0, 0), kWhite);
    EXPECT_EQ(px(0, 5), (Color4B{0, 0, 255, 255}));
}

namespace
{

// A 6 x 6 picture of nine 2 x 2 blocks, each its own colour.
Color4B block(int x, int y)
{
    // Blocks are numbered 0 to 8 by rows from the top. Block 8 is (220, 40, 80), so the values fit
    // a byte and no block can be taken for the black background.
    int b = (y / 2) * 3 + x / 2;
    return {uint8_t(20 + b * 25), uint8_t(200 - b * 20), uint8_t(b * 10), 255};
}

} // namespace

TEST_F(ShapesTest, NinePatchKeepsCornersAndStretchesTheRest)
{
    auto tex = rendertest::texture(6, 6, block);
    SpriteFrame* frame = SpriteFrame::createWithTexture(tex.get(), Rect(0, 0, 6, 6));
    Scale9Sprite* s = Scale9Sprite::createWithSpriteFrame(frame, Rect(2, 2, 2, 2));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getOriginalSize(), Size(6, 6));
    s->setAnchorPoint({0, 0});
    s->setPreferredSize(Size(14, 10));
    draw(s, 14, 10);
    // Corners stay 2 x 2; the middle column and row stretch.
    auto pictureAt = [&](int x, int yFromTop) {
        // With 2-pixel caps the middle column is x 2..11 and the middle row 2..7 from the top.
        // Pixel (5, 9) gives column 1, row 2, hence block(2, 4), number 7.
        int bx = x < 2 ? 0 : (x >= 12 ? 2 : 1), by = yFromTop < 2 ? 0 : (yFromTop >= 8 ? 2 : 1);
        return block(bx * 2, by * 2);
    };
    for (int yTop = 0; yTop < 10; ++yTop)
        for (int x = 0; x < 14; ++x)
            ASSERT_EQ(px(x, 9 - yTop), pictureAt(x, yTop)) << x << "," << yTop;

    // Smaller than its caps: the caps shrink evenly and nothing is drawn outside.
    s->setPreferredSize(Size(2, 2));
    draw(s, 4, 4);
    // The 2 + 2 pixels of caps are squeezed into 2, so each corner gets one pixel and the middle
    // none.
    EXPECT_EQ(px(0, 1), block(0, 0));
    EXPECT_EQ(px(1, 0), block(4, 4));
    EXPECT_EQ(px(2, 2), kBlack);
}

TEST_F(ShapesTest, NinePatchFilesCarryTheirInsets)
{
    // 8 x 8 file: a 6 x 6 picture inside a one-pixel border whose black marks cover x 3..4 (top) and y 2..4
    // (left): stretchable columns 2..3 and rows 1..3 of the picture.
    ASSERT_TRUE(rendertest::writePng(path("panel.9.png"), 8, 8, [](int x, int y) -> Color4B {
        // The top row is tested first, so the shared corner (0, 0) is transparent and belongs to
        // neither mark.
        if (y == 0)
            return (x == 3 || x == 4) ? Color4B{0, 0, 0, 255} : Color4B{0, 0, 0, 0};
        if (x == 0)
            return (y >= 2 && y <= 4) ? Color4B{0, 0, 0, 255} : Color4B{0, 0, 0, 0};
        if (x == 7 || y == 7)
            return {0, 0, 0, 0};
        return block(x - 1, y - 1);
    }));
    Scale9Sprite* s = Scale9Sprite::create("panel.9.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getOriginalSize(), Size(6, 6)); // the border is gone
    // Marks at x 3..4 and y 2..4 lose the one-pixel border: start (2, 1) from the top-left, size 2
    // x 3.
    EXPECT_EQ(s->getCapInsets(), Rect(2, 1, 2, 3));
    s->setAnchorPoint({0, 0});
    draw(s, 6, 6);
    for (int yTop = 0; yTop < 6; ++yTop)
        for (int x = 0; x < 6; ++x)
            ASSERT_EQ(px(x, 5 - yTop), block(x, yTop)) << x << "," << yTop; // unstretched: the picture itself

    std::vector<uint8_t> inner;
    Rect insets;
    const uint8_t tiny[2 * 2 * 4] = {};
    // A 2 x 2 image is all border and leaves no picture inside, so parsing must refuse it.
    EXPECT_FALSE(Scale9Sprite::parseNinePatch(tiny, 2, 2, inner, insets));
    EXPECT_EQ(Scale9Sprite::create("missing.9.png"), nullptr);
}
