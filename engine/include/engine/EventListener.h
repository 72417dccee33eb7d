// Base of event listeners.
#pragma once

#include "engine/Ref.h"

#include <string>

namespace engine
{

class Event;
class EventDispatcher;
class Node;

/// Receives events of one kind from the EventDispatcher. A listener is registered once (clone it to register
/// it again). One tied to a node receives events only while the node is running and not paused, and is removed
/// when the node is deleted.
class EventListener : public Ref
{
public:
    enum class Type
    {
        UNKNOWN,
        TOUCH_ONE_BY_ONE,
        TOUCH_ALL_AT_ONCE,
        KEYBOARD,
        ACCELERATION,
        GAME_CONTROLLER,
        CUSTOM,
    };
    /// Groups listeners that receive the same events (custom listeners: the event name).
    using ListenerID = std::string;

    /// True when the listener has the callbacks it needs to be registered.
    virtual bool checkAvailable() = 0;
    /// A copy with the same callbacks (autoreleased), not registered.
    virtual EventListener* clone() = 0;

    /// A disabled listener receives nothing.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    Type getType() const { return _type; }
    const ListenerID& getListenerID() const { return _listenerID; }
    /// The node of a scene-graph listener, null for a fixed-priority one.
    Node* getAssociatedNode() const { return _node; }
    /// The fixed priority (0 for scene-graph listeners).
    int getFixedPriority() const { return _fixedPriority; }
    bool isRegistered() const { return _registered; }
    bool isPaused() const { return _paused; }

protected:
    EventListener(Type type, ListenerID id) : _type(type), _listenerID(std::move(id)) {}
    /// Delivers `event` (not used for touch listeners, which the dispatcher drives itself).
    virtual void onEvent(Event* event);

private:
    friend class EventDispatcher;
    Type _type;
    ListenerID _listenerID;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    bool _enabled = true;
    bool _registered = false;
    bool _paused = false;
    unsigned long long _order = 0;
};

} // namespace engine
