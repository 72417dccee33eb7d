// Scroll views: clipping of touches, drags taking over a child's touch, inertia, limits, bounce, code scrolling.
#include "UiFixture.h"

#include "engine/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <vector>

using namespace engine;
using namespace engine::ui;
using Type = Widget::TouchEventType;

namespace
{

class ScrollViewTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        addFrame("tile.png", 80, 40);
        view = ScrollView::create();
        view->setAnchorPoint(Vec2(0, 0));
        view->setPosition(Vec2(100, 100));
        view->setContentSize(Size(100, 100)); // the view covers x 100..200, y 100..200
        view->setInnerContainerSize(Size(100, 300));
        scene->addChild(view);
        // Shows the top of the content: inner y = 100 - 300.
        EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -200.0f);

        top = tile(Vec2(50, 250));   // world (150, 150): in view
        bottom = tile(Vec2(50, 50)); // world (150, -50): scrolled away, below the view
        view->addEventListener([this](Ref*, ScrollView::EventType t) { scrollEvents.push_back(t); });
    }

    Button* tile(Vec2 at)
    {
        Button* b = Button::create("tile.png", "", "", Widget::TextureResType::PLIST);
        b->setPosition(at);
        b->addTouchEventListener([this, b](Ref*, Type t) { log.push_back({b, t}); });
        view->addChild(b);
        return b;
    }

    std::vector<Type> typesOf(Button* b) const
    {
        std::vector<Type> out;
        for (auto& [who, t] : log)
            if (who == b)
                out.push_back(t);
        return out;
    }

    float offset() const { return view->getInnerContainerPosition().y; }

    ScrollView* view = nullptr;
    Button* top = nullptr;
    Button* bottom = nullptr;
    std::vector<std::pair<Button*, Type>> log;
    std::vector<ScrollView::EventType> scrollEvents;
};

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerContainer)
{
    EXPECT_EQ(top->getParent(), view->getInnerContainer());
    view->removeAllChildren();
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(view->getInnerContainer()->getParent(), view);
    // The content is never smaller than the view, and a resize keeps its top at the view's top.
    view->setInnerContainerSize(Size(100, 40));
    EXPECT_EQ(view->getInnerContainerSize(), Size(100, 100));
    EXPECT_FLOAT_EQ(offset(), 0.0f);
}

TEST_F(ScrollViewTest, ATapOnAChildReachesIt)
{
    tap(Vec2(150, 150));
    EXPECT_EQ(typesOf(top), (std::vector<Type>{Type::BEGAN, Type::ENDED}));
    // A small wobble is still a tap.
    log.clear();
    down(Vec2(150, 150));
    move(Vec2(152, 155));
    up(Vec2(152, 155));
    EXPECT_EQ(typesOf(top), (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::ENDED}));
    EXPECT_FLOAT_EQ(offset(), -200.0f);
}

TEST_F(ScrollViewTest, ClippedChildrenTakeNoTouch)
{
    // The bottom tile lies under the view's lower edge: a touch there misses it.
    tap(Vec2(150, -50));
    tap(Vec2(150, 60));
    EXPECT_TRUE(typesOf(bottom).empty());
    view->jumpToBottom();
    EXPECT_FLOAT_EQ(offset(), 0.0f);
    tap(Vec2(150, 150));
    EXPECT_EQ(typesOf(bottom), (std::vector<Type>{Type::BEGAN, Type::ENDED}));
    // Without clipping the hidden part reacts again.
    log.clear();
    view->setClippingEnabled(false);
    tap(Vec2(150, 350)); // the top tile, now far above the view
    EXPECT_EQ(typesOf(top), (std::vector<Type>{Type::BEGAN, Type::ENDED}));
}

TEST_F(ScrollViewTest, DraggingCancelsTheChildAndScrolls)
{
    down(Vec2(150, 150));
    move(Vec2(150, 155));
    move(Vec2(150, 165)); // 15 points: past the cancel distance
    move(Vec2(150, 185));
    up(Vec2(150, 185));
    EXPECT_EQ(typesOf(top), (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::CANCELED}));
    EXPECT_FALSE(top->isHighlighted());
    // The drag moved the content up by the moves after the take-over (20 points).
    EXPECT_FLOAT_EQ(offset(), -180.0f);
    EXPECT_FALSE(scrollEvents.empty());
    EXPECT_EQ(scrollEvents.front(), ScrollView::EventType::SCROLLING);
}

