// A ring to fly through for a barrel roll.
#pragma once

#include "VehicleView.h"

/// Type Ring; the vehicle pattern.
class RingView : public VehicleView
{
public:
    /// Two-phase creation; then `load`, `setProperties`, `move`. Null on failure.
    static RingView* create(GameController* controller);
    explicit RingView(GameController* controller);
};
