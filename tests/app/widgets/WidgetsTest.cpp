// Widgets: the brightening button and menu items, shaped menu items, the fading draw node, the shake and the
// shining logo.
#include "AppFixture.h"

#include "BrightnessShader.h"
#include "CustomButton.h"
#include "CustomDrawNode.h"
#include "CustomMenu.h"
#include "Logo.h"
#include "MenuItemCircleSprite.h"
#include "MenuItemImageBright.h"
#include "MenuItemRectSprite.h"
#include "Misc.h"
#include "ShakeAction.h"

#include "engine/EventDispatcher.h"
#include "engine/GLProgramCache.h"
#include "engine/LayerColor.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"

#include <cmath>

namespace
{

constexpr const char* kImage = "gfx/privacy/button_ok.png";

// Counts how often each look is applied.
class CountingButton : public CustomButton
{
public:
    // Built by hand because CustomButton::create would return a plain CustomButton without the
    // counters. The button is autoreleased, so a test that runs frames must first give it a
    // parent.
    static CountingButton* make()
    {
        auto* button = new CountingButton();
        button->init(kImage, false);
        button->autorelease();
        return button;
    }
    void onChangedToPressed() override
    {
        // The base look is applied before counting, so the brightness checks see the real effect
        // and the counter shows how often the button asked for it.
        CustomButton::onChangedToPressed();
        ++pressed;
    }
    void onChangedToNormal() override
    {
        CustomButton::onChangedToNormal();
        ++normal;
    }
    int pressed = 0;
    int normal = 0;
};

class WidgetsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Registered under the name BrightnessShader looks up, before a test body creates any
        // widget that brightens its image.
        engine::GLProgramCache::getInstance()->addGLProgram(engine::programs::createBrightness(),
                                                            BrightnessShader::kProgramName);
    }
    // A plain opaque rectangle of a known size, so that hit tests can use exact coordinates
    // without depending on an image file.
    static engine::Node* box(float width, float height)
    {
        return engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), width, height);
    }
    // Goes through the event dispatcher instead of calling the widget, so listeners and hit tests
    // take part. A began and its ended must use the same id to count as one touch.
    void touch(int id, engine::Vec2 at, bool end)
    {
        if (end)
            director->getEventDispatcher()->dispatchTouchEnded(id, at);
        else
            director->getEventDispatcher()->dispatchTouchBegan(id, at);
    }
};

} // namespace

TEST_F(WidgetsTest, AButtonAppliesEachLookOnceAndBrightensWhilePressed)
{
    CountingButton* button = CountingButton::make();
    ASSERT_NE(button->getIcon(), nullptr);
    EXPECT_EQ(button->getContentSize(), button->getIcon()->getContentSize());
    EXPECT_EQ(button->getIcon()->getAnchorPoint(), engine::Vec2(0, 0));
    button->setRenderState(CustomButton::RenderState::Pressed);
    button->setRenderState(CustomButton::RenderState::Pressed); // no second brightening
    EXPECT_EQ(button->pressed, 1);
    EXPECT_FLOAT_EQ(BrightnessShader::getBrightness(button->getIcon()), 1.15f);

    button->setRenderState(CustomButton::RenderState::None); // stored, nothing visible changes
    EXPECT_EQ(button->getRenderState(), CustomButton::RenderState::None);
    EXPECT_FLOAT_EQ(BrightnessShader::getBrightness(button->getIcon()), 1.15f);
    // None did not undo the brightening, so it takes an explicit Normal to bring the factor from
    // 1.15 back to 1.0.
    button->setRenderState(CustomButton::RenderState::Normal);
    EXPECT_FLOAT_EQ(BrightnessShader::getBrightness(button->getIcon()), 1.0f);
    button->setRenderState(CustomButton::RenderState::Disabled);
    EXPECT_EQ(button->getRenderState(), CustomButton::RenderState::Disabled);

    // A picture that cannot be found gives no button at all, whichever value the second argument
    // has.
    EXPECT_EQ(CustomButton::create("gfx/no/such.png", false), nullptr);
    EXPECT_EQ(CustomButton::create("gfx/no/such_frame.png", true), nullptr);
}

TEST_F(WidgetsTest, NoLookRunsBeforeTheButtonsOwnInitHasFinished)
{
    // The widget's initialisation sets its press state before the icon (or a subclass's members) exist.
    CountingButton* button = CountingButton::make();
    // Creation leaves the state at None with no look applied. That is why the Normal set below
    // counts as a change, although a new button already looks normal.
    EXPECT_EQ(button->normal, 0);
    EXPECT_EQ(button->getRenderState(), CustomButton::RenderState::None);
    button->setRenderState(CustomButton::RenderState::Normal); // the first real change still applies
    EXPECT_EQ(button->normal, 1);
}

