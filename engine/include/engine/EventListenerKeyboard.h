// Keyboard listener.
#pragma once

#include "engine/EventKeyboard.h"
#include "engine/EventListener.h"

#include <functional>

namespace engine
{

/// Gets key presses and releases.
class EventListenerKeyboard : public EventListener
{
public:
    static constexpr const char* LISTENER_ID = "__keyboard";
    static EventListenerKeyboard* create();
    EventListenerKeyboard() : EventListener(Type::KEYBOARD, LISTENER_ID) {}

    // One callback is enough: with only onKeyReleased set this is true, with both empty it is
    // false. The fields are read at each call, so assign a callback before the check is made.
    bool checkAvailable() override { return onKeyPressed || onKeyReleased; }
    EventListenerKeyboard* clone() override;

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

protected:
    void onEvent(Event* event) override;
};

} // namespace engine
