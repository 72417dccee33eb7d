// Steps every running action, grouped by target.
#pragma once

#include "engine/Ref.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine
{

class Action;
class Node;

/// Owns (retains) the running actions. Targets are plain pointers: a node removes its actions when cleaned up
/// or deleted. During update() a target and the stepping action are kept alive, and actions may add, stop or
/// free actions and targets: a removed action is stopped at once and never steps again (a composite that is
/// stopped from inside its own step returns as soon as its inner call comes back); a new one first steps in
/// the next update.
class ActionManager : public Ref
{
public:
    ActionManager();
    ~ActionManager() override;

    /// Starts `action` on `target` (retained); `paused` pauses the whole target.
    void addAction(Action* action, Node* target, bool paused);
    /// Stops and removes every action.
    void removeAllActions();
    /// Stops and removes every action of `target`.
    void removeAllActionsFromTarget(Node* target);
    /// Removes every action of a target that is being deleted, without calling stop() (which may touch it).
    void dropActionsOfDeletedTarget(Node* target);
    /// Stops and removes `action`.
    void removeAction(Action* action);
    /// Stops and removes the first action of `target` with `tag`.
    void removeActionByTag(int tag, Node* target);
    /// Stops and removes every action of `target` with `tag`.
    void removeAllActionsByTag(int tag, Node* target);
    /// First running action of `target` with `tag`, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    /// Number of running actions of `target`.
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    /// Number of running actions of `target` with `tag`.
    size_t getNumberOfRunningActionsInTargetByTag(const Node* target, int tag) const;
    /// Pauses `target`'s actions.
    void pauseTarget(Node* target);
    /// Resumes `target`'s actions.
    void resumeTarget(Node* target);
    /// True when `target` is paused.
    bool isTargetPaused(const Node* target) const;
    /// Steps every action of every unpaused target by `dt`.
    void update(float dt);

private:
    struct Element;
    Element* find(const Node* target) const;
    void retire(RefPtr<Action> action, bool callStop);
    // Retires every action of the element's target (stopping them only when the target is alive).
    void retireElement(Element* element, bool targetAlive);
    void flushRetired();
    void sweep();

    std::vector<std::unique_ptr<Element>> _elements;
    std::unordered_map<const Node*, Element*> _byTarget;
    std::unordered_set<const Node*> _pausedTargets;
    std::vector<std::pair<RefPtr<Action>, bool>> _retired;
    bool _updating = false;
    bool _flushing = false;
};

} // namespace engine
