// Per-frame updates, timed callbacks and the main-thread queue.
#pragma once

#include "engine/Ref.h"

#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine
{

/// Repeat count meaning "until unscheduled".
constexpr unsigned kRepeatForever = UINT_MAX - 1;

/// Drives everything that happens over time. Targets are opaque pointers (usually nodes); a target's callbacks
/// must be unscheduled before it dies (Node does this itself). Callbacks may schedule, unschedule and free
/// targets during a tick: entries added during a tick first run in the next tick, removed entries never run
/// again.
class Scheduler : public Ref
{
public:
    /// Priority of the action manager's update; it runs before ordinary updates.
    static constexpr int PRIORITY_SYSTEM = INT_MIN;

    Scheduler();
    ~Scheduler() override;

    /// One tick: drains the main-thread queue, then runs updates (by priority, lower first, then order of
    /// scheduling) and timers, with `dt` multiplied by the time scale.
    void update(float dt);

    /// Calls `callback(dt)` every tick for `target` at `priority`. Replaces an existing update of `target`.
    /// `paused` pauses the whole target.
    void scheduleUpdate(void* target, int priority, bool paused, std::function<void(float)> callback);
    /// Stops the update of `target`.
    void unscheduleUpdate(void* target);
    /// True when `target` has an update.
    bool isUpdateScheduled(void* target) const;

    /// Schedules `callback` for (`target`, `key`): after `delay` (or `interval` when delay is 0) and then every
    /// `interval` seconds (0 = every tick), `repeat` + 1 calls in all, or forever with kRepeatForever. The callback
    /// gets the time since its last call. Re-scheduling an existing key changes its interval only.
    void schedule(std::function<void(float)> callback, void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    /// Schedules a callback that repeats forever without delay.
    void schedule(std::function<void(float)> callback, void* target, float interval, bool paused,
                  const std::string& key);
    /// Cancels the callback (`target`, `key`).
    void unschedule(const std::string& key, void* target);
    /// True when (`target`, `key`) is scheduled.
    bool isScheduled(const std::string& key, void* target) const;
    /// Cancels the update and all callbacks of `target`, and forgets its paused state.
    void unscheduleAllForTarget(void* target);
    /// Cancels everything.
    void unscheduleAll();

    /// Stops running `target`'s update and callbacks until resumed.
    void pauseTarget(void* target);
    /// Lets `target` run again.
    void resumeTarget(void* target);
    /// True when `target` is paused.
    bool isTargetPaused(void* target) const;

    /// Multiplies every dt (1 by default; 0 freezes time).
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    /// Queues `function` to run on the main thread at the start of the next tick. Thread-safe.
    void runOnMainThread(std::function<void()> function);
    /// Drops queued main-thread functions without running them.
    void removeAllFunctionsToBePerformedInMainThread();

private:
    struct Entry;
    void sweep();
    Entry* findTimer(void* target, const std::string& key) const;
    Entry* findUpdate(void* target) const;
    void add(std::unique_ptr<Entry> entry);
    void insertNow(std::unique_ptr<Entry> entry);
    void kill(Entry* entry);
    void runTimer(Entry& entry, float dt);

    std::vector<std::unique_ptr<Entry>> _updates;
    std::vector<std::unique_ptr<Entry>> _timers;
    std::vector<std::unique_ptr<Entry>> _added;
    std::unordered_set<void*> _pausedTargets;
    float _timeScale = 1.0f;
    bool _ticking = false;
    uint64_t _sequence = 0;

    std::mutex _mainThreadMutex;
    std::vector<std::function<void()>> _mainThreadFunctions;
};

} // namespace engine
