// One small scene that uses most of the renderer at once, compared with a reference picture.
//
// The reference lives in golden/scene.png. After a deliberate change to how things look, run the test with
// HF_UPDATE_GOLDEN=1 to write a new reference, look at it, and commit it.
#include "NodeFixture.h"

#include "engine/ClippingRectangleNode.h"
#include "engine/DrawNode.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Image.h"
#include "engine/LayerColor.h"
#include "engine/RenderTexture.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

#include <cmath>
#include <cstdlib>
#include <string>

using namespace engine;
using rendertest::NodeTest;

namespace
{

// The size of the frame, the render texture and the reference picture. It is exactly three by five
// tiles of 32 pixels, so a change here also needs a new tile count and a new reference.
constexpr int kW = 96, kH = 160;

Color4B tile(int x, int y)
{
    // In a 32 by 32 tile the two block indices add up to 0, 1 or 2, so only the block at x and y
    // below 16 is water. For example, (20, 5) gives 1 + 0 and is land.
    bool water = ((x / 16) + (y / 16)) % 3 == 0;
    return water ? Color4B{uint8_t(30 + (x ^ y) % 16), 90, uint8_t(180 + y % 20), 255}
                 : Color4B{uint8_t(60 + x % 32), uint8_t(120 + y % 24), 50, 255};
}

Color4B ball(int x, int y)
{
    // The distance is taken from the pixel's centre to the middle of a 24 by 24 picture.
    float dx = x + 0.5f - 12, dy = y + 0.5f - 12, d = std::sqrt(dx * dx + dy * dy);
    // Alpha is full up to a distance of 9.5 and falls to zero at 10.5, which gives the disc a soft
    // edge one pixel wide.
    float a = std::fmax(0.0f, std::fmin(1.0f, 10.5f - d));
    return {uint8_t(200 - x * 4), uint8_t(60 + y * 6), 220, uint8_t(a * 255)};
}

// The scene: a map (tiles, objects, a cloud shadow) drawn into a render texture and shown through the darkness
// program; then an additive glow, a brightened button, a nine-patch panel, rain lines, and a clipped strip.
void drawScene(Renderer& r, RefPtr<Texture2D>* keep)
{
    auto tiles = rendertest::texture(32, 32, tile, true);
    auto balls = rendertest::texture(24, 24, ball, true);
    // The caller's array needs room for two entries. It holds a reference to each texture after
    // the local pointers here are gone.
    keep[0] = tiles;
    keep[1] = balls;

    Node* map = Node::create();
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 3; ++i)
        {
            Sprite* t = Sprite::createWithTexture(tiles.get());
            t->setAnchorPoint({0, 0});
            // The shift of 0.4 puts the tile edges between pixel rows, so the seams depend on how
            // fractional positions are handled.
            t->setPosition(i * 32.0f, j * 32.0f - 0.4f);
            map->addChild(t);
        }
    for (int k = 0; k < 5; ++k)
    {
        Sprite* b = Sprite::createWithTexture(balls.get());
        // Position, angle, scale and mirroring all change with k: the last ball sits at (83, 122),
        // turned by 148 degrees and scaled by 1.5.
        b->setPosition(15.0f + k * 17.0f, 30.0f + k * 23.0f);
        b->setRotation(k * 37.0f);
        b->setScale(0.7f + k * 0.2f);
        b->setFlippedX(k % 2 == 1);
        map->addChild(b);
    }
    Sprite* shadow = Sprite::createWithTexture(balls.get());
    shadow->setPosition(60, 100);
    shadow->setScale(2);
    shadow->setOpacity(50);
    // In GL terms the source is multiplied by its own colour and the background by one minus the
    // source alpha, a pair that neither plain alpha nor additive blending covers.
    shadow->setBlendFunc({GL_SRC_COLOR, GL_ONE_MINUS_SRC_ALPHA});
    map->addChild(shadow);

    RenderTexture* rt = RenderTexture::create(kW, kH);
    GLProgramState* dark = GLProgramState::create(programs::createDarkness());
    dark->setUniformFloat("f_value", -0.2f);
    dark->setUniformFloat("f_light", 1.2f);
    // The sprite takes the texture while it is still undrawn; the map goes into it later, before
    // this sprite is visited.
    Sprite* shown = Sprite::createWithTexture(rt->getTexture());
    shown->setAnchorPoint({0, 0});
    shown->setFlippedY(true);
    shown->setGLProgramState(dark);

