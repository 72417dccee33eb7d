/*
 * Keeps the connected controllers in one registry and turns raw key and axis input into events.
 * Connecting and disconnecting change the registry, while received input changes the state stored
 * in one controller; each of these then sends an EventController through the Director's
 * dispatcher. State is written before the dispatch, so a listener that polls the controller
 * already sees the new value.
 */
#include "engine/Controller.h"

#include "engine/Director.h"
#include "engine/EventController.h"
#include "engine/EventDispatcher.h"

#include <algorithm>

namespace engine
{

namespace
{

std::vector<std::unique_ptr<Controller>>& registry()
{
    // The registry owns the controllers; the plain pointers handed out elsewhere end with their
    // entry here.
    static std::vector<std::unique_ptr<Controller>> controllers;
    return controllers;
}

std::function<void()>& discoveryHandler()
{
    static std::function<void()> handler;
    return handler;
}

void dispatch(EventController& event)
{
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

bool validKey(int key)
{
    // The same range check guards the _keys and the _axes index; both bounds are excluded.
    return key > Controller::KEY_NONE && key < Controller::KEY_MAX;
}

} // namespace

float Controller::getAxisValue(int axis) const
{
    return validKey(axis) ? _axes[axis] : 0.0f;
}

bool Controller::isKeyPressed(int key) const
{
    return validKey(key) && _keys[key];
}

std::vector<Controller*> Controller::getAllController()
{
    std::vector<Controller*> all;
    for (auto& c : registry())
        all.push_back(c.get());
    return all;
}

Controller* Controller::getControllerByDeviceId(int deviceId)
{
    for (auto& c : registry())
        if (c->_deviceId == deviceId)
            return c.get();
    return nullptr;
}

void Controller::startDiscoveryController()
{
    // Calling an empty std::function would throw, so without a handler nothing happens.
    if (discoveryHandler())
        discoveryHandler()();
}

void Controller::setDiscoveryHandler(std::function<void()> handler)
{
    discoveryHandler() = std::move(handler);
}

Controller* Controller::connect(int deviceId, const std::string& name)
{
    // Connecting a known id again sends no event, and the new name is ignored.
    if (Controller* existing = getControllerByDeviceId(deviceId))
        return existing;
    registry().push_back(std::make_unique<Controller>(deviceId, name));
    Controller* controller = registry().back().get();
    EventController event(controller, true);
    dispatch(event);
    return controller;
}

void Controller::disconnect(int deviceId)
{
    auto& all = registry();
    auto it = std::find_if(all.begin(), all.end(), [&](auto& c) { return c->_deviceId == deviceId; });
    if (it == all.end())
        return;
    // Listeners see the controller one last time; it is freed after the dispatch.
    std::unique_ptr<Controller> leaving = std::move(*it);
    // Erased before the dispatch, so a lookup by id from a listener no longer finds this
    // controller.
    all.erase(it);
    EventController event(leaving.get(), false);
    dispatch(event);
}

void Controller::removeAll()
{
    // Frees all controllers without sending any disconnect event.
    registry().clear();
}

void Controller::receiveKey(int key, bool pressed)
{
    if (!validKey(key))
        return;
    _keys[key] = pressed;
    EventController event(EventController::ControllerEventType::BUTTON_STATUS_CHANGED, this, key);
    event.setPressed(pressed);
    event.setValue(pressed ? 1.0f : 0.0f);
    dispatch(event);
}

void Controller::receiveAxis(int axis, float value)
{
    if (!validKey(axis))
        return;
    _axes[axis] = value;
    EventController event(EventController::ControllerEventType::AXIS_STATUS_CHANGED, this, axis);
    event.setValue(value);
    dispatch(event);
}

} // namespace engine
