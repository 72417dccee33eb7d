// A soldier on the bank: he never moves, only changes how he stands.
#pragma once

#include "VehicleView.h"

/// Type Soldier: frames 1-2 (0.4 s) at rest, 3-4 (0.2 s) when his properties say he moves, though he never
/// moves; 10 and 10 particles.
class SoldierView : public VehicleView
{
public:
    static SoldierView* create(GameController* controller);
    explicit SoldierView(GameController* controller);

    bool load() override;
    /// Only advances the emitters.
    void refresh(float dt) override;
    /// Stops the running loop, faces his direction (mirrored for the left, not otherwise) and runs the rest loop
    /// when static or waiting, else the other loop. No moving flag is set.
    void move() override;
};
