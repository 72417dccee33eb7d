/*
 * Checks who hears an event, in what order, and what happens when listeners or nodes change during
 * a dispatch. The helpers register listeners that write to one log, and most tests compare that
 * log with the exact order expected. Touches are sent by id through began, moved and ended or
 * cancelled, and the answer given to began decides who gets the rest. Other tests cover custom
 * events matched by name, keys, acceleration and game pads.
 */
#include "CoreFixture.h"

#include "engine/Events.h"
#include "engine/GLView.h"
#include "engine/Node.h"

#include <string>
#include <vector>

namespace engine::test
{
namespace
{

struct EventTest : CoreTest
{
    EventDispatcher* dispatcher() { return director->getEventDispatcher(); }

    // A node in the scene at z with a one-by-one listener that logs under `name` and claims when `claim`.
    EventListenerTouchOneByOne* touchNode(const std::string& name, int z, bool claim, bool swallow,
                                          Node* parent = nullptr)
    {
        Node* n = Node::create();
        (parent ? parent : scene)->addChild(n, z);
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // Captures name and claim by value, since the callback runs long after this helper has
        // returned. It does not look at the touch's location, so these listeners answer wherever
        // the touch lands.
        l->onTouchBegan = [this, name, claim](Touch* t, Event*) {
            log.push_back(name + " began " + std::to_string(t->getId()));
            return claim;
        };
        l->onTouchMoved = [this, name](Touch* t, Event*) { log.push_back(name + " moved " + std::to_string(t->getId())); };
        l->onTouchEnded = [this, name](Touch* t, Event*) { log.push_back(name + " ended " + std::to_string(t->getId())); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + " cancelled"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
        return l;
    }

    // The name goes into the log before "extra" runs, so a listener that changes the dispatcher is
    // still seen to have been called.
    EventListenerCustom* custom(const std::string& name, int priority, std::function<void()> extra = {})
    {
        auto* l = EventListenerCustom::create("ping", [this, name, extra](EventCustom*) {
            log.push_back(name);
            if (extra)
                extra();
        });
        dispatcher()->addEventListenerWithFixedPriority(l, priority);
        return l;
    }

    std::vector<std::string> log;
};

TEST_F(EventTest, FrontMostNodeFirstBetweenFixedPriorities)
{
    touchNode("back", 0, false, false);
    Node* front = Node::create();
    scene->addChild(front, 2);
    touchNode("front-child", 0, false, false, front);
    touchNode("below-front", -1, false, false, front); // drawn under its parent, still above "middle"
    touchNode("middle", 1, false, false);

    auto* low = EventListenerTouchOneByOne::create();
    low->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("fixed -1");
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(low, -1);
    // The clone starts with the callback of "low", so it gets its own below; otherwise both would
    // log "fixed -1".
    auto* high = low->clone();
    high->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("fixed 1");
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(high, 1);

    // No listener claims the touch, so it passes through all six: negative priority first, then
    // the scene from front to back, then positive priority.
    dispatcher()->dispatchTouchBegan(0, {10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"fixed -1", "front-child began 0", "below-front began 0", "middle began 0",
                                             "back began 0", "fixed 1"}));
}

TEST_F(EventTest, SwallowedTouchesGoOnlyToTheirClaimer)
{
    touchNode("back", 0, true, false);
    touchNode("front", 1, true, true);
    // "front" claims and swallows here, so "back" does not even hear this began and therefore gets
    // none of the later calls.
    dispatcher()->dispatchTouchBegan(1, {0, 0});
    dispatcher()->dispatchTouchMoved(1, {5, 0});
    dispatcher()->dispatchTouchEnded(1, {5, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"front began 1", "front moved 1", "front ended 1"}));
}

TEST_F(EventTest, UnswallowedClaimsAndSeveralTouchIds)
{
    touchNode("back", 0, true, false);
    auto* front = touchNode("front", 1, false, true); // never claims: swallowing does not apply
    (void)front;
    dispatcher()->dispatchTouchBegan(1, {0, 0});
    dispatcher()->dispatchTouchBegan(2, {9, 9});
    // Touches are counted by id, not by listener: two ids are down, though "front" claimed
    // neither.
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 2u);
    dispatcher()->dispatchTouchMoved(2, {8, 8});
    dispatcher()->dispatchTouchEnded(1, {0, 0});
    dispatcher()->dispatchTouchEnded(1, {0, 0}); // unknown id now: ignored
    // Touch 1 has already ended, so only touch 2 is cancelled, which gives a single "cancelled" in
    // the log.
    dispatcher()->cancelAllTouches();
    EXPECT_EQ(log, (std::vector<std::string>{"front began 1", "back began 1", "front began 2", "back began 2",
                                             "back moved 2", "back ended 1", "back cancelled"}));
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
}

