// The game-services screen over the main scene: it shows the screen the stand-in has up (in its manual mode)
// with what the service holds, stays hidden otherwise, and a tap or the back key closes it without reaching
// the listeners below.
#include "AppFixture.h"

#include "GameServicesScreenView.h"

#include "platform/GameServices.h"

#include "engine/EventDispatcher.h"
#include "engine/EventKeyboard.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"

#include <functional>
#include <string>
#include <vector>

using platform::GameServices;
using Kind = GameServices::ScreenKind;
using Row = GameServicesScreenView::Row;
using Key = engine::EventKeyboard::KeyCode;

namespace
{

class GameServicesScreenViewTest : public EngineTest
{
protected:
    // Manual mode answers nothing by itself: calls to the service are due 0.5 s later and run only
    // in wait(). The view is given no pointer to the service, so it has to find the installed one
    // itself.
    void SetUp() override
    {
        EngineTest::SetUp();
        GameServices::Config config;
        config.mode = platform::CallbackQueue::Mode::Manual;
        config.latency = 0.5;
        services = GameServices::install(config);
        services->init();
        view = GameServicesScreenView::create();
        ASSERT_NE(view, nullptr);
        scene->addChild(view, GameServicesScreenView::kZOrder, GameServicesScreenView::kName);
    }
    // The scene and its view go first, so that no view is left when the service is uninstalled.
    void TearDown() override
    {
        EngineTest::TearDown();
        GameServices::uninstall();
    }
    /// The service's clock moves on and its answers run on its own thread.
    void wait(double seconds)
    {
        services->getQueue().advance(seconds);
        services->getQueue().pumpOnThread();
    }
    /// A signed-in player with two scores, one unlocked and one half-way achievement.
    void play()
    {
        services->signIn(false);
        services->submitScore("RAID", 1234);
        services->submitScore("Campaign 1", 500);
        services->unlockAchievement("coins100");
        services->incrementAchievement("points100", 3);
        wait(0.5);
    }
    // The small move between press and release makes a tap pass through all three touch callbacks,
    // so a test can tell when only the press was kept from the listeners below.
    void tap(float x, float y)
    {
        director->getEventDispatcher()->dispatchTouchBegan(0, engine::Vec2(x, y));
        director->getEventDispatcher()->dispatchTouchMoved(0, engine::Vec2(x + 5, y));
        director->getEventDispatcher()->dispatchTouchEnded(0, engine::Vec2(x + 5, y));
    }
    // The event lives on the stack, which is enough because the dispatcher calls its listeners
    // before it returns.
    void key(Key code, bool pressed)
    {
        engine::EventKeyboard event(code, pressed);
        director->getEventDispatcher()->dispatchEvent(&event);
    }
    void stroke(Key code)
    {
        key(code, true);
        key(code, false);
    }
    // Visible is only the node's own flag; running tells that it is also part of the live scene.
    // Both are needed for it to be drawn.
    bool drawn() const { return view->isVisible() && view->isRunning(); }

    GameServices* services = nullptr;
    GameServicesScreenView* view = nullptr;
};

/// Listeners where the game has them: a scene-graph one on a screen node, fixed ones just before and after.
struct Below
{
    // The callbacks hold references to the counters and to this object, so it must not be moved or
    // destroyed while events are being dispatched.
    explicit Below(engine::Node* screen)
    {
        engine::EventDispatcher* dispatcher = screen->getEventDispatcher();
        auto touches = [](int& began, int& moved, int& ended)
        {
            auto* listener = engine::EventListenerTouchOneByOne::create();
            listener->onTouchBegan = [&began](engine::Touch*, engine::Event*)
            {
                ++began;
                // Every press is claimed but not swallowed, so one tap that gets through raises
                // both press counters by 1.
                return true;
            };
            listener->onTouchMoved = [&moved](engine::Touch*, engine::Event*) { ++moved; };
            listener->onTouchEnded = [&ended](engine::Touch*, engine::Event*) { ++ended; };
            return listener;
        };
        // Moves and releases of both touch listeners go into the same two counters; only the
        // presses are counted apart. The negative priority puts this listener ahead of those in
        // the scene graph.
        dispatcher->addEventListenerWithFixedPriority(touches(earlyBegan, moved, ended), -1);
        dispatcher->addEventListenerWithSceneGraphPriority(touches(began, moved, ended), screen);
        // Here 0 stands for the listener on the screen node, -1 and 1 for fixed ones before and
        // after it. A key stroke that gets through therefore leaves 3 presses and 3 releases, 6
        // lines.
        for (int priority : {-1, 0, 1})
        {
            auto* keys = engine::EventListenerKeyboard::create();
            keys->onKeyPressed = [this](Key code, engine::Event*) { heard.push_back("down " + name(code)); };
            keys->onKeyReleased = [this](Key code, engine::Event*) { heard.push_back("up " + name(code)); };
            if (priority == 0)
                dispatcher->addEventListenerWithSceneGraphPriority(keys, screen);
            else
                dispatcher->addEventListenerWithFixedPriority(keys, priority);
        }
    }
    static std::string name(Key code)
    {
        // Only the two keys the tests use have names; another code appears as its number, so an
        // unexpected key still shows up in a failed comparison.
        return code == Key::KEY_BACK ? "back" : code == Key::KEY_SPACE ? "space" : std::to_string(int(code));
    }
    int earlyBegan = 0;
    int began = 0;
    int moved = 0;
    int ended = 0;
    std::vector<std::string> heard; // one line per listener that heard a key
};

} // namespace

