#include "engine/ActionManager.h"

#include "engine/Action.h"
#include "engine/Node.h"

#include <algorithm>

namespace engine
{

struct ActionManager::Element
{
    Node* target = nullptr;
    // Slots of removed actions turn null during an update and are swept afterwards.
    std::vector<RefPtr<Action>> actions;
    // Bumped whenever every action of the target is removed at once, so an update in progress stops stepping
    // the element (actions added afterwards wait for the next update).
    unsigned generation = 0;
    bool dead = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager()
{
    // Whatever is left belongs to targets that are still alive somewhere; unbind without touching them.
    for (auto& element : _elements)
        for (auto& action : element->actions)
            if (action)
                action->setTarget(nullptr);
}

ActionManager::Element* ActionManager::find(const Node* target) const
{
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target)
        return;
    Element* element = find(target);
    if (!element)
    {
        auto created = std::make_unique<Element>();
        created->target = target;
        element = created.get();
        _elements.push_back(std::move(created));
        _byTarget[target] = element;
    }
    for (auto& running : element->actions)
        if (running.get() == action)
            return;
    if (paused)
        _pausedTargets.insert(target);
    element->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::retire(RefPtr<Action> action, bool callStop)
{
    _retired.emplace_back(std::move(action), callStop);
    flushRetired();
}

void ActionManager::flushRetired()
{
    // stop() may remove more actions; those queue up behind and are stopped by this same loop.
    if (_flushing)
        return;
    _flushing = true;
    while (!_retired.empty())
    {
        auto [action, callStop] = std::move(_retired.front());
        _retired.erase(_retired.begin());
        if (callStop && action->getTarget())
            action->stop();
    }
    _flushing = false;
}

void ActionManager::removeAllActions()
{
    std::vector<Node*> targets;
    for (auto& element : _elements)
        if (!element->dead)
            targets.push_back(element->target);
    for (Node* target : targets)
        removeAllActionsFromTarget(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    if (Element* element = find(target))
        retireElement(element, true);
}

void ActionManager::dropActionsOfDeletedTarget(Node* target)
{
    _pausedTargets.erase(target);
    for (auto& [action, callStop] : _retired)
        if (action->getTarget() == target)
            callStop = false;
    if (Element* element = find(target))
        retireElement(element, false);
}

void ActionManager::retireElement(Element* element, bool targetAlive)
{
    if (targetAlive)
    {
        // A live target keeps its element (and the storage of its list) for the actions it runs next: restarting
        // an animation then allocates nothing.
        for (auto& action : element->actions)
            if (action)
                _retired.emplace_back(std::move(action), true);
        element->actions.clear();
        ++element->generation;
        flushRetired();
        if (!_updating)
            sweep();
        return;
    }
    std::vector<RefPtr<Action>> actions;
    actions.swap(element->actions);
    element->dead = true;
    _byTarget.erase(element->target);
    for (auto& action : actions)
    {
        if (!action)
            continue;
        // The actions of a deleted target must never touch it again, not even in stop().
        action->setTarget(nullptr);
        _retired.emplace_back(std::move(action), false);
    }
    flushRetired();
    if (!_updating)
        sweep();
}

void ActionManager::removeAction(Action* action)
{
    if (!action)
        return;
    for (auto& element : _elements)
    {
        if (element->dead)
            continue;
        for (auto& slot : element->actions)
        {
            if (slot.get() != action)
                continue;
            RefPtr<Action> removed = std::move(slot);
            slot = nullptr;
            retire(std::move(removed), true);
            if (!_updating)
                sweep();
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    if (Action* action = getActionByTag(tag, target))
        removeAction(action);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    Element* element = find(target);
    if (!element)
        return;
    for (auto& slot : element->actions)
    {
        if (slot && slot->getTag() == tag)
        {
            RefPtr<Action> removed = std::move(slot);
            slot = nullptr;
            _retired.emplace_back(std::move(removed), true);
        }
    }
    flushRetired();
    if (!_updating)
        sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (Element* element = find(target))
        for (auto& slot : element->actions)
            if (slot && slot->getTag() == tag)
                return slot.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    Element* element = find(target);
    if (!element)
        return 0;
    return static_cast<size_t>(
        std::count_if(element->actions.begin(), element->actions.end(), [](auto& a) { return a != nullptr; }));
}

size_t ActionManager::getNumberOfRunningActionsInTargetByTag(const Node* target, int tag) const
{
    Element* element = find(target);
    if (!element)
        return 0;
    return static_cast<size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                             [tag](auto& a) { return a && a->getTag() == tag; }));
}

void ActionManager::pauseTarget(Node* target)
{
    if (target)
        _pausedTargets.insert(target);
}

void ActionManager::resumeTarget(Node* target)
{
    _pausedTargets.erase(target);
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    return _pausedTargets.count(target) != 0;
}

void ActionManager::update(float dt)
{
    bool outer = !_updating;
    _updating = true;
    // Only what exists now steps; elements and actions added meanwhile wait for the next update.
    size_t elementCount = _elements.size();
    for (size_t e = 0; e < elementCount; ++e)
    {
        Element* element = _elements[e].get();
        if (element->dead || element->actions.empty() || _pausedTargets.count(element->target))
            continue;
        RefPtr<Node> keepTarget(element->target);
        const unsigned generation = element->generation;
        size_t actionCount = element->actions.size();
        for (size_t a = 0; a < actionCount; ++a)
        {
            if (element->dead || element->generation != generation || a >= element->actions.size() ||
                _pausedTargets.count(element->target))
                break;
            RefPtr<Action> action = element->actions[a];
            if (!action)
                continue;
            // The step may stop this very action (composites then see a null target and return at once).
            action->step(dt);
            if (!element->dead && element->generation == generation && a < element->actions.size() &&
                element->actions[a] == action && action->isDone())
            {
                element->actions[a] = nullptr;
                action->stop();
            }
        }
        // Releasing the target here may delete it; its destructor drops its element safely.
    }
    if (outer)
    {
        _updating = false;
        sweep();
    }
}

void ActionManager::sweep()
{
    for (auto& element : _elements)
    {
        auto& actions = element->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    }
    // Elements of live targets stay, empty or not, until the target is deleted: a target that runs actions now and
    // then reuses its element.
    _elements.erase(std::remove_if(_elements.begin(), _elements.end(), [](auto& e) { return e->dead; }),
                    _elements.end());
}

} // namespace engine
