// Delayed calls of a platform stand-in: a worker thread on a real clock, or a manual clock and a pump for tests.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform
{

/// Runs posted functions once their delay has passed, the way a platform service answers later from its own
/// thread. In `Mode::Worker` one worker thread waits on a steady clock and runs each call when it is due. In
/// `Mode::Manual` nothing runs by itself: `advance` moves a manual clock and `pump` (on the calling thread) or
/// `pumpOnThread` (on a fresh thread, joined before it returns) runs what is due, in due order, ties in post
/// order. Calls posted while pumping run in the same pump when they are already due. Thread-safe.
class CallbackQueue
{
public:
    enum class Mode
    {
        Worker, ///< a worker thread on the steady clock
        Manual, ///< tests: a manual clock and an explicit pump
    };

    explicit CallbackQueue(Mode mode);
    /// Stops the worker (a call running finishes first) and drops what is still pending.
    ~CallbackQueue();

    CallbackQueue(const CallbackQueue&) = delete;
    CallbackQueue& operator=(const CallbackQueue&) = delete;

    Mode getMode() const { return m_mode; }

    /// Runs `fn` after `delaySeconds` (0 or less: as soon as possible), on the worker or in a pump.
    void post(double delaySeconds, std::function<void()> fn);

    /// Manual mode: moves the clock on. Nothing runs until a pump.
    void advance(double seconds);
    /// Manual mode: runs every due call on the calling thread; returns how many ran.
    int pump();
    /// Manual mode: runs every due call on a new thread and joins it; returns how many ran.
    int pumpOnThread();
    /// Manual mode: the clock, in seconds since construction.
    double now() const;

    /// Calls not yet run.
    size_t pending() const;
    /// Drops every pending call.
    void clear();

private:
    struct Item
    {
        double due = 0;
        uint64_t order = 0;
        std::function<void()> fn;
    };

    bool takeDue(double now, Item& out);
    void workerLoop();
    double steadySeconds() const;

    const Mode m_mode;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<Item> m_items;
    uint64_t m_nextOrder = 0;
    double m_manualNow = 0;
    bool m_stopping = false;
    std::thread m_worker;
    int64_t m_startTicks = 0;
};

} // namespace platform
