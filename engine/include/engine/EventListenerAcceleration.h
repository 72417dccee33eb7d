// Accelerometer listener.
#pragma once

#include "engine/EventAcceleration.h"
#include "engine/EventListener.h"

#include <functional>

namespace engine
{

/// Gets accelerometer readings.
class EventListenerAcceleration : public EventListener
{
public:
    static constexpr const char* LISTENER_ID = "__acceleration";
    /// Null when `callback` is empty.
    static EventListenerAcceleration* create(std::function<void(Acceleration*, Event*)> callback);
    // Leaves the callback empty, so checkAvailable() is false until one is set.
    EventListenerAcceleration() : EventListener(Type::ACCELERATION, LISTENER_ID) {}
    bool init(std::function<void(Acceleration*, Event*)> callback);

    // An empty std::function converts to false, and the dispatcher ignores a listener that is
    // incomplete.
    bool checkAvailable() override { return static_cast<bool>(onAccelerationEvent); }
    EventListenerAcceleration* clone() override;

    // Public, so it can be replaced after init(); checkAvailable() tests whatever it holds at that
    // moment.
    std::function<void(Acceleration*, Event*)> onAccelerationEvent;

protected:
    void onEvent(Event* event) override;
};

} // namespace engine
