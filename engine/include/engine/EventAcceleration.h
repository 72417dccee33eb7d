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
    explicit EventAcceleration(const Acceleration& acc) : Event(Type::ACCELERATION), _acc(acc) { ++s_readings; }
    const Acceleration& getAcceleration() const { return _acc; }
    /// How many readings the process has seen: 0 where no accelerometer reports (a desktop without one), so
    /// that tilt steering is offered only where it can work.
    static long getReadingCount() { return s_readings; }

private:
    Acceleration _acc;
    static inline long s_readings = 0;
};

} // namespace engine