TEST_F(ScrollViewTest, DragOnEmptySpaceScrollsAtOnceAndStopsAtTheLimits)
{
    view->removeAllChildren();
    down(Vec2(120, 120));
    move(Vec2(120, 150));
    EXPECT_FLOAT_EQ(offset(), -170.0f);
    move(Vec2(120, 500)); // far past the bottom limit, bounce off: held at 0
    EXPECT_FLOAT_EQ(offset(), 0.0f);
    up(Vec2(120, 500));
    frames(30);
    EXPECT_FLOAT_EQ(offset(), 0.0f);
    // Pulling down past the top is held too.
    down(Vec2(120, 190));
    move(Vec2(120, -500));
    EXPECT_FLOAT_EQ(offset(), -200.0f);
    up(Vec2(120, -500));
}

TEST_F(ScrollViewTest, AFlickCarriesOnAndSlowsDown)
{
    view->removeAllChildren();
    down(Vec2(120, 110));
    for (int i = 1; i <= 4; ++i)
    {
        move(Vec2(120, 110 + 10.0f * i)); // 10 points a frame: 600 points per second
        frames(1);
    }
    up(Vec2(120, 150));
    const float released = offset();
    EXPECT_FLOAT_EQ(released, -160.0f);
    EXPECT_TRUE(view->isAutoScrolling());
    frames(1);
    const float step1 = offset() - released;
    frames(1);
    const float step2 = offset() - released - step1;
    EXPECT_GT(step1, 0.0f);
    EXPECT_LT(step2, step1); // slowing down
    frames(240);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_LE(offset(), 0.0f);
    EXPECT_GT(offset(), released);
    EXPECT_EQ(scrollEvents.back(), ScrollView::EventType::SCROLLING_ENDED);

    // A slow release stops where it is.
    const float before = offset();
    down(Vec2(120, 150));
    move(Vec2(120, 149));
    frames(10);
    up(Vec2(120, 149));
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_FLOAT_EQ(offset(), before - 1.0f);
}

TEST_F(ScrollViewTest, BounceLetsTheContentPastTheLimitAndBack)
{
    view->setBounceEnabled(true);
    view->removeAllChildren();
    down(Vec2(120, 190));
    move(Vec2(120, 150)); // pulls 40 points down past the top: half of it shows
    EXPECT_FLOAT_EQ(offset(), -220.0f);
    up(Vec2(120, 150));
    frames(120);
    EXPECT_FLOAT_EQ(offset(), -200.0f);
    EXPECT_FALSE(view->isAutoScrolling());
    bool bounced = false;
    for (auto t : scrollEvents)
        bounced = bounced || t == ScrollView::EventType::BOUNCE_TOP;
    EXPECT_TRUE(bounced);
}

TEST_F(ScrollViewTest, ScrollingInCodeFiresNoEvent)
{
    view->jumpToBottom();
    EXPECT_FLOAT_EQ(offset(), 0.0f);
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 100.0f);
    view->jumpToPercentVertical(50.0f);
    EXPECT_FLOAT_EQ(offset(), -100.0f);
    view->jumpToTop();
    EXPECT_FLOAT_EQ(offset(), -200.0f);
    view->scrollToBottom(0.5f, true);
    frames(15);
    EXPECT_GT(offset(), -200.0f);
    EXPECT_LT(offset(), 0.0f);
    frames(30);
    EXPECT_FLOAT_EQ(offset(), 0.0f);
    view->scrollToPercentVertical(25.0f, 0.0f, false);
    EXPECT_FLOAT_EQ(offset(), -150.0f);
    view->setInnerContainerPosition(Vec2(0, -30));
    EXPECT_TRUE(scrollEvents.empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(ScrollViewTest, DrawingIsClippedToTheView)
{
    tile(Vec2(50, 150)); // world y 50: below the view, inside the frame
    tile(Vec2(50, 210)); // world y 90..130: straddles the view's lower edge
    view->setBackGroundColorType(ScrollView::BackGroundColorType::SOLID);
    view->setBackGroundColor(Color3B{76, 40, 88});
    view->setBackGroundColorOpacity(128);
    view->setScrollBarEnabled(false);
    Renderer renderer;
    renderer.beginFrame(480, 800, Color4B(0, 0, 0, 255));
    scene->visit(renderer, AffineTransform::identity(), 0);
    renderer.endFrame();
    // Pixel rows count from the top: world y in [y, y + 1) is row 799 - y.
    auto at = [&](int x, int y) { return renderer.pixelAt(x, 799 - y); };
    EXPECT_EQ(at(150, 150).r, 200);                 // the top tile
    EXPECT_EQ(at(150, 105).r, 200);                 // the straddling tile, inside the view
    EXPECT_EQ(at(150, 95).r, 0);                    // ... and cut off below it
    EXPECT_EQ(at(150, 50).r, 0);                    // the tile wholly outside
    EXPECT_NEAR(at(105, 150).r, 76 * 128 / 255, 2); // the background
    EXPECT_EQ(at(95, 150).r, 0);                    // nothing left of the view
}

} // namespace
