// The pattern most enemies and hazards follow: a looping sprite, a speed, two emitters, and a crash that hides the
// sprite at once and the whole object a second later.
#pragma once

#include "MapObjectView.h"
#include "ObjectAnimation.h"

#include <string>
#include <vector>

class GameController;

/// What a member of the pattern looks like and how fast it goes.
struct VehicleLook
{
    std::vector<std::string> normalFrames; ///< the first one is the loaded sprite
    float normalDelay = 0.2f;
    std::vector<std::string> sideFrames; ///< empty: no side loop (a still frame while on the move)
    float sideDelay = 0.2f;
    float speed = -1.0f; ///< `speedX` set by `load`; negative: not set
    int explosionCount = 15;
    float explosionSpreadX = 0.5f;
    float explosionSpreadY = 0.2f;
    int crashCount = 20;
    float crashSpreadX = 0.4f;
    float crashSpreadY = 0.4f;
    bool patrols = true; ///< false: `refresh` only advances the emitters, whatever the properties say
};

/// A map object on the vehicle pattern. Its `enemy` flag is the kinds table's for its type.
class VehicleView : public MapObjectView
{
public:
    bool init() override;
    void term() override;
    /// The sprite from the first normal frame, the speed, the content size and the two emitters.
    bool load() override;
    void refresh(float dt) override;
    /// Loops the normal frames.
    void runNormalAnimation() override;
    /// The side loop; the base mirrors the sprite for the left.
    void runLeftAnimation() override;
    void runRightAnimation() override;
    /// Hides the sprite at once and the whole object 1 s later, while the emitters play.
    void runCrashAnimation() override;

    const VehicleLook& getLook() const { return m_look; }

protected:
    VehicleView(GameController* controller, MapObjectType kind, VehicleLook look);

    GameController* m_controller = nullptr;
    VehicleLook m_look;
    // Built on their first run; every later run reuses them.
    FrameLoop m_normalLoop;
    FrameLoop m_sideLoop;
    DelayedCall m_hideLater;
};