TEST_F(GameServicesScreenViewTest, ShowsEachScreenTheGameAsksForWithWhatTheServiceHolds)
{
    play();
    frames(3);
    // Holding data is not enough: the player is signed in and has scores by now, but no screen was
    // requested.
    EXPECT_FALSE(view->isShowing()) << "nothing asked for yet";
    EXPECT_FALSE(drawn());
    EXPECT_TRUE(view->getRows().empty());

    struct Case
    {
        const char* what;
        std::function<void()> ask;
        Kind kind;
        const char* title;
        std::vector<Row> rows;
    };
    // The expected rows follow from play(). Leaderboards are listed by name, so Campaign 1 comes
    // before RAID although it was submitted later, and a board that was asked for by name is
    // listed even without a score.
    const Case cases[] = {
        {"all leaderboards",
         [&] { services->showAllLeaderboards(); },
         Kind::Leaderboards,
         "Leaderboards",
         {{"Campaign 1", "500"}, {"RAID", "1234"}}},
        {"one leaderboard without a score",
         [&] { services->showLeaderboard("Campaign 2"); },
         Kind::Leaderboards,
         "Leaderboards",
         {{"Campaign 2", "no score"}}},
        {"one leaderboard",
         [&] { services->showLeaderboard("RAID"); },
         Kind::Leaderboards,
         "Leaderboards",
         {{"RAID", "1234"}}},
        {"achievements",
         [&] { services->showAchievements(); },
         Kind::Achievements,
         "Achievements",
         {{"coins100", "unlocked"}, {"points100", "3 steps"}}},
    };
    // Each screen replaces the one before without a close in between.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The request needs no wait(): unlike scores and sign-in, the screen is up at once, and
        // one frame lets the view pick it up.
        c.ask();
        frames(1);
        EXPECT_TRUE(view->isShowing());
        EXPECT_TRUE(drawn());
        EXPECT_EQ(view->getKind(), c.kind);
        ASSERT_NE(view->getTitleLabel(), nullptr) << "the menu font is in the built tree";
        EXPECT_EQ(view->getTitleLabel()->getString(), c.title);
        EXPECT_EQ(view->getRows(), c.rows);
    }

    // A screen stays up over frames until the service takes it down; the same screen again comes back anew.
    frames(30);
    EXPECT_TRUE(drawn());
    // The close comes from the service and not from a tap, so the view has to notice it on its
    // next frame and drop its kind and rows.
    services->closeScreen();
    frames(1);
    EXPECT_FALSE(drawn());
    EXPECT_EQ(view->getKind(), Kind::None);
    EXPECT_TRUE(view->getRows().empty());
    // More frames make sure that the closed screen is not built again from what the service still
    // holds.
    frames(5);
    EXPECT_FALSE(drawn());
    // This is the same kind with the same rows as the screen just closed. The view must take it
    // for a new one and not for the one it has finished with.
    services->showAchievements();
    frames(1);
    EXPECT_TRUE(drawn());
    EXPECT_EQ(view->getRows().size(), 2u);
}

