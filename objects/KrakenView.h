// The kraken, a sea monster that swims the river.
#pragma once

#include "VehicleView.h"

/// Type Kraken; the vehicle pattern.
class KrakenView : public VehicleView
{
public:
    /// Two-phase creation; then `load`, `setProperties`, `move`. Null on failure.
    static KrakenView* create(GameController* controller);
    explicit KrakenView(GameController* controller);
};