TEST_F(EventTest, TouchLocationsDeltasAndViewPixels)
{
    director->getOpenGLView()->setFrameSize(960, 1600);
    director->getOpenGLView()->setDesignResolutionSize(480, 800, ResolutionPolicy::FIXED_HEIGHT);
    Vec2 start, delta, inView;
    auto* l = touchNode("n", 0, true, false);
    // Replaces the logging callback on a listener that is already registered; the dispatcher picks
    // up the new one.
    l->onTouchMoved = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        delta = t->getDelta();
        inView = t->getLocationInView();
    };
    dispatcher()->dispatchTouchBegan(3, {10, 20});
    dispatcher()->dispatchTouchMoved(3, {15, 18});
    EXPECT_EQ(start, Vec2(10, 20));
    EXPECT_EQ(delta, Vec2(5, -2));
    // The 960 by 1600 frame is twice the 480 by 800 design size, and view pixels count y from the
    // top: x = 15 * 2 = 30 and y = 1600 - 18 * 2 = 1564.
    EXPECT_EQ(inView, Vec2(30, 1564));
    EXPECT_EQ(director->convertToGL(inView), Vec2(15, 18));
}

TEST_F(EventTest, ListenersLeaveWithTheirNodeAndPauseWithIt)
{
    Node* n = Node::create();
    scene->addChild(n);
    int calls = 0;
    auto* l = EventListenerKeyboard::create();
    l->onKeyReleased = [&](EventKeyboard::KeyCode, Event*) { ++calls; };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    EventKeyboard back(EventKeyboard::KeyCode::KEY_BACK, false);
    EXPECT_EQ(static_cast<int>(back.getKeyCode()), 6) << "the back key's number, which key routines compare with";

    dispatcher()->dispatchEvent(&back);
    n->pause();
    dispatcher()->dispatchEvent(&back);
    n->resume();
    // Keeps the node alive between its removal and its return to the scene; once the scene holds
    // it again, the reference is given back.
    n->retain();
    n->removeFromParent(); // not running: deaf
    dispatcher()->dispatchEvent(&back);
    scene->addChild(n); // listeners survive removal with cleanup
    n->release();
    dispatcher()->dispatchEvent(&back);
    // Four events were sent, and those during the pause and outside the scene went unheard, so the
    // first and the last make 2.
    EXPECT_EQ(calls, 2);

    WeakPtr<EventListener> weak(l);
    n->removeFromParent();
    frames(1); // node freed: its listener goes with it
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_FALSE(dispatcher()->hasEventListener(EventListenerKeyboard::LISTENER_ID));
}

