/*
 * Runs actions over time and nests them inside each other. step adds up elapsed time, turns it
 * into a fraction from 0 to 1 and hands that to update; Sequence, Spawn, Repeat and TargetedAction
 * then call update on their inner actions directly, while Speed and RepeatForever forward step and
 * let the inner action keep its own time. startWithTarget has to come before update, and stop ends
 * the run. A null _target is the shared sign that an action was stopped, so composites test it
 * again after calling into an inner action.
 */
#include "engine/ActionInterval.h"

#include "ActionCreate.h"
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace engine
{

using detail::createWith;
using detail::kTimeEpsilon;

// --- ActionInterval --------------------------------------------------------------------------------------------

bool ActionInterval::initWithDuration(float duration)
{
    // A negative duration counts as zero, which makes the first step finish the action.
    _duration = std::max(0.0f, duration);
    _elapsed = 0.0;
    _done = false;
    return true;
}

bool ActionInterval::isDone() const
{
    return _done;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
    _done = false;
}

void ActionInterval::step(float dt)
{
    _elapsed += dt;
    // The tolerance keeps rounding from costing an extra step at the end. With zero duration and a
    // non-negative dt this is already true, so the division below is not reached. Example:
    // duration 2 and elapsed 0.5 give a fraction of 0.25.
    _done = _elapsed + kTimeEpsilon >= _duration;
    float t = _done ? 1.0f : static_cast<float>(std::clamp(_elapsed / _duration, 0.0, 1.0));
    update(t);
}

// --- Sequence --------------------------------------------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    return createWith<Sequence>([&](Sequence& s) { return s.initWithActions(actions); });
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    _actions.clear();
    _ends.clear();
    double total = 0.0;
    for (FiniteTimeAction* action : actions)
    {
        // Null entries are skipped, so _actions and _ends stay parallel and hold only real
        // actions.
        if (!action)
            continue;
        _actions.emplace_back(action);
        total += action->getDuration();
        // Running end times on the sequence's own clock: durations 1, 0 and 2 give ends 1, 1 and
        // 3. A zero-length action shares its end with the one before it.
        _ends.push_back(total);
    }
    if (_actions.empty())
        return false;
    return ActionInterval::initWithDuration(static_cast<float>(total));
}

Sequence* Sequence::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    for (auto& action : _actions)
        copies.push_back(action->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    // Both the order and each action are reversed: A then B becomes reversed B then reversed A.
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it)
    {
        FiniteTimeAction* r = (*it)->reverse();
        // One action without a reverse, such as MoveTo, makes the whole sequence irreversible.
        if (!r)
            return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // No inner action starts here. Each is started by update when its turn comes, so it reads the
    // node as the earlier ones left it.
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop()
{
    // At most one inner action is running at a time; the earlier ones were already stopped by
    // update.
    if (_current < _actions.size() && _currentStarted)
        _actions[_current]->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float time)
{
    // Time only moves forward here: every action before the current point is finished in order, instant ones
    // included, then the current one gets its local progress. Whatever an inner action calls may stop this
    // sequence (the target turns null): then nothing more runs.
    double now = static_cast<double>(time) * _duration;
    // Example with durations 1, 0 and 2: update(0.5) gives now = 1.5, so the first two are
    // finished in this one call and the third gets (1.5 - 1) / 2 = 0.25.
    while (_current < _actions.size() && _target)
    {
        FiniteTimeAction* action = _actions[_current].get();
        double start = _current == 0 ? 0.0 : _ends[_current - 1];
        double end = _ends[_current];
        if (!_currentStarted)
        {
            if (now + kTimeEpsilon < start && time < 1.0f)
                return;
            action->startWithTarget(_target);
            _currentStarted = true;
        }
        // The test on time stands by itself because _duration was rounded to float while _ends
        // holds doubles, so now may fall just short of the last end.
        if (time >= 1.0f || now + kTimeEpsilon >= end)
        {
            action->update(1.0f);
            // stop() has already stopped this inner action by now, so stopping it again or moving
            // on must be avoided.
            if (!_target)
                return;
            action->stop();
            _currentStarted = false;
            ++_current;
            continue;
        }
        // Not zero here: a zero-length action is finished by the branch above as soon as its start
        // is reached.
        double length = end - start;
        action->update(static_cast<float>(std::clamp((now - start) / length, 0.0, 1.0)));
        return;
    }
}

// --- Spawn -----------------------------------------------------------------------------------------------------

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    return createWith<Spawn>([&](Spawn& s) { return s.initWithActions(actions); });
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    _actions.clear();
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions)
    {
        if (!action)
            continue;
        _actions.emplace_back(action);
        // The longest action sets the length of the whole; shorter ones finish early.
        longest = std::max(longest, action->getDuration());
    }
    if (_actions.empty())
        return false;
    return ActionInterval::initWithDuration(longest);
}

