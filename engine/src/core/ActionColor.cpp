/*
 * Actions that change a node's opacity, colour or visibility over time. A factory builds the
 * action through createWith, which gives null if initialisation fails. startWithTarget then
 * records the node's current state, and update works out the new state from a progress that
 * normally runs from 0 to 1. Starting must therefore come before updating. Fades and tints share
 * one clamped blend, while blinking switches visibility and puts it back on stop.
 */
#include "engine/ActionColor.h"

#include "ActionCreate.h"
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace engine
{

using detail::createWith;

namespace
{

// Eased progress may leave [0, 1]; colours and opacities stay in range.
uint8_t lerpByte(int from, int to, float time)
{
    // Halves round away from zero: 0 to 255 at 0.5 is 127.5 and gives 128. Clamping comes before
    // the cast because a byte would wrap: at 1.1 the rounded 281 would become 25 instead of 255.
    float v = static_cast<float>(from) + static_cast<float>(to - from) * time;
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

} // namespace

// --- Fades -----------------------------------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity)
{
    return createWith<FadeTo>([&](FadeTo& f) { return f.initWithDuration(duration, opacity); });
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity)
{
    _toOpacity = opacity;
    return ActionInterval::initWithDuration(duration);
}

FadeTo* FadeTo::clone() const
{
    return create(_duration, _toOpacity);
}

FadeTo* FadeTo::reverse() const
{
    // The opacity to return to is known only once the action has started, so no reverse can be
    // built up front. Callers must expect null, as the ease wrappers do.
    return nullptr;
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read at start and not at creation, so a fade that runs after other actions begins where they
    // left the node.
    _fromOpacity = target->getOpacity();
}

void FadeTo::update(float time)
{
    if (_target)
        _target->setOpacity(lerpByte(_fromOpacity, _toOpacity, time));
}

FadeIn* FadeIn::create(float duration)
{
    // A fade to 255 from the current opacity, so a node that is already opaque shows no change.
    return createWith<FadeIn>([&](FadeIn& f) { return f.initWithDuration(duration, 255); });
}

FadeIn* FadeIn::clone() const
{
    return create(_duration);
}

FadeTo* FadeIn::reverse() const
{
    return FadeOut::create(_duration);
}

FadeOut* FadeOut::create(float duration)
{
    return createWith<FadeOut>([&](FadeOut& f) { return f.initWithDuration(duration, 0); });
}

FadeOut* FadeOut::clone() const
{
    return create(_duration);
}

FadeTo* FadeOut::reverse() const
{
    return FadeIn::create(_duration);
}

// --- Tints -----------------------------------------------------------------------------------------------------

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue)
{
    return create(duration, Color3B{red, green, blue});
}

TintTo* TintTo::create(float duration, const Color3B& color)
{
    return createWith<TintTo>([&](TintTo& t) { return t.initWithDuration(duration, color); });
}

bool TintTo::initWithDuration(float duration, const Color3B& color)
{
    _to = color;
    return ActionInterval::initWithDuration(duration);
}

TintTo* TintTo::clone() const
{
    return create(_duration, _to);
}

TintTo* TintTo::reverse() const
{
    // Null for the same reason as in FadeTo: the starting colour is not known yet.
    return nullptr;
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float time)
{
    if (_target)
        _target->setColor(
            {lerpByte(_from.r, _to.r, time), lerpByte(_from.g, _to.g, time), lerpByte(_from.b, _to.b, time)});
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue)
{
    return createWith<TintBy>(
        [&](TintBy& t) { return t.initWithDuration(duration, deltaRed, deltaGreen, deltaBlue); });
}

bool TintBy::initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue)
{
    _dr = deltaRed;
    _dg = deltaGreen;
    _db = deltaBlue;
    return ActionInterval::initWithDuration(duration);
}

TintBy* TintBy::clone() const
{
    return create(_duration, _dr, _dg, _db);
}

TintBy* TintBy::reverse() const
{
    // Negating promotes to int, hence the casts back to the parameter type.
    return create(_duration, static_cast<int16_t>(-_dr), static_cast<int16_t>(-_dg), static_cast<int16_t>(-_db));
}

void TintBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    Color3B c = target->getColor();
    // The start channels are kept so that update adds a share of the delta to a fixed base; adding
    // to the live colour would pile up from frame to frame.
    _fromR = c.r;
    _fromG = c.g;
    _fromB = c.b;
}

void TintBy::update(float time)
{
    // The goal is summed as int and may leave the byte range. From 200 with a delta of 100,
    // progress 0.5 gives 250 and progress 1 gives 300, which is held at 255.
    if (_target)
        _target->setColor({lerpByte(_fromR, _fromR + _dr, time), lerpByte(_fromG, _fromG + _dg, time),
                           lerpByte(_fromB, _fromB + _db, time)});
}

// --- Blink -----------------------------------------------------------------------------------------------------

Blink* Blink::create(float duration, int times)
{
    return createWith<Blink>([&](Blink& b) { return b.initWithDuration(duration, times); });
}

bool Blink::initWithDuration(float duration, int times)
{
    // update divides by this count, so zero must not get through; createWith turns the false into
    // a null action.
    if (times <= 0)
        return false;
    _times = times;
    return ActionInterval::initWithDuration(duration);
}

Blink* Blink::clone() const
{
    return create(_duration, _times);
}

Blink* Blink::reverse() const
{
    // There is no start and end value to swap, so the reverse is a plain copy.
    return create(_duration, _times);
}

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _originalVisible = target->isVisible();
}

void Blink::stop()
{
    // Restoring needs _target, so it comes before the base stop. Without it, an action stopped in
    // a hidden half would leave the node invisible.
    if (_target)
        _target->setVisible(_originalVisible);
    ActionInterval::stop();
}

void Blink::update(float time)
{
    // A finished blink leaves visibility alone: with two blinks, progress 1 has remainder 0, which
    // would count as hidden.
    if (!_target || isDone())
        return;
    // Each blink is a hidden half followed by a shown half.
    float slice = 1.0f / static_cast<float>(_times);
    // With two blinks a slice is 0.5: progress 0.6 leaves 0.1, below 0.25, so hidden; progress 0.8
    // leaves 0.3, so shown.
    float m = std::fmod(time, slice);
    _target->setVisible(m > slice / 2.0f);
}

} // namespace engine