TEST_F(EventTest, AddAndRemoveDuringDispatchTakeEffectSafely)
{
    // Declared ahead of "first", whose callback captures it by reference, and filled in only once
    // the second listener exists.
    EventListenerCustom* second = nullptr;
    custom("first", 1, [&] {
        dispatcher()->removeEventListener(second); // never heard, even within this dispatch
        // The callback runs again in the later dispatch, when the removed listener has been freed,
        // so the old pointer must not be used twice.
        second = nullptr;
        // Priority 2 lies between "first" and "second", so the new listener would be reached in
        // this very dispatch if it were added at once.
        custom("added", 2);                          // first hears the next event
    });
    second = custom("second", 3);
    WeakPtr<EventListener> weakSecond(second);
    dispatcher()->dispatchCustomEvent("ping");
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    frames(1);
    EXPECT_EQ(weakSecond.get(), nullptr) << "the dispatcher let go of the removed listener";
    log.clear();
    dispatcher()->dispatchCustomEvent("ping"); // adds one more "added", heard from the next event on
    // One "added" and not two: the one registered in the first dispatch is heard, the one
    // registered in this dispatch is not yet.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST_F(EventTest, ListenerMayRemoveItselfAndFreeItsNode)
{
    Node* n = Node::create();
    scene->addChild(n);
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = [n](Touch*, Event*) {
        n->removeFromParent();
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    touchNode("other", -1, true, false);
    WeakPtr<Node> weak(n);
    // Lets the references from creation run out, so that the scene holds the last one and the
    // removal in the callback really frees the node during the dispatch.
    frames(1);
    dispatcher()->dispatchTouchBegan(0, {0, 0}); // frees the node and its listener mid-dispatch
    EXPECT_EQ(weak.get(), nullptr);
    // The claimer is gone, but the touch must not pass to "other", which never heard it begin.
    dispatcher()->dispatchTouchEnded(0, {0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{})) << "the claimed touch stayed swallowed";
}

TEST_F(EventTest, StopPropagationAndFixedOrder)
{
    custom("late", 10);
    custom("early", -5, [] {});
    // Despite its name this one only logs; the listener that stops the event is the next one,
    // which logs "stop".
    custom("stopper", 5);
    auto* stopper = EventListenerCustom::create("ping", [this](EventCustom* e) {
        log.push_back("stop");
        e->stopPropagation();
    });
    dispatcher()->addEventListenerWithFixedPriority(stopper, 7);
    dispatcher()->dispatchCustomEvent("ping");
    // The event is stopped at priority 7, so "late" at 10 does not hear it.
    EXPECT_EQ(log, (std::vector<std::string>{"early", "stopper", "stop"}));

    log.clear();
    // Moves a registered listener behind "late", so that "late" is heard before the event is
    // stopped.
    dispatcher()->setPriority(stopper, 20);
    dispatcher()->dispatchCustomEvent("ping");
    EXPECT_EQ(log, (std::vector<std::string>{"early", "stopper", "late", "stop"}));
}

TEST_F(EventTest, CustomEventsCarryUserDataAndAreMatchedByName)
{
    int payload = 42;
    int seen = 0;
    // User data travels as an untyped pointer, so the sender and the listener must agree on the
    // type, here int. The address of a local will do because the dispatch calls listeners before
    // it returns.
    dispatcher()->addCustomEventListener("score", [&](EventCustom* e) { seen = *static_cast<int*>(e->getUserData()); });
    dispatcher()->dispatchCustomEvent("other", &payload);
    EXPECT_EQ(seen, 0);
    dispatcher()->dispatchCustomEvent("score", &payload);
    EXPECT_EQ(seen, 42);
    dispatcher()->removeCustomEventListeners("score");
    EXPECT_FALSE(dispatcher()->hasEventListener("score"));
}

TEST_F(EventTest, AccelerationAndGamePads)
{
    double x = 0.0;
    dispatcher()->addEventListenerWithFixedPriority(
        EventListenerAcceleration::create([&](Acceleration* a, Event*) { x = a->x; }), 1);
    EventAcceleration tilt(Acceleration{0.5, 0.0, -1.0, 0.0});
    dispatcher()->dispatchEvent(&tilt);
    EXPECT_DOUBLE_EQ(x, 0.5);

    auto* pad = EventListenerController::create();
    pad->onConnected = [this](Controller* c, Event*) { log.push_back("connected " + c->getDeviceName()); };
    pad->onKeyDown = [this](Controller*, int key, Event*) { log.push_back("down " + std::to_string(key)); };
    pad->onKeyUp = [this](Controller*, int key, Event*) { log.push_back("up " + std::to_string(key)); };
    pad->onAxisEvent = [this](Controller* c, int axis, Event*) {
        log.push_back("axis " + std::to_string(c->getAxisValue(axis)));
    };
    pad->onDisconnected = [this](Controller*, Event*) { log.push_back("gone"); };
    dispatcher()->addEventListenerWithFixedPriority(pad, 1);

    // From here on the test sends no events itself; the calls on the controller are what reach the
    // pad listener.
    Controller* c = Controller::connect(7, "pad");
    c->receiveKey(Controller::BUTTON_A, true);
    // Checked between press and release, as the controller keeps the key's state as well as
    // reporting the change.
    EXPECT_TRUE(c->isKeyPressed(Controller::BUTTON_A));
    c->receiveKey(Controller::BUTTON_A, false);
    c->receiveAxis(Controller::JOYSTICK_LEFT_X, -0.5f);
    Controller::disconnect(7);
    EXPECT_EQ(Controller::getControllerByDeviceId(7), nullptr);
    // std::to_string prints six decimals, so -0.5 is logged as "-0.500000".
    EXPECT_EQ(log, (std::vector<std::string>{"connected pad", "down 1", "up 1", "axis -0.500000", "gone"}));
}

} // namespace
} // namespace engine::test
