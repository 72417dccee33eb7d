// The pilot's face on the cockpit's top bar: a picture in a frame that plays short named animations.
#pragma once

#include "engine/Action.h"
#include "engine/Animate.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

#include <string>

class GameController;

/// Plays a named animation (the four frames of the face folder named after it, 0 to 3) a number of times
/// and, when asked, falls back to idle afterwards. The cockpit decides what plays; the face only plays it.
/// It holds the animation it started last, so stopping it is safe even after it has ended.
class PanelFace : public engine::Node
{
public:
    /// Two-phase creation; autoreleased; null when the node's init fails.
    static PanelFace* create(GameController* controller);

    bool init() override;
    /// Adds the face and the frame over it and takes the frame's size; false when a picture is missing.
    /// Starts nothing: the first idle picture shows until the cockpit starts an animation.
    bool load();
    /// A new frame animation of the four frames of `name`, `frameDelay` seconds a frame.
    engine::Animate* getAnim(const std::string& name, float frameDelay) const;
    /// Stops what plays and runs `name` `loops` times (loops below 1: for good), then idle for good when
    /// `thenIdle` and loops is 1 or more, after `startDelay` seconds when above 0.
    void runAnim(const std::string& name, float frameDelay, int loops, bool thenIdle, float startDelay);

    void runIdle(int loops, bool thenIdle, float startDelay);
    /// "happy_1" or "happy_2", an even random choice at each call.
    void runHappy(int loops, bool thenIdle, float startDelay);
    void runExplode(int loops, bool thenIdle, float startDelay);
    void runProblem(int loops, bool thenIdle, float startDelay);
    void runDeath(int loops, bool thenIdle, float startDelay);
    void runFuel(int loops, bool thenIdle, float startDelay);
    void runJammed(int loops, bool thenIdle, float startDelay);

    engine::Sprite* getFace() const { return m_face; }
    engine::Sprite* getFrame() const { return m_frame; }
    /// The action started last (null before the first), kept alive by the face.
    engine::Action* getCurrentAnim() const { return m_currentAnim.get(); }
    /// The name of the animation started last ("" before the first).
    const std::string& getCurrentName() const { return m_currentName; }

private:
    explicit PanelFace(GameController* controller) : m_controller(controller) {}

    GameController* m_controller = nullptr; // kept, not used
    engine::Sprite* m_face = nullptr;       // children
    engine::Sprite* m_frame = nullptr;
    engine::RefPtr<engine::Action> m_currentAnim;
    std::string m_currentName;
};
