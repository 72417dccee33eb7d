/*
 * Stores listeners by id and delivers events to them in priority order. A dispatch works on a
 * sorted copy of the list, and while one runs, _dispatching makes additions wait in _pendingAdds
 * and removals only clear _registered; applyPending settles both when the outermost dispatch ends.
 * Scene graph listeners are ordered by a numbering of the running scene's nodes, rebuilt only when
 * the graph or scene has changed. Raw touches are tracked by id in _touches and then sent in two
 * stages, one by one and all at once.
 */
#include "engine/EventDispatcher.h"

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventCustom.h"
#include "engine/EventListenerAcceleration.h"
#include "engine/EventListenerController.h"
#include "engine/EventListenerCustom.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/EventTouch.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

#include <algorithm>

namespace engine
{

namespace
{

// Shared by all dispatchers; each compares it with the version it last saw to learn whether its
// node order is stale.
unsigned long long s_sceneGraphVersion = 0;

EventListener::ListenerID listenerIdFor(Event* event)
{
    switch (event->getType())
    {
    case Event::Type::KEYBOARD:
        return EventListenerKeyboard::LISTENER_ID;
    case Event::Type::ACCELERATION:
        return EventListenerAcceleration::LISTENER_ID;
    case Event::Type::GAME_CONTROLLER:
        return EventListenerController::LISTENER_ID;
    case Event::Type::CUSTOM:
        // Custom events have no fixed id: the event name itself selects the listeners.
        return static_cast<EventCustom*>(event)->getEventName();
    // Touch events go through dispatchTouchEvent, which looks up its two listener ids itself.
    case Event::Type::TOUCH:
        break;
    }
    return {};
}

} // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher()
{
    // A listener may outlive the dispatcher through other references. With the flag cleared it can
    // be registered again elsewhere.
    for (auto& [id, list] : _listeners)
        for (auto& listener : list)
            listener->_registered = false;
}

void EventDispatcher::markSceneGraphDirty()
{
    // Only counts the change; the walk over the nodes waits until an event needs the order.
    ++s_sceneGraphVersion;
}

// --- Registration ----------------------------------------------------------------------------------------------

bool EventDispatcher::registerListener(EventListener* listener)
{
    if (!listener || listener->_registered || !listener->checkAvailable())
        return false;
    listener->_registered = true;
    // Later listeners get higher numbers, which break ties between equal priorities.
    listener->_order = _nextOrder++;
    // A listener added during a dispatch must not alter the lists in use, so it waits and hears
    // nothing until the outermost dispatch has ended.
    if (_dispatching > 0)
        _pendingAdds.emplace_back(listener);
    else
        _listeners[listener->_listenerID].emplace_back(listener);
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    // Checked here as well as in registerListener, because the fields below must not be
    // overwritten on a listener that is already registered.
    if (!node || !listener || listener->_registered || !listener->checkAvailable())
        return;
    listener->_node = node;
    // Priority zero marks a scene graph listener; orderedListeners and canReceive rely on it.
    listener->_fixedPriority = 0;
    // A listener on a node that is not running, or is paused in its scheduler, starts paused and
    // stays so until resumeEventListenersForTarget reaches it.
    listener->_paused = !node->isRunning() || node->getScheduler()->isTargetPaused(node);
    registerListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    // Zero is reserved for scene graph listeners, so it is refused as a fixed priority.
    if (!listener || fixedPriority == 0 || listener->_registered || !listener->checkAvailable())
        return;
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    listener->_paused = false;
    registerListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback)
{
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    // Priority 1 places these listeners after the scene graph and after all negative priorities.
    if (listener)
        addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::unregister(EventListener* listener)
{
    listener->_registered = false;
    listener->_node = nullptr;
    // Claims are dropped, so a listener that is registered again does not receive the rest of an
    // old touch.
    if (listener->_type == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->_claimed.clear();
}

// Common path of all removals. Matching listeners are unregistered at once, which stops further
// delivery, but they leave the lists only when no dispatch is running; otherwise applyPending
// erases them later.
template <class Pred> void EventDispatcher::removeIf(Pred pred)
{
    // Keep every affected listener alive until it is fully unregistered.
    std::vector<RefPtr<EventListener>> removed;
    auto take = [&](ListenerList& list) {
        for (auto& listener : list)
            if (listener->_registered && pred(listener.get()))
            {
                removed.push_back(listener);
                unregister(listener.get());
            }
        if (_dispatching == 0)
            list.erase(std::remove_if(list.begin(), list.end(), [](auto& l) { return !l->_registered; }),
                       list.end());
    };
    for (auto& [id, list] : _listeners)
        take(list);
    take(_pendingAdds);
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (!listener || !listener->_registered)
        return;
    removeIf([listener](EventListener* l) { return l == listener; });
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type)
{
    removeIf([type](EventListener* l) { return l->_type == type; });
}

// Collects the matching listeners, both active and pending, before calling fn on any, so fn does
// not run while the lists are being walked.
template <class Fn> void EventDispatcher::forEachListenerOf(Node* node, bool recursive, Fn fn)
{
    if (!node)
        return;
    std::vector<Node*> nodes{node};
    // The vector grows while it is read, which gathers all descendants level by level. An index is
    // used because push_back may move the storage.
    if (recursive)
        for (size_t i = 0; i < nodes.size(); ++i)
            for (Node* child : nodes[i]->getChildren())
                nodes.push_back(child);
    auto match = [&](EventListener* l) {
        return l->_registered && l->_node && std::find(nodes.begin(), nodes.end(), l->_node) != nodes.end();
    };
    std::vector<EventListener*> found;
    for (auto& [id, list] : _listeners)
        for (auto& listener : list)
            if (match(listener.get()))
                found.push_back(listener.get());
    for (auto& listener : _pendingAdds)
        if (match(listener.get()))
            found.push_back(listener.get());
    for (EventListener* listener : found)
        fn(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive)
{
    if (!node)
        return;
    if (!recursive)
    {
        // Called from node destructors: compare pointers only, never touch the node.
        removeIf([node](EventListener* l) { return l->_node == node; });
        return;
    }
    // The subtree is walked once to collect the listeners; a single removeIf pass then takes them
    // all out.
    std::vector<EventListener*> found;
    forEachListenerOf(node, true, [&](EventListener* l) { found.push_back(l); });
    removeIf([&](EventListener* l) { return std::find(found.begin(), found.end(), l) != found.end(); });
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName)
{
    removeIf([&](EventListener* l) { return l->_type == EventListener::Type::CUSTOM && l->_listenerID == eventName; });
}

void EventDispatcher::removeAllEventListeners()
{
    removeIf([](EventListener*) { return true; });
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive)
{
    forEachListenerOf(node, recursive, [](EventListener* l) { l->_paused = true; });
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive)
{
    forEachListenerOf(node, recursive, [](EventListener* l) { l->_paused = false; });
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority)
{
    // Scene graph listeners keep priority zero and are left alone. No sorting is needed here,
    // because every dispatch sorts its own copy.
    if (listener && listener->_registered && !listener->_node && fixedPriority != 0)
        listener->_fixedPriority = fixedPriority;
}

bool EventDispatcher::hasEventListener(const EventListener::ListenerID& id) const
{
    auto it = _listeners.find(id);
    // A listener removed during a dispatch may still be in the list, so the flag decides, not the
    // list size. Pending additions count too.
    if (it != _listeners.end())
        for (auto& listener : it->second)
            if (listener->_registered)
                return true;
    for (auto& listener : _pendingAdds)
        if (listener->_registered && listener->_listenerID == id)
            return true;
    return false;
}

void EventDispatcher::applyPending()
{
    // Called when _dispatching has dropped to zero, so no dispatch is in progress and the lists
    // may change.
    for (auto& [id, list] : _listeners)
        list.erase(std::remove_if(list.begin(), list.end(), [](auto& l) { return !l->_registered; }), list.end());
    ListenerList adds;
    adds.swap(_pendingAdds);
    // A listener added and removed again within the same dispatch is no longer registered and
    // never reaches the lists.
    for (auto& listener : adds)
        if (listener->_registered)
            _listeners[listener->_listenerID].push_back(listener);
}

// --- Ordering --------------------------------------------------------------------------------------------------

void EventDispatcher::updateSceneGraphOrder()
{
    Scene* scene = Director::getInstance()->getRunningScene();
    // The numbering stays valid while neither the graph version nor the running scene has changed,
    // so most events skip the walk.
    if (s_sceneGraphVersion == _sceneGraphVersionSeen && scene == _orderRoot)
        return;
    _sceneGraphVersionSeen = s_sceneGraphVersion;
    _orderRoot = scene;
    _nodeOrder.clear();
    if (!scene)
        return;
    // Number nodes in drawing order: children below zero, the node itself, then the other children.
    unsigned counter = 0;
    auto walk = [&](auto& self, const Node* node) -> void {
        const auto& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
            self(self, children[i]);
        // For a node P with child A at z -1 and child B at z 0, A gets 1, P gets 2 and B gets 3. B
        // is drawn last and so hears an event first. The split relies on the children being sorted
        // by local z order.
        _nodeOrder[node] = ++counter;
        for (; i < children.size(); ++i)
            self(self, children[i]);
    };
    walk(walk, scene);
}

EventDispatcher::ListenerList EventDispatcher::orderedListeners(const EventListener::ListenerID& id)
{
    auto it = _listeners.find(id);
    if (it == _listeners.end() || it->second.empty())
        return {};
    // The copy holds references, so callbacks may remove listeners without freeing one that the
    // caller still has to pass.
    ListenerList list = it->second;
    bool hasSceneGraph = std::any_of(list.begin(), list.end(), [](auto& l) { return l->_fixedPriority == 0; });
    if (hasSceneGraph)
        updateSceneGraphOrder();
    // Numbers start at 1, so 0 is left for nodes outside the running scene, which sort behind all
    // numbered ones.
    auto rank = [this](const EventListener* l) -> unsigned {
        auto found = _nodeOrder.find(l->_node);
        return found == _nodeOrder.end() ? 0u : found->second;
    };
    // Below zero, then the scene graph (front-most first), then above zero; ties keep the order of adding.
    std::stable_sort(list.begin(), list.end(), [&](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
        int pa = a->_fixedPriority, pb = b->_fixedPriority;
        // Maps priorities to three groups. Listeners with 3, 0, -1 and -5 run in the order -5, -1,
        // 0, 3.
        int ga = pa < 0 ? 0 : (pa == 0 ? 1 : 2), gb = pb < 0 ? 0 : (pb == 0 ? 1 : 2);
        if (ga != gb)
            return ga < gb;
        if (ga == 1)
        {
            unsigned ra = rank(a.get()), rb = rank(b.get());
            // A higher number means drawn later and so nearer the front, hence the reversed
            // comparison.
            if (ra != rb)
                return ra > rb;
        }
        else if (pa != pb)
        {
            return pa < pb;
        }
        return a->_order < b->_order;
    });
    return list;
}

// Asked right before each delivery, so a listener removed, disabled or paused by an earlier
// callback of the same event is skipped. Scene graph listeners also need a running node; fixed
// ones have no node.
bool EventDispatcher::canReceive(const EventListener* listener) const
{
    if (!listener->_registered || !listener->_enabled || listener->_paused)
        return false;
    return listener->_fixedPriority != 0 || (listener->_node && listener->_node->isRunning());
}

// --- Dispatch --------------------------------------------------------------------------------------------------

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!event || !_enabled)
        return;
    RefPtr<Event> keepEvent(event);
    // A callback may reset the Director, which drops its reference to this dispatcher while the
    // loop below still uses it.
    RefPtr<EventDispatcher> keepSelf(this);
    // Callbacks may dispatch further events. The counter makes the inner dispatches leave the
    // lists alone, and only the outermost one applies the changes.
    ++_dispatching;
    if (event->getType() == Event::Type::TOUCH)
    {
        dispatchTouchEvent(static_cast<EventTouch*>(event));
    }
    else
    {
        for (auto& listener : orderedListeners(listenerIdFor(event)))
        {
            // Tested before each listener, so stopping the event cuts off all that come later in
            // the order.
            if (event->isStopped())
                break;
            if (!canReceive(listener.get()))
                continue;
            // Null for fixed priority listeners, which belong to no node.
            event->setCurrentTarget(listener->_node);
            listener->onEvent(event);
        }
    }
    event->setCurrentTarget(nullptr);
    if (--_dispatching == 0)
        applyPending();
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData)
{
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

// Each touch is first offered to the one-by-one listeners, which must claim it when it begins to
// hear its later phases. Touches that no listener swallowed then go together to the all-at-once
// listeners. Stopping the event ends both stages.
void EventDispatcher::dispatchTouchEvent(EventTouch* event)
{
    using Code = EventTouch::EventCode;
    ListenerList oneByOne = orderedListeners(EventListenerTouchOneByOne::LISTENER_ID);
    ListenerList allAtOnce = orderedListeners(EventListenerTouchAllAtOnce::LISTENER_ID);
    const std::vector<Touch*> touches = event->getTouches();
    // Starts as all touches and loses each swallowed one; the all-at-once stage receives what is
    // left.
    std::vector<Touch*> remaining = touches;
    Code code = event->getEventCode();

    for (Touch* touch : touches)
    {
        RefPtr<Touch> keepTouch(touch);
        for (auto& entry : oneByOne)
        {
            if (event->isStopped())
                return;
            auto* listener = static_cast<EventListenerTouchOneByOne*>(entry.get());
            if (!canReceive(listener))
                continue;
            event->setCurrentTarget(listener->_node);
            auto& claimed = listener->_claimed;
            bool isClaimed = false;
            if (code == Code::BEGAN)
            {
                // Without an onTouchBegan callback, or when it returns false, the touch is not
                // claimed and this listener hears none of its later phases.
                isClaimed = listener->onTouchBegan && listener->onTouchBegan(touch, event);
                // If the callback removed its own listener, unregister has already emptied the
                // claims, and adding one now would leave a stale pointer.
                if (isClaimed && listener->_registered)
                    claimed.push_back(touch);
            }
            else
            {
                auto it = std::find(claimed.begin(), claimed.end(), touch);
                isClaimed = it != claimed.end();
                if (!isClaimed)
                    continue;
                // Erased before the callback runs, because the callback may remove the listener,
                // which clears the vector and makes the iterator invalid.
                if (code != Code::MOVED)
                    claimed.erase(it);
                if (code == Code::MOVED && listener->onTouchMoved)
                    listener->onTouchMoved(touch, event);
                else if (code == Code::ENDED && listener->onTouchEnded)
                    listener->onTouchEnded(touch, event);
                else if (code == Code::CANCELLED && listener->onTouchCancelled)
                    listener->onTouchCancelled(touch, event);
            }
            // A claim swallows even when the listener was removed by its own callback.
            if (isClaimed && listener->_swallow)
            {
                // Later one-by-one listeners do not see the touch in this phase either. If touches
                // 1 and 2 arrive and 1 is swallowed, the all-at-once listeners receive only 2.
                remaining.erase(std::remove(remaining.begin(), remaining.end(), touch), remaining.end());
                break;
            }
        }
        if (event->isStopped())
            return;
    }

    if (remaining.empty())
        return;
    for (auto& entry : allAtOnce)
    {
        if (event->isStopped())
            return;
        auto* listener = static_cast<EventListenerTouchAllAtOnce*>(entry.get());
        if (!canReceive(listener))
            continue;
        event->setCurrentTarget(listener->_node);
        switch (code)
        {
        case Code::BEGAN:
            if (listener->onTouchesBegan)
                listener->onTouchesBegan(remaining, event);
            break;
        case Code::MOVED:
            if (listener->onTouchesMoved)
                listener->onTouchesMoved(remaining, event);
            break;
        case Code::ENDED:
            if (listener->onTouchesEnded)
                listener->onTouchesEnded(remaining, event);
            break;
        case Code::CANCELLED:
            if (listener->onTouchesCancelled)
                listener->onTouchesCancelled(remaining, event);
            break;
        }
    }
}

// Turns raw input into a touch event. One Touch object per id lives in _touches from its beginning
// to its end or cancellation, so listeners can recognise it by pointer through all phases.
void EventDispatcher::dispatchTouch(int code, int id, const Vec2& location)
{
    auto phase = static_cast<EventTouch::EventCode>(code);
    RefPtr<Touch> touch;
    auto it = _touches.find(id);
    if (phase == EventTouch::EventCode::BEGAN)
    {
        if (it != _touches.end())
        {
            // A second begin for an id that is still down is sent as a move, so the same Touch
            // goes on and nobody is asked to claim it twice.
            phase = EventTouch::EventCode::MOVED;
            touch = it->second;
            touch->moveTo(location);
        }
        else
        {
            touch = makeRef<Touch>();
            touch->setTouchInfo(id, location);
            _touches[id] = touch;
        }
    }
    else
    {
        // A move, end or cancel for an id that never began, or has already ended, is ignored.
        if (it == _touches.end())
            return;
        touch = it->second;
        touch->moveTo(location);
        // Forgotten before the dispatch, so a callback that begins the same id again gets a new
        // Touch, and cancelAllTouches from a callback does not reach this one again. The local
        // reference keeps it alive until this method returns.
        if (phase != EventTouch::EventCode::MOVED)
            _touches.erase(it);
    }

    EventTouch event;
    event.setEventCode(phase);
    event.setTouches({touch.get()});
    // With _enabled false the event is dropped there, but the tracking above has already followed
    // the touch.
    dispatchEvent(&event);

    if (phase == EventTouch::EventCode::ENDED || phase == EventTouch::EventCode::CANCELLED)
    {
        // A listener that did not hear the end (paused, disabled) must not keep a pointer to the dead touch.
        auto forget = [&](ListenerList& list) {
            for (auto& l : list)
                if (l->_type == EventListener::Type::TOUCH_ONE_BY_ONE)
                {
                    auto& claimed = static_cast<EventListenerTouchOneByOne*>(l.get())->_claimed;
                    claimed.erase(std::remove(claimed.begin(), claimed.end(), touch.get()), claimed.end());
                }
        };
        for (auto& [listenerId, list] : _listeners)
            forget(list);
        forget(_pendingAdds);
    }
}

void EventDispatcher::dispatchTouchBegan(int id, const Vec2& location)
{
    dispatchTouch(static_cast<int>(EventTouch::EventCode::BEGAN), id, location);
}

void EventDispatcher::dispatchTouchMoved(int id, const Vec2& location)
{
    dispatchTouch(static_cast<int>(EventTouch::EventCode::MOVED), id, location);
}

void EventDispatcher::dispatchTouchEnded(int id, const Vec2& location)
{
    dispatchTouch(static_cast<int>(EventTouch::EventCode::ENDED), id, location);
}

void EventDispatcher::dispatchTouchCancelled(int id, const Vec2& location)
{
    dispatchTouch(static_cast<int>(EventTouch::EventCode::CANCELLED), id, location);
}

void EventDispatcher::cancelAllTouches()
{
    // Ids and positions are copied first, because each cancel erases an entry from _touches. An id
    // that a callback has ended meanwhile is skipped by dispatchTouch.
    std::vector<std::pair<int, Vec2>> active;
    for (auto& [id, touch] : _touches)
        active.emplace_back(id, touch->getLocation());
    for (auto& [id, location] : active)
        dispatchTouchCancelled(id, location);
}

} // namespace engine
