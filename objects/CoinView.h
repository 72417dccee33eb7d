// A coin (a heart on Valentine's Day) picked up by flying through it.
#pragma once

#include "MapObjectView.h"

class GameController;

/// Type Coin, not an enemy. Placed by the tile map or dropped by destroyed enemies and bridges, optionally after
/// a delay during which it is hidden and cannot be collected. A collected coin never comes back.
class CoinView : public MapObjectView
{
public:
    /// `delay` seconds hidden (0: shown at once); a `bonus` coin is worth three.
    static CoinView* create(GameController* controller, float delay, bool bonus);
    CoinView(GameController* controller, float delay, bool bonus);

    bool init() override;
    void term() override;
    bool load() override;
    /// The base box test with the coin's sizes; never while it waits for its delay.
    bool collide(MapObjectView* other, const engine::Vec2& p) override;
    /// Does nothing: collected coins stay collected.
    void restart() override;
    /// The hop and spin, unless a delay will start them.
    void move() override;
    /// 0.8 x the content width.
    float getCollisionWidth() const override;
    /// 0.85 x the content height.
    float getCollisionHeight() const override;
    /// A hop up and down and the six spinning frames.
    void runNormalAnimation() override;
    /// Collected: hidden.
    void runCrashAnimation() override;
    /// The end of the delay: shown, hopping and spinning.
    void delayCallback();

    bool isDelayed() const { return m_delayed; }

    bool bonus = false;
    float delay = 0.0f;

private:
    std::string frame(int n) const;

    GameController* m_controller = nullptr;
    bool m_heart = false;
    bool m_delayed = false;
};