TEST_F(WidgetsTest, ATouchPressesAndReleasesTheButton)
{
    CountingButton* button = CountingButton::make();
    button->setTouchEnabled(true);
    button->setPosition(100, 100);
    scene->addChild(button);
    int clicks = 0;
    // The counter is captured by reference, so no touch may reach this button once the test body
    // has returned.
    button->addClickEventListener([&](engine::Ref*) { ++clicks; });
    // Five units from the button's position on both axes: on the button whether its anchor is the
    // centre or the (0, 0) corner, as long as it is more than 10 units wide and high.
    const engine::Vec2 inside(105, 105);
    touch(0, inside, false);
    EXPECT_EQ(button->getRenderState(), CustomButton::RenderState::Pressed);
    EXPECT_FLOAT_EQ(BrightnessShader::getBrightness(button->getIcon()), 1.15f);
    touch(0, inside, true);
    EXPECT_EQ(button->getRenderState(), CustomButton::RenderState::Normal);
    EXPECT_FLOAT_EQ(BrightnessShader::getBrightness(button->getIcon()), 1.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ShapedItemsTakeOnlyThePointsOfTheirShape)
{
    MenuItemCircleSprite* circle = MenuItemCircleSprite::create(box(60, 40), nullptr, 20, nullptr);
    ASSERT_NE(circle, nullptr);
    MenuItemRectSprite* rect = MenuItemRectSprite::create(box(60, 40), nullptr, nullptr);
    ASSERT_NE(rect, nullptr);
    // Points are in the item's own space. The circle has its centre at (30, 20) and radius 20:
    // (30, 39) is 19 away and inside, (5, 20) is 25 away and outside. The rectangle includes its
    // edges, so (0, 0) and (60, 40) belong to it while (61, 10) and (30, -1) do not.
    struct Case
    {
        float x, y;
        bool inCircle, inRect;
    } cases[] = {{30, 20, true, true},  {30, 39, true, true},   {5, 20, false, true},  {0, 0, false, true},
                 {60, 40, false, true}, {61, 10, false, false}, {30, -1, false, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(circle->containsPoint(engine::Vec2(c.x, c.y)), c.inCircle) << c.x << "," << c.y;
        EXPECT_EQ(rect->containsPoint(engine::Vec2(c.x, c.y)), c.inRect) << c.x << "," << c.y;
    }
    EXPECT_EQ(MenuItemCircleSprite::create(nullptr, nullptr, 20, nullptr), nullptr);
}

TEST_F(WidgetsTest, ACustomMenuPicksTheTopmostItemWhoseShapeHoldsTheTouch)
{
    CustomMenu* menu = CustomMenu::create();
    // With the menu at the origin, item positions and touch positions use the same numbers.
    menu->setPosition(0, 0);
    scene->addChild(menu);
    int round = 0, square = 0;
    auto* circle = MenuItemCircleSprite::create(box(100, 100), nullptr, 50, [&](engine::Ref*) { ++round; });
    auto* rect = MenuItemRectSprite::create(box(100, 100), nullptr, [&](engine::Ref*) { ++square; });
    rect->setPosition(150, 150);   // covers 100..200
    circle->setPosition(200, 200); // covers 150..250, drawn on top
    // The order of adding matters: (200, 200) is also the square's corner, which its shape
    // includes, so only the circle's place on top decides who gets that touch.
    menu->addChild(rect);
    menu->addChild(circle);

    touch(0, {200, 200}, false); // the circle's centre, over the square
    touch(0, {200, 200}, true);
    // 45 off the centre on both axes is about 64 away, beyond the radius of 50, so the touch falls
    // through to the square.
    touch(1, {155, 155}, false); // the circle's box corner: outside its shape, on the square
    touch(1, {155, 155}, true);
    touch(2, {240, 160}, false); // the circle's box corner, on nothing else
    touch(2, {240, 160}, true);
    EXPECT_EQ(round, 1);
    EXPECT_EQ(square, 1);

    // A hidden menu must ignore touches: the same point that clicked the circle before now leaves
    // its count at 1.
    menu->setVisible(false);
    touch(3, {200, 200}, false);
    touch(3, {200, 200}, true);
    EXPECT_EQ(round, 1);
}

TEST_F(WidgetsTest, ABrightMenuItemIsDrawnBrighterOnlyWhileSelected)
{
    MenuItemImageBright* item = MenuItemImageBright::create();
    ASSERT_NE(item, nullptr);
    item->selected(); // without an image: nothing to brighten
    item->unselected();
    item->setNormalImage(engine::Sprite::create(kImage));
    item->selected();
    // The normal image itself is brightened, so it has to stay visible while the item is selected.
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FLOAT_EQ(BrightnessShader::getBrightness(item->getNormalImage()), 1.2f);
    item->unselected();
    EXPECT_FLOAT_EQ(BrightnessShader::getBrightness(item->getNormalImage()), 1.0f);
}

TEST_F(WidgetsTest, TheDrawNodeOpacityReachesItsShapes)
{
    CustomDrawNode* node = CustomDrawNode::create();
    node->drawSolidRect({0, 0}, {480, 800}, engine::Color4F(engine::Color4B(76, 40, 88, 255)));
    // Set after drawing on purpose: the new opacity has to reach vertices that are already stored.
    node->setOpacity(180);
    EXPECT_EQ(node->getOpacity(), 180);
    // Without this check an empty vertex list would let the loop below pass without testing
    // anything.
    ASSERT_FALSE(node->getTriangleVertices().empty());
    for (const auto& vertex : node->getTriangleVertices())
        EXPECT_EQ(vertex.color.a, 180);
}

TEST_F(WidgetsTest, AShakeAlternatesSidesAndEndsWhereItBegan)
{
    engine::Node* node = engine::Node::create();
    node->setPosition(100, 100);
    scene->addChild(node);
    node->runAction(ShakeAction::createWithDuration(0.5f, 4.0f, 2.0f));
    float previousX = 0;
    int flips = 0;
    for (int i = 0; i < 20; ++i)
    {
        const engine::Vec2 before = node->getPosition();
        frames(1);
        const float dx = node->getPosition().x - before.x;
        EXPECT_LE(std::fabs(dx), 4.0f);
        // A negative product means that two successive moves went opposite ways. The first move
        // has nothing to compare with, so 20 frames give at most 19 flips.
        if (dx * previousX < 0)
            ++flips;
        // A frame without movement keeps the last direction, so it cannot hide a later flip.
        if (dx != 0)
            previousX = dx;
    }
    EXPECT_GE(flips, 15); // every step lands on the other side of the last one
    // Together with the loop this makes 40 frames, about 0.67 s at 60 a second, which is past the
    // 0.5 s shake.
    frames(20);
    EXPECT_EQ(node->getPosition(), engine::Vec2(100, 100));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(WidgetsTest, TheLogoShinesAfterThreeToFiveSecondsThenEveryFewSeconds)
{
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("gfx/sheets/main_sheet.plist"));
    for (unsigned seed : {1u, 2u, 3u})
    {
        // Seeded before the logo is created, so its random waits are the same on each run of the
        // test.
        Misc::seed(seed);
        Logo* logo = Logo::create();
        ASSERT_NE(logo, nullptr);
        ASSERT_NE(logo->getSprite(), nullptr);
        EXPECT_EQ(logo->getContentSize(), logo->getSprite()->getContentSize());
        scene->addChild(logo);
        engine::SpriteFrame* rest = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(Logo::kFrame);
        logo->startAnimation();
        std::vector<float> changes; // times at which the picture leaves the rest frame
        bool atRest = true;
        // 16 seconds at 60 frames each. With a first shine by 5.15 s and the next at most 5.65 s
        // later, two fit by 10.8 s.
        for (int frame = 1; frame <= 60 * 16; ++frame)
        {
            frames(1);
            const bool nowAtRest = logo->getSprite()->isFrameDisplayed(rest);
            // Only the step away from the rest frame is recorded, so the further pictures of one
            // shine do not count as new ones.
            if (atRest && !nowAtRest)
                changes.push_back(static_cast<float>(frame) / 60.0f);
            atRest = nowAtRest;
        }
        // Must stop the test here, since changes[0] is read next and a single entry would leave no
        // gap to check.
        ASSERT_GE(changes.size(), 2u) << seed;
        // The run starts with the rest frame for 0.1 s before it moves.
        EXPECT_GE(changes[0], 3.1f - 0.02f) << seed;
        EXPECT_LT(changes[0], 5.1f + 0.05f) << seed;
        for (size_t i = 1; i < changes.size(); ++i)
        {
            const float gap = changes[i] - changes[i - 1];
            // With the tolerance, a gap may lie between 3.05 s and 5.65 s, measured from the start
            // of one shine to the start of the next.
            EXPECT_GE(gap, 0.6f + 2.5f - 0.05f) << seed;
            EXPECT_LT(gap, 0.6f + 5.0f + 0.05f) << seed;
        }
        // Taken out so that the next seed starts with no earlier logo in the scene.
        logo->removeFromParent();
    }
    // Without the sheet the logo shows nothing and never animates.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    Logo* bare = Logo::create();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getSprite(), nullptr);
    // Nothing is asserted after these calls: they only have to return without touching the sprite
    // that is null here.
    bare->startAnimation();
    bare->shine();
}
