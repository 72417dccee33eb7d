// Steering with a game pad's left stick, firing with its A button.
#pragma once

#include "InputBase.h"

#include "engine/EventListenerController.h"

namespace engine
{
class Controller;
class Event;
} // namespace engine

/// Left stick horizontal gives steering x, vertical minus steering y; button A presses and releases. Any
/// button makes the device active.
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
    void onControllerDisconnected(engine::Controller* controller, engine::Event* event) {}
    void onControllerKeyDown(engine::Controller* controller, int key, engine::Event* event);
    void onControllerKeyUp(engine::Controller* controller, int key, engine::Event* event);
    void onControllerAxisEvent(engine::Controller* controller, int axis, engine::Event* event);

private:
    explicit InputJoystick(const engine::Rect& screenRect) : InputBase(screenRect) {}

    engine::RefPtr<engine::EventListenerController> m_controllerListener;
};
