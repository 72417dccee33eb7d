// One finger on the screen, in design points (y up).
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine
{

/// A touch tracked from press to release. Locations are in design points, y up, origin lower-left.
class Touch : public Ref
{
public:
    Touch() = default;
    /// The platform's id of the finger.
    int getId() const { return _id; }
    /// Where the touch is now.
    Vec2 getLocation() const { return _location; }
    /// Where it was at the previous event.
    Vec2 getPreviousLocation() const { return _previous; }
    /// Where it began.
    Vec2 getStartLocation() const { return _start; }
    /// Location minus previous location.
    Vec2 getDelta() const { return _location - _previous; }
    /// Where the touch is now in window pixels (y down), through the director's view; convertToGL of it gives
    /// getLocation() back.
    Vec2 getLocationInView() const;
    /// The previous location in window pixels (y down).
    Vec2 getPreviousLocationInView() const;
    /// Starts the touch at `location`.
    void setTouchInfo(int id, const Vec2& location);
    /// Moves the touch to `location`, keeping the previous one.
    void moveTo(const Vec2& location);

private:
    int _id = 0;
    Vec2 _location;
    Vec2 _previous;
    Vec2 _start;
};

} // namespace engine
