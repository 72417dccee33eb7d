// A rocket that a launcher on the bank fires straight across the river.
#pragma once

#include "VehicleView.h"

class RocketBaseView;

/// Type Rocket: held hidden and inactive by its launcher until the launch, then waiting at the launcher, then
/// flying at 350 points per second until it is shot, hits the craft or leaves its range (here `minX` and `maxX`
/// bound the position itself); out of range it is inactive and hidden. It never turns.
class RocketView : public VehicleView
{
public:
    static RocketView* create(GameController* controller);
    explicit RocketView(GameController* controller);

    bool load() override;
    /// Flies while active and flying; the emitters always advance.
    void refresh(float dt) override;
    /// A rocket of a launcher goes back to its held state with the launcher (the launcher fires it again); a
    /// rocket without one gets the base restart.
    void restart() override;
    /// The first frame; not flying.
    void runNormalAnimation() override;
    /// Sets `flying` and loops the flight frames.
    void runRightAnimation() override;

    /// Released by its launcher: active and visible again at the start position, waiting as placed, then moving
    /// in `direction`.
    void launch(int direction);
    /// Back to the held state: hidden, inactive, not flying, at its start position, emitters reset.
    void hold();
    /// Set by the launcher that holds this rocket.
    void setLauncher(RocketBaseView* launcher);

    bool flying = false;

private:
    engine::WeakPtr<RocketBaseView> m_launcher;
};
