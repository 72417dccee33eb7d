// A rock on land or in the water, small or big, that turns into rubble when shot.
#pragma once

#include "VehicleView.h"

/// Types Rock, RockBig, RockWater and RockWaterBig. Mirrored at random each time its look is set; shot, it stays
/// as rubble (on land a still frame, in the water a three-frame loop) and is never hidden.
class RockView : public VehicleView
{
public:
    static RockView* create(GameController* controller, bool big, bool water);
    RockView(GameController* controller, bool big, bool water);

    bool load() override;
    void restart() override;
    void runNormalAnimation() override;
    /// Sides use the base's (nothing).
    void runLeftAnimation() override;
    void runRightAnimation() override;
    void runCrashAnimation() override;
    /// The rock's crash step: rubble.
    void crashCallback();

    bool isCrashed() const { return crashed; }

    bool big = false;
    bool water = false;
    bool crashed = false;
};
