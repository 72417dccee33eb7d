// A cloud drifting down over the map in the look of the weather; a storm cloud's lightning is dangerous.
#pragma once

#include "MapObjectView.h"
#include "WeatherTypes.h"

class GameController;

/// Type Cloud. The map layer spawns it with a look (`CloudType` 0 to 7; 6 and 7 are storm clouds with
/// lightning, any other value looks like 5), moves it, changes its look with the weather and removes it once
/// `gone`. It touches nothing unless a rain storm arms a storm cloud's lightning.
class CloudView : public MapObjectView
{
public:
    /// Tag of the breathing loops, which the weather looks never stop.
    static constexpr int kBreathTag = 1;
    /// Tag of the fades and tints of a weather look; each new look stops those of the last one.
    static constexpr int kLookTag = 2;

    static CloudView* create(GameController* controller, CloudType cloudType);
    CloudView(GameController* controller, CloudType cloudType);

    bool init() override;
    void term() override;
    bool load() override;
    /// Drifts by `speedY`; `gone` once y is at or below `minY`.
    void refresh(float dt) override;
    /// False without lightning; else whether the other's collision box meets the lightning's box (0.75 of its
    /// size, below the cloud).
    bool collide(MapObjectView* other, const engine::Vec2& p) override;
    /// The storm flicker and lightning loops (types 6 and 7) and the breathing of every cloud.
    void runNormalAnimation() override;

    void forceToSunny();
    void forceToRain();
    void forceToRainStorm();
    void forceToSnow();
    void forceToSnowStorm();
    void changeToSunny();
    void changeToRain();
    void changeToRainStorm();
    void changeToSnow();
    void changeToSnowStorm();
    /// At each lightning flash; does nothing.
    void thunder();

    bool hasLightning() const { return m_lightning != nullptr; }
    engine::Sprite* getDarkSprite() const { return m_dark; }
    engine::Sprite* getShadowSprite() const { return m_shadow; }
    engine::Sprite* getLightningSprite() const { return m_lightning; }
    CloudType getCloudType() const { return m_cloudType; }

    bool gone = false;

private:
    void setCollidable(bool on);
    void stopLook();
    void fadeIn(engine::Sprite* target);
    void fadeOut(engine::Sprite* target, float wait);
    void tint(uint8_t grey);
    void showAtOnce(engine::Sprite* target, bool shown);

    GameController* m_controller = nullptr;
    engine::Sprite* m_dark = nullptr;
    engine::Sprite* m_shadow = nullptr;
    engine::Sprite* m_lightning = nullptr;
    CloudType m_cloudType = 0;
};
