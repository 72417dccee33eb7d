// Accelerometer readings.
#pragma once

#include "engine/Event.h"

namespace engine
{

/// One accelerometer reading in g along the device axes (x right, y up, z out of the screen).
struct Acceleration
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    /// Seconds, as the platform stamps them.
    double timestamp = 0.0;
};

/// A new accelerometer reading.
class EventAcceleration : public Event
{
public:
    explicit EventAcceleration(const Acceleration& acc) : Event(Type::ACCELERATION), _acc(acc) {}
    const Acceleration& getAcceleration() const { return _acc; }

private:
    Acceleration _acc;
};

} // namespace engine
