// A list of non-owned listeners that may change while it is being notified.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

/// Listeners told in the order of adding. Duplicates are kept; `remove` drops every equal entry.
/// A listener removed while a notification runs gets no further call; one added hears only later ones.
template <class T> class ListenerList
{
public:
    /// Appends; null is ignored.
    void add(T* listener)
    {
        if (listener)
        {
            m_items.push_back(listener);
        }
    }

    /// Removes every entry equal to `listener`.
    void remove(T* listener)
    {
        if (m_depth > 0)
        {
            std::replace(m_items.begin(), m_items.end(), listener, static_cast<T*>(nullptr));
            m_holes = true;
            return;
        }
        std::erase(m_items, listener);
    }

    /// Removes every listener.
    void clear()
    {
        if (m_depth > 0)
        {
            std::fill(m_items.begin(), m_items.end(), nullptr);
            m_holes = true;
            return;
        }
        m_items.clear();
    }

    /// Calls `f(listener)` for each listener in order.
    template <class F> void notify(F&& f)
    {
        const size_t count = m_items.size();
        ++m_depth;
        for (size_t i = 0; i < count && i < m_items.size(); ++i)
        {
            if (T* listener = m_items[i])
            {
                f(*listener);
            }
        }
        if (--m_depth == 0 && m_holes)
        {
            std::erase(m_items, nullptr);
            m_holes = false;
        }
    }

    /// The number of live entries.
    size_t size() const
    {
        return static_cast<size_t>(std::count_if(m_items.begin(), m_items.end(), [](T* l) { return l != nullptr; }));
    }

private:
    std::vector<T*> m_items;
    int m_depth = 0;
    bool m_holes = false;
};
