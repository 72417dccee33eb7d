// Base of every input device: an invisible node over a screen rectangle with its own steering vector.
#pragma once

#include "InputBaseListener.h"

#include "engine/Node.h"

/// A device keeps a steering vector (x right, y up, each within -1 to 1) and reports presses and releases
/// to its listener. Only an active device (in use right now) supplies the steering vector. Main thread.
class InputBase : public engine::Node
{
public:
    /// Per frame, from the manager while the device is enabled. Does nothing here.
    virtual void refresh(float dt) {}
    /// Stores the enabled flag; devices add their own reaction.
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    bool isActive() const { return m_active; }
    /// The steering vector.
    engine::Vec2 getVelocity() const { return m_velocity; }
    const engine::Rect& getScreenRect() const { return m_screenRect; }
    /// Sets the listener (not owned); the manager does this when the device is added.
    void setListener(InputBaseListener* listener) { m_listener = listener; }
    InputBaseListener* getListener() const { return m_listener; }

protected:
    explicit InputBase(const engine::Rect& screenRect) : m_screenRect(screenRect) {}

    void press()
    {
        if (m_listener)
            m_listener->onPress(this);
    }
    void release()
    {
        if (m_listener)
            m_listener->onRelease(this);
    }

    engine::Vec2 m_velocity;
    engine::Rect m_screenRect;
    InputBaseListener* m_listener = nullptr;
    bool m_enabled = true;
    bool m_active = false;
};
