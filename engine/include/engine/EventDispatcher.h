// Delivers input and custom events to listeners by priority.
#pragma once

#include "engine/EventListener.h"
#include "engine/Ref.h"
#include "engine/Types.h"

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{

class Event;
class EventCustom;
class EventListenerCustom;
class Node;
class Touch;

/// Holds (retains) listeners and delivers events to them. Order for one event: fixed priorities below 0
/// (lowest first), then scene-graph listeners (front-most drawn node first), then fixed priorities above 0;
/// equal priorities keep the order of adding. Listeners added during a dispatch first hear the next event;
/// removed ones hear nothing more, even within the current dispatch.
class EventDispatcher : public Ref
{
public:
    EventDispatcher();
    ~EventDispatcher() override;

    /// Ties `listener` to `node` (not retained); it hears events while the node runs and is not paused, and is
    /// removed when the node is deleted. Ignored when null, already registered, or incomplete.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// Registers `listener` at `fixedPriority` (must not be 0, which belongs to scene-graph listeners).
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    /// Registers a custom listener for `eventName` at fixed priority 1; returns it.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);
    /// Unregisters `listener` (it is released).
    void removeEventListener(EventListener* listener);
    /// Unregisters every listener of a type.
    void removeEventListenersForType(EventListener::Type type);
    /// Unregisters the listeners tied to `node` (and to its descendants when `recursive`).
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    /// Unregisters every custom listener of `eventName`.
    void removeCustomEventListeners(const std::string& eventName);
    /// Unregisters everything.
    void removeAllEventListeners();
    /// Stops delivering to the listeners of `node` (and descendants when `recursive`).
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    /// Delivers again to the listeners of `node` (and descendants when `recursive`).
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    /// Changes the priority of a fixed-priority listener.
    void setPriority(EventListener* listener, int fixedPriority);
    /// A disabled dispatcher delivers nothing.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    /// True when a listener with `id` is registered.
    bool hasEventListener(const EventListener::ListenerID& id) const;

    /// Delivers `event` to its listeners. Re-entrant: a listener may dispatch other events.
    void dispatchEvent(Event* event);
    /// Builds and delivers a custom event.
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // --- Touch entry points for the platform (locations in design points, y up) ---------------------------
    /// A finger went down. A second BEGAN for an active id is taken as that touch moving.
    void dispatchTouchBegan(int id, const Vec2& location);
    /// A finger moved; ignored for an id that is not down.
    void dispatchTouchMoved(int id, const Vec2& location);
    /// A finger went up; ignored for an id that is not down.
    void dispatchTouchEnded(int id, const Vec2& location);
    /// A touch was cancelled by the system; ignored for an id that is not down.
    void dispatchTouchCancelled(int id, const Vec2& location);
    /// Cancels every active touch (e.g. when the app goes to the background).
    void cancelAllTouches();
    /// Number of fingers down.
    size_t getActiveTouchCount() const { return _touches.size(); }

    /// Tells dispatchers that the drawing order of nodes may have changed (Node calls it).
    static void markSceneGraphDirty();

private:
    using ListenerList = std::vector<RefPtr<EventListener>>;
    bool registerListener(EventListener* listener);
    void dispatchTouch(int code, int id, const Vec2& location);
    void dispatchTouchEvent(class EventTouch* event);
    ListenerList orderedListeners(const EventListener::ListenerID& id);
    void updateSceneGraphOrder();
    bool canReceive(const EventListener* listener) const;
    void unregister(EventListener* listener);
    void applyPending();
    template <class Pred> void removeIf(Pred pred);
    template <class Fn> void forEachListenerOf(Node* node, bool recursive, Fn fn);

    std::unordered_map<EventListener::ListenerID, ListenerList> _listeners;
    ListenerList _pendingAdds;
    std::unordered_map<const Node*, unsigned> _nodeOrder;
    unsigned long long _sceneGraphVersionSeen = ~0ull;
    const Node* _orderRoot = nullptr;
    unsigned long long _nextOrder = 0;
    std::map<int, RefPtr<Touch>> _touches;
    int _dispatching = 0;
    bool _enabled = true;
};

} // namespace engine
