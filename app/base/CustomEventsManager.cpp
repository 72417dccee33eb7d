/*
 * Passes events on to the listeners in a ListenerList, whose notify, remove and clear have to cope
 * with changes made during a dispatch.
 */
#include "CustomEventsManager.h"

CustomEventsManager::~CustomEventsManager()
{
    // Drops the pointers only; the listeners belong to others and are not deleted.
    clean();
}

void CustomEventsManager::addListener(CustomEventListener* listener)
{
    m_listeners.add(listener);
}

void CustomEventsManager::removeListener(CustomEventListener* listener)
{
    if (listener)
    {
        m_listeners.remove(listener);
    }
}

void CustomEventsManager::dispatch(CustomEventType type, int value, float amount)
{
    // Listeners added during this dispatch only hear later events; removed ones hear nothing more.
    m_listeners.notify([&](CustomEventListener& listener) { listener.onEvent(type, value, amount); });
}

void CustomEventsManager::clean()
{
    m_listeners.clear();
}

int CustomEventsManager::getListenerCount() const
{
    return static_cast<int>(m_listeners.size());
}
