/*
 * Checks how InputsManager merges several input devices into one steering vector and passes their
 * presses on to listeners. Most tests call a device's event handlers directly and then refresh the
 * manager, which takes the velocity of the first enabled and active device in the order of adding.
 * Steering therefore changes only with a refresh, while presses travel separately, from the device
 * to the manager as its listener and on to the manager's own listeners. The last test sends events
 * through the engine's dispatcher instead.
 */
#include "InputDevice.h"
#include "InputJoystick.h"
#include "InputKeyboard.h"
#include "InputTouch.h"
#include "InputsManager.h"

#include "engine/Controller.h"
#include "engine/Director.h"
#include "engine/EventAcceleration.h"
#include "engine/EventDispatcher.h"
#include "engine/EventKeyboard.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

using engine::Vec2;
using Key = engine::EventKeyboard::KeyCode;

namespace
{

const engine::Rect kScreen(0, 0, 480, 800);

/// A device whose state the test sets by hand; counts its setEnabled calls.
class FakeInput : public InputBase
{
public:
    // Follows the engine's create pattern: the result is autoreleased, so a test holds a plain
    // pointer and does not own the device.
    static FakeInput* create()
    {
        auto* f = new FakeInput();
        f->init();
        f->autorelease();
        return f;
    }
    void set(bool active, Vec2 v)
    {
        m_active = active;
        m_velocity = v;
    }
    // Counts each call, even one that changes nothing, so a test can tell whether the manager
    // passed a call on.
    void setEnabled(bool enabled) override
    {
        InputBase::setEnabled(enabled);
        ++enabledCalls;
    }
    void refresh(float) override { ++refreshes; }
    // Opens the inherited press() to the tests, standing in for whatever makes a real device fire.
    void firePress() { press(); }
    int enabledCalls = 0;
    int refreshes = 0;

private:
    FakeInput() : InputBase(kScreen) {}
};

// Several logs may write to one vector, which makes the order between listeners visible. The
// vector is not owned and must outlive the log.
struct Log : InputListener
{
    explicit Log(std::string n, std::vector<std::string>* out) : name(std::move(n)), events(out) {}
    void onPress(InputBase*) override { events->push_back(name + " press"); }
    void onRelease(InputBase*) override { events->push_back(name + " release"); }
    std::string name;
    std::vector<std::string>* events;
};

class InputsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager = InputsManager::create(nullptr, kScreen);
        ASSERT_NE(manager, nullptr);
        // create() returns an autoreleased object, so this reference keeps the manager alive for
        // the test. TearDown gives it back before the director is reset.
        manager->retain();
        manager->addListener(&log);
    }
    void TearDown() override
    {
        manager->release();
        engine::Director::getInstance()->reset();
    }

    // Makes a new object for each event, so a device has to recognise a finger by its id and not
    // by the Touch pointer.
    engine::Touch* touch(int id, Vec2 at)
    {
        auto* t = new engine::Touch();
        t->setTouchInfo(id, at);
        t->autorelease();
        return t;
    }

    std::vector<std::string> events;
    Log log{"a", &events};
    InputsManager* manager = nullptr;
};

} // namespace

