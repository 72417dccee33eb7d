/*
 * Wraps an interval action and bends its progress along a curve, so the same motion can speed up,
 * slow down, overshoot or bounce. The base class forwards start, stop and update to the inner
 * action, and on each update passes the progress through ease, which the concrete classes
 * implement with a function from the easing namespace. Those classes otherwise differ in the rate
 * or period they carry and in which class their reverse uses. Cloning and reversing work on the
 * inner action first and then wrap the result in a new ease.
 */
#include "engine/ActionEase.h"

#include "ActionCreate.h"
#include "engine/Easing.h"

namespace engine
{

using detail::createWith;

// A null action is refused, so the factories return null for it and the other methods can use
// _inner unchecked. The wrapper takes over the inner duration: easing changes the pace, not the
// length.
bool ActionEase::initWithAction(ActionInterval* action)
{
    if (!action)
        return false;
    _inner = action;
    return ActionInterval::initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The inner action must be started as well, since that is when it records its starting values,
    // as FadeTo does with the opacity.
    _inner->startWithTarget(target);
}

void ActionEase::stop()
{
    // Passing the stop on lets the inner action clean up, such as Blink restoring visibility.
    _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float time)
{
    // The eased value is handed on unclamped, so an inner action must cope with progress below 0
    // or above 1, as the colour actions do by clamping their result.
    _inner->update(ease(time));
}

bool EaseRateAction::initWithAction(ActionInterval* action, float rate)
{
    // Stored before the base checks the action; if that check fails, createWith deletes the whole
    // object, so the early write has no effect.
    _rate = rate;
    return ActionEase::initWithAction(action);
}

bool EaseElastic::initWithAction(ActionInterval* action, float period)
{
    _period = period;
    return ActionEase::initWithAction(action);
}

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    // Capturing by reference is enough because createWith runs the lambda before it returns.
    return createWith<EaseIn>([&](EaseIn& e) { return e.initWithAction(action, rate); });
}

EaseIn* EaseIn::clone() const
{
    // The inner action is cloned too; a shared one would have its target and starting values
    // overwritten by whichever wrapper started last.
    return create(_inner->clone(), _rate);
}

EaseRateAction* EaseIn::reverse() const
{
    ActionInterval* r = _inner->reverse();
    // Some actions have no reverse, FadeTo among them, and then the eased one has none either. The
    // class stays EaseIn and the rate is inverted: 2 becomes 0.5, and reversing again gives 2.
    return r ? EaseIn::create(r, 1.0f / _rate) : nullptr;
}

float EaseIn::ease(float time) const
{
    return easing::easeIn(time, _rate);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    return createWith<EaseOut>([&](EaseOut& e) { return e.initWithAction(action, rate); });
}

EaseOut* EaseOut::clone() const
{
    return create(_inner->clone(), _rate);
}

EaseRateAction* EaseOut::reverse() const
{
    ActionInterval* r = _inner->reverse();
    // As in EaseIn, the class stays and the rate is inverted, unlike the curves without a rate,
    // which swap their In and Out classes.
    return r ? EaseOut::create(r, 1.0f / _rate) : nullptr;
}

float EaseOut::ease(float time) const
{
    return easing::easeOut(time, _rate);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate)
{
    return createWith<EaseInOut>([&](EaseInOut& e) { return e.initWithAction(action, rate); });
}

EaseInOut* EaseInOut::clone() const
{
    return create(_inner->clone(), _rate);
}

EaseRateAction* EaseInOut::reverse() const
{
    ActionInterval* r = _inner->reverse();
    // The rate is kept, not inverted: an in-out curve treats both ends alike, so it serves
    // backwards as it is.
    return r ? EaseInOut::create(r, _rate) : nullptr;
}

float EaseInOut::ease(float time) const
{
    return easing::easeInOut(time, _rate);
}

EaseQuadraticActionIn* EaseQuadraticActionIn::create(ActionInterval* action)
{
    return createWith<EaseQuadraticActionIn>([&](EaseQuadraticActionIn& e) { return e.initWithAction(action); });
}

EaseQuadraticActionIn* EaseQuadraticActionIn::clone() const
{
    return create(_inner->clone());
}

// The return type is the common base because the result is the sibling Out class, not another In.
ActionEase* EaseQuadraticActionIn::reverse() const
{
    ActionInterval* r = _inner->reverse();
    // Played backwards, a slow start becomes a slow end, so In turns into Out. For a squared
    // curve, t*t mirrors to 1 - (1 - t)*(1 - t): 0.0625 at 0.25 matches 0.9375 at 0.75.
    return r ? EaseQuadraticActionOut::create(r) : nullptr;
}

