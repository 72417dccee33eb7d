// The post-effect view: children through render textures and program passes.
#include "PlayFixture.h"
#include "PostEffectView.h"

#include "engine/GLProgramState.h"
#include "engine/LayerColor.h"
#include "engine/Renderer.h"

using namespace engine;

namespace
{

// The fixture sets up a view with one pass and one child, a 16 x 16 block in the bottom-left
// corner. The view has no parent, so the tests drive it by visiting it directly through draw().
class PostEffectViewTest : public PlayTest
{
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        // The tests keep this pointer and change its uniforms after setPasses, so a new value
        // shows in the next draw() without the passes being set again.
        darkness = GLProgramState::getOrCreateWithGLProgramName("shaderDarkness");
        ASSERT_NE(darkness, nullptr);
        // With 0 and 1 the pass leaves colours as they are: f_value is added to a channel and
        // f_light multiplies it.
        darkness->setUniformFloat("f_value", 0.0f);
        darkness->setUniformFloat("f_light", 1.0f);
        view = PostEffectView::create();
        view->setContentSize(Size(64, 64));
        view->setAnchorPoint(Vec2(0, 0));
        view->setPasses({darkness});
        view->setPostEffectsEnabled(true);
        block = LayerColor::create(Color4B(200, 100, 50, 255), 16, 16);
        view->addChild(block);
    }
    /// One frame of the view alone, 64 x 64 pixels over black.
    void draw()
    {
        renderer.beginFrame(64, 64, Color4B(0, 0, 0, 255));
        view->visit(renderer, AffineTransform::identity(), 0);
        renderer.endFrame();
    }
    /// The frame's pixel at (x, y) counted from the bottom-left.
    Color4B at(int x, int y) const { return renderer.pixelAt(x, 63 - y); }

    Renderer renderer;
    GLProgramState* darkness = nullptr;
    PostEffectView* view = nullptr;
    LayerColor* block = nullptr;
};

TEST_F(PostEffectViewTest, TheChildrenShowThroughTheDarknessPass)
{
    draw();
    EXPECT_EQ(view->getRenderTextureCount(), 1u);
    // The point (8, 8) is the middle of the block; at() turns it into row 63 - 8 = 55 from the
    // top.
    EXPECT_NEAR(at(8, 8).r, 200, 1);
    EXPECT_NEAR(at(8, 8).g, 100, 1);

    darkness->setUniformFloat("f_value", -0.2f);
    draw();
    // The uniform works on channels of 0..1, so -0.2 takes 0.2 * 255 = 51 levels off each of them.
    EXPECT_NEAR(at(8, 8).r, 200 - 51, 2);
    EXPECT_NEAR(at(8, 8).g, 100 - 51, 2);
    darkness->setUniformFloat("f_value", 0.0f);
    darkness->setUniformFloat("f_light", 1.2f);
    draw();
    // 200 * 1.2 = 240, which stays below the limit of 255 so that the factor can be measured.
    EXPECT_NEAR(at(8, 8).r, 240, 2);
    EXPECT_EQ(at(40, 40), Color4B(0, 0, 0, 255)) << "uncovered pixels stay the frame's own";
}

// The render texture is cleared before the children are drawn into it, so what moved leaves no trail.
TEST_F(PostEffectViewTest, AMovedChildLeavesNoTrail)
{
    draw();
    EXPECT_NEAR(at(4, 4).r, 200, 1);
    // The block now covers 32 to 48 on both axes, so (4, 4) is empty and (36, 36) is inside it.
    block->setPosition(32, 32);
    draw();
    EXPECT_EQ(at(4, 4), Color4B(0, 0, 0, 255));
    EXPECT_NEAR(at(36, 36).r, 200, 1);
    // The frame is black anyway, so the texture's own alpha is read to show that the old place is
    // transparent and not merely dark.
    EXPECT_EQ(view->getRenderTexture(0)->readPixel(4, 4).a, 0);
}

