// Buttons, check boxes and sliders driven by touch sequences; states set in code fire no event.
#include "UiFixture.h"

#include "engine/EventListenerTouch.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Slider.h"

#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;
using Type = Widget::TouchEventType;

namespace
{

/// A button that records its press-state hooks, as the game's icon buttons override them.
struct RecordingButton : Button
{
    // Hook names in call order; SetUp empties the list once the button is ready, so a test sees
    // only its own changes.
    std::vector<std::string> looks;
    void onPressStateChangedToNormal() override
    {
        looks.push_back("normal");
        // The base call has to stay, because the override would otherwise replace the button's own
        // reaction to the state and not just record it.
        Button::onPressStateChangedToNormal();
    }
    void onPressStateChangedToPressed() override
    {
        looks.push_back("pressed");
        Button::onPressStateChangedToPressed();
    }
    void onPressStateChangedToDisabled() override
    {
        looks.push_back("disabled");
        Button::onPressStateChangedToDisabled();
    }
};

// Gives each test a 100 x 40 button in the running scene and collects what its touch and click
// listeners report.
class WidgetTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The frames have to be registered before loadTextures, which looks them up by name for
        // the PLIST type.
        addFrame("btn.png", 100, 40);
        addFrame("btn_hover.png", 100, 40);
        addFrame("btn_off.png", 100, 40);
        button = createAutoreleased<RecordingButton>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // button without pictures.
        ASSERT_TRUE(button->loadTextures("btn.png", "btn_hover.png", "btn_off.png", Widget::TextureResType::PLIST));
        button->setPosition(Vec2(200, 300)); // covers x 150..250, y 280..320
        button->addTouchEventListener(
            [this](Ref* sender, Type t)
            {
                EXPECT_EQ(sender, button);
                touches.push_back(t);
            });
        button->addClickEventListener([this](Ref*) { ++clicks; });
        scene->addChild(button);
        button->looks.clear();
    }

    RecordingButton* button = nullptr;
    std::vector<Type> touches;
    int clicks = 0;
};