Spawn* Spawn::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    for (auto& action : _actions)
        copies.push_back(action->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const
{
    // Each reversed action is delayed so that all of them still end together.
    std::vector<FiniteTimeAction*> reversed;
    for (auto& action : _actions)
    {
        FiniteTimeAction* r = action->reverse();
        if (!r)
            return nullptr;
        // With lengths 3 and 1, the short action originally covers 0 to 1, so its reverse waits 2
        // and covers 2 to 3.
        float wait = _duration - action->getDuration();
        if (wait > 0.0f)
            r = Sequence::create({DelayTime::create(wait), r});
        reversed.push_back(r);
    }
    return create(reversed);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // One flag per action, so that each is stopped once: update sets it for those that end early
    // and stop() skips them.
    _finished.assign(_actions.size(), false);
    for (auto& action : _actions)
        action->startWithTarget(target);
}

void Spawn::stop()
{
    // Before the first start _finished is empty, and the size check then leaves the inner actions
    // alone.
    for (size_t i = 0; i < _actions.size(); ++i)
        if (i < _finished.size() && !_finished[i])
            _actions[i]->stop();
    // Marking all as finished makes a second stop() pass over them.
    _finished.assign(_actions.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float time)
{
    double now = static_cast<double>(time) * _duration;
    for (size_t i = 0; i < _actions.size() && _target; ++i)
    {
        if (_finished[i])
            continue;
        FiniteTimeAction* action = _actions[i].get();
        double length = action->getDuration();
        // Example with lengths 1 and 3: update(0.5) gives now = 1.5, so the first gets 1 and is
        // stopped while the second gets 0.5. A zero length always counts as ended, which keeps it
        // out of the division.
        bool ends = time >= 1.0f || now + kTimeEpsilon >= length;
        action->update(ends ? 1.0f : static_cast<float>(std::clamp(now / length, 0.0, 1.0)));
        // If the update call stopped this Spawn, stop() has already dealt with the inner actions.
        if (ends && _target)
        {
            action->stop();
            _finished[i] = true;
        }
    }
}

// --- Repeat ----------------------------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    return createWith<Repeat>([&](Repeat& r) { return r.initWithAction(action, times); });
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times)
{
    // Zero rounds are refused, so a Repeat that was set up has at least one round to play.
    if (!action || times == 0)
        return false;
    _inner = action;
    _times = times;
    return ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat* Repeat::clone() const
{
    return create(_inner->clone(), _times);
}

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* r = _inner->reverse();
    return r ? create(r, _times) : nullptr;
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _total = 0;
    _innerRunning = false;
}

void Repeat::stop()
{
    if (_innerRunning)
        _inner->stop();
    _innerRunning = false;
    ActionInterval::stop();
}

void Repeat::update(float time)
{
    // Progress counted in rounds: with 4 rounds, time 0.6 gives 2.4, meaning two full rounds and
    // 0.4 of the third.
    double loops = static_cast<double>(time) * _times;
    // A long step may finish several rounds in one call. Each still gets its start, a final update
    // at 1 and its stop, so none is skipped or left short.
    while (_total < _times && _target && (time >= 1.0f || loops + kTimeEpsilon >= _total + 1))
    {
        if (!_innerRunning)
        {
            // Starting afresh each round lets relative actions build on the last result: a MoveBy
            // of 10 repeated three times moves 30.
            _inner->startWithTarget(_target);
            _innerRunning = true;
        }
        _inner->update(1.0f);
        if (!_target)
            return;
        _inner->stop();
        _innerRunning = false;
        ++_total;
    }
    if (_total >= _times || !_target)
        return;
    if (!_innerRunning)
    {
        _inner->startWithTarget(_target);
        _innerRunning = true;
    }
    // On an exact round boundary the next round has just started and gets 0. The clamp also covers
    // the tolerance above, which can put loops slightly below _total.
    _inner->update(static_cast<float>(std::clamp(loops - _total, 0.0, 1.0)));
}

bool Repeat::isDone() const
{
    return ActionInterval::isDone();
}

// --- RepeatForever ---------------------------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    return createWith<RepeatForever>([&](RepeatForever& r) { return r.initWithAction(action); });
}

bool RepeatForever::initWithAction(ActionInterval* action)
{
    if (!action)
        return false;
    _inner = action;
    // No duration is set, because step() below follows the inner action and leaves _done false:
    // the loop runs until it is stopped.
    return true;
}

RepeatForever* RepeatForever::clone() const
{
    return create(_inner->clone());
}

