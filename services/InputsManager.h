// The input devices of one play screen and the steering vector that counts each frame.
#pragma once

#include "InputBase.h"
#include "InputBaseListener.h"
#include "InputListener.h"
#include "ListenerList.h"

#include "engine/Node.h"

#include <vector>

class ServicesHost;

/// Owns the devices of a play screen as child nodes, takes once per frame the steering vector of the first
/// enabled and active device, and fans presses and releases out to its listeners. Main thread.
class InputsManager : public engine::Node, public InputBaseListener
{
public:
    /// Two-phase creation over `screenRect`; the node's content size is the rectangle's. Autoreleased; null
    /// on failure. `owner` is kept, not used.
    static InputsManager* create(ServicesHost* owner, const engine::Rect& screenRect);

    bool init() override;
    /// Adds a device: takes the manager's enabled flag, the manager as listener, and becomes its child.
    void addInput(InputBase* input);
    /// When it changes: stores the flag and passes it to every device in order.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    void addListener(InputListener* listener) { m_listeners.add(listener); }
    void removeListener(InputListener* listener) { m_listeners.remove(listener); }
    void removeAllListeners() { m_listeners.clear(); }

    /// Per frame: refreshes the enabled devices, then takes the steering vector of the first enabled and
    /// active one (zero when none). Nothing while disabled: the vector keeps its last value.
    virtual void refresh(float dt);
    void onPress(InputBase* input) override;
    void onRelease(InputBase* input) override;

    /// The steering vector read by the play state every frame.
    engine::Vec2 getVelocity() const { return m_velocity; }
    const std::vector<InputBase*>& getInputs() const { return m_inputs; }
    ServicesHost* getOwner() const { return m_owner; }

private:
    InputsManager(ServicesHost* owner, const engine::Rect& screenRect) : m_owner(owner), m_screenRect(screenRect) {}

    ServicesHost* m_owner = nullptr;
    engine::Vec2 m_velocity;
    engine::Rect m_screenRect;
    ListenerList<InputListener> m_listeners;
    std::vector<InputBase*> m_inputs;
    bool m_enabled = true;
};
