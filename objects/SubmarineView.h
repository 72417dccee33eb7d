// A submarine; a plain shot passes over it while it waits or stands still.
#pragma once

#include "VehicleView.h"

/// Types Submarine and SubmarineBig (big): frames of "gfx/objects/submarine/" (big: "gfx/objects/submarine_big/"), 1-3
/// at rest, 4-6 on the move, 25 points per second (big 30); the vehicle pattern.
class SubmarineView : public VehicleView
{
public:
    /// Two-phase creation; then `load`, `setProperties`, `move`. Null on failure.
    static SubmarineView* create(GameController* controller, bool big);
    SubmarineView(GameController* controller, bool big);

    bool big = false;
};
