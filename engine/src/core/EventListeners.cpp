/*
 * Delivers events to callbacks that are stored as std::function members, one listener class per
 * kind of input. A static create makes each listener, and clone builds a second one through the
 * same create, carrying the same callbacks over. In the onEvent overloads the base Event is cast
 * to its concrete type without a runtime check, so a listener may only be handed events of its own
 * kind. A callback that was not set is skipped.
 */
#include "engine/Controller.h"
#include "engine/EventController.h"
#include "engine/EventListener.h"
#include "engine/EventListenerAcceleration.h"
#include "engine/EventListenerController.h"
#include "engine/EventListenerCustom.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"

#include "ActionCreate.h"

namespace engine
{

using detail::createPlain;
using detail::createWith;

void EventListener::onEvent(Event*) {}

// --- Touch -----------------------------------------------------------------------------------------------------

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    return createPlain<EventListenerTouchOneByOne>();
}

// Copying a std::function copies what it captured by value, while captured pointers still lead to
// the same objects. A callback or flag added to this class must be copied here as well, or clones
// lose it without an error.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone()
{
    auto* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->_swallow = _swallow;
    return copy;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create()
{
    return createPlain<EventListenerTouchAllAtOnce>();
}

bool EventListenerTouchAllAtOnce::checkAvailable()
{
    // One callback is enough; a listener that sets just onTouchesEnded passes.
    return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone()
{
    auto* copy = create();
    copy->onTouchesBegan = onTouchesBegan;
    copy->onTouchesMoved = onTouchesMoved;
    copy->onTouchesEnded = onTouchesEnded;
    copy->onTouchesCancelled = onTouchesCancelled;
    return copy;
}

// --- Keyboard --------------------------------------------------------------------------------------------------

EventListenerKeyboard* EventListenerKeyboard::create()
{
    return createPlain<EventListenerKeyboard>();
}

EventListenerKeyboard* EventListenerKeyboard::clone()
{
    auto* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    return copy;
}

void EventListenerKeyboard::onEvent(Event* event)
{
    auto* key = static_cast<EventKeyboard*>(event);
    // The null test sits inside the press branch, so a press with no onKeyPressed does nothing and
    // cannot fall through to onKeyReleased.
    if (key->isPressed())
    {
        if (onKeyPressed)
            onKeyPressed(key->getKeyCode(), event);
    }
    else if (onKeyReleased)
    {
        onKeyReleased(key->getKeyCode(), event);
    }
}

// --- Acceleration ----------------------------------------------------------------------------------------------

EventListenerAcceleration* EventListenerAcceleration::create(std::function<void(Acceleration*, Event*)> callback)
{
    return createWith<EventListenerAcceleration>(
        [&](EventListenerAcceleration& l) { return l.init(std::move(callback)); });
}

// Returns false for an empty callback. The test reads the member because the parameter has already
// been moved from.
bool EventListenerAcceleration::init(std::function<void(Acceleration*, Event*)> callback)
{
    onAccelerationEvent = std::move(callback);
    return static_cast<bool>(onAccelerationEvent);
}

EventListenerAcceleration* EventListenerAcceleration::clone()
{
    return create(onAccelerationEvent);
}

void EventListenerAcceleration::onEvent(Event* event)
{
    // The reading is a local copy and the callback gets its address, so the pointer is valid only
    // during the call; a callback that wants to keep the values must copy them.
    Acceleration reading = static_cast<EventAcceleration*>(event)->getAcceleration();
    if (onAccelerationEvent)
        onAccelerationEvent(&reading, event);
}

// --- Game controller -------------------------------------------------------------------------------------------

EventListenerController* EventListenerController::create()
{
    return createPlain<EventListenerController>();
}

EventListenerController* EventListenerController::clone()
{
    auto* copy = create();
    copy->onConnected = onConnected;
    copy->onDisconnected = onDisconnected;
    copy->onKeyDown = onKeyDown;
    copy->onKeyUp = onKeyUp;
    copy->onAxisEvent = onAxisEvent;
    return copy;
}

void EventListenerController::onEvent(Event* event)
{
    auto* e = static_cast<EventController*>(event);
    Controller* controller = e->getController();
    // Connection and button events each cover two cases, and a flag on the event picks the
    // callback: BUTTON_STATUS_CHANGED with isPressed() false goes to onKeyUp. Axis events have one
    // callback, which receives the axis through getKeyCode().
    switch (e->getControllerEventType())
    {
    case EventController::ControllerEventType::CONNECTION:
        if (e->isConnected() && onConnected)
            onConnected(controller, event);
        else if (!e->isConnected() && onDisconnected)
            onDisconnected(controller, event);
        break;
    case EventController::ControllerEventType::BUTTON_STATUS_CHANGED:
        if (e->isPressed() && onKeyDown)
            onKeyDown(controller, e->getKeyCode(), event);
        else if (!e->isPressed() && onKeyUp)
            onKeyUp(controller, e->getKeyCode(), event);
        break;
    case EventController::ControllerEventType::AXIS_STATUS_CHANGED:
        if (onAxisEvent)
            onAxisEvent(controller, e->getKeyCode(), event);
        break;
    }
}

// --- Custom ----------------------------------------------------------------------------------------------------

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback)
{
    // An empty callback gives null instead of a listener, so callers have to check the result.
    if (!callback)
        return nullptr;
    auto* listener = new EventListenerCustom(eventName);
    listener->_callback = std::move(callback);
    // The creator's reference is handed to the autorelease pool, so a caller that wants to keep
    // the listener must retain it.
    listener->autorelease();
    return listener;
}

EventListenerCustom* EventListenerCustom::clone()
{
    // _callback is passed by value, so this listener keeps its own.
    return create(getListenerID(), _callback);
}

void EventListenerCustom::onEvent(Event* event)
{
    if (_callback)
        _callback(static_cast<EventCustom*>(event));
}

} // namespace engine