TEST_F(InputsTest, TheFirstEnabledActiveDeviceSteers)
{
    manager->refresh(0.1f);
    EXPECT_EQ(manager->getVelocity(), Vec2()) << "no device, no steering";
    FakeInput* first = FakeInput::create();
    FakeInput* second = FakeInput::create();
    manager->addInput(first);
    manager->addInput(second);
    EXPECT_EQ(first->getListener(), manager);
    // Inactive but with a velocity set: the manager must go by the active flag and not by a
    // non-zero vector.
    first->set(false, Vec2(0.9f, 0.9f));
    second->set(true, Vec2(-0.5f, 0.25f));
    manager->refresh(0.1f);
    EXPECT_EQ(manager->getVelocity(), Vec2(-0.5f, 0.25f));
    first->set(true, Vec2(0.9f, 0.9f));
    manager->refresh(0.1f);
    EXPECT_EQ(manager->getVelocity(), Vec2(0.9f, 0.9f));
    first->setEnabled(false);
    manager->refresh(0.1f);
    EXPECT_EQ(manager->getVelocity(), Vec2(-0.5f, 0.25f)) << "a disabled device is skipped";
    // The two are the refresh right after adding, when it was inactive, and the one after it
    // became active. An inactive device is still refreshed; a disabled one is not.
    EXPECT_EQ(first->refreshes, 2) << "and not refreshed";
    second->set(false, Vec2(-0.5f, 0.25f));
    manager->refresh(0.1f);
    EXPECT_EQ(manager->getVelocity(), Vec2());
}

TEST_F(InputsTest, DisablingTheManagerDisablesDevicesAndFreezesSteering)
{
    FakeInput* fake = FakeInput::create();
    InputKeyboard* keys = InputKeyboard::create(kScreen);
    manager->addInput(fake);
    manager->addInput(keys);
    fake->set(true, Vec2(0.3f, 0));
    manager->refresh(0.1f);
    // Taken as a starting value, so the check does not depend on whether adding the device already
    // called setEnabled.
    const int callsBefore = fake->enabledCalls;
    manager->setEnabled(true);
    EXPECT_EQ(fake->enabledCalls, callsBefore) << "no change, no calls";
    // Pressed while still enabled, so there is a held key for the disabling to forget.
    keys->onKeyPressed(Key::KEY_LEFT_ARROW, nullptr);
    manager->setEnabled(false);
    EXPECT_FALSE(fake->isEnabled());
    EXPECT_TRUE(keys->getHeldKeys().empty()) << "the keyboard forgets its keys";
    // The device reports a new direction while the manager is disabled. It must not get through
    // until the manager is enabled and refreshed again.
    fake->set(true, Vec2(-1, -1));
    manager->refresh(0.1f);
    EXPECT_EQ(manager->getVelocity(), Vec2(0.3f, 0)) << "frozen while disabled";
    manager->setEnabled(true);
    EXPECT_TRUE(keys->isEnabled());
    manager->refresh(0.1f);
    EXPECT_EQ(manager->getVelocity(), Vec2(-1, -1));
}

TEST_F(InputsTest, PressesReachEveryListenerInOrderOnce)
{
    std::vector<std::string> out;
    Log b("b", &out);
    Log c("c", &out);
    // Removes the listener added in SetUp, leaving b and c. Both write to the same vector, so
    // order and duplicates show in one comparison.
    manager->removeListener(&log);
    manager->addListener(&b);
    manager->addListener(&c);
    FakeInput* fake = FakeInput::create();
    manager->addInput(fake);
    fake->firePress();
    EXPECT_EQ(out, (std::vector<std::string>{"b press", "c press"}));
}

