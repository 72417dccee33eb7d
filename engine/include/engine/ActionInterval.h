// Actions that last a while, and the ones that combine other actions.
#pragma once

#include "engine/Action.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace engine
{

/// An action spread over a duration; step() feeds update() with elapsed / duration clamped to [0, 1].
/// The first step already counts its dt.
class ActionInterval : public FiniteTimeAction
{
public:
    bool initWithDuration(float duration);
    /// Seconds run so far.
    float getElapsed() const { return static_cast<float>(_elapsed); }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    double _elapsed = 0.0;
    bool _done = false;
};

/// Runs actions one after the other.
class Sequence : public ActionInterval
{
public:
    /// A sequence of the given actions; null entries are skipped; null when none is left.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    /// A sequence of the given actions; null entries are skipped; null when none is left.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    /// Variadic form: Sequence::create(a, b, c); a trailing nullptr is allowed and ignored.
    template <class... A> static Sequence* create(FiniteTimeAction* first, A... rest)
    {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    /// The two actions together.
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
    {
        return create(std::vector<FiniteTimeAction*>{first, second});
    }
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> _actions;
    std::vector<double> _ends;
    size_t _current = 0;
    bool _currentStarted = false;
};

/// Runs actions side by side; lasts as long as the longest.
class Spawn : public ActionInterval
{
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    /// Variadic form: Spawn::create(a, b, c); a trailing nullptr is allowed and ignored.
    template <class... A> static Spawn* create(FiniteTimeAction* first, A... rest)
    {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    /// The two actions together.
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
    {
        return create(std::vector<FiniteTimeAction*>{first, second});
    }
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> _actions;
    std::vector<bool> _finished;
};

/// Runs an action `times` times.
class Repeat : public ActionInterval
{
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool initWithAction(FiniteTimeAction* action, unsigned times);
    FiniteTimeAction* getInnerAction() const { return _inner.get(); }

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    bool isDone() const override;

private:
    RefPtr<FiniteTimeAction> _inner;
    unsigned _times = 1;
    unsigned _total = 0;
    bool _innerRunning = false;
};

/// Runs an interval action again and again until stopped; never done.
class RepeatForever : public ActionInterval
{
public:
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);
    ActionInterval* getInnerAction() const { return _inner.get(); }

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    RefPtr<ActionInterval> _inner;
};

/// Waits.
class DelayTime : public ActionInterval
{
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    void update(float time) override;
};

/// Runs an action on another node; holds that node weakly (nothing happens once it is gone).
class TargetedAction : public ActionInterval
{
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    bool initWithTarget(Node* target, FiniteTimeAction* action);
    /// The node the inner action runs on, or null once it is gone.
    Node* getForcedTarget() const;

    TargetedAction* clone() const override;
    TargetedAction* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;

private:
    RefPtr<FiniteTimeAction> _inner;
    WeakPtr<Node> _forcedTarget;
    bool _innerStarted = false;
};

/// Tweens a float from `from` to `to` and hands each value to a callback.
class ActionFloat : public ActionInterval
{
public:
    static ActionFloat* create(float duration, float from, float to, std::function<void(float)> callback);
    bool initWithDuration(float duration, float from, float to, std::function<void(float)> callback);
    ActionFloat* clone() const override;
    ActionFloat* reverse() const override;
    void update(float time) override;

private:
    float _from = 0.0f;
    float _to = 0.0f;
    std::function<void(float)> _callback;
};

/// Runs an interval action faster or slower; the speed may change while it runs.
class Speed : public Action
{
public:
    /// Runs `action` at `speed` times its normal rate. Null when `action` is null.
    static Speed* create(ActionInterval* action, float speed);
    bool initWithAction(ActionInterval* action, float speed);
    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    ActionInterval* getInnerAction() const { return _inner.get(); }

    Speed* clone() const override;
    Speed* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;

private:
    float _speed = 1.0f;
    RefPtr<ActionInterval> _inner;
};

} // namespace engine
