// A UFO that crosses the river like a jet and bobs up and down as it goes.
#pragma once

#include "JetView.h"

/// Type Ufo: frames 1-3 whether at rest or in flight, 300 points per second across, bobbing at 75 points per
/// second within 30 points above and below the height where it started.
class UfoView : public JetView
{
public:
    static UfoView* create(GameController* controller);
    explicit UfoView(GameController* controller);

    bool load() override;
    /// The jet's crossing, then the bob (also while waiting), when not static and active.
    void refresh(float dt) override;
    /// The base restart, with the bob back at its start going up.
    void restart() override;

    /// How far the UFO has moved vertically from where it started its current swing.
    float bob = 0.0f;
};