TEST_F(InputsTest, TouchTapsFireAndHeldFingersSteer)
{
    InputTouch* input = InputTouch::create(kScreen, true);
    ASSERT_NE(input, nullptr);
    manager->addInput(input);
    const float r = input->getRadius();
    ASSERT_GT(r, 0);

    // A tap lifted after 0.1 s: one shot at the tap point, no joystick.
    input->onTouchBegan(touch(1, Vec2(100, 100)), nullptr);
    manager->refresh(0.1f);
    input->onTouchEnded(touch(1, Vec2(100, 100)), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"a press", "a release"}));
    EXPECT_FALSE(input->isJoystickActive());
    EXPECT_TRUE(input->getButtonImage()->isVisible());

    // A tap that begins and ends within one frame still fires.
    events.clear();
    input->onTouchBegan(touch(2, Vec2(50, 60)), nullptr);
    // No refresh lies between down and up, so the shot cannot depend on the frame timer having
    // run.
    input->onTouchEnded(touch(2, Vec2(50, 60)), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"a press", "a release"}));

    // Exactly 0.15 s still fires; the joystick needs more than that.
    events.clear();
    input->onTouchBegan(touch(3, Vec2(50, 60)), nullptr);
    manager->refresh(0.15f);
    EXPECT_FALSE(input->isJoystickActive());
    input->onTouchEnded(touch(3, Vec2(50, 60)), nullptr);
    EXPECT_EQ(events.size(), 2u);

    // Held 0.2 s: the joystick appears where the finger went down and follows it.
    events.clear();
    input->onTouchBegan(touch(4, Vec2(200, 300)), nullptr);
    manager->refresh(0.1f);
    // Two frames add up to 0.2 s, past the 0.15 s limit. From here the finger steers and its
    // pending shot is dropped.
    manager->refresh(0.1f);
    ASSERT_TRUE(input->isJoystickActive());
    EXPECT_TRUE(events.empty()) << "steering fires nothing";
    // Velocity is the finger's offset divided by the radius, limited to length 1. Three radii to
    // the right give 1 and not 3, and half a radius down gives -0.5 below.
    input->onTouchMoved(touch(4, Vec2(200 + 3 * r, 300)), nullptr);
    manager->refresh(0.016f);
    EXPECT_NEAR(manager->getVelocity().x, 1.0f, 1e-5);
    EXPECT_NEAR(manager->getVelocity().y, 0.0f, 1e-5);
    EXPECT_NEAR(input->getStickImage()->getPosition().x, r, 1e-3) << "the stick stays on the circle's edge";
    input->onTouchMoved(touch(4, Vec2(200, 300 - r / 2)), nullptr);
    manager->refresh(0.016f);
    EXPECT_NEAR(manager->getVelocity().y, -0.5f, 1e-5);

    // A second finger while steering fires once; lifting it does nothing.
    input->onTouchBegan(touch(5, Vec2(400, 100)), nullptr);
    // While the joystick is in use another finger fires as it lands, press and release together,
    // without waiting to be lifted.
    EXPECT_EQ(events, (std::vector<std::string>{"a press", "a release"}));
    input->onTouchEnded(touch(5, Vec2(400, 100)), nullptr);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(input->isJoystickActive());

    // Lifting the steering finger: zero steering on the manager's next frame.
    input->onTouchEnded(touch(4, Vec2(200, 300)), nullptr);
    EXPECT_FALSE(input->isJoystickActive());
    // The joystick goes at once, but the manager's vector keeps its old value until this refresh.
    manager->refresh(0.016f);
    EXPECT_EQ(manager->getVelocity(), Vec2());
}

TEST_F(InputsTest, ASecondFingerNeverTakesTheFirstFingersJoystick)
{
    InputTouch* input = InputTouch::create(kScreen, true);
    manager->addInput(input);
    const float r = input->getRadius();
    input->onTouchBegan(touch(1, Vec2(100, 100)), nullptr);
    manager->refresh(0.05f);
    input->onTouchBegan(touch(2, Vec2(300, 500)), nullptr); // within 0.15 s of the first
    // The first finger is now at 0.2 s and the second at exactly 0.15 s, which is not yet long
    // enough, so only the first can claim the joystick.
    manager->refresh(0.15f);
    ASSERT_TRUE(input->isJoystickActive());
    EXPECT_EQ(input->getJoystickHolder()->getPosition(), input->convertToNodeSpace(Vec2(100, 100)))
        << "placed where the first finger landed";
    // A whole radius of movement: if it were counted, the steering would jump to full right.
    input->onTouchMoved(touch(2, Vec2(300 + r, 500)), nullptr);
    manager->refresh(0.016f);
    EXPECT_EQ(manager->getVelocity(), Vec2()) << "the second finger does not steer";
    input->onTouchEnded(touch(2, Vec2(300, 500)), nullptr);
    EXPECT_TRUE(input->isJoystickActive()) << "nor does lifting it end the steering";
    input->onTouchMoved(touch(1, Vec2(100, 100 + r)), nullptr);
    manager->refresh(0.016f);
    EXPECT_NEAR(manager->getVelocity().y, 1.0f, 1e-5);
    // A cancelled touch ends the steering just as a lifted finger does.
    input->onTouchCancelled(touch(1, Vec2(100, 100)), nullptr);
    EXPECT_FALSE(input->isJoystickActive());
}

