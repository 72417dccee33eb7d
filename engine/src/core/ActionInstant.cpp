/*
 * Applies changes that need no duration: visibility, position, callbacks and removal from the
 * parent. Run on its own, such an action marks itself done in its first step and calls update,
 * where the effect happens; a composite such as Sequence calls update directly and bypasses step.
 * The effects ignore the time value, so a second update call applies them again.
 */
#include "engine/ActionInstant.h"

#include "ActionCreate.h"
#include "engine/Node.h"

namespace engine
{

using detail::createPlain;
using detail::createWith;

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float)
{
    // Set before the effect runs, so code called from update already finds the flag set.
    _done = true;
    update(1.0f);
}

Show* Show::create()
{
    return createPlain<Show>();
}

Show* Show::clone() const
{
    return create();
}

ActionInstant* Show::reverse() const
{
    return Hide::create();
}

void Show::update(float)
{
    if (_target)
        _target->setVisible(true);
}

Hide* Hide::create()
{
    return createPlain<Hide>();
}

Hide* Hide::clone() const
{
    return create();
}

ActionInstant* Hide::reverse() const
{
    return Show::create();
}

void Hide::update(float)
{
    if (_target)
        _target->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create()
{
    return createPlain<ToggleVisibility>();
}

ToggleVisibility* ToggleVisibility::clone() const
{
    return create();
}

ToggleVisibility* ToggleVisibility::reverse() const
{
    // Toggling twice restores the first state, so the action is its own inverse.
    return create();
}

void ToggleVisibility::update(float)
{
    if (_target)
        _target->setVisible(!_target->isVisible());
}

Place* Place::create(const Vec2& position)
{
    return createWith<Place>([&](Place& p) {
        p._position = position;
        return true;
    });
}

Place* Place::clone() const
{
    return create(_position);
}

Place* Place::reverse() const
{
    // The former position is not recorded, so the reverse places the node at the same spot.
    return create(_position);
}

void Place::update(float)
{
    if (_target)
        _target->setPosition(_position);
}

CallFunc* CallFunc::create(std::function<void()> function)
{
    return createWith<CallFunc>([&](CallFunc& c) { return c.initWithFunction(std::move(function)); });
}

bool CallFunc::initWithFunction(std::function<void()> function)
{
    _function = std::move(function);
    return true;
}

CallFunc* CallFunc::clone() const
{
    return create(_function);
}

CallFunc* CallFunc::reverse() const
{
    // A callback has no known inverse, so a reversed sequence calls the same function at the
    // mirrored point.
    return create(_function);
}

void CallFunc::update(float)
{
    if (_function)
        _function();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function)
{
    return createWith<CallFuncN>([&](CallFuncN& c) { return c.initWithFunction(std::move(function)); });
}

bool CallFuncN::initWithFunction(std::function<void(Node*)> function)
{
    _function = std::move(function);
    return true;
}

CallFuncN* CallFuncN::clone() const
{
    return create(_function);
}

CallFuncN* CallFuncN::reverse() const
{
    return create(_function);
}

void CallFuncN::update(float)
{
    // Only the function is checked here, so it can be handed a null node.
    if (_function)
        _function(_target);
}

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    return createWith<RemoveSelf>([&](RemoveSelf& r) {
        r._cleanup = cleanup;
        return true;
    });
}

RemoveSelf* RemoveSelf::clone() const
{
    return create(_cleanup);
}

RemoveSelf* RemoveSelf::reverse() const
{
    // Removal cannot be undone from here; the reverse removes again with the same cleanup flag.
    return create(_cleanup);
}

void RemoveSelf::update(float)
{
    if (_target)
        _target->removeFromParentAndCleanup(_cleanup);
}

} // namespace engine
