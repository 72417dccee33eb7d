// A magnetic mine: it stands still and withstands the plain shot.
#pragma once

#include "VehicleView.h"

/// Type MagneticMine; the vehicle pattern.
class MagneticMineView : public VehicleView
{
public:
    /// Two-phase creation; then `load`, `setProperties`, `move`. Null on failure.
    static MagneticMineView* create(GameController* controller);
    explicit MagneticMineView(GameController* controller);
};