TEST_F(InputsTest, TiltIsFilteredScaledAndClamped)
{
    InputDevice* tilt = InputDevice::create(kScreen);
    manager->addInput(tilt);
    // The sensitivity, 0.35, is the share each new reading has in the filtered value; the power,
    // 6, multiplies the filtered value into steering.
    tilt->setSensitivity(0.25f + 0.1f);
    tilt->setPower(1 + 10 * 0.5f);
    manager->refresh(0.1f);
    EXPECT_EQ(manager->getVelocity(), Vec2()) << "no reading yet: not active";
    engine::Acceleration a;
    a.x = 0.5;
    a.y = -0.05;
    tilt->onAcceleration(&a, nullptr);
    // The filter starts from zero, so the first reading gives 0.35 * 0.5 = 0.175.
    EXPECT_NEAR(tilt->getFiltered().x, 0.175f, 1e-6);
    // Each reading leaves 0.65 of the remaining gap, so after 200 more the filter has practically
    // reached the input.
    for (int i = 0; i < 200; ++i)
        tilt->onAcceleration(&a, nullptr);
    manager->refresh(0.1f);
    EXPECT_NEAR(tilt->getFiltered().x, 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(manager->getVelocity().x, 1.0f) << "3, clamped";
    // Each axis is scaled by 6: -0.05 becomes -0.3, while the other axis, 0.5 * 6 = 3, is cut to
    // 1.
    EXPECT_NEAR(manager->getVelocity().y, -0.3f, 1e-4);
    a.x = -2;
    for (int i = 0; i < 200; ++i)
        tilt->onAcceleration(&a, nullptr);
    manager->refresh(0.1f);
    EXPECT_FLOAT_EQ(manager->getVelocity().x, -1.0f);

    // With tilt steering the finger is free, so a touch fires as soon as it lands, with no timing
    // or joystick involved.
    EXPECT_TRUE(tilt->onTouchBegan(touch(1, Vec2(10, 10)), nullptr));
    tilt->onTouchEnded(touch(1, Vec2(10, 10)), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"a press", "a release"}));
    EXPECT_TRUE(tilt->isActive()) << "the tilt device stays active";
}

TEST_F(InputsTest, KeysSteerByTheLastOfOppositeKeys)
{
    InputKeyboard* keys = InputKeyboard::create(kScreen);
    manager->addInput(keys);
    struct Step
    {
        bool down;
        Key key;
        Vec2 expected;
    };
    // Each step builds on the keys left by the one before. Pressing a direction drops its opposite
    // for good, so S drops W, and D later drops A, although neither was released.
    const Step steps[] = {
        {true, Key::KEY_LEFT_ARROW, Vec2(-1, 0)}, {true, Key::KEY_RIGHT_ARROW, Vec2(1, 0)},
        {false, Key::KEY_RIGHT_ARROW, Vec2(0, 0)}, // left is still down, but was dropped
        {true, Key::KEY_W, Vec2(0, 1)},          {true, Key::KEY_S, Vec2(0, -1)},
        {true, Key::KEY_A, Vec2(-1, -1)},        {false, Key::KEY_S, Vec2(-1, 0)},
        {true, Key::KEY_D, Vec2(1, 0)},          {true, Key::KEY_BACK, Vec2(1, 0)},
        {false, Key::KEY_D, Vec2(0, 0)},
    };
    for (const Step& s : steps)
    {
        if (s.down)
            keys->onKeyPressed(s.key, nullptr);
        else
            keys->onKeyReleased(s.key, nullptr);
        manager->refresh(0.016f);
        EXPECT_EQ(manager->getVelocity(), s.expected) << (s.down ? "press " : "release ") << static_cast<int>(s.key);
    }
    EXPECT_TRUE(keys->getHeldKeys().empty()) << "the back key is never held";
}

