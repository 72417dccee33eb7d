// Base classes of actions: things a node does over time.
#pragma once

#include "engine/Ref.h"

namespace engine
{

class Node;

/// Something a node does, stepped by the ActionManager each frame. The target is a plain pointer: a node's
/// actions are dropped when the node is cleaned up or deleted, and the manager keeps the target alive while one
/// of its actions steps, so an action never touches a freed target.
class Action : public Ref
{
public:
    /// Tag of an action that has none.
    static constexpr int INVALID_TAG = -1;

    /// A fresh copy in its initial state (autoreleased).
    virtual Action* clone() const = 0;
    /// The action that undoes this one (autoreleased), or null when there is none.
    virtual Action* reverse() const = 0;
    /// True when the action has finished.
    virtual bool isDone() const;
    /// Binds the action to `target` and resets its progress. Called before the first step.
    virtual void startWithTarget(Node* target);
    /// Ends the action and unbinds its target; may touch the (live) target, e.g. to restore it. The manager calls
    /// it once when it drops the action, except when the target itself is being deleted.
    virtual void stop();
    /// Advances by `dt` seconds.
    virtual void step(float dt);
    /// Applies progress `time` in [0, 1].
    virtual void update(float time);

    /// The node the action acts on now (null when stopped).
    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    /// The node the action was started on.
    Node* getOriginalTarget() const { return _originalTarget; }
    void setOriginalTarget(Node* target) { _originalTarget = target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;
    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;
};

/// An action with a known duration (0 for instant ones).
class FiniteTimeAction : public Action
{
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    float _duration = 0.0f;
};

} // namespace engine
