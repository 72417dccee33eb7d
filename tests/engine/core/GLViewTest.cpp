/*
 * Checks how a view fits a design area of 480 by 800 points into frames of other shapes, with
 * expected values worked out by hand. Each test builds its own GLView, gives it a frame size, then
 * a design resolution with a policy, and reads back the visible area, scale, safe area or render
 * buffer. The parameterised test picks the policy from the frame's shape, while the others name it
 * directly. Later setters on the same view replace earlier values, so the order of calls within a
 * test matters.
 */
#include "engine/GLView.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::test
{
namespace
{

struct PolicyCase
{
    const char* name;
    float frameW, frameH;
    ResolutionPolicy expectedPolicy;
    Size expectedVisible;
    float expectedScale;
};

// The game's launch rule: fixed height when the frame is relatively at least as wide as 480:800.
ResolutionPolicy launchPolicy(Size frame)
{
    // Both ratios are the scale that would fit that axis. At 1080 x 1920 they are 2.25 and 2.4, so
    // the width is the tighter one and FIXED_WIDTH is chosen. A tie, as at 480 x 800 where both
    // are 1, goes to FIXED_HEIGHT.
    return frame.width / 480.0f >= frame.height / 800.0f ? ResolutionPolicy::FIXED_HEIGHT
                                                         : ResolutionPolicy::FIXED_WIDTH;
}

class PolicyTest : public ::testing::TestWithParam<PolicyCase>
{
};

TEST_P(PolicyTest, VisibleSizeFollowsTheChosenPolicy)
{
    const PolicyCase& c = GetParam();
    auto view = makeRef<GLView>();
    view->setFrameSize(c.frameW, c.frameH);
    // Before a design resolution is set the visible size is the frame size: that is what the rule reads.
    Size before = view->getVisibleSize();
    EXPECT_EQ(before, Size(c.frameW, c.frameH));
    ResolutionPolicy policy = launchPolicy(before);
    EXPECT_EQ(policy, c.expectedPolicy);
    view->setDesignResolutionSize(480.0f, 800.0f, policy);
    EXPECT_EQ(view->getVisibleSize(), c.expectedVisible);
    EXPECT_EQ(view->getVisibleOrigin(), Vec2());
    EXPECT_FLOAT_EQ(view->getScaleX(), c.expectedScale);
    EXPECT_FLOAT_EQ(view->getScaleY(), c.expectedScale);
}

// The fixed axis gives the scale and the other axis is the frame divided by it, rounded up to
// whole points. For landscape_window the scale is 480 / 800 = 0.6 and the width 800 / 0.6 =
// 1333.3, expected as 1334. Rounding to the nearest would give 1333 and fail, so this case pins
// the direction. For phone_16_9, 1920 / 2.25 = 853.3 becomes 854.
INSTANTIATE_TEST_SUITE_P(
    Frames, PolicyTest,
    ::testing::Values(PolicyCase{"design_size", 480, 800, ResolutionPolicy::FIXED_HEIGHT, {480, 800}, 1.0f},
                      PolicyCase{"same_ratio_doubled", 960, 1600, ResolutionPolicy::FIXED_HEIGHT, {480, 800}, 2.0f},
                      PolicyCase{"tablet_wider", 1536, 2048, ResolutionPolicy::FIXED_HEIGHT, {600, 800}, 2.56f},
                      PolicyCase{"landscape_window", 800, 480, ResolutionPolicy::FIXED_HEIGHT, {1334, 800}, 0.6f},
                      PolicyCase{"phone_16_9", 1080, 1920, ResolutionPolicy::FIXED_WIDTH, {480, 854}, 2.25f},
                      PolicyCase{"phone_720", 720, 1280, ResolutionPolicy::FIXED_WIDTH, {480, 854}, 1.5f},
                      PolicyCase{"tall_phone", 1440, 2960, ResolutionPolicy::FIXED_WIDTH, {480, 987}, 3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GLView, OtherPoliciesAndPixelConversion)
{
    auto view = makeRef<GLView>();
    view->setFrameSize(1000, 1000);
    view->setDesignResolutionSize(480, 800, ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(view->getVisibleSize(), Size(480, 800));
    // SHOW_ALL takes the smaller of 1000 / 480 = 2.08 and 1000 / 800 = 1.25. The design is then
    // 600 pixels wide, which leaves a bar of (1000 - 600) / 2 = 200 on each side.
    EXPECT_EQ(view->getViewPortRect(), Rect(200, 0, 600, 1000));
    EXPECT_EQ(view->convertPixelToDesign({200, 1000}), Vec2(0, 0)) << "lower-left of the letterboxed design";

    view->setDesignResolutionSize(480, 800, ResolutionPolicy::NO_BORDER);
    // NO_BORDER takes the larger scale, 1000 / 480, so the height overflows: 1000 pixels show just
    // 480 of the 800 points. The cut is shared between top and bottom, which puts the visible
    // origin at (800 - 480) / 2 = 160.
    EXPECT_FLOAT_EQ(view->getVisibleSize().height, 480.0f);
    EXPECT_FLOAT_EQ(view->getVisibleOrigin().y, 160.0f);

    view->setDesignResolutionSize(480, 800, ResolutionPolicy::EXACT_FIT);
    EXPECT_FLOAT_EQ(view->getScaleX(), 1000.0f / 480.0f);
    EXPECT_FLOAT_EQ(view->getScaleY(), 1.25f);

    view->setFrameSize(960, 1600);
    view->setDesignResolutionSize(480, 800, ResolutionPolicy::FIXED_HEIGHT);
    // Centre and corner pixels must survive the round trip exactly; the scale here is 2, so no
    // rounding gets in the way.
    for (Vec2 pixel : {Vec2(480, 400), Vec2(0, 0), Vec2(960, 1600)})
    {
        Vec2 point = view->convertPixelToDesign(pixel);
        EXPECT_EQ(view->convertDesignToPixel(point), pixel);
    }
    // With scale 2, x is 480 / 2 = 240 and y is (1600 - 400) / 2 = 600.
    EXPECT_EQ(view->convertPixelToDesign({480, 400}), Vec2(240, 600)) << "window y grows down, design y up";
}

TEST(GLView, SafeAreaIsKeptAsInsetsAndClipped)
{
    auto view = makeRef<GLView>();
    view->setFrameSize(480, 800);
    view->setDesignResolutionSize(480, 800, ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(view->getSafeAreaRect(), Rect(0, 0, 480, 800));
    // This rectangle leaves 10 free at the bottom and 800 - (10 + 770) = 20 at the top. Those
    // margins are what must survive the change of frame size below, not the rectangle itself, so
    // the safe width grows from 480 to 600.
    view->setSafeAreaRect(Rect(0, 10, 480, 770));
    EXPECT_EQ(view->getSafeAreaRect(), Rect(0, 10, 480, 770));
    view->setFrameSize(600, 800); // wider frame, same insets
    EXPECT_EQ(view->getSafeAreaRect(), Rect(0, 10, 600, 770));
    // A rectangle larger than the frame on all sides is cut back to the visible area instead of
    // giving negative insets.
    view->setSafeAreaRect(Rect(-50, -50, 2000, 2000));
    EXPECT_EQ(view->getSafeAreaRect(), Rect(0, 0, 600, 800));
}

TEST(GLView, RenderSizeAndTransform)
{
    auto view = makeRef<GLView>();
    view->setFrameSize(1080, 1920);
    view->setDesignResolutionSize(480, 800, ResolutionPolicy::FIXED_WIDTH);
    int w = 0, h = 0;
    // With no render or output scale set, the buffer has one pixel for each visible design point,
    // including the rounded-up height of 854.
    view->getRenderSize(w, h);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 854);
    view->setRenderScale(2.0f);
    view->getRenderSize(w, h);
    EXPECT_EQ(w, 960);
    EXPECT_EQ(view->getDesignToRenderTransform().apply({10, 10}), Vec2(20, 20));
}

TEST(GLView, WithAnOutputScaleTheFrameBufferHasTheOutputsOwnPixels)
{
    struct Case
    {
        float frameW, frameH, output;
        ResolutionPolicy policy;
        int renderW, renderH;
        // The design point uses y up from the design's bottom, and renderPixel is where the
        // transform must put it in the buffer. In the second case y is 400 * 2.25 - 0.75 = 899.25.
        Vec2 designPoint, renderPixel;
    };
    // 1080 x 1920 keeps 480 points across (2.25 pixels a point); the 854 points of design height overhang the
    // frame by 0.75 pixels at each end, so the buffer is the frame and the design's bottom lies below it.
    const Case cases[] = {
        {1080, 1920, 1, ResolutionPolicy::FIXED_WIDTH, 1080, 1920, {0, 0}, {0, -0.75f}},
        {1080, 1920, 1, ResolutionPolicy::FIXED_WIDTH, 1080, 1920, {480, 400}, {1080, 899.25f}},
        {480, 800, 1, ResolutionPolicy::FIXED_HEIGHT, 480, 800, {10, 20}, {10, 20}},
        // A window grown to twice its first size (or a screen of twice the density).
        {480, 800, 2, ResolutionPolicy::FIXED_HEIGHT, 960, 1600, {10, 20}, {20, 40}},
        // Bars beside a shown-all design are not part of the buffer.
        {1000, 800, 1, ResolutionPolicy::SHOW_ALL, 480, 800, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases)
    {
        auto view = makeRef<GLView>();
        view->setFrameSize(c.frameW, c.frameH);
        view->setDesignResolutionSize(480, 800, c.policy);
        view->setOutputScale(c.output);
        int w = 0, h = 0;
        view->getRenderSize(w, h);
        EXPECT_EQ(w, c.renderW) << c.frameW << "x" << c.frameH;
        EXPECT_EQ(h, c.renderH) << c.frameW << "x" << c.frameH;
        Vec2 p = view->getDesignToRenderTransform().apply(c.designPoint);
        EXPECT_NEAR(p.x, c.renderPixel.x, 1e-3f);
        EXPECT_NEAR(p.y, c.renderPixel.y, 1e-3f);
        // The render scale combines both factors: pixels of the frame per design point, times
        // output pixels per frame pixel. For the doubled window that is 1 * 2 = 2, which turns
        // {10, 20} into {20, 40}.
        EXPECT_FLOAT_EQ(view->getRenderScale(), view->getScaleX() * c.output);
    }
}

} // namespace
} // namespace engine::test