RepeatForever* RepeatForever::reverse() const
{
    ActionInterval* r = _inner->reverse();
    return r ? create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop()
{
    _inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt)
{
    if (!_target)
        return;
    _inner->step(dt);
    if (!_inner->isDone() || !_target)
        return;
    // Carry the time past the end into the next round so the loop keeps its pace.
    float duration = _inner->getDuration();
    // Must be read before the restart, which resets the elapsed time. Example: duration 2 and
    // elapsed 5.5 leave 3.5 over, and fmod keeps 1.5; the full round in between is not played. A
    // zero-length action has no remainder and runs once per step.
    double over = duration > 0.0f ? std::fmod(std::max(0.0, double(_inner->getElapsed()) - duration), duration) : 0.0;
    _inner->startWithTarget(_target);
    if (over > 0.0)
        _inner->step(static_cast<float>(over));
}

// --- DelayTime -------------------------------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration)
{
    return createWith<DelayTime>([&](DelayTime& d) { return d.initWithDuration(duration); });
}

DelayTime* DelayTime::clone() const
{
    return create(_duration);
}

DelayTime* DelayTime::reverse() const
{
    return create(_duration);
}

// Nothing to change on the node: the wait comes purely from the duration that step() or a
// composite counts.
void DelayTime::update(float) {}

// --- TargetedAction --------------------------------------------------------------------------------------------

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action)
{
    return createWith<TargetedAction>([&](TargetedAction& t) { return t.initWithTarget(target, action); });
}

bool TargetedAction::initWithTarget(Node* target, FiniteTimeAction* action)
{
    if (!target || !action)
        return false;
    _forcedTarget = target;
    _inner = action;
    return ActionInterval::initWithDuration(action->getDuration());
}

Node* TargetedAction::getForcedTarget() const
{
    return _forcedTarget.get();
}

TargetedAction* TargetedAction::clone() const
{
    Node* forced = _forcedTarget.get();
    // Without the forced target there is nothing to bind the copy to, so the result is null; a
    // Sequence or Spawn being cloned then leaves this entry out.
    return forced ? create(forced, _inner->clone()) : nullptr;
}

TargetedAction* TargetedAction::reverse() const
{
    Node* forced = _forcedTarget.get();
    FiniteTimeAction* r = _inner->reverse();
    return forced && r ? create(forced, r) : nullptr;
}

void TargetedAction::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _innerStarted = false;
    // This action stays bound to the node it was run on, while the inner one is bound to the
    // forced target. If that is already gone, the action just lets its time pass.
    if (Node* forced = _forcedTarget.get())
    {
        _inner->startWithTarget(forced);
        _innerStarted = true;
    }
}

void TargetedAction::stop()
{
    // The inner action is stopped only if it was started and its node still exists.
    if (_innerStarted && _forcedTarget.get())
        _inner->stop();
    _innerStarted = false;
    ActionInterval::stop();
}

void TargetedAction::update(float time)
{
    if (!_innerStarted)
        return;
    Node* forced = _forcedTarget.get();
    if (!forced)
    {
        // From here on the updates do nothing, but the duration still runs out, so a surrounding
        // sequence keeps its timing.
        _innerStarted = false;
        return;
    }
    // The forced target may be freed by what the inner action calls: keep it alive meanwhile.
    RefPtr<Node> keep(forced);
    _inner->update(time);
}

// --- ActionFloat -----------------------------------------------------------------------------------------------

ActionFloat* ActionFloat::create(float duration, float from, float to, std::function<void(float)> callback)
{
    return createWith<ActionFloat>(
        [&](ActionFloat& a) { return a.initWithDuration(duration, from, to, std::move(callback)); });
}

bool ActionFloat::initWithDuration(float duration, float from, float to, std::function<void(float)> callback)
{
    _from = from;
    _to = to;
    _callback = std::move(callback);
    return ActionInterval::initWithDuration(duration);
}

ActionFloat* ActionFloat::clone() const
{
    return create(_duration, _from, _to, _callback);
}

ActionFloat* ActionFloat::reverse() const
{
    // Swapping the two ends plays the same values backwards.
    return create(_duration, _to, _from, _callback);
}

void ActionFloat::update(float time)
{
    // Linear blend: from 10 to 20 at time 0.25 passes 12.5.
    if (_callback)
        _callback(_from + (_to - _from) * time);
}

// --- Speed -----------------------------------------------------------------------------------------------------

Speed* Speed::create(ActionInterval* action, float speed)
{
    return createWith<Speed>([&](Speed& s) { return s.initWithAction(action, speed); });
}

bool Speed::initWithAction(ActionInterval* action, float speed)
{
    if (!action)
        return false;
    _inner = action;
    _speed = speed;
    return true;
}

Speed* Speed::clone() const
{
    return create(_inner->clone(), _speed);
}

Speed* Speed::reverse() const
{
    ActionInterval* r = _inner->reverse();
    return r ? create(r, _speed) : nullptr;
}

void Speed::startWithTarget(Node* target)
{
    // Only the plain Action part is started, since the inner action alone keeps the time and
    // decides when this one is done.
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void Speed::stop()
{
    _inner->stop();
    Action::stop();
}

void Speed::step(float dt)
{
    // Scaling dt changes the pace: at speed 2 an inner action of length 4 ends after 2, and at
    // speed 0 it stands still.
    if (_target)
        _inner->step(dt * _speed);
}

bool Speed::isDone() const
{
    return _inner->isDone();
}

} // namespace engine
