// Menus: selection follows the finger over items, activation on release, reachability, item looks.
#include "UiFixture.h"

#include "engine/ClippingRectangleNode.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

using namespace engine;

namespace
{

/// Records what the menu does to it.
struct RecordingItem : MenuItemSprite
{
    // Has to be set before the first touch, because the overrides write through it unchecked.
    std::string* log = nullptr;
    std::string name;
    void selected() override
    {
        MenuItemSprite::selected();
        *log += name + "+";
    }
    void unselected() override
    {
        MenuItemSprite::unselected();
        *log += name + "-";
    }
    void activate() override
    {
        // The base call runs the callback, and the item's members are read after it. The item must
        // therefore stay alive through its own activation, even if the callback removes the menu.
        MenuItemSprite::activate();
        if (_enabled)
            *log += name + "!";
    }
};

class MenuTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        // Comes first, since the scene and the frames used below belong to the base fixture.
        UiTest::SetUp();
        addFrame("item.png", 40, 40);
        menu = Menu::create();
        menu->setPosition(Vec2(0, 0)); // items in window coordinates
        a = item("A", Vec2(100, 100));
        b = item("B", Vec2(100, 200));
        scene->addChild(menu);
    }

    RecordingItem* item(const std::string& name, Vec2 at)
    {
        auto* i = new RecordingItem();
        // The name is captured by value, as the reference ends with this call while the callback
        // lives on. EXPECT is used because an ASSERT cannot return from a function that has a
        // result.
        EXPECT_TRUE(i->initWithNormalSprite(Sprite::createWithSpriteFrameName("item.png"), nullptr, nullptr,
                                            [this, name](Ref*) { activated.push_back(name); }));
        // Gives up the reference that came from new; from addChild on, the menu keeps the item.
        i->autorelease();
        i->log = &log;
        i->name = name;
        i->setPosition(at);
        menu->addChild(i);
        return i;
    }

    Menu* menu = nullptr;
    RecordingItem* a = nullptr;
    RecordingItem* b = nullptr;
    // One log for all items, so it also shows the order between them, such as A being left before
    // B is entered. The callbacks write to a separate list.
    std::string log;
    std::vector<std::string> activated;
};

