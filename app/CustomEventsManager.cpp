/*
 * Keeps a list of listener pointers and calls them in order for each event, while letting
 * callbacks change that list. As long as m_dispatchDepth is above zero, removal and cleaning only
 * null the entries. The outermost dispatch erases these holes when it ends; outside a dispatch
 * both calls shrink the list at once.
 */
#include "CustomEventsManager.h"

#include <algorithm>

CustomEventsManager::~CustomEventsManager()
{
    clean();
}

void CustomEventsManager::addListener(CustomEventListener* listener)
{
    if (listener)
    {
        m_listeners.push_back(listener);
    }
}

void CustomEventsManager::removeListener(CustomEventListener* listener)
{
    if (!listener)
    {
        return;
    }
    if (m_dispatchDepth > 0)
    {
        // Dispatches under way walk the list by index: null the entries so the indices stay valid.
        for (auto& entry : m_listeners)
        {
            if (entry == listener)
            {
                entry = nullptr;
                m_hasHoles = true;
            }
        }
        return;
    }
    std::erase(m_listeners, listener);
}

void CustomEventsManager::dispatch(CustomEventType type, int value, float amount)
{
    // Listeners added during this dispatch sit past `count` and only hear later events.
    const size_t count = m_listeners.size();
    ++m_dispatchDepth;
    for (size_t i = 0; i < count && i < m_listeners.size(); ++i)
    {
        // Read afresh for each index, because an earlier callback may have nulled this slot.
        if (CustomEventListener* listener = m_listeners[i])
        {
            listener->onEvent(type, value, amount);
        }
    }
    --m_dispatchDepth;
    // A nested dispatch still sees a depth of at least 1 here, so it leaves the holes to the outer
    // loop, whose index would otherwise skip listeners.
    if (m_dispatchDepth == 0 && m_hasHoles)
    {
        compact();
    }
}

void CustomEventsManager::clean()
{
    if (m_dispatchDepth > 0)
    {
        std::fill(m_listeners.begin(), m_listeners.end(), nullptr);
        m_hasHoles = true;
        return;
    }
    m_listeners.clear();
    m_hasHoles = false;
}

int CustomEventsManager::getListenerCount() const
{
    return static_cast<int>(std::count_if(m_listeners.begin(), m_listeners.end(),
                                          [](const CustomEventListener* l) { return l != nullptr; }));
}

void CustomEventsManager::compact()
{
    std::erase(m_listeners, nullptr);
    m_hasHoles = false;
}
