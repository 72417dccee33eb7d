/*
 * Animates a node's position, scale and rotation. startWithTarget captures the starting values,
 * and update sets start plus change times the fraction, so the number of steps does not matter.
 * The By actions carry a relative change and can be reversed, except for a scale factor of zero.
 * The To actions work out the change from the node's state at the start, so their reverse is null,
 * and that makes the reverse of an enclosing Sequence, Spawn or Repeat null as well.
 */
#include "engine/ActionTransform.h"

#include "ActionCreate.h"
#include "engine/Node.h"

#include <cmath>

namespace engine
{

using detail::createWith;

// --- MoveBy / MoveTo -------------------------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    return createWith<MoveBy>([&](MoveBy& m) { return m.initWithDuration(duration, delta); });
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta)
{
    _delta = delta;
    return ActionInterval::initWithDuration(duration);
}

MoveBy* MoveBy::clone() const
{
    return create(_duration, _delta);
}

MoveBy* MoveBy::reverse() const
{
    return create(_duration, -_delta);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Equal values make the first update see no outside movement.
    _previousPosition = _startPosition = target->getPosition();
}

void MoveBy::update(float time)
{
    if (!_target)
        return;
    // Whatever else moved the node since the last update is kept: the path shifts by that much.
    Vec2 current = _target->getPosition();
    // Example on one axis: start 0, delta 10, node at 5 halfway. If something else pushes it to 8,
    // the start becomes 3 and the path now ends at 13. Two moves running on the same node
    // therefore add up.
    _startPosition += current - _previousPosition;
    Vec2 next = _startPosition + _delta * time;
    _target->setPosition(next);
    _previousPosition = next;
}

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    return createWith<MoveTo>([&](MoveTo& m) { return m.initWithDuration(duration, position); });
}

bool MoveTo::initWithDuration(float duration, const Vec2& position)
{
    _endPosition = position;
    return ActionInterval::initWithDuration(duration);
}

MoveTo* MoveTo::clone() const
{
    return create(_duration, _endPosition);
}

MoveTo* MoveTo::reverse() const
{
    return nullptr;
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // Computed on each start, so a repeated or later run heads for the same end from wherever the
    // node is. update() is inherited from MoveBy and needs only this delta.
    _delta = _endPosition - target->getPosition();
}

// --- ScaleTo / ScaleBy -----------------------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return createWith<ScaleTo>([&](ScaleTo& s) { return s.initWithDuration(duration, scaleX, scaleY); });
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY)
{
    _endX = scaleX;
    _endY = scaleY;
    return ActionInterval::initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const
{
    return create(_duration, _endX, _endY);
}

ScaleTo* ScaleTo::reverse() const
{
    return nullptr;
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    _deltaX = _endX - _startX;
    _deltaY = _endY - _startY;
}

void ScaleTo::update(float time)
{
    // Written from the captured start, so scale changes made elsewhere during the run are
    // overwritten, unlike the moves above.
    if (_target)
        _target->setScale(_startX + _deltaX * time, _startY + _deltaY * time);
}

ScaleBy* ScaleBy::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY)
{
    return createWith<ScaleBy>([&](ScaleBy& s) { return s.initWithDuration(duration, scaleX, scaleY); });
}

ScaleBy* ScaleBy::clone() const
{
    return create(_duration, _endX, _endY);
}

ScaleBy* ScaleBy::reverse() const
{
    // A factor of zero has no inverse. Otherwise the reciprocal undoes the scaling: factor 4 is
    // reversed by 0.25.
    if (_endX == 0.0f || _endY == 0.0f)
        return nullptr;
    return create(_duration, 1.0f / _endX, 1.0f / _endY);
}

void ScaleBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    // Here _endX and _endY hold factors, not final scales: scale 2 with factor 3 gives a change of
    // 4 and ends at 6.
    _deltaX = _startX * _endX - _startX;
    _deltaY = _startY * _endY - _startY;
}

// --- RotateTo / RotateBy ---------------------------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees)
{
    return createWith<RotateTo>([&](RotateTo& r) { return r.initWithDuration(duration, degrees); });
}

bool RotateTo::initWithDuration(float duration, float degrees)
{
    _dst = degrees;
    return ActionInterval::initWithDuration(duration);
}

RotateTo* RotateTo::clone() const
{
    return create(_duration, _dst);
}

RotateTo* RotateTo::reverse() const
{
    return nullptr;
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // fmod keeps the sign, so the start lies between -360 and 360, both excluded.
    _start = std::fmod(target->getRotation(), 360.0f);
    _diff = _dst - _start;
    _diff = std::fmod(_diff, 360.0f);
    // Picks the shorter way round. From 350 to 10 the difference is -340, which becomes 20, so the
    // node turns on to 370, the same heading as 10. After fmod one correction is enough, and
    // exactly 180 either way is left as it is.
    if (_diff > 180.0f)
        _diff -= 360.0f;
    if (_diff < -180.0f)
        _diff += 360.0f;
}

void RotateTo::update(float time)
{
    if (_target)
        _target->setRotation(_start + _diff * time);
}

RotateBy* RotateBy::create(float duration, float deltaDegrees)
{
    return createWith<RotateBy>([&](RotateBy& r) { return r.initWithDuration(duration, deltaDegrees); });
}

bool RotateBy::initWithDuration(float duration, float deltaDegrees)
{
    _delta = deltaDegrees;
    return ActionInterval::initWithDuration(duration);
}

RotateBy* RotateBy::clone() const
{
    return create(_duration, _delta);
}

RotateBy* RotateBy::reverse() const
{
    return create(_duration, -_delta);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The angle is not wrapped, so a delta of 720 makes two full turns.
    _start = target->getRotation();
}

void RotateBy::update(float time)
{
    if (_target)
        _target->setRotation(_start + _delta * time);
}

} // namespace engine
