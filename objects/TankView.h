// A tank on the bank.
#pragma once

#include "VehicleView.h"

/// Type Tank; the vehicle pattern.
class TankView : public VehicleView
{
public:
    /// Two-phase creation; then `load`, `setProperties`, `move`. Null on failure.
    static TankView* create(GameController* controller);
    explicit TankView(GameController* controller);
};
