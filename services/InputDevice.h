// Tilt steering from the accelerometer, with touch-to-fire.
#pragma once

#include "InputBase.h"

#include "engine/EventListenerAcceleration.h"
#include "engine/EventListenerTouch.h"

namespace engine
{
class Touch;
class Event;
struct Acceleration;
} // namespace engine

/// Low-pass filters the accelerometer's x and y, scales them by the power and clamps them to -1 to 1; no
/// calibration and no dead zone. Any touch presses on landing and releases on lifting.
class InputDevice : public InputBase
{
public:
    /// Two-phase creation; autoreleased, null on failure.
    static InputDevice* create(const engine::Rect& screenRect);
    ~InputDevice() override;

    bool init() override;
    /// Steering vector = tilt vector.
    void refresh(float dt) override;

    void onAcceleration(engine::Acceleration* acceleration, engine::Event* event);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    /// The filter factor (0.5 at construction); the play state sets the tilt sensitivity setting + 0.1.
    void setSensitivity(float sensitivity) { m_sensitivity = sensitivity; }
    float getSensitivity() const { return m_sensitivity; }
    /// The multiplier (5 at construction); the play state sets 1 + 10 × the tilt power setting.
    void setPower(float power) { m_power = power; }
    float getPower() const { return m_power; }
    engine::Vec2 getTilt() const { return m_tilt; }
    engine::Vec2 getFiltered() const { return m_filtered; }

private:
    explicit InputDevice(const engine::Rect& screenRect) : InputBase(screenRect) {}

    engine::Vec2 m_tilt;
    engine::Vec2 m_filtered;
    float m_sensitivity = 0.5f;
    float m_power = 5.0f;
    engine::RefPtr<engine::EventListenerAcceleration> m_accelerationListener;
    engine::RefPtr<engine::EventListenerTouchOneByOne> m_touchListener;
};
