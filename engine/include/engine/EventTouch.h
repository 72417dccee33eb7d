// Touch events: a phase and the touches it concerns.
#pragma once

#include "engine/Event.h"

#include <vector>

namespace engine
{

class Touch;

/// A touch event; the touches are owned by the dispatcher and live at least until the event is delivered.
class EventTouch : public Event
{
public:
    enum class EventCode
    {
        BEGAN,
        MOVED,
        ENDED,
        CANCELLED,
    };

    EventTouch() : Event(Type::TOUCH) {}
    EventCode getEventCode() const { return _code; }
    void setEventCode(EventCode code) { _code = code; }
    const std::vector<Touch*>& getTouches() const { return _touches; }
    void setTouches(const std::vector<Touch*>& touches) { _touches = touches; }

private:
    EventCode _code = EventCode::BEGAN;
    std::vector<Touch*> _touches;
};

} // namespace engine
