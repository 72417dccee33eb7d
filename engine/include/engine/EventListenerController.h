// Game-pad listener.
#pragma once

#include "engine/EventListener.h"

#include <functional>

namespace engine
{

// Carries game-pad input to user code through five public callbacks, which are plain fields set
// after construction. Instances all pass the same id to the base class, so that id marks the kind
// of listener, not one listener.
class Controller;

/// Gets game-pad connections, buttons and axes. Axis values: Controller::getAxisValue or the event's value.
class EventListenerController : public EventListener
{
public:
    static constexpr const char* LISTENER_ID = "__game_controller";
    static EventListenerController* create();
    EventListenerController() : EventListener(Type::GAME_CONTROLLER, LISTENER_ID) {}

    // True even while all five callbacks are empty, so a listener can pass this check before any
    // is assigned.
    bool checkAvailable() override { return true; }
    EventListenerController* clone() override;

    std::function<void(Controller*, Event*)> onConnected;
    std::function<void(Controller*, Event*)> onDisconnected;
    std::function<void(Controller*, int keyCode, Event*)> onKeyDown;
    std::function<void(Controller*, int keyCode, Event*)> onKeyUp;
    std::function<void(Controller*, int axis, Event*)> onAxisEvent;

protected:
    void onEvent(Event* event) override;
};

} // namespace engine
