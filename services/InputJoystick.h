// Steering with a game pad's left stick, firing with its A button.
#pragma once

#include "InputBase.h"

#include "engine/EventListenerController.h"

namespace engine
{
class Controller;
class Event;
} // namespace engine

/// Left stick horizontal gives steering x, vertical minus steering y; button A presses and releases. The
/// device is active while the stick is out of its dead zone, without any button first: a stick resting
/// within the dead zone (worn pads drift a little) gives no steering and leaves it to the other devices.
class InputJoystick : public InputBase
{
public:
    /// Two-phase creation; autoreleased, null on failure.
    static InputJoystick* create(const engine::Rect& screenRect);
    ~InputJoystick() override;

    bool init() override;
    /// Binds the controller handlers and starts the engine's controller discovery.
    void controllerRegister();

    void onControllerConnected(engine::Controller* controller, engine::Event* event) {}
    /// The stick of a pad unplugged while held over steers no more.
    void onControllerDisconnected(engine::Controller* controller, engine::Event* event);
    void onControllerKeyDown(engine::Controller* controller, int key, engine::Event* event);
    void onControllerKeyUp(engine::Controller* controller, int key, engine::Event* event);
    void onControllerAxisEvent(engine::Controller* controller, int axis, engine::Event* event);

    /// The stick's distance from its centre below which it counts as centred.
    static constexpr float kDeadZone = 0.24f;

private:
    void applyStick();

    explicit InputJoystick(const engine::Rect& screenRect) : InputBase(screenRect) {}

    engine::RefPtr<engine::EventListenerController> m_controllerListener;
    engine::Vec2 m_stick; // the left stick as the pad reports it, y up
};
