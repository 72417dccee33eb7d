// The animated game logo of the main menu and the highscore screen.
#pragma once

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

#include <initializer_list>

/// The logo picture; once started it shines now and then: after 3 to 5 s it plays a short run of frames,
/// forwards or backwards at random, waits 2.5 to 5 s and shines again for as long as it lives.
class Logo : public engine::Node
{
public:
    /// The frame of the logo at rest.
    static constexpr const char* kFrame = "gfx/logo/logo_0.png";
    /// Seconds per frame of a shine.
    static constexpr float kFrameSeconds = 0.1f;

    /// Two-phase creation; autoreleased.
    static Logo* create();
    /// The sprite of the rest frame (when the sprite sheet has it) as a child; the logo takes its size and
    /// cascades its opacity. True also without the picture (the logo then shows nothing).
    bool init() override;
    /// The first shine after a wait drawn from [3, 5) s; nothing without the picture.
    void startAnimation();
    /// Does nothing: the shine ends with the node.
    void stopAnimation() {}
    /// The bright flash: frames 5 and 6, a second's wait, then the shine goes on.
    void bright(float dt);
    /// The shine: the frame run, a pause drawn from [2.5, 5) s, then the next shine.
    void shine();

    engine::Sprite* getSprite() const { return m_sprite; }

private:
    Logo() = default;
    /// An animation of the named frames that exist in the sprite-frame cache.
    static engine::FiniteTimeAction* frames(std::initializer_list<const char*> names);
    void runThenShine(engine::FiniteTimeAction* first, float pause);

    engine::Sprite* m_sprite = nullptr; // a child
};
