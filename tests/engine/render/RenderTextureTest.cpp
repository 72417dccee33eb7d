// Render textures: drawing into them and showing them, orientation, clearing, pixel reads, and images.
#include "NodeFixture.h"

#include "engine/Image.h"
#include "engine/LayerColor.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

#include <fstream>

using namespace engine;
using rendertest::NodeTest;

namespace
{

const Color4B kBlack{0, 0, 0, 255};

using RenderTextureTest = NodeTest;

// A small scene with transparency: a half-transparent picture partly over an opaque one.
Node* makeScene(Texture2D* tex)
{
    Node* root = Node::create();
    Sprite* a = Sprite::createWithTexture(tex);
    a->setPosition(5, 4);
    Sprite* b = Sprite::createWithTexture(tex);
    b->setPosition(8, 5);
    b->setOpacity(120);
    b->setRotation(30);
    b->setScale(1.5f);
    root->addChild(a);
    root->addChild(b);
    return root;
}

} // namespace

// Drawing a scene into a render texture and showing it must give the same frame as drawing the scene directly,
// including where the scene is partly transparent (premultiplied alpha composes once).
TEST_F(RenderTextureTest, RoundTripMatchesDirectDrawing)
{
    auto tex = rendertest::texture(6, 4, [](int x, int y) {
        return Color4B{uint8_t(x * 40), uint8_t(y * 60), 200, uint8_t(x == 0 ? 0 : 100 + x * 25)};
    }, true);
    Node* scene = makeScene(tex.get());
    draw(scene, 12, 10, Color4B{30, 60, 90, 255});
    std::vector<Color4B> direct;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            direct.push_back(px(x, y));

    RenderTexture* rt = RenderTexture::create(12, 10);
    ASSERT_NE(rt, nullptr);
    // As the post-effect view does: its children into texture 0, then a sprite of the texture, flipped.
    Sprite* shown = Sprite::createWithTexture(rt->getTexture());
    shown->setAnchorPoint({0, 0});
    shown->setFlippedY(true);
    for (int pass = 0; pass < 2; ++pass)
    {
        renderer.beginFrame(12, 10, Color4B{30, 60, 90, 255});
        rt->beginWithClear(renderer, 0, 0, 0, 0);
        scene->visit(renderer, AffineTransform::identity(), 0);
        rt->end(renderer);
        EXPECT_EQ(renderer.currentTarget(), nullptr);
        (pass == 0 ? static_cast<Node*>(shown) : static_cast<Node*>(rt))->visit(renderer, pass == 0 ? AffineTransform::identity() : AffineTransform::translation(6, 5), 0);
        renderer.endFrame();
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x)
                ASSERT_TRUE(rendertest::near(px(x, y), direct[y * 12 + x], 1))
                    << "pass " << pass << " at " << x << "," << y << ": " << px(x, y) << " vs " << direct[y * 12 + x];
    }
}

// A render texture at the frame's scale keeps the round trip exact on a frame of more pixels than points.
TEST_F(RenderTextureTest, AtTheFramesScaleTheRoundTripStillMatchesDirectDrawing)
{
    auto tex = rendertest::texture(6, 4, [](int x, int y) {
        return Color4B{uint8_t(x * 40), uint8_t(y * 60), 200, uint8_t(x == 0 ? 0 : 100 + x * 25)};
    }, true);
    Node* scene = makeScene(tex.get());
    const AffineTransform twice{2, 0, 0, 2, 0, 0};
    renderer.beginFrame(24, 20, Color4B{30, 60, 90, 255});
    scene->visit(renderer, twice, 0);
    renderer.endFrame();
    std::vector<Color4B> direct;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 24; ++x)
            direct.push_back(px(x, y));

    RenderTexture* rt = RenderTexture::create(12, 10, 2.0f);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->getTexture()->getPixelsWide(), 24);
    EXPECT_EQ(rt->getContentSize(), Size(12, 10));
    EXPECT_EQ(rt->getSprite()->getContentSize(), Size(12, 10));
    renderer.beginFrame(24, 20, Color4B{30, 60, 90, 255});
    rt->beginWithClear(renderer, 0, 0, 0, 0);
    scene->visit(renderer, rt->getDrawTransform(), 0);
    rt->end(renderer);
    rt->visit(renderer, AffineTransform{2, 0, 0, 2, 12, 10}, 0);
    renderer.endFrame();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_TRUE(rendertest::near(px(x, y), direct[y * 24 + x], 1))
                << x << "," << y << ": " << px(x, y) << " vs " << direct[y * 24 + x];
    EXPECT_EQ(RenderTexture::create(12, 10, 0.0f), nullptr);
    EXPECT_EQ(RenderTexture::create(0, 10, 2.0f), nullptr);
}