TEST_F(WidgetTest, ButtonTouchSequences)
{
    struct Step
    {
        char kind; // d down, m move, u up, c cancel
        Vec2 at;
    };
    // One touch sequence with the exact events, in order, and the number of clicks it must give.
    struct Case
    {
        const char* what;
        std::vector<Step> steps;
        std::vector<Type> expected;
        int clicks;
    };
    const Vec2 in(200, 300), in2(240, 310), out(400, 300);
    // The button keeps a touch it took at the start even while the finger is outside, so coming
    // back before the release still clicks. A touch that starts outside is not picked up by moving
    // in. The last case presses the lower left corner, 200 - 50 and 300 - 20, which counts as
    // inside.
    const Case cases[] = {
        {"tap inside", {{'d', in}, {'u', in}}, {Type::BEGAN, Type::ENDED}, 1},
        {"drag within", {{'d', in}, {'m', in2}, {'u', in2}}, {Type::BEGAN, Type::MOVED, Type::ENDED}, 1},
        {"leave and release outside",
         {{'d', in}, {'m', out}, {'u', out}},
         {Type::BEGAN, Type::MOVED, Type::CANCELED},
         0},
        {"leave and come back",
         {{'d', in}, {'m', out}, {'m', in}, {'u', in}},
         {Type::BEGAN, Type::MOVED, Type::MOVED, Type::ENDED},
         1},
        {"system cancel", {{'d', in}, {'c', in}}, {Type::BEGAN, Type::CANCELED}, 0},
        {"begin outside", {{'d', out}, {'m', in}, {'u', in}}, {}, 0},
        {"begin on the edge", {{'d', Vec2(150, 280)}, {'u', Vec2(150, 280)}}, {Type::BEGAN, Type::ENDED}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // All cases share one button, so the records are emptied before each.
        touches.clear();
        clicks = 0;
        for (const Step& s : c.steps)
        {
            if (s.kind == 'd')
                down(s.at);
            else if (s.kind == 'm')
                move(s.at);
            else if (s.kind == 'u')
                up(s.at);
            else
                cancel(s.at);
        }
        EXPECT_EQ(touches, c.expected);
        EXPECT_EQ(clicks, c.clicks);
        // Every sequence, cancelled or not, must leave the button unpressed, which is also the
        // state the next case starts from.
        EXPECT_FALSE(button->isHighlighted());
    }
}

TEST_F(WidgetTest, ButtonLooksFollowThePress)
{
    down(Vec2(200, 300));
    EXPECT_TRUE(button->getRendererClicked()->isVisible());
    EXPECT_FALSE(button->getRendererNormal()->isVisible());
    EXPECT_FLOAT_EQ(button->getRendererClicked()->getScale(), 1.0f); // no zoom unless asked
    // Leaving the button shows the normal picture at once, without waiting for the release; coming
    // back presses it again. That is why one touch gives four entries in looks.
    move(Vec2(400, 300));
    EXPECT_TRUE(button->getRendererNormal()->isVisible());
    move(Vec2(200, 300));
    up(Vec2(200, 300));
    EXPECT_EQ(button->looks, (std::vector<std::string>{"pressed", "normal", "pressed", "normal"}));

    button->setPressedActionEnabled(true);
    down(Vec2(200, 300));
    // The zoom is off by default and applies to the picture; the button's content size is still
    // 100 x 40 afterwards.
    EXPECT_FLOAT_EQ(button->getRendererClicked()->getScale(), 1.1f);
    up(Vec2(200, 300));
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    // The pictures fade with the button (dialogs fade their buttons through their parents).
    button->setOpacity(100);
    // A child's displayed opacity is its own scaled by its parent's: 255 * 100 / 255 = 100.
    EXPECT_EQ(button->getRendererNormal()->getDisplayedOpacity(), 100);
}

TEST_F(WidgetTest, StatesSetInCodeRunHooksButNoTouchEvents)
{
    button->setHighlighted(true);
    button->setHighlighted(true); // the look changes once
    button->setHighlighted(false);
    button->setEnabled(false);
    EXPECT_TRUE(button->getRendererDisabled()->isVisible());
    button->setEnabled(true);
    EXPECT_EQ(button->looks, (std::vector<std::string>{"pressed", "normal", "disabled", "normal"}));
    EXPECT_TRUE(touches.empty());
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, UnreachableButtonsTakeNoTouch)
{
    // A tap that reaches the button records BEGAN and ENDED, so the result is 2; an unreachable
    // button gives 0.
    auto tapAndCount = [&]()
    {
        touches.clear();
        tap(Vec2(200, 300));
        return touches.size();
    };
    button->setEnabled(false);
    EXPECT_EQ(tapAndCount(), 0u);
    button->setEnabled(true);

    button->setVisible(false);
    EXPECT_EQ(tapAndCount(), 0u);
    button->setVisible(true);

    // Hidden through an ancestor.
    Node* holder = Node::create();
    scene->addChild(holder);
    // Holds the button while it has no parent: removal drops the scene's reference, which could
    // destroy it before the holder takes its own.
    button->retain();
    button->removeFromParent();
    holder->addChild(button);
    button->release();
    holder->setVisible(false);
    EXPECT_EQ(tapAndCount(), 0u);
    holder->setVisible(true);
    // Shows that the zero above came from the hidden holder and not from the move to a new parent.
    EXPECT_EQ(tapAndCount(), 2u);

    button->setTouchEnabled(false);
    EXPECT_EQ(tapAndCount(), 0u);
}

TEST_F(WidgetTest, SwallowingKeepsTouchesFromListenersBehind)
{
    // The listener keeps a reference to this local, so no touch may be dispatched once the test
    // has returned.
    int behind = 0;
    countTouchesBehind(behind);
    tap(Vec2(200, 300));
    EXPECT_EQ(behind, 0);
    tap(Vec2(400, 300)); // not the button's
    EXPECT_EQ(behind, 1);
    button->setSwallowTouches(false);
    tap(Vec2(200, 300));
    // With swallowing off the touch goes to both: the count behind rises from 1 to 2, and the
    // button still gets its second click.
    EXPECT_EQ(behind, 2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, RemovingTheButtonInItsCallbackIsSafe)
{
    button->addTouchEventListener(
        [this](Ref*, Type t)
        {
            // Takes the button out of the scene while its own touch is still being handled; the
            // click of that same tap must still be counted.
            if (t == Type::ENDED)
                button->removeFromParent();
        });
    tap(Vec2(200, 300));
    frames(1);
    EXPECT_EQ(clicks, 1);
    // The scene no longer holds the button, so the pointer must not be used from here on; only the
    // click count is read.
    tap(Vec2(200, 300)); // gone: nothing answers, nothing crashes
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, CheckBoxTogglesOnReleaseInsideOnly)
{
    addFrame("box.png", 30, 30);
    addFrame("box_press.png", 30, 30);
    addFrame("mark.png", 30, 30);
    CheckBox* box = CheckBox::create("box.png", "box_press.png", "mark.png", "", "", Widget::TextureResType::PLIST);
    ASSERT_NE(box, nullptr);
    box->setPosition(Vec2(100, 100));
    scene->addChild(box);
    std::vector<CheckBox::EventType> changes;
    box->addEventListener([&](Ref*, CheckBox::EventType t) { changes.push_back(t); });

    tap(Vec2(100, 100));
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(box->getRendererFrontCross()->isVisible());
    // The box covers 85 to 115 both ways, so this second point is inside as well and unticks it.
    tap(Vec2(105, 95));
    EXPECT_FALSE(box->isSelected());
    EXPECT_FALSE(box->getRendererFrontCross()->isVisible());
    down(Vec2(100, 100));
    move(Vec2(300, 100));
    up(Vec2(300, 100));
    EXPECT_FALSE(box->isSelected());
    // Setting the state in code adds nothing to changes, which therefore holds just the two taps.
    box->setSelected(true);
    box->setSelected(false);
    EXPECT_EQ(changes,
              (std::vector<CheckBox::EventType>{CheckBox::EventType::SELECTED, CheckBox::EventType::UNSELECTED}));
    box->setEnabled(false);
    tap(Vec2(100, 100));
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(CheckBox::create("missing.png", "mark.png", Widget::TextureResType::PLIST), nullptr);
}

// Puts a slider with a 200 wide track in the scene, so 2 units of x make one percent.
class SliderTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        addFrame("track.png", 200, 20);
        addFrame("progress.png", 200, 20);
        addFrame("thumb.png", 20, 20);
        addFrame("thumb_hover.png", 20, 20);
        slider = Slider::create("track.png", "thumb.png", Widget::TextureResType::PLIST);
        ASSERT_NE(slider, nullptr);
        ASSERT_TRUE(slider->loadProgressBarTexture("progress.png", Widget::TextureResType::PLIST));
        ASSERT_TRUE(slider->loadSlidBallTexturePressed("thumb_hover.png", Widget::TextureResType::PLIST));
        slider->setPercent(50);
        slider->setPosition(Vec2(240, 400)); // x 140..340, y 390..410
        scene->addChild(slider);
        slider->addEventListener(
            [this](Ref*, Slider::EventType t)
            {
                events.push_back(t);
                // Read at the moment of the event, so percents[i] belongs to events[i].
                percents.push_back(slider->getPercent());
            });
    }

    Slider* slider = nullptr;
    // Hides UiTest::events() inside this class; down, move, up and cancel still reach that method
    // because they are members of the base.
    std::vector<Slider::EventType> events;
    std::vector<int> percents;
};

