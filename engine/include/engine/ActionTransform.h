// Interval actions that move, scale and rotate a node.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Types.h"

namespace engine
{

/// Moves the target by a delta. Moves stack: other changes of the position while it runs are kept.
class MoveBy : public ActionInterval
{
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    Vec2 _delta;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

/// Moves the target to a position (the delta is taken when it starts).
class MoveTo : public MoveBy
{
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);
    MoveTo* clone() const override;
    /// Not reversible: null.
    MoveTo* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    Vec2 _endPosition;
};

/// Scales the target to the given factors.
class ScaleTo : public ActionInterval
{
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    /// Not reversible: null.
    ScaleTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    float _startX = 1.0f, _startY = 1.0f;
    float _endX = 1.0f, _endY = 1.0f;
    float _deltaX = 0.0f, _deltaY = 0.0f;
};

/// Multiplies the target's scale by the given factors.
class ScaleBy : public ScaleTo
{
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override;
    /// Scales by the reciprocal factors (null when a factor is 0).
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;
};

/// Rotates the target to an angle (degrees, clockwise) the short way round.
class RotateTo : public ActionInterval
{
public:
    static RotateTo* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);
    RotateTo* clone() const override;
    /// Not reversible: null.
    RotateTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

private:
    float _dst = 0.0f;
    float _start = 0.0f;
    float _diff = 0.0f;
};

/// Rotates the target by an angle (degrees, clockwise).
class RotateBy : public ActionInterval
{
public:
    static RotateBy* create(float duration, float deltaDegrees);
    bool initWithDuration(float duration, float deltaDegrees);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

private:
    float _delta = 0.0f;
    float _start = 0.0f;
};

} // namespace engine
