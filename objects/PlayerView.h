// The player's craft on the river map in the skin of the player's plane.
#pragma once

#include "MapObjectView.h"

#include "engine/Ref.h"

namespace engine
{
class Action;
class Animation;
} // namespace engine

class GameController;
class Player;

/// The player's craft: a map object of type 0 that the map layer creates, steers every frame, tests and tells
/// what happens (refuelling, rescuing, low fuel, rings, crashes, new lives, the end of the map). It moves itself
/// only sideways; the map layer reads `speedY` to set the scrolling speed. Its looks follow the steering, a water
/// spray shows under it over water, gauges blink over it, messages float up, and after a new life it blinks
/// while it cannot collide.
class PlayerView : public MapObjectView
{
public:
    /// Tag of the blinking of a new life.
    static constexpr int kRebornBlinkTag = 999;
    /// Tag of the 3 s wait after which a new life can collide again.
    static constexpr int kRebornWaitTag = 998;

    /// Two-phase creation; then `load`. Null on failure.
    static PlayerView* create(GameController* controller);
    explicit PlayerView(GameController* controller);

    bool init() override;
    void term() override;
    /// Builds the craft in the skin of the player's plane; false without a player model or a frame of the skin.
    bool load() override;
    /// While flying: moves sideways by `speedX` and updates the gauges.
    void refresh(float dt) override;
    /// A circle test (0.35 x each content width as radii); no test of play calls it.
    bool collide(MapObjectView* other, const engine::Vec2& p) override;
    /// The player crashed (the map layer cleared `active`): looks stop, the craft fades, the emitters start.
    void crash() override;
    /// 0.6 x the content width.
    float getCollisionWidth() const override;
    /// 0.6 x the content height.
    float getCollisionHeight() const override;
    void runCrashAnimation() override;

    /// The craft starts flying (when the map layer is built).
    void startFly();
    /// The steering vector of this frame, each of x and y within -1..1.
    void updateSpeeds(float x, float y);
    /// Advances the crash emitter, then the explosion emitter.
    void refreshCrashParticles(float dt);
    /// The fly-in at the start of a level ended: blinks forever and cannot collide when `blink`.
    void initialReborn(bool blink);
    /// Play starts or continues: with `blink`, blinks five times and cannot collide for 3 s.
    void reborn(bool blink);
    /// A barrel roll (through a ring): 0.5 s at triple forward speed, touching no object, shot or cloud.
    void doBarrel();
    /// Low fuel: the warning blinks; `fuelOk` hides it.
    void fuelLow();
    void fuelOk();
    /// A survivor was rescued: a good message.
    void rescued();
    /// A floating good or bad message over the craft.
    void showMessage(bool good);
    /// The end of the map: a good message, no more collisions, the player model's going-away flag set.
    void goAway();
    bool isGoingAway() const;
    /// The terrain test's nine water flags: the spray shows when the tile behind (b1) and the craft's own tile
    /// (b6) are water and nothing is under the craft.
    void checkWater(bool b1, bool b2, bool b3, bool b4, bool b5, bool b6, bool b7, bool b8, bool b9);
    /// Nothing is under the craft any more (it left a refuelling aircraft): the spray may show again.
    void aboveWater();
    /// Something is under the craft (a refuelling aircraft): the spray hides.
    void aboveOther();
    void showWaterParticles();
    void hideWaterParticles();
    /// Does nothing.
    void doCollectCoin();
    void stopFly();
    void pauseFly();
    void resumeFly();

    /// The skin folder of `plane` ("normal" for an unknown one).
    static const char* skinFolder(int plane);

    // Read by the tests and the map layer.
    bool isFlying() const { return flying; }
    bool isBarrel() const { return barrel; }
    engine::Sprite* getMessageSprite() const { return m_message; }
    engine::Sprite* getFuelGauge() const { return m_fuelGauge; }
    engine::Sprite* getFuelLowSprite() const { return m_fuelLow; }
    engine::Sprite* getRescueGauge() const { return m_rescueGauge; }
    engine::Sprite* getSpray() const { return m_spray; }
    int getFuelStatusIndex() const { return fuelStatusIndex; }
    int getRescueStatusIndex() const { return rescueStatusIndex; }

    bool animLeft = false;
    bool animRight = false;
    bool animFront = false;
    bool animBack = false;
    bool animNormal = true;
    bool flying = false;
    bool barrel = false;
    int plane = 0;

private:
    void loadParticlesIcon(int kind);
    void clearAnimationFlags();
    void runMoveNormalAnimation();
    void runMoveLeftAnimation();
    void runMoveRightAnimation();
    void runMoveFrontAnimation();
    void runMoveBackAnimation();
    void runBarrelAnimation();
    void barrelCallback();
    void runRebornAnimation(int times, float period);
    void cancelRebornAnimation();
    void cancelRebornWait();
    void rebornCallback();
    void updateFuelStatus();
    void updateRescueStatus();
    void setSpray(float scale, float frameTime);
    void updateSprayFromWater();
    std::string frame(const char* name) const;

    GameController* m_controller = nullptr;
    Player* m_player = nullptr;
    engine::Sprite* m_message = nullptr;
    engine::Sprite* m_fuelGauge = nullptr;
    engine::Sprite* m_fuelLow = nullptr;
    int fuelStatusIndex = 0;
    engine::Sprite* m_rescueGauge = nullptr;
    int rescueStatusIndex = 0;
    engine::Sprite* m_spray = nullptr;
    engine::RefPtr<engine::Animation> m_sprayAnimation;
    engine::RefPtr<engine::Action> m_sprayFade;
    bool m_aboveOther = false;
    bool m_sprayShown = false;
    /// What the last water report said is under the craft (water under it and behind it).
    bool m_overWater = true;
};
