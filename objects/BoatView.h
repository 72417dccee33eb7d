// A patrol boat on the river.
#pragma once

#include "VehicleView.h"

/// Types Boat and BoatBig (big): frames of "gfx/objects/boat/" (big: "gfx/objects/boat_big/"), 1-3 at rest, 4-6
/// on the move, 70 points per second (big 30); the vehicle pattern.
class BoatView : public VehicleView
{
public:
    /// Two-phase creation; then `load`, `setProperties`, `move`. Null on failure.
    static BoatView* create(GameController* controller, bool big);
    BoatView(GameController* controller, bool big);

    bool big = false;
};