TEST_F(PostEffectViewTest, StaticDrawingRendersTheChildrenOnceIntoTwoTextures)
{
    view->setStaticDrawing(true);
    draw();
    draw();
    // The move comes after the picture was stored, so the third frame must still show the block at
    // its old place.
    block->setPosition(32, 32);
    draw();
    EXPECT_EQ(view->getRenderTextureCount(), 2u);
    EXPECT_EQ(view->getRenderCount(), 1);
    EXPECT_NEAR(at(4, 4).r, 200, 1) << "the stored picture is shown";

    // Leaving static drawing makes the next frame render the children again, which brings the move
    // into view.
    view->setStaticDrawing(false);
    draw();
    EXPECT_EQ(view->getRenderTextureCount(), 1u);
    EXPECT_NEAR(at(36, 36).r, 200, 1);
}

TEST_F(PostEffectViewTest, WithoutPassesDisabledOrEmptyItIsAPlainNode)
{
    // If the pass ran, this value would take 102 levels off and leave red at 98; reading 200
    // therefore proves that it was bypassed.
    darkness->setUniformFloat("f_value", -0.4f);
    view->setPostEffectsEnabled(false);
    draw();
    EXPECT_EQ(view->getRenderTextureCount(), 0u);
    EXPECT_NEAR(at(8, 8).r, 200, 1) << "no pass: the picture is unchanged";

    view->setPostEffectsEnabled(true);
    view->setPasses({});
    draw();
    EXPECT_EQ(view->getRenderTextureCount(), 0u);
    EXPECT_NEAR(at(8, 8).r, 200, 1);

    view->setPasses({darkness});
    view->setContentSize(Size(0, 0));
    draw(); // a zero size makes no texture and draws nothing, without failing
    EXPECT_EQ(view->getRenderTextureCount(), 0u);
}

// Drawn into a frame of two pixels a point, the textures hold the content at those pixels.
TEST_F(PostEffectViewTest, TheTexturesFollowTheFramesPixels)
{
    renderer.beginFrame(128, 128, Color4B(0, 0, 0, 255));
    // The transform doubles both axes, so the view's 64 points cover the 128 pixels of the frame.
    view->visit(renderer, AffineTransform{2, 0, 0, 2, 0, 0}, 0);
    renderer.endFrame();
    ASSERT_EQ(view->getRenderTextureCount(), 1u);
    EXPECT_FLOAT_EQ(view->getTextureScale(), 2.0f);
    EXPECT_EQ(view->getRenderTexture(0)->getTexture()->getPixelsWide(), 128);
    // Pixel 30 lies at point 15, just inside the block, and pixel 34 at point 17, just outside it.
    EXPECT_NEAR(renderer.pixelAt(30, 127 - 30).r, 200, 1) << "the 16-point block covers 32 pixels";
    EXPECT_EQ(renderer.pixelAt(34, 127 - 34), Color4B(0, 0, 0, 255));
    draw(); // back at one pixel a point
    EXPECT_EQ(view->getRenderTexture(0)->getTexture()->getPixelsWide(), 64);
    EXPECT_NEAR(at(15, 15).r, 200, 1);
    EXPECT_EQ(at(17, 17), Color4B(0, 0, 0, 255));
}

TEST_F(PostEffectViewTest, ANewSizeRebuildsTheTextures)
{
    draw();
    RenderTexture* first = view->getRenderTexture(0);
    EXPECT_EQ(first->getTexture()->getPixelsWide(), 64);
    // The fractions tell truncation from rounding: 32.7 would round to 33, but the texture is
    // expected to be 32 wide.
    view->setContentSize(Size(32.7f, 20.2f));
    draw();
    ASSERT_EQ(view->getRenderTextureCount(), 1u);
    EXPECT_EQ(view->getRenderTexture(0)->getTexture()->getPixelsWide(), 32);
    EXPECT_EQ(view->getRenderTexture(0)->getTexture()->getPixelsHigh(), 20);
}

} // namespace
