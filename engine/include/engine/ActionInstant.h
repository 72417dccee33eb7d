// Actions that happen at once.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Types.h"

#include <functional>

namespace engine
{

/// An action of no duration: its first step applies it and it is done.
class ActionInstant : public FiniteTimeAction
{
public:
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    bool _done = false;
};

/// Makes the target visible.
class Show : public ActionInstant
{
public:
    static Show* create();
    Show* clone() const override;
    ActionInstant* reverse() const override;
    void update(float time) override;
};

/// Makes the target invisible.
class Hide : public ActionInstant
{
public:
    static Hide* create();
    Hide* clone() const override;
    ActionInstant* reverse() const override;
    void update(float time) override;
};

/// Flips the target's visibility.
class ToggleVisibility : public ActionInstant
{
public:
    static ToggleVisibility* create();
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
    void update(float time) override;
};

/// Puts the target at a position.
class Place : public ActionInstant
{
public:
    static Place* create(const Vec2& position);
    Place* clone() const override;
    Place* reverse() const override;
    void update(float time) override;

private:
    Vec2 _position;
};

/// Calls a function. The function may remove or free the target, or stop this very action.
class CallFunc : public ActionInstant
{
public:
    static CallFunc* create(std::function<void()> function);
    bool initWithFunction(std::function<void()> function);
    CallFunc* clone() const override;
    CallFunc* reverse() const override;
    void update(float time) override;

private:
    std::function<void()> _function;
};

/// Calls a function with the target. The same freedom as CallFunc.
class CallFuncN : public ActionInstant
{
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    bool initWithFunction(std::function<void(Node*)> function);
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;
    void update(float time) override;

private:
    std::function<void(Node*)> _function;
};

/// Removes the target from its parent (with cleanup by default).
class RemoveSelf : public ActionInstant
{
public:
    static RemoveSelf* create(bool cleanup = true);
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;
    void update(float time) override;

private:
    bool _cleanup = true;
};

} // namespace engine