TEST_F(RenderTextureTest, PixelReadsImagesAndClearing)
{
    RenderTexture* rt = RenderTexture::create(4, 3);
    LayerColor* corner = LayerColor::create(Color4B{255, 0, 0, 128}, 1, 1); // lower-left pixel
    rt->begin(renderer);
    corner->visit(renderer, AffineTransform::identity(), 0);
    rt->end(renderer);
    EXPECT_EQ(rt->readPixel(0, 0), (Color4B{128, 0, 0, 128})); // premultiplied, y up
    EXPECT_EQ(rt->readPixel(0, 2), (Color4B{0, 0, 0, 0}));
    EXPECT_EQ(rt->readPixel(9, 9), (Color4B{0, 0, 0, 0}));

    Image* image = rt->newImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getPixel(0, 2), (Color4B{255, 0, 0, 128})); // straight alpha, bottom row last
    EXPECT_EQ(image->getPixel(0, 0), (Color4B{0, 0, 0, 0}));
    image->release();

    // begin keeps what is there; beginWithClear replaces it.
    rt->begin(renderer);
    rt->end(renderer);
    EXPECT_EQ(rt->readPixel(0, 0), (Color4B{128, 0, 0, 128}));
    rt->beginWithClear(renderer, 0, 1, 0, 1);
    rt->end(renderer);
    EXPECT_EQ(rt->readPixel(0, 0), (Color4B{0, 255, 0, 255}));
    rt->clear(0, 0, 0, 0);
    EXPECT_EQ(rt->readPixel(3, 2), (Color4B{0, 0, 0, 0}));

    // Without a frame loop or a renderer of the director, begin()/end() still draw.
    rt->begin();
    ASSERT_NE(rt->getRenderer(), nullptr);
    corner->setPosition(3, 2);
    corner->visit(*rt->getRenderer(), AffineTransform::identity(), 0);
    rt->end();
    EXPECT_EQ(rt->getRenderer(), nullptr);
    EXPECT_EQ(rt->readPixel(3, 2), (Color4B{128, 0, 0, 128}));
    EXPECT_EQ(RenderTexture::create(0, 5), nullptr);
}

TEST_F(RenderTextureTest, ColourMaskLimitsWhatADrawChanges)
{
    // The pixel-exact collision test draws one shape into red only and another into green only, then reads the
    // pixels where both channels are set.
    RenderTexture* rt = RenderTexture::create(6, 1);
    LayerColor* a = LayerColor::create(Color4B{255, 255, 255, 255}, 4, 1);
    LayerColor* b = LayerColor::create(Color4B{255, 255, 255, 255}, 4, 1);
    b->setPosition(2, 0);
    rt->beginWithClear(renderer, 0, 0, 0, 0);
    renderer.setColorMask(true, false, false, false);
    a->visit(renderer, AffineTransform::identity(), 0);
    renderer.setColorMask(false, true, false, false);
    b->visit(renderer, AffineTransform::identity(), 0);
    renderer.setColorMask(true, true, true, true);
    rt->end(renderer);
    int overlap = 0;
    for (int x = 0; x < 6; ++x)
    {
        Color4B c = rt->readPixel(x, 0);
        overlap += c.r == 255 && c.g == 255;
        EXPECT_EQ(c.b, 0);
    }
    EXPECT_EQ(overlap, 2);
}

TEST_F(RenderTextureTest, PngImagesLoadSaveAndPremultiply)
{
    ASSERT_TRUE(rendertest::writePng(path("pic.png"), 3, 2, [](int x, int y) {
        return Color4B{uint8_t(x * 100), uint8_t(y * 200), 7, uint8_t(x == 2 ? 128 : 255)};
    }));
    auto image = makeRef<Image>();
    ASSERT_TRUE(image->initWithImageFile("pic.png"));
    EXPECT_EQ(image->getWidth(), 3);
    EXPECT_EQ(image->getHeight(), 2);
    EXPECT_EQ(image->getPixel(2, 1), (Color4B{200, 200, 7, 128}));

    Texture2D* tex = TextureCache::getInstance()->addImage("pic.png");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(TextureCache::getInstance()->addImage(path("pic.png")), tex); // one texture per file
    EXPECT_EQ(tex->getPixel(2, 1), (Color4B{100, 100, 4, 128}));       // premultiplied
    EXPECT_EQ(TextureCache::getInstance()->addImage("none.png"), nullptr);

    // Damaged files: not a PNG, and a PNG cut short.
    std::vector<uint8_t> bytes = image->encodePng();
    ASSERT_FALSE(bytes.empty());
    auto damaged = makeRef<Image>();
    EXPECT_FALSE(damaged->initWithImageData(bytes.data(), bytes.size() / 2));
    const uint8_t junk[] = "definitely not an image";
    EXPECT_FALSE(damaged->initWithImageData(junk, sizeof junk));
    EXPECT_FALSE(damaged->initWithImageData(nullptr, 0));
    EXPECT_TRUE(damaged->initWithImageData(bytes.data(), bytes.size()));
    EXPECT_EQ(damaged->getPixel(1, 1), image->getPixel(1, 1));
}
