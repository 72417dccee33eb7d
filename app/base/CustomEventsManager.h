// Fan-out of custom events to their listeners.
#pragma once

#include "CustomEventListener.h"
#include "ListenerList.h"

/// Keeps a list of listeners (not owned) and dispatches custom events to them in the order of adding.
///
/// Listeners may dispatch further events from inside `onEvent`; those are delivered at once, before the
/// outer dispatch goes on. Listeners may also be added or removed while a dispatch runs: a removed listener
/// gets no further call, not even from the dispatches already under way; an added one gets the events
/// dispatched after it was added.
class CustomEventsManager
{
public:
    CustomEventsManager() = default;
    ~CustomEventsManager();
    CustomEventsManager(const CustomEventsManager&) = delete;
    CustomEventsManager& operator=(const CustomEventsManager&) = delete;

    /// Appends a listener; adding it twice makes it receive each event twice. Null is ignored.
    void addListener(CustomEventListener* listener);
    /// Removes every entry equal to `listener`.
    void removeListener(CustomEventListener* listener);
    /// Calls `onEvent` of every listener in list order.
    void dispatch(CustomEventType type, int value, float amount);
    /// Empties the list.
    void clean();

    /// The number of listeners registered (each duplicate counted).
    int getListenerCount() const;

private:
    ListenerList<CustomEventListener> m_listeners;
};
