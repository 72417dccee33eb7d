// An airship drifting over the river.
#pragma once

#include "VehicleView.h"

/// Types Airship and AirshipBig (big): frames of "gfx/objects/airship/" (big: "gfx/objects/airship_big/"), 1-3 at rest,
/// 4-6 on the move, 20 points per second (big 30); the vehicle pattern.
class AirshipView : public VehicleView
{
public:
    /// Two-phase creation; then `load`, `setProperties`, `move`. Null on failure.
    static AirshipView* create(GameController* controller, bool big);
    AirshipView(GameController* controller, bool big);

    bool big = false;
};
