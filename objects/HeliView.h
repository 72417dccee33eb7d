// A helicopter over the river.
#pragma once

#include "VehicleView.h"

/// Types Heli and HeliBig (big): frames of "gfx/objects/heli/" (big: "gfx/objects/heli_big/"), 1-3 at rest, 4-6
/// on the move, 50 points per second (big 30); the vehicle pattern.
class HeliView : public VehicleView
{
public:
    /// Two-phase creation; then `load`, `setProperties`, `move`. Null on failure.
    static HeliView* create(GameController* controller, bool big);
    HeliView(GameController* controller, bool big);

    bool big = false;
};
