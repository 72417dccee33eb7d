// A bird flying up or down the screen as decoration.
#pragma once

#include "MapObjectView.h"

class GameController;

/// The look of a bird: 0 to 4, any other value looks like 4.
using BirdType = int;

/// Type Bird. The map layer spawns it, sets its `speedY` from `flightSpeed` every frame and removes it once
/// `gone`. Its flapping never stops: `cancelAnimation` does nothing.
class BirdView : public MapObjectView
{
public:
    static BirdView* create(GameController* controller, BirdType birdType);
    BirdView(GameController* controller, BirdType birdType);

    bool init() override;
    void term() override;
    bool load() override;
    /// Flies by `speedY`; `gone` once y leaves [minY, maxY].
    void refresh(float dt) override;
    void cancelAnimation() override;
    /// Flaps its three frames.
    void runNormalAnimation() override;
    /// The base's turn, then `gone`.
    void onMaxY() override;
    void onMinY() override;

    BirdType getBirdType() const { return m_birdType; }

    bool gone = false;
    /// Points per second, set by the spawner.
    float flightSpeed = 0.0f;

private:
    GameController* m_controller = nullptr;
    BirdType m_birdType = 0;
};