    // This tree is visited on its own after the map has been shown, so the darkness program does
    // not touch it.
    Node* top = Node::create();
    Sprite* glow = Sprite::createWithTexture(balls.get());
    glow->setPosition(70, 40);
    glow->setBlendFunc(BlendFunc::ADDITIVE);
    top->addChild(glow);
    Sprite* button = Sprite::createWithTexture(balls.get());
    button->setPosition(20, 140);
    GLProgramState* bright = GLProgramState::create(programs::createBrightness());
    bright->setUniformFloat("f_bright", 1.5f);
    button->setGLProgramState(bright);
    top->addChild(button);
    SpriteFrame* frame = SpriteFrame::createWithTexture(balls.get(), Rect(0, 0, 24, 24));
    // The inner rectangle cuts the 24 pixel frame into bands of 8. At 50 by 30 the corners keep
    // their 8 pixels and the middle stretches to 34 by 14.
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrame(frame, Rect(8, 8, 8, 8));
    panel->setPreferredSize(Size(50, 30));
    panel->setPosition(60, 130);
    panel->setOpacity(200);
    top->addChild(panel);
    DrawNode* rain = DrawNode::create(1.0f);
    // Each line starts 8 further right and 9 lower than the one before: the first runs from (5,
    // 150) to (2, 130), the last from (93, 51) to (90, 31).
    for (int k = 0; k < 12; ++k)
        rain->drawLine({5.0f + k * 8, 150.0f - k * 9}, {2.0f + k * 8, 130.0f - k * 9}, Color4F(1, 1, 1, 0.6f));
    rain->drawDot({48, 80}, 3, Color4F(1, 0.9f, 0.2f, 1));
    top->addChild(rain);
    // The strip covers y from 55 to 75 over the whole width, but only x from 10 to 50 and y from
    // 60 to 68 may show.
    ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(10, 60, 40, 8));
    LayerColor* strip = LayerColor::create(Color4B{255, 40, 40, 160}, 96, 20);
    strip->setPosition(0, 55);
    clip->addChild(strip);
    top->addChild(clip);

    r.beginFrame(kW, kH, Color4B{0, 0, 0, 255});
    // The order matters: the map must be drawn between begin and end, and end must come before the
    // sprite that samples the texture. The top tree comes last so that it lies over the result.
    rt->beginWithClear(r, 0, 0, 0, 0);
    map->visit(r, AffineTransform::identity(), 0);
    rt->end(r);
    shown->visit(r, AffineTransform::identity(), 0);
    top->visit(r, AffineTransform::identity(), 0);
    r.endFrame();
}

using GoldenTest = NodeTest;

} // namespace

TEST_F(GoldenTest, SceneMatchesTheReferencePicture)
{
    RefPtr<Texture2D> keep[2];
    drawScene(renderer, keep);
    const std::string golden = std::string(HF_RENDER_GOLDEN_DIR) + "/scene.png";
    const char* update = std::getenv("HF_UPDATE_GOLDEN");
    // An unset or empty variable, or one whose first character is 0, means compare; anything else
    // writes a new reference.
    if (update && *update && *update != '0')
    {
        std::vector<uint8_t> png =
            Image::encodePng(reinterpret_cast<const uint8_t*>(renderer.pixels()), renderer.width(), renderer.height());
        ASSERT_TRUE(FileUtils::getInstance()->writeDataToFile(png.data(), png.size(), golden));
        // Skipping leaves the test here, so a run that writes the reference is not reported as a
        // passed comparison.
        GTEST_SKIP() << "wrote " << golden;
    }
    auto reference = makeRef<Image>();
    ASSERT_TRUE(reference->initWithImageFile(golden)) << "missing " << golden << " (run with HF_UPDATE_GOLDEN=1)";
    // The sizes must agree before the loop below reads the reference by the frame's coordinates.
    ASSERT_EQ(reference->getWidth(), kW);
    ASSERT_EQ(reference->getHeight(), kH);
    // Small differences of rounding are allowed; a wrong transform, blend or program moves many pixels far.
    int off = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            off += !rendertest::near(renderer.pixelAt(x, y), reference->getPixel(x, y), 3);
    // The limit is 96 * 160 / 500, which is 30 in whole numbers, so 31 differing pixels fail.
    EXPECT_LE(off, kW * kH / 500) << off << " pixels differ from " << golden;
}