TEST_F(SliderTest, TouchSetsThePercentFromTheFinger)
{
    // The percent is (x - 140) / 200 * 100, cut down to a whole number: 190 gives 25, and 339
    // gives 99.5, which becomes 99.
    for (auto [x, expected] : {std::pair{140.0f, 0}, {340.0f, 100}, {240.0f, 50}, {190.0f, 25}, {339.0f, 99}})
    {
        tap(Vec2(x, 400));
        EXPECT_EQ(slider->getPercent(), expected) << x;
    }
    // The ball, hanging over the bar's end, is touchable too.
    tap(Vec2(345, 400));
    EXPECT_EQ(slider->getPercent(), 100);
    // Moves the 20 wide ball to the left end, where it reaches from 130 to 150; the tap at 135
    // misses the track and lands on the ball.
    slider->setPercent(0);
    tap(Vec2(135, 400));
    EXPECT_EQ(slider->getPercent(), 0);
}

TEST_F(SliderTest, DragTellsChangesAndRelease)
{
    down(Vec2(240, 400));
    EXPECT_TRUE(slider->isHighlighted());
    move(Vec2(300, 400));
    move(Vec2(500, 600)); // off the bar: limited, still following
    up(Vec2(500, 600));
    using E = Slider::EventType;
    EXPECT_EQ(events, (std::vector<E>{E::ON_SLIDEBALL_DOWN, E::ON_PERCENTAGE_CHANGED, E::ON_PERCENTAGE_CHANGED,
                                      E::ON_PERCENTAGE_CHANGED, E::ON_SLIDEBALL_UP}));
    // The press at 240 leaves 50, the move to 300 gives 160 / 200 = 80, and the move to 500 is
    // limited to 100. The release sends one more change event, though the percent stays 100,
    // before ON_SLIDEBALL_UP.
    EXPECT_EQ(percents, (std::vector<int>{50, 80, 100, 100, 100}));

    events.clear();
    down(Vec2(240, 400));
    cancel(Vec2(240, 400));
    // The press is at 50 while the percent stood at 100, yet it sends no change event of its own,
    // and a cancelled touch ends without ON_SLIDEBALL_UP.
    EXPECT_EQ(events, (std::vector<E>{E::ON_SLIDEBALL_DOWN, E::ON_SLIDEBALL_CANCEL}));
}

TEST_F(SliderTest, PercentSetInCodeMovesTheBallSilently)
{
    slider->setPercent(30);
    // Values outside 0 to 100 are limited to the nearer end: 250 becomes 100, and -5 below becomes
    // 0.
    slider->setPercent(250);
    EXPECT_EQ(slider->getPercent(), 100);
    slider->setPercent(-5);
    EXPECT_EQ(slider->getPercent(), 0);
    slider->setPercent(30);
    EXPECT_TRUE(events.empty());
    // 30 percent of the 200 wide track is 60. The progress picture is cut to that width through
    // its texture rectangle, and the ball sits at the same x, measured from the track's left end.
    EXPECT_FLOAT_EQ(slider->getProgressBarRenderer()->getTextureRect().size.width, 60.0f);
    EXPECT_FLOAT_EQ(slider->getSlidBallRenderer()->getPositionX(), 60.0f);

    slider->setEnabled(false);
    // This would set 100 on an enabled slider; a disabled one keeps its 30 and stays silent.
    tap(Vec2(340, 400));
    EXPECT_EQ(slider->getPercent(), 30);
    EXPECT_TRUE(events.empty());
}

} // namespace