TEST_F(MenuTest, SelectionFollowsTheFinger)
{
    struct Case
    {
        const char* what;
        // Each step is a kind and a point: 'd' down, 'm' move, 'u' up, and anything else cancels.
        std::vector<std::pair<char, Vec2>> steps;
        const char* log;
    };
    const Vec2 onA(100, 100), onB(110, 190), nowhere(300, 500);
    // On release the item is unselected before it is activated, hence "A-A!". A touch that begins
    // on nothing stays without effect even when it moves onto an item, and moving within an item
    // does not select it twice.
    const Case cases[] = {
        {"tap", {{'d', onA}, {'u', onA}}, "A+A-A!"},
        {"slide to another item", {{'d', onA}, {'m', onB}, {'u', onB}}, "A+A-B+B-B!"},
        {"slide off", {{'d', onA}, {'m', nowhere}, {'u', nowhere}}, "A+A-"},
        {"off and back", {{'d', onA}, {'m', nowhere}, {'m', onA}, {'u', onA}}, "A+A-A+A-A!"},
        {"cancelled", {{'d', onA}, {'c', onA}}, "A+A-"},
        {"begins on nothing", {{'d', nowhere}, {'m', onA}, {'u', onA}}, ""},
        {"moving within one item", {{'d', onA}, {'m', Vec2(110, 110)}, {'u', Vec2(110, 110)}}, "A+A-A!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        log.clear();
        for (auto [k, p] : c.steps)
        {
            if (k == 'd')
                down(p);
            else if (k == 'm')
                move(p);
            else if (k == 'u')
                up(p);
            else
                cancel(p);
        }
        EXPECT_EQ(log, c.log);
        // Every way of ending a touch must leave the menu idle, or the next case would start with
        // an item still selected.
        EXPECT_EQ(menu->getSelectedItem(), nullptr);
        EXPECT_FALSE(menu->isTracking());
    }
}

TEST_F(MenuTest, OnlyReachableEnabledItemsTakeTouches)
{
    auto tapLog = [&](Vec2 p)
    {
        log.clear();
        tap(p);
        return log;
    };
    // Each condition is undone before the next is tried, so every empty log has one cause. The tap
    // after the last of them shows that the menu answers again.
    b->setEnabled(false);
    EXPECT_EQ(tapLog(Vec2(100, 200)), "");
    b->setEnabled(true);
    b->setVisible(false);
    EXPECT_EQ(tapLog(Vec2(100, 200)), "");
    b->setVisible(true);
    menu->setEnabled(false);
    EXPECT_EQ(tapLog(Vec2(100, 100)), "");
    menu->setEnabled(true);
    menu->setVisible(false);
    EXPECT_EQ(tapLog(Vec2(100, 100)), "");
    menu->setVisible(true);
    scene->setVisible(false); // an ancestor
    EXPECT_EQ(tapLog(Vec2(100, 100)), "");
    scene->setVisible(true);
    EXPECT_EQ(tapLog(Vec2(100, 100)), "A+A-A!");

    // A clipping ancestor cuts the item away where it does not show.
    menu->retain();
    // Leaving the scene drops the parent's reference, so the menu is retained around the move and
    // released once the clipping node holds it.
    menu->removeFromParent();
    // Covers y from 150 to 800: A at 100 is cut away, B at 200 still shows.
    auto* clip = ClippingRectangleNode::create(Rect(0, 150, 480, 650));
    clip->addChild(menu);
    menu->release();
    scene->addChild(clip);
    EXPECT_EQ(tapLog(Vec2(100, 100)), "");
    EXPECT_EQ(tapLog(Vec2(100, 200)), "B+B-B!");
}

TEST_F(MenuTest, TopmostItemWinsAndTouchesAreSwallowed)
{
    RecordingItem* c = item("C", Vec2(110, 110)); // overlaps A, added later
    int behind = 0;
    countTouchesBehind(behind);
    tap(Vec2(105, 105));
    EXPECT_EQ(log, "C+C-C!");
    EXPECT_EQ(behind, 0);
    tap(Vec2(400, 700));
    // No item lies at this point, so the menu lets the touch through. The earlier tap hit an item
    // and did not get this far.
    EXPECT_EQ(behind, 1);
    c->setEnabled(false); // a disabled item is skipped, the one below answers
    log.clear();
    tap(Vec2(105, 105));
    EXPECT_EQ(log, "A+A-A!");
    // The callbacks ran once for each tap that hit an enabled item, and the tap on empty space
    // added nothing.
    EXPECT_EQ(activated, (std::vector<std::string>{"C", "A"}));
}

TEST_F(MenuTest, ImageItemsSwapTheirLooks)
{
    addFrame("n.png", 30, 30);
    addFrame("s.png", 30, 30);
    addFrame("d.png", 30, 30);
    MenuItemImage* img = MenuItemImage::create("n.png", "s.png", "d.png");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->getContentSize(), Size(30, 30));
    img->setPosition(Vec2(300, 300));
    menu->addChild(img);
    down(Vec2(300, 300));
    EXPECT_TRUE(img->getSelectedImage()->isVisible());
    EXPECT_FALSE(img->getNormalImage()->isVisible());
    up(Vec2(300, 300));
    EXPECT_TRUE(img->getNormalImage()->isVisible());
    img->setEnabled(false);
    EXPECT_TRUE(img->getDisabledImage()->isVisible());
    EXPECT_FALSE(img->getNormalImage()->isVisible());
    // An image that is named but cannot be found makes the creation fail, unlike giving no names
    // at all.
    EXPECT_EQ(MenuItemImage::create("missing.png", "s.png"), nullptr);
    EXPECT_NE(MenuItemImage::create(), nullptr); // images given later
}

TEST_F(MenuTest, LabelItemsGrowWhileSelected)
{
    Label* text = Label::createWithTTF("Play", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 20.0f);
    ASSERT_NE(text, nullptr);
    int plays = 0;
    MenuItemLabel* item = MenuItemLabel::create(text, [&](Ref*) { ++plays; });
    item->setPosition(Vec2(300, 600));
    menu->addChild(item);
    EXPECT_EQ(item->getContentSize(), text->getContentSize());
    down(Vec2(300, 600));
    EXPECT_FLOAT_EQ(item->getScale(), 1.2f);
    up(Vec2(300, 600));
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    EXPECT_EQ(plays, 1);
    item->setEnabled(false);
    // Disabling recolours the wrapped label itself, so the grey can be read from the text.
    EXPECT_EQ(text->getColor(), (Color3B{126, 126, 126}));
    tap(Vec2(300, 600));
    EXPECT_EQ(plays, 1);
}

TEST_F(MenuTest, ActivationMayRemoveTheMenu)
{
    // Replaces the recording callback, so the menu leaves the scene while its own touch is still
    // being handled.
    a->setCallback([this](Ref*) { menu->removeFromParent(); });
    tap(Vec2(100, 100));
    frames(1);
    log.clear();
    // Where B used to be. From here on only the log is read, since the menu and its items may
    // already be gone.
    tap(Vec2(100, 200));
    EXPECT_EQ(log, "");
}

} // namespace