float EaseQuadraticActionIn::ease(float time) const
{
    return easing::quadraticIn(time);
}

EaseQuadraticActionOut* EaseQuadraticActionOut::create(ActionInterval* action)
{
    return createWith<EaseQuadraticActionOut>([&](EaseQuadraticActionOut& e) { return e.initWithAction(action); });
}

EaseQuadraticActionOut* EaseQuadraticActionOut::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseQuadraticActionOut::reverse() const
{
    ActionInterval* r = _inner->reverse();
    // The counterpart of the In reverse, so reversing twice leads back to the Out class.
    return r ? EaseQuadraticActionIn::create(r) : nullptr;
}

float EaseQuadraticActionOut::ease(float time) const
{
    return easing::quadraticOut(time);
}

EaseSineIn* EaseSineIn::create(ActionInterval* action)
{
    return createWith<EaseSineIn>([&](EaseSineIn& e) { return e.initWithAction(action); });
}

EaseSineIn* EaseSineIn::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseSineIn::reverse() const
{
    ActionInterval* r = _inner->reverse();
    // The sine pair swaps classes in the same way as the quadratic pair.
    return r ? EaseSineOut::create(r) : nullptr;
}

float EaseSineIn::ease(float time) const
{
    return easing::sineIn(time);
}

EaseSineOut* EaseSineOut::create(ActionInterval* action)
{
    return createWith<EaseSineOut>([&](EaseSineOut& e) { return e.initWithAction(action); });
}

EaseSineOut* EaseSineOut::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseSineOut::reverse() const
{
    ActionInterval* r = _inner->reverse();
    return r ? EaseSineIn::create(r) : nullptr;
}

float EaseSineOut::ease(float time) const
{
    return easing::sineOut(time);
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action)
{
    return createWith<EaseSineInOut>([&](EaseSineInOut& e) { return e.initWithAction(action); });
}

EaseSineInOut* EaseSineInOut::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseSineInOut::reverse() const
{
    ActionInterval* r = _inner->reverse();
    // Symmetric about the middle, so only the inner action is reversed and the curve class stays.
    return r ? EaseSineInOut::create(r) : nullptr;
}

float EaseSineInOut::ease(float time) const
{
    return easing::sineInOut(time);
}

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action)
{
    return createWith<EaseExponentialIn>([&](EaseExponentialIn& e) { return e.initWithAction(action); });
}

EaseExponentialIn* EaseExponentialIn::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseExponentialIn::reverse() const
{
    ActionInterval* r = _inner->reverse();
    // Swapping to Out keeps the abrupt part of the curve at the same place in the motion when it
    // runs backwards.
    return r ? EaseExponentialOut::create(r) : nullptr;
}

float EaseExponentialIn::ease(float time) const
{
    return easing::exponentialIn(time);
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action)
{
    return createWith<EaseExponentialOut>([&](EaseExponentialOut& e) { return e.initWithAction(action); });
}

EaseExponentialOut* EaseExponentialOut::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseExponentialOut::reverse() const
{
    ActionInterval* r = _inner->reverse();
    return r ? EaseExponentialIn::create(r) : nullptr;
}

float EaseExponentialOut::ease(float time) const
{
    return easing::exponentialOut(time);
}

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action)
{
    return createWith<EaseExponentialInOut>([&](EaseExponentialInOut& e) { return e.initWithAction(action); });
}

EaseExponentialInOut* EaseExponentialInOut::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseExponentialInOut::reverse() const
{
    ActionInterval* r = _inner->reverse();
    // Stays in its own class, like the sine in-out.
    return r ? EaseExponentialInOut::create(r) : nullptr;
}

float EaseExponentialInOut::ease(float time) const
{
    return easing::exponentialInOut(time);
}

EaseBackIn* EaseBackIn::create(ActionInterval* action)
{
    return createWith<EaseBackIn>([&](EaseBackIn& e) { return e.initWithAction(action); });
}

EaseBackIn* EaseBackIn::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseBackIn::reverse() const
{
    ActionInterval* r = _inner->reverse();
    return r ? EaseBackOut::create(r) : nullptr;
}

float EaseBackIn::ease(float time) const
{
    // A back curve first dips below 0, so the inner action is briefly driven the opposite way
    // before it moves towards its goal.
    return easing::backIn(time);
}

