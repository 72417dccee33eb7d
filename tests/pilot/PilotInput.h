// A steering device for tests: the pilot's hands on the play screen, as a real device's are.
#pragma once

#include "InputBase.h"

/// An input device whose steering vector and taps the test sets. It is active while it steers, so the inputs
/// manager of the play screen takes its vector as it takes a finger's or a tilt's; a tap is a press and a
/// release, as a finger's touch on the screen is.
class PilotInput : public InputBase
{
public:
    /// Autoreleased; null on failure.
    static PilotInput* create(const engine::Rect& screenRect);

    bool init() override { return InputBase::init(); }
    /// The steering vector from the next frame on (each axis clamped to -1..1).
    void steer(const engine::Vec2& v);
    /// A touch that lands and lifts at once.
    void tap();
    int getTaps() const { return m_taps; }

private:
    explicit PilotInput(const engine::Rect& screenRect) : InputBase(screenRect) {}

    int m_taps = 0;
};
