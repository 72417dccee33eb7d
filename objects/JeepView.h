// A jeep on the bank.
#pragma once

#include "VehicleView.h"

/// Type Jeep; the vehicle pattern.
class JeepView : public VehicleView
{
public:
    /// Two-phase creation; then `load`, `setProperties`, `move`. Null on failure.
    static JeepView* create(GameController* controller);
    explicit JeepView(GameController* controller);
};
