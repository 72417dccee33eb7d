// A balloon mine drifting over the river.
#pragma once

#include "VehicleView.h"

/// Type BalloonMine; the vehicle pattern. The flag is not read (the fragment passes false).
class BalloonMineView : public VehicleView
{
public:
    /// Two-phase creation; then `load`, `setProperties`, `move`. Null on failure.
    static BalloonMineView* create(GameController* controller, bool);
    explicit BalloonMineView(GameController* controller, bool);
};
