/*
 * Keeps a list of held keys from press and release events and turns it into steering and repeated
 * fire once per frame. A key press only edits the list; checkKeys() then writes the velocity and
 * calls press(). checkKeys() never writes a zero, so onKeyReleased() has to clear the axis itself.
 */
#include "InputKeyboard.h"

#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"

#include <algorithm>

using Key = engine::EventKeyboard::KeyCode;

namespace
{

enum class Role
{
    None,
    Left,
    Right,
    Up,
    Down,
    Fire,
};

// Opposites are compared by role rather than by key, so A also displaces the right arrow.
Role roleOf(Key key)
{
    switch (key)
    {
    case Key::KEY_LEFT_ARROW:
    case Key::KEY_A:
        return Role::Left;
    case Key::KEY_RIGHT_ARROW:
    case Key::KEY_D:
        return Role::Right;
    case Key::KEY_UP_ARROW:
    case Key::KEY_W:
        return Role::Up;
    case Key::KEY_DOWN_ARROW:
    case Key::KEY_S:
        return Role::Down;
    case Key::KEY_SPACE:
        return Role::Fire;
    default:
        return Role::None;
    }
}

} // namespace

InputKeyboard* InputKeyboard::create(const engine::Rect& screenRect)
{
    auto* input = new InputKeyboard(screenRect);
    if (!input->init())
    {
        delete input;
        return nullptr;
    }
    input->autorelease();
    return input;
}

InputKeyboard::~InputKeyboard()
{
    if (m_keyListener && getEventDispatcher())
        getEventDispatcher()->removeEventListener(m_keyListener.get());
}

bool InputKeyboard::init()
{
    if (!Node::init())
        return false;
    m_keyListener = engine::EventListenerKeyboard::create();
    m_keyListener->onKeyPressed = [this](Key k, engine::Event* e) { onKeyPressed(k, e); };
    m_keyListener->onKeyReleased = [this](Key k, engine::Event* e) { onKeyReleased(k, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_keyListener.get(), this);
    return true;
}

void InputKeyboard::refresh(float dt)
{
    checkKeys(dt);
}

void InputKeyboard::setEnabled(bool enabled)
{
    InputBase::setEnabled(enabled);
    if (!enabled)
    {
        // Keys released while disabled (a dialog is up) are never heard: forget them with all they set, so
        // steering does not stick and the first fire after the dialog is not taken for a repeat.
        m_held.clear();
        m_velocity = engine::Vec2();
        m_active = false;
        m_fireTimer = 0;
    }
}

void InputKeyboard::onKeyPressed(Key key, engine::Event*)
{
    // The list holds a key once at most. A second copy would survive the release, which erases a
    // single entry, and the key would seem held for good.
    if (std::find(m_held.begin(), m_held.end(), key) != m_held.end())
        return;
    const Role role = roleOf(key);
    auto dropRole = [this](Role gone) {
        // Removes both keys of the opposite role. With the right arrow held, pressing A takes it
        // off the list and steering turns to -1; lifting A then gives 0, even if the right arrow
        // is still down.
        std::erase_if(m_held, [gone](Key k) { return roleOf(k) == gone; });
    };
    if (role == Role::Left)
        dropRole(Role::Right);
    else if (role == Role::Right)
        dropRole(Role::Left);
    else if (role == Role::Up)
        dropRole(Role::Down);
    else if (role == Role::Down)
        dropRole(Role::Up);
    if (key != Key::KEY_BACK)
        m_held.push_back(key);
}

void InputKeyboard::onKeyReleased(Key key, engine::Event*)
{
    auto it = std::find(m_held.begin(), m_held.end(), key);
    // A key displaced by its opposite is no longer listed. Its late release must not zero the axis
    // that the winning key is steering.
    if (it == m_held.end())
        return;
    m_held.erase(it);
    // If the left arrow and A are both held, lifting one zeroes x only until the next checkKeys(),
    // which finds the other and restores -1.
    switch (roleOf(key))
    {
    case Role::Left:
    case Role::Right:
        m_velocity.x = 0;
        break;
    case Role::Up:
    case Role::Down:
        m_velocity.y = 0;
        break;
    case Role::Fire:
        m_active = false;
        m_fireTimer = 0;
        release();
        break;
    default:
        break;
    }
}

void InputKeyboard::checkKeys(float dt)
{
    // Worked out afresh on each call: a direction key keeps the device active, while Space alone
    // does so just on the frames that press.
    m_active = false;
    for (size_t i = 0; i < m_held.size(); ++i)
    {
        switch (roleOf(m_held[i]))
        {
        case Role::Left:
            m_active = true;
            m_velocity.x = -1;
            break;
        case Role::Right:
            m_active = true;
            m_velocity.x = 1;
            break;
        case Role::Up:
            m_active = true;
            m_velocity.y = 1;
            break;
        case Role::Down:
            m_active = true;
            m_velocity.y = -1;
            break;
        case Role::Fire:
            // Zero means ready to fire. With frames of 0.125 s the first presses and the timer
            // goes to 0.125, 0.25, then 0.375, which passes 0.3 and resets it; the fourth frame
            // presses again.
            if (m_fireTimer == 0)
            {
                m_active = true;
                press();
            }
            m_fireTimer += dt;
            if (m_fireTimer >= m_fireInterval)
                m_fireTimer = 0;
            break;
        default:
            break;
        }
    }
}
