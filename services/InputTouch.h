// The floating on-screen joystick with tap-to-fire.
#pragma once

#include "InputBase.h"

#include "engine/EventListenerTouch.h"

namespace engine
{
class Sprite;
class Touch;
class Event;
} // namespace engine

/// A touch held longer than 0.15 s becomes a joystick centred where it went down; a touch lifted within
/// 0.15 s (inclusive) fires one shot; while steering, every other finger fires one shot as it lands. The tap
/// and joystick candidates belong to the finger that began them, so a second finger never takes over the
/// first finger's joystick. The button and joystick images fade in and out under the finger.
class InputTouch : public InputBase
{
public:
    /// Two-phase creation; autoreleased, null on failure. The right-handed flag is not used (the controls
    /// appear wherever the player touches).
    static InputTouch* create(const engine::Rect& screenRect, bool rightHanded);
    ~InputTouch() override;

    bool init(bool rightHanded);
    void refresh(float dt) override;

    // Touch handlers, bound to the engine's single-touch listener (swallowing on). Every touch is claimed.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    /// Makes the joystick holder visible (offered, not used).
    void showJoystick();

    bool isJoystickActive() const { return m_joystickActive; }
    bool isButtonPressed() const { return m_buttonPressed; }
    engine::Vec2 getJoystickVector() const { return m_joystickVector; }
    float getRadius() const { return m_radius; }
    engine::Node* getJoystickHolder() const { return m_joystickHolder; }
    engine::Sprite* getButtonImage() const { return m_buttonImage; }
    engine::Sprite* getStickImage() const { return m_joystickStick; }

    /// The joystick radius used when the back image has no size (its frame is missing).
    static constexpr float kFallbackRadius = 64.0f;

private:
    explicit InputTouch(const engine::Rect& screenRect) : InputBase(screenRect) {}

    void initJoystick();
    void initButton();
    void handleTouchPressed(const engine::Vec2& point);
    void handleTouchReleased();
    void resetButton(const engine::Vec2& point);
    void hideButton();
    void handleControlPressed(const engine::Vec2& point);
    void handleControlMoved(const engine::Vec2& point);
    void handleControlReleased();
    void resetJoystick(const engine::Vec2& point);
    void hideJoystick();
    void updateJoystickVelocity(engine::Vec2 offset);
    void clearTap();

    bool m_buttonPressed = false;
    bool m_joystickActive = false;
    engine::Sprite* m_buttonImage = nullptr;
    engine::Sprite* m_joystickBack = nullptr;
    engine::Sprite* m_joystickStick = nullptr;
    engine::Node* m_joystickHolder = nullptr;
    engine::Vec2 m_joystickVector;
    int m_radiusSquared = 0;
    float m_radius = 0;
    engine::Vec2 m_tapStart;
    float m_tapTimer = 0;
    bool m_tapPending = false;
    int m_tapTouchId = -1;
    engine::Vec2 m_joystickStart;
    float m_holdTimer = 0;
    bool m_joystickPending = false;
    int m_joystickTouchId = -1;
    int m_currentTouchId = -1;
    engine::RefPtr<engine::EventListenerTouchOneByOne> m_touchListener;
};
