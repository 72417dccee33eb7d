// Base of every event the EventDispatcher delivers.
#pragma once

#include "engine/Ref.h"

namespace engine
{

class Node;

/// An input or custom event. Listeners may call stopPropagation() to keep it from the listeners after them.
class Event : public Ref
{
public:
    enum class Type
    {
        TOUCH,
        KEYBOARD,
        ACCELERATION,
        GAME_CONTROLLER,
        CUSTOM,
    };

    explicit Event(Type type) : _type(type) {}
    Type getType() const { return _type; }
    /// No later listener receives this event.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    /// The node of the scene-graph listener being called now (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* target) { _currentTarget = target; }
    /// Clears the stopped flag (for reuse of one event object).
    void resetPropagation() { _stopped = false; }

private:
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

} // namespace engine