TEST_F(InputsTest, SpaceFiresOnceThenEveryThreeTenthsWhileHeld)
{
    InputKeyboard* keys = InputKeyboard::create(kScreen);
    manager->addInput(keys);
    keys->onKeyPressed(Key::KEY_SPACE, nullptr);
    keys->onKeyPressed(Key::KEY_SPACE, nullptr); // a repeat of a held key changes nothing
    // The first shot comes with the first frame, not with the key event, and each further one 0.3
    // s later, which is three frames of 0.1 s.
    for (int frame = 0; frame < 7; ++frame)
        manager->refresh(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"a press", "a press", "a press"})) << "frames 1, 4 and 7";
    keys->onKeyReleased(Key::KEY_SPACE, nullptr);
    EXPECT_EQ(events.back(), "a release");
    EXPECT_FALSE(keys->isActive());
    keys->onKeyReleased(Key::KEY_SPACE, nullptr);
    // Three presses and a single release; the second key-up added nothing.
    EXPECT_EQ(events.size(), 4u) << "a key not held releases nothing";
}

TEST_F(InputsTest, DisablingTheKeyboardForgetsItsKeysSteeringAndFireTimer)
{
    InputKeyboard* keys = InputKeyboard::create(kScreen);
    manager->addInput(keys);
    keys->onKeyPressed(Key::KEY_LEFT_ARROW, nullptr);
    keys->onKeyPressed(Key::KEY_UP_ARROW, nullptr);
    keys->onKeyPressed(Key::KEY_SPACE, nullptr);
    // Fires the first shot and starts the 0.3 s wait for the next, so there is a running timer for
    // the disabling to clear.
    manager->refresh(0.1f);
    ASSERT_EQ(manager->getVelocity(), Vec2(-1, 1));
    ASSERT_EQ(events, (std::vector<std::string>{"a press"}));

    // A dialog opens: the keys go up while nobody listens.
    keys->setEnabled(false);
    EXPECT_TRUE(keys->getHeldKeys().empty());
    // Read from the device without a refresh: disabling has to clear the velocity itself, since a
    // disabled device is not refreshed.
    EXPECT_EQ(keys->getVelocity(), Vec2());
    EXPECT_FALSE(keys->isActive());

    // The dialog closes and the player taps Space once: it fires at once, and nothing steers.
    keys->setEnabled(true);
    events.clear();
    keys->onKeyPressed(Key::KEY_SPACE, nullptr);
    // One short frame, far less than 0.3 s. A timer left over from before would hold this shot
    // back.
    manager->refresh(0.016f);
    EXPECT_EQ(events, (std::vector<std::string>{"a press"}));
    EXPECT_EQ(manager->getVelocity(), Vec2());
}

