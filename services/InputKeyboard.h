// Steering with the arrow keys or W A S D, firing with Space.
#pragma once

#include "InputBase.h"

#include "engine/EventKeyboard.h"

#include <vector>

#include "engine/EventListenerKeyboard.h"

namespace engine
{
class Event;
} // namespace engine

/// Each axis is -1, 0 or +1 from the held keys; the key pressed last of two opposite ones wins and releasing
/// it zeroes the axis. Space presses once as it goes down and again every 0.3 s (plus a frame) while held.
/// The back key is ignored.
class InputKeyboard : public InputBase
{
public:
    /// Two-phase creation; autoreleased, null on failure.
    static InputKeyboard* create(const engine::Rect& screenRect);
    ~InputKeyboard() override;

    bool init() override;
    /// checkKeys(dt).
    void refresh(float dt) override;
    /// Disabling also forgets the held keys, the steering they gave and the fire repeat timer.
    void setEnabled(bool enabled) override;

    void onKeyPressed(engine::EventKeyboard::KeyCode key, engine::Event* event);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event);
    void checkKeys(float dt);

    const std::vector<engine::EventKeyboard::KeyCode>& getHeldKeys() const { return m_held; }

private:
    explicit InputKeyboard(const engine::Rect& screenRect) : InputBase(screenRect) {}

    std::vector<engine::EventKeyboard::KeyCode> m_held;
    float m_fireTimer = 0;
    float m_fireInterval = 0.3f;
    engine::RefPtr<engine::EventListenerKeyboard> m_keyListener;
};
