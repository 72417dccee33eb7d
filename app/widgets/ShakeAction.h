// An action that shakes a node.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Types.h"

/// Shakes the target for a duration: each step moves it by a new random offset within the strength on each
/// axis, on the other side of the previous one; when the action stops the target is back where it started.
class ShakeAction : public engine::ActionInterval
{
public:
    /// Autoreleased; `strengthX` and `strengthY` in points.
    static ShakeAction* createWithDuration(float duration, float strengthX, float strengthY);
    /// The same strength on both axes.
    static ShakeAction* createWithDuration(float duration, float strength);
    /// Stores the strengths and draws a first offset in [-strength, strength) on each axis.
    bool initWithDuration(float duration, float strengthX, float strengthY);

    ShakeAction* clone() const override;
    ShakeAction* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float time) override;
    void stop() override;

private:
    ShakeAction() = default;

    float m_strengthX = 0.0f;
    float m_strengthY = 0.0f;
    engine::Vec2 m_startPosition;
    float m_lastX = 0.0f;
    float m_lastY = 0.0f;
};
