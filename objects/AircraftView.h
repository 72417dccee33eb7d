// The refuelling aircraft: flying through it refuels the player; shot down, it stays as a burning wreck.
#pragma once

#include "VehicleView.h"

/// Type Aircraft, not an enemy. The extended variant (for a craft that is not an ordinary plane) trails a hose
/// part below it. Its refuelling box is its full content size; the part below does not refuel.
class AircraftView : public VehicleView
{
public:
    static AircraftView* create(GameController* controller, bool extended);
    AircraftView(GameController* controller, bool extended);

    bool load() override;
    /// The full content boxes intersect.
    bool collide(MapObjectView* other, const engine::Vec2& p) override;
    /// Whole again, then the base restart.
    void restart() override;
    /// The wreck loop when crashed; else the flight loop (the extended one with its part).
    void runNormalAnimation() override;
    /// Sides use the base's (nothing).
    void runLeftAnimation() override;
    void runRightAnimation() override;
    /// Turns into the wreck: never hidden.
    void runCrashAnimation() override;

    engine::Sprite* getPart() const { return m_part; }
    bool isCrashed() const { return crashed; }

    bool extended = false;
    bool crashed = false;

private:
    void crashCallback();

    engine::Sprite* m_part = nullptr;
    FrameLoop m_wreckLoop;
    FrameLoop m_partLoop;
};