EaseBackOut* EaseBackOut::create(ActionInterval* action)
{
    return createWith<EaseBackOut>([&](EaseBackOut& e) { return e.initWithAction(action); });
}

EaseBackOut* EaseBackOut::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseBackOut::reverse() const
{
    ActionInterval* r = _inner->reverse();
    return r ? EaseBackIn::create(r) : nullptr;
}

float EaseBackOut::ease(float time) const
{
    // Here the overshoot is at the far end: progress passes 1 and then settles back.
    return easing::backOut(time);
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* action)
{
    return createWith<EaseBackInOut>([&](EaseBackInOut& e) { return e.initWithAction(action); });
}

EaseBackInOut* EaseBackInOut::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseBackInOut::reverse() const
{
    ActionInterval* r = _inner->reverse();
    // Has an overshoot at both ends, so the reverse needs no other class.
    return r ? EaseBackInOut::create(r) : nullptr;
}

float EaseBackInOut::ease(float time) const
{
    return easing::backInOut(time);
}

EaseBounceIn* EaseBounceIn::create(ActionInterval* action)
{
    return createWith<EaseBounceIn>([&](EaseBounceIn& e) { return e.initWithAction(action); });
}

EaseBounceIn* EaseBounceIn::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseBounceIn::reverse() const
{
    ActionInterval* r = _inner->reverse();
    // The bounces sit at the start for In and at the end for Out, so running backwards swaps the
    // two.
    return r ? EaseBounceOut::create(r) : nullptr;
}

float EaseBounceIn::ease(float time) const
{
    return easing::bounceIn(time);
}

EaseBounceOut* EaseBounceOut::create(ActionInterval* action)
{
    return createWith<EaseBounceOut>([&](EaseBounceOut& e) { return e.initWithAction(action); });
}

EaseBounceOut* EaseBounceOut::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseBounceOut::reverse() const
{
    ActionInterval* r = _inner->reverse();
    return r ? EaseBounceIn::create(r) : nullptr;
}

float EaseBounceOut::ease(float time) const
{
    // Progress falls back several times before it settles, so an inner action must accept values
    // that do not only grow.
    return easing::bounceOut(time);
}

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action)
{
    return createWith<EaseBounceInOut>([&](EaseBounceInOut& e) { return e.initWithAction(action); });
}

EaseBounceInOut* EaseBounceInOut::clone() const
{
    return create(_inner->clone());
}

ActionEase* EaseBounceInOut::reverse() const
{
    ActionInterval* r = _inner->reverse();
    return r ? EaseBounceInOut::create(r) : nullptr;
}

float EaseBounceInOut::ease(float time) const
{
    return easing::bounceInOut(time);
}

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period)
{
    return createWith<EaseElasticIn>([&](EaseElasticIn& e) { return e.initWithAction(action, period); });
}

EaseElasticIn* EaseElasticIn::clone() const
{
    return create(_inner->clone(), _period);
}

EaseElastic* EaseElasticIn::reverse() const
{
    ActionInterval* r = _inner->reverse();
    // The curve flips to Out but the period carries over, so the swing keeps its tempo in both
    // directions.
    return r ? EaseElasticOut::create(r, _period) : nullptr;
}

float EaseElasticIn::ease(float time) const
{
    // The curve swings around its starting value, so progress can be negative as well as positive
    // early on.
    return easing::elasticIn(time, _period);
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period)
{
    return createWith<EaseElasticOut>([&](EaseElasticOut& e) { return e.initWithAction(action, period); });
}

EaseElasticOut* EaseElasticOut::clone() const
{
    return create(_inner->clone(), _period);
}

EaseElastic* EaseElasticOut::reverse() const
{
    ActionInterval* r = _inner->reverse();
    return r ? EaseElasticIn::create(r, _period) : nullptr;
}

float EaseElasticOut::ease(float time) const
{
    // The swing comes at the end, around 1, so the inner action passes its goal before resting on
    // it.
    return easing::elasticOut(time, _period);
}

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period)
{
    return createWith<EaseElasticInOut>([&](EaseElasticInOut& e) { return e.initWithAction(action, period); });
}

EaseElasticInOut* EaseElasticInOut::clone() const
{
    return create(_inner->clone(), _period);
}

EaseElastic* EaseElasticInOut::reverse() const
{
    ActionInterval* r = _inner->reverse();
    // Both the class and the period are kept; only the inner action changes direction.
    return r ? EaseElasticInOut::create(r, _period) : nullptr;
}

float EaseElasticInOut::ease(float time) const
{
    return easing::elasticInOut(time, _period);
}

} // namespace engine
