// A radar station that a mission may ask the player to destroy.
#pragma once

#include "VehicleView.h"

/// Type Radar; the vehicle pattern.
class RadarView : public VehicleView
{
public:
    /// Two-phase creation; then `load`, `setProperties`, `move`. Null on failure.
    static RadarView* create(GameController* controller);
    explicit RadarView(GameController* controller);
};
