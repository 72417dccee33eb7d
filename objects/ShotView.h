// A shot fired by the player's craft, in the look of the craft's skin.
#pragma once

#include "MapObjectView.h"
#include "ObjectAnimation.h"

class GameController;

/// A shot: a map object of type 1 that flies straight up from the craft's nose until it hits an object, hits the
/// terrain or leaves the top of the screen. The map layer creates, places, moves, tests and removes it; it
/// leaves the layer's list once its `active` flag is clear and `isActive` (`shown`) is false.
class ShotView : public MapObjectView
{
public:
    /// Two-phase creation with the player's shot type; then `load`. Null on failure.
    static ShotView* create(GameController* controller, ShotType shotType);
    ShotView(GameController* controller, ShotType shotType);

    bool init() override;
    void term() override;
    /// The skin's shot frames; shots of types 1 and 2 also get an explosion emitter. False without a player
    /// model or the frames.
    bool load() override;
    /// Flies by the speeds while active; the emitter always advances (an explosion outlives the shot).
    void refresh(float dt) override;
    /// The two full content boxes intersect (touching edges count).
    bool collide(MapObjectView* other, const engine::Vec2& p) override;
    /// Hit an object: gone at once, whatever the type.
    void crash() override;
    /// Hit the terrain: the base crash, so shots of types 1 and 2 explode for 1 s where they hit.
    void crashGround() override;
    /// `shown`: the shot has not yet disappeared.
    bool isActive() const override;
    /// Only the flight loop; a shot never patrols.
    void move() override;
    void runNormalAnimation() override;
    void runCrashAnimation() override;
    /// Hides the node and clears `shown`.
    void hideCallback();

    /// The skin folder of a plane's shots (the ah64 fires the normal ones).
    static const char* shotFolder(int plane);

    ShotType getShotType() const { return m_shotType; }
    int plane = 0;
    bool shown = true;

private:
    GameController* m_controller = nullptr;
    ShotType m_shotType = ShotType::Plain;
    // Built on first use (the loop again when `plane` changes); reused by every later shot of this view.
    FrameLoop m_loop;
    int m_loopPlane = -1;
    DelayedCall m_hideLater;
};
