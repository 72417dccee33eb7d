// Game-pad events.
#pragma once

#include "engine/Event.h"

namespace engine
{

class Controller;

/// A game pad connected or disconnected, a button changed, or an axis moved.
class EventController : public Event
{
public:
    enum class ControllerEventType
    {
        CONNECTION,
        BUTTON_STATUS_CHANGED,
        AXIS_STATUS_CHANGED,
    };

    /// A button or axis event for `keyCode` (a Controller::Key).
    EventController(ControllerEventType type, Controller* controller, int keyCode)
        : Event(Type::GAME_CONTROLLER), _type(type), _controller(controller), _keyCode(keyCode)
    {
    }
    /// A connection event.
    EventController(Controller* controller, bool connected)
        : Event(Type::GAME_CONTROLLER), _type(ControllerEventType::CONNECTION), _controller(controller),
          _connected(connected)
    {
    }
    ControllerEventType getControllerEventType() const { return _type; }
    Controller* getController() const { return _controller; }
    /// The button or axis (Controller::Key).
    int getKeyCode() const { return _keyCode; }
    bool isConnected() const { return _connected; }
    /// The axis value or 1/0 for a button.
    float getValue() const { return _value; }
    void setValue(float value) { _value = value; }
    bool isPressed() const { return _pressed; }
    void setPressed(bool pressed) { _pressed = pressed; }

private:
    ControllerEventType _type;
    Controller* _controller;
    int _keyCode = 0;
    bool _connected = true;
    float _value = 0.0f;
    bool _pressed = false;
};

} // namespace engine