TEST_F(GameServicesScreenViewTest, EmptyAndLongListsFitTheWindow)
{
    // Nobody is signed in and nothing is stored. An empty list still gives one row, with its
    // message as the name and no value.
    services->showAllLeaderboards();
    frames(1);
    EXPECT_EQ(view->getRows(), (std::vector<Row>{{"No scores yet", ""}}));
    services->showAchievements();
    frames(1);
    EXPECT_EQ(view->getRows(), (std::vector<Row>{{"No achievements yet", ""}}));

    services->signIn(false);
    // Numbering from 100 keeps all names at three digits, so sorting by name keeps the order of
    // creation, a100 to a139. The steps grow by halves: 1, 1.5, 2 and so on, which covers the
    // singular and the fraction.
    for (int i = 0; i < 40; ++i)
        services->incrementAchievement("a" + std::to_string(100 + i), 1 + i * 0.5);
    wait(0.5);
    services->showAchievements();
    frames(1);
    const std::vector<Row> rows = view->getRows();
    // The exact number of rows depends on the layout, so only limits are checked: a useful number,
    // but fewer than the 40 entries.
    ASSERT_GE(rows.size(), 10u) << "a 800-point window has room for a good many";
    ASSERT_LT(rows.size(), 40u);
    EXPECT_EQ(rows.front(), (Row{"a100", "1 step"}));
    EXPECT_EQ(rows[1], (Row{"a101", "1.5 steps"}));
    // The last row is not an entry itself, hence the minus 1. With 20 rows, 19 would be entries
    // and the last would read "and 21 more".
    EXPECT_EQ(rows.back(), (Row{"and " + std::to_string(40 - (rows.size() - 1)) + " more", ""}));

    // The row texts themselves.
    EXPECT_EQ(GameServicesScreenView::rowFor(GameServices::AchievementEntry{"x", false, 0}).value, "locked");
    EXPECT_EQ(GameServicesScreenView::rowFor(GameServices::AchievementEntry{"x", true, 40}).value, "unlocked");
    EXPECT_EQ(GameServicesScreenView::rowFor(GameServices::AchievementEntry{"x", false, 12}).value, "12 steps");
    GameServices::Screen three;
    three.kind = Kind::Leaderboards;
    three.leaderboards = {{"a", 1}, {"b", 2}, {"c", 3}};
    EXPECT_EQ(GameServicesScreenView::rowsFor(three, 3).size(), 3u) << "exactly full: no 'more' row";
    // The closing row takes one of the places: with room for 2 of 3 entries, 1 is shown and 2 are
    // counted.
    EXPECT_EQ(GameServicesScreenView::rowsFor(three, 2), (std::vector<Row>{{"a", "1"}, {"and 2 more", ""}}));
    // With no room at all the closing row is still returned, so the result can be one row longer
    // than the limit.
    EXPECT_EQ(GameServicesScreenView::rowsFor(three, 0), (std::vector<Row>{{"and 3 more", ""}}));
}

TEST_F(GameServicesScreenViewTest, ATapAnywhereClosesItAndReachesNothingBelow)
{
    engine::Node* screen = engine::Node::create();
    scene->addChild(screen, 0);
    Below below(screen);
    play();

    tap(240, 400);
    EXPECT_EQ(below.earlyBegan, 1) << "nothing on show: touches go through";
    EXPECT_EQ(below.began, 1);

    // The middle of the 480 by 800 window and two points right at opposite corners, so the screen
    // has to take touches over its whole area.
    for (engine::Vec2 at : {engine::Vec2(240, 400), engine::Vec2(2, 2), engine::Vec2(478, 798)})
    {
        services->showAllLeaderboards();
        frames(1);
        ASSERT_TRUE(drawn());
        // The earlier tap that went through has already raised these two, so they are compared
        // with their values from just before.
        const int moved = below.moved;
        const int ended = below.ended;
        tap(at.x, at.y);
        // The view is gone as soon as the tap returns, without waiting for a frame.
        EXPECT_FALSE(view->isShowing()) << at.x << "," << at.y;
        EXPECT_FALSE(drawn());
        EXPECT_FALSE(services->isScreenShowing()) << "the service hears of the close";
        // This listener has a fixed priority ahead of the scene graph and still hears nothing, so
        // the view has to take touches before it.
        EXPECT_EQ(below.earlyBegan, 1);
        EXPECT_EQ(below.began, 1);
        EXPECT_EQ(below.moved, moved);
        EXPECT_EQ(below.ended, ended);
        frames(1);
        EXPECT_FALSE(drawn()) << "closed for good";
    }
    tap(240, 400);
    EXPECT_EQ(below.earlyBegan, 2) << "once closed, touches go through again";
}

