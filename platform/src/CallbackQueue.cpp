/*
 * Runs posted functions after a delay, the earliest due first and ties in the order posted. In
 * Manual mode time stands still until `advance` moves it, and due items run inside `pump`; in
 * Worker mode a thread sleeps until the next item is due and runs it there. `m_mutex` guards the
 * items and the manual clock and is released while a function runs, so a function may itself post.
 */
#include "platform/CallbackQueue.h"

#include <algorithm>
#include <chrono>

namespace platform
{

CallbackQueue::CallbackQueue(Mode mode) : m_mode(mode)
{
    m_startTicks = std::chrono::steady_clock::now().time_since_epoch().count();
    if (m_mode == Mode::Worker)
        m_worker = std::thread([this] { workerLoop(); });
}

CallbackQueue::~CallbackQueue()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the lock, so the worker either sees it before it sleeps or is woken by the
        // notify below; `join` then waits for a function that is already running.
        m_stopping = true;
        m_items.clear();
    }
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

double CallbackQueue::steadySeconds() const
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() - m_startTicks;
    return std::chrono::duration<double>(std::chrono::steady_clock::duration(ticks)).count();
}

void CallbackQueue::post(double delaySeconds, std::function<void()> fn)
{
    if (!fn)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping)
            return;
        const double base = m_mode == Mode::Manual ? m_manualNow : steadySeconds();
        m_items.push_back(Item{base + std::max(0.0, delaySeconds), m_nextOrder++, std::move(fn)});
    }
    m_wake.notify_all();
}

// The caller holds `m_mutex`. With items due at 2, 1 and 1 and `now` at 1.5, this takes the first
// posted of the two due at 1.
bool CallbackQueue::takeDue(double now, Item& out)
{
    auto best = m_items.end();
    for (auto it = m_items.begin(); it != m_items.end(); ++it)
    {
        if (it->due > now)
            continue;
        if (best == m_items.end() || it->due < best->due || (it->due == best->due && it->order < best->order))
            best = it;
    }
    if (best == m_items.end())
        return false;
    out = std::move(*best);
    m_items.erase(best);
    return true;
}

void CallbackQueue::advance(double seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (seconds > 0)
        m_manualNow += seconds;
}

double CallbackQueue::now() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mode == Mode::Manual ? m_manualNow : steadySeconds();
}

int CallbackQueue::pump()
{
    if (m_mode != Mode::Manual)
        return 0;
    int ran = 0;
    // Takes one item at a time, so an item that a function posts with no delay still runs in the
    // same `pump`.
    for (;;)
    {
        Item item;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!takeDue(m_manualNow, item))
                break;
        }
        item.fn();
        ++ran;
    }
    return ran;
}

int CallbackQueue::pumpOnThread()
{
    int ran = 0;
    std::thread runner([this, &ran] { ran = pump(); });
    runner.join();
    return ran;
}

size_t CallbackQueue::pending() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_items.size();
}

void CallbackQueue::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_items.clear();
}

void CallbackQueue::workerLoop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping)
    {
        Item item;
        if (takeDue(steadySeconds(), item))
        {
            lock.unlock();
            item.fn();
            lock.lock();
            continue;
        }
        if (m_items.empty())
        {
            m_wake.wait(lock);
            continue;
        }
        double next = m_items.front().due;
        for (const Item& i : m_items)
            next = std::min(next, i.due);
        // An item due at 5 with the clock at 2 gives a sleep of 3 seconds; a post meanwhile wakes
        // the worker, and the loop works the wait out again.
        const double wait = std::max(0.0, next - steadySeconds());
        m_wake.wait_for(lock, std::chrono::duration<double>(wait));
    }
}

} // namespace platform
