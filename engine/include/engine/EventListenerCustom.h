// Listener of named custom events.
#pragma once

#include "engine/EventCustom.h"
#include "engine/EventListener.h"

#include <functional>
#include <string>

namespace engine
{

/// Gets the custom events of one name.
class EventListenerCustom : public EventListener
{
public:
    /// Null when `callback` is empty.
    static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);
    explicit EventListenerCustom(const std::string& eventName) : EventListener(Type::CUSTOM, eventName) {}

    bool checkAvailable() override { return static_cast<bool>(_callback); }
    EventListenerCustom* clone() override;

protected:
    void onEvent(Event* event) override;

private:
    std::function<void(EventCustom*)> _callback;
};

} // namespace engine
