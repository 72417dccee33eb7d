/*
 * Calls per-frame updates and interval timers from update. Both kinds are Entry objects found by
 * target pointer, timers also by key. While callbacks run, the lists being walked neither grow nor
 * shrink: new entries wait in _added, and removed ones are only marked dead until sweep. Pausing
 * is kept per target in one set, so it covers a target's update and its timers together.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine
{

namespace
{
// Frame dts of 1/60 add up to just under some intervals; this much slack still counts as "reached".
constexpr double kTimeEpsilon = 1e-6;
} // namespace

// One scheduled callback. Priority and sequence order the updates, while key, interval, delay,
// repeat and the counters matter only to timers.
struct Scheduler::Entry
{
    void* target = nullptr;
    std::string key;
    std::function<void(float)> callback;
    bool isUpdate = false;
    int priority = 0;
    uint64_t sequence = 0;
    double interval = 0.0;
    double delay = 0.0;
    double elapsed = 0.0;
    unsigned repeat = kRepeatForever;
    unsigned timesExecuted = 0;
    bool useDelay = false;
    bool dead = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

void Scheduler::update(float dt)
{
    std::vector<std::function<void()>> functions;
    {
        // Swapping the queue out keeps the lock short. The functions run unlocked, so one of them
        // may call runOnMainThread without a deadlock; what it adds runs in the next update.
        std::lock_guard<std::mutex> lock(_mainThreadMutex);
        functions.swap(_mainThreadFunctions);
    }

    _ticking = true;
    for (auto& function : functions)
        function();

    float scaled = dt * _timeScale;
    // Index loops: entries scheduled meanwhile wait in _added, unscheduled ones are only marked dead.
    for (size_t i = 0; i < _updates.size(); ++i)
    {
        Entry* e = _updates[i].get();
        if (!e->dead && !_pausedTargets.count(e->target))
            e->callback(scaled);
    }
    for (size_t i = 0; i < _timers.size(); ++i)
    {
        Entry* e = _timers[i].get();
        if (!e->dead && !_pausedTargets.count(e->target))
            runTimer(*e, scaled);
    }
    _ticking = false;
    sweep();
}

void Scheduler::runTimer(Entry& e, float dt)
{
    // The first call is not a repeat: repeat 0 ends after one call, repeat 2 after three.
    auto exhausted = [&e] { return e.repeat != kRepeatForever && e.timesExecuted > e.repeat; };
    e.elapsed += dt;
    if (e.useDelay)
    {
        if (e.elapsed + kTimeEpsilon < e.delay)
            return;
        e.useDelay = false;
        // Time beyond the delay counts towards the interval: a delay of 0.5 reached at 0.6 leaves
        // 0.1 elapsed.
        e.elapsed -= e.delay;
        ++e.timesExecuted;
        // Marked dead before the callback, so findTimer no longer sees this entry and the callback
        // can schedule the same key afresh.
        if (exhausted())
            e.dead = true;
        e.callback(static_cast<float>(e.delay));
        if (e.dead)
            return;
    }
    // A zero interval fires once per frame with the time gathered since its last call. The loop
    // below would never use up that time.
    if (e.interval <= 0.0)
    {
        ++e.timesExecuted;
        if (exhausted())
            e.dead = true;
        float passed = static_cast<float>(e.elapsed);
        e.elapsed = 0.0;
        e.callback(passed);
        return;
    }
    // A long frame is caught up with several calls: interval 0.1 and dt 0.25 give two calls and
    // leave 0.05. The conditions are tested again each time because the callback may unschedule or
    // pause its own target.
    while (e.elapsed + kTimeEpsilon >= e.interval && !e.dead && !_pausedTargets.count(e.target))
    {
        e.elapsed -= e.interval;
        ++e.timesExecuted;
        if (exhausted())
            e.dead = true;
        e.callback(static_cast<float>(e.interval));
    }
}

void Scheduler::sweep()
{
    auto dead = [](const std::unique_ptr<Entry>& e) { return e->dead; };
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), dead), _updates.end());
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), dead), _timers.end());
    // Entries that waited during the tick join the lists only now, so they first run in the next
    // update.
    std::vector<std::unique_ptr<Entry>> added;
    added.swap(_added);
    for (auto& e : added)
        if (!e->dead)
            insertNow(std::move(e));
}

void Scheduler::insertNow(std::unique_ptr<Entry> entry)
{
    if (!entry->isUpdate)
    {
        _timers.push_back(std::move(entry));
        return;
    }
    // Keeps the list sorted by priority, lower first, with equal priorities in scheduling order.
    // The binary search depends on that order.
    auto pos = std::upper_bound(_updates.begin(), _updates.end(), entry,
                                [](const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b) {
                                    return a->priority != b->priority ? a->priority < b->priority
                                                                      : a->sequence < b->sequence;
                                });
    _updates.insert(pos, std::move(entry));
}

void Scheduler::add(std::unique_ptr<Entry> entry)
{
    entry->sequence = _sequence++;
    if (_ticking)
        _added.push_back(std::move(entry));
    else
        insertNow(std::move(entry));
}

// Outside a tick the sweep frees the entry at once, so the pointer must not be used after this
// call.
void Scheduler::kill(Entry* entry)
{
    entry->dead = true;
    if (!_ticking)
        sweep();
}

Scheduler::Entry* Scheduler::findUpdate(void* target) const
{
    // _added is searched too, or a target could get a second update while the first still waits
    // there.
    for (auto* list : {&_updates, &_added})
        for (auto& e : *list)
            if (!e->dead && e->isUpdate && e->target == target)
                return e.get();
    return nullptr;
}

Scheduler::Entry* Scheduler::findTimer(void* target, const std::string& key) const
{
    for (auto* list : {&_timers, &_added})
        for (auto& e : *list)
            if (!e->dead && !e->isUpdate && e->target == target && e->key == key)
                return e.get();
    return nullptr;
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, std::function<void(float)> callback)
{
    if (!target || !callback)
        return;
    // A target has at most one update, so scheduling again replaces the old callback and priority.
    // Passing paused as false does not resume a target that is already paused.
    if (Entry* old = findUpdate(target))
        kill(old);
    auto e = std::make_unique<Entry>();
    e->target = target;
    e->isUpdate = true;
    e->priority = priority;
    e->callback = std::move(callback);
    if (paused)
        _pausedTargets.insert(target);
    add(std::move(e));
}

void Scheduler::unscheduleUpdate(void* target)
{
    if (Entry* e = findUpdate(target))
        kill(e);
}

bool Scheduler::isUpdateScheduled(void* target) const
{
    return findUpdate(target) != nullptr;
}

void Scheduler::schedule(std::function<void(float)> callback, void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key)
{
    if (!target || !callback)
        return;
    if (paused)
        _pausedTargets.insert(target);
    // A key that is already scheduled only gets a new interval; the new callback, repeat and delay
    // are dropped.
    if (Entry* existing = findTimer(target, key))
    {
        existing->interval = std::max(0.0f, interval);
        return;
    }
    auto e = std::make_unique<Entry>();
    e->target = target;
    e->key = key;
    e->callback = std::move(callback);
    e->interval = std::max(0.0f, interval);
    e->repeat = repeat;
    e->delay = std::max(0.0f, delay);
    e->useDelay = delay > 0.0f;
    add(std::move(e));
}

void Scheduler::schedule(std::function<void(float)> callback, void* target, float interval, bool paused,
                         const std::string& key)
{
    schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    if (Entry* e = findTimer(target, key))
        kill(e);
}

bool Scheduler::isScheduled(const std::string& key, void* target) const
{
    return findTimer(target, key) != nullptr;
}

void Scheduler::unscheduleAllForTarget(void* target)
{
    for (auto* list : {&_updates, &_timers, &_added})
        for (auto& e : *list)
            if (e->target == target)
                e->dead = true;
    // The pause mark goes too, or a later object at the same address would start out paused.
    _pausedTargets.erase(target);
    if (!_ticking)
        sweep();
}

void Scheduler::unscheduleAll()
{
    for (auto* list : {&_updates, &_timers, &_added})
        for (auto& e : *list)
            e->dead = true;
    _pausedTargets.clear();
    if (!_ticking)
        sweep();
}

void Scheduler::pauseTarget(void* target)
{
    if (target)
        _pausedTargets.insert(target);
}

void Scheduler::resumeTarget(void* target)
{
    _pausedTargets.erase(target);
}

bool Scheduler::isTargetPaused(void* target) const
{
    return _pausedTargets.count(target) != 0;
}

void Scheduler::runOnMainThread(std::function<void()> function)
{
    if (!function)
        return;
    // The mutex guards only this queue. The entry lists have no lock, so the scheduling methods
    // belong on the thread that calls update.
    std::lock_guard<std::mutex> lock(_mainThreadMutex);
    _mainThreadFunctions.push_back(std::move(function));
}

void Scheduler::removeAllFunctionsToBePerformedInMainThread()
{
    std::lock_guard<std::mutex> lock(_mainThreadMutex);
    _mainThreadFunctions.clear();
}

} // namespace engine
