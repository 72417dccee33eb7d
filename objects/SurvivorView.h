// A survivor waiting on the map to be picked up.
#pragma once

#include "MapObjectView.h"

class GameController;

/// Type Survivor: the craft stays over it until the rescue counts, then the map layer rescues it. It never moves
/// and has no emitters. Rescued or destroyed, it is hidden and no longer active until restarted.
class SurvivorView : public MapObjectView
{
public:
    static SurvivorView* create(GameController* controller);
    explicit SurvivorView(GameController* controller);

    bool init() override;
    void term() override;
    bool load() override;
    /// Does nothing: a survivor never moves.
    void refresh(float dt) override;
    /// A circle test: the centres closer than half the sum of the two content widths (strictly).
    bool collide(MapObjectView* other, const engine::Vec2& p) override;
    void runNormalAnimation() override;
    void runLeftAnimation() override;
    void runRightAnimation() override;
    void runCrashAnimation() override;
    /// Picked up: hidden and inactive, so it can never be rescued twice.
    void rescue();

private:
    GameController* m_controller = nullptr;
};