TEST_F(GameServicesScreenViewTest, TheBackKeyClosesItAndNoListenerBelowHearsIt)
{
    engine::Node* screen = engine::Node::create();
    scene->addChild(screen, 0);
    Below below(screen);

    stroke(Key::KEY_BACK);
    // One stroke is a press and a release, each heard by three listeners.
    EXPECT_EQ(below.heard.size(), 6u) << "nothing on show: every listener hears the key";
    below.heard.clear();

    services->showAchievements();
    frames(1);
    ASSERT_TRUE(drawn());
    // Pressed while the screen is up and released only after it has closed. The view must remember
    // whose press it was, or the game would hear a release without its press.
    key(Key::KEY_SPACE, true);
    key(Key::KEY_BACK, true);
    EXPECT_TRUE(view->isShowing()) << "the back key closes on its release";
    // The release that closes the screen is kept from the game as well, which would otherwise act
    // on the same stroke.
    key(Key::KEY_BACK, false);
    EXPECT_FALSE(view->isShowing());
    EXPECT_FALSE(services->isScreenShowing());
    key(Key::KEY_SPACE, false);
    EXPECT_TRUE(below.heard.empty()) << "a key pressed on the screen is its own to the release";
    frames(1);
    EXPECT_FALSE(drawn());

    // A key held from before the screen came up is released to the game; the back key closes the screen
    // on its release wherever its press went, since the game acts on that release.
    key(Key::KEY_SPACE, true);
    key(Key::KEY_BACK, true);
    below.heard.clear();
    services->showLeaderboard("RAID");
    frames(1);
    ASSERT_TRUE(drawn());
    key(Key::KEY_SPACE, false);
    // The screen is up, yet all three listeners hear this release; swallowing it would leave the
    // game with a key that seems held down.
    EXPECT_EQ(below.heard, (std::vector<std::string>{"up space", "up space", "up space"}));
    below.heard.clear();
    key(Key::KEY_BACK, false);
    EXPECT_FALSE(view->isShowing());
    // The back key is the exception to that rule: its press reached the game, but its release is
    // used up by closing the screen.
    EXPECT_TRUE(below.heard.empty());

    stroke(Key::KEY_BACK);
    EXPECT_EQ(below.heard.size(), 6u) << "once closed, keys go through again";
}

TEST_F(GameServicesScreenViewTest, WithoutTheServiceOrOutOfTheSceneItShowsAndTakesNothing)
{
    engine::Node* screen = engine::Node::create();
    scene->addChild(screen, 0);
    Below below(screen);
    services->showAllLeaderboards();
    frames(1);
    ASSERT_TRUE(drawn());
    EXPECT_EQ(GameServicesScreenView::getFrom(scene), view);
    EXPECT_EQ(GameServicesScreenView::getFrom(screen), nullptr);
    EXPECT_EQ(GameServicesScreenView::getFrom(nullptr), nullptr);

    // The service goes while its screen is up. The view has to find out on the next frame, hide
    // itself and let touches through; the fixture's pointer must not be used until it is set again
    // below.
    GameServices::uninstall();
    frames(1);
    EXPECT_FALSE(view->isShowing()) << "no plug-in, no screen";
    tap(240, 400);
    EXPECT_EQ(below.earlyBegan, 1);

    GameServices::Config manual;
    manual.mode = platform::CallbackQueue::Mode::Manual;
    // The fixture's pointer is renewed so that the calls below reach the new service. Neither
    // init() nor a sign-in is needed to bring up a screen.
    services = GameServices::install(manual);
    services->showAchievements();
    frames(1);
    ASSERT_TRUE(drawn());
    // The scene's reference is dropped by the removal, so this one keeps the view alive to the end
    // of the test.
    engine::RefPtr<GameServicesScreenView> keep(view);
    view->removeFromParentAndCleanup(false);
    stroke(Key::KEY_BACK);
    tap(240, 400);
    EXPECT_EQ(below.heard.size(), 6u) << "out of the scene its listeners are gone";
    EXPECT_EQ(below.earlyBegan, 2);
    // The back key and the tap both went to the listeners below, so nothing told the service to
    // close and its screen still counts as up.
    EXPECT_TRUE(services->isScreenShowing());
}