TEST_F(InputsTest, PadStickSteersWithoutAButtonFirstAndButtonAFires)
{
    InputJoystick* pad = InputJoystick::create(kScreen);
    ASSERT_NE(pad, nullptr);
    manager->addInput(pad);
    engine::Controller controller(7, "pad");
    auto stick = [&](int axis, float value)
    {
        // The value is stored in the controller first because the pad's handler is given only the
        // axis number and reads the value from the controller.
        controller.receiveAxis(axis, value);
        pad->onControllerAxisEvent(&controller, axis, nullptr);
        manager->refresh(0.016f);
    };
    stick(engine::Controller::JOYSTICK_LEFT_X, 0.5f);
    EXPECT_EQ(manager->getVelocity(), Vec2(0.5f, 0)) << "the stick counts at once";
    stick(engine::Controller::JOYSTICK_LEFT_Y, 0.25f);
    // The right stick does not steer, so the full deflection here must leave the vector unchanged.
    stick(engine::Controller::JOYSTICK_RIGHT_X, 1.0f);
    // The vertical axis is turned round: the pad's 0.25 becomes -0.25 in steering.
    EXPECT_EQ(manager->getVelocity(), Vec2(0.5f, -0.25f));

    // A stick resting off centre by a little, as worn pads do, steers nothing and leaves steering to others.
    FakeInput* other = FakeInput::create();
    manager->addInput(other);
    other->set(true, Vec2(0, 1));
    // The stick's distance from the centre stays below about 0.23 in all four pairs; the last, for
    // example, is about 0.226 long.
    const float drifts[][2] = {{0.1f, 0.1f}, {-0.2f, 0.0f}, {0.0f, 0.23f}, {0.16f, -0.16f}};
    for (const auto& d : drifts)
    {
        stick(engine::Controller::JOYSTICK_LEFT_X, d[0]);
        stick(engine::Controller::JOYSTICK_LEFT_Y, d[1]);
        EXPECT_FALSE(pad->isActive()) << d[0] << " " << d[1];
        EXPECT_EQ(manager->getVelocity(), Vec2(0, 1)) << d[0] << " " << d[1];
    }
    // The vertical axis still holds -0.16 from the last pair. The length is now 0.34, so the stick
    // counts, and both axes come through in full: the dead zone looks at the whole stick, not at
    // each axis.
    stick(engine::Controller::JOYSTICK_LEFT_X, -0.3f);
    EXPECT_EQ(manager->getVelocity(), Vec2(-0.3f, 0.16f));

    pad->onControllerKeyDown(&controller, engine::Controller::BUTTON_A, nullptr);
    pad->onControllerKeyUp(&controller, engine::Controller::BUTTON_A, nullptr);
    pad->onControllerKeyDown(&controller, engine::Controller::BUTTON_B, nullptr);
    // Button B adds nothing; only A fires.
    EXPECT_EQ(events, (std::vector<std::string>{"a press", "a release"}));

    // Unplugged while held over: the steering goes back to the other device.
    pad->onControllerDisconnected(&controller, nullptr);
    // The stick was last at -0.3 and no axis event will bring it back to zero, so the disconnect
    // itself has to clear it.
    manager->refresh(0.016f);
    EXPECT_FALSE(pad->isActive());
    EXPECT_EQ(manager->getVelocity(), Vec2(0, 1));
}

TEST_F(InputsTest, DevicesHearTheEnginesEventsInARunningScene)
{
    engine::Scene* scene = engine::Scene::create();
    // The scene is running before the manager and its devices are added, so their listeners are
    // live when the events are dispatched.
    engine::Director::getInstance()->runWithScene(scene);
    scene->addChild(manager);
    InputKeyboard* keys = InputKeyboard::create(kScreen);
    InputDevice* tilt = InputDevice::create(kScreen);
    manager->addInput(keys);
    manager->addInput(tilt);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    engine::EventKeyboard down(Key::KEY_RIGHT_ARROW, true);
    dispatcher->dispatchEvent(&down);
    engine::Acceleration a;
    a.x = 0.2;
    engine::EventAcceleration tiltEvent(a);
    dispatcher->dispatchEvent(&tiltEvent);
    manager->refresh(0.016f);
    // Both devices are active, but the keyboard was added first and so decides the steering; the
    // tilt of 0.2 is ignored.
    EXPECT_EQ(manager->getVelocity(), Vec2(1, 0));
    EXPECT_TRUE(tilt->isActive());
    // Takes the manager out of the scene before TearDown; the reference from SetUp keeps it alive
    // until it is released there.
    manager->removeFromParent();
}
