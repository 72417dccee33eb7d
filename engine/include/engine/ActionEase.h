// Easing wrappers: run an interval action along an eased time curve.
#pragma once

#include "engine/ActionInterval.h"

namespace engine
{

/// Runs an inner interval action with its progress passed through an easing curve.
class ActionEase : public ActionInterval
{
public:
    bool initWithAction(ActionInterval* action);
    ActionInterval* getInnerAction() const { return _inner.get(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    /// The curve: eased progress for progress `time`.
    virtual float ease(float time) const = 0;

protected:
    RefPtr<ActionInterval> _inner;
};

/// An easing with a rate parameter.
class EaseRateAction : public ActionEase
{
public:
    bool initWithAction(ActionInterval* action, float rate);
    float getRate() const { return _rate; }
    void setRate(float rate) { _rate = rate; }

protected:
    float _rate = 2.0f;
};

/// An elastic easing with a period parameter.
class EaseElastic : public ActionEase
{
public:
    bool initWithAction(ActionInterval* action, float period);
    float getPeriod() const { return _period; }
    void setPeriod(float period) { _period = period; }

protected:
    float _period = 0.3f;
};

// Every easing: create(...) returns null when `action` is null; reverse() gives the mirrored curve on the reversed
// inner action (null when the inner action has no reverse).

/// t^rate.
class EaseIn : public EaseRateAction
{
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    EaseRateAction* reverse() const override;
    float ease(float time) const override;
};

/// t^(1/rate).
class EaseOut : public EaseRateAction
{
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    EaseRateAction* reverse() const override;
    float ease(float time) const override;
};

/// EaseIn for the first half, mirrored for the second.
class EaseInOut : public EaseRateAction
{
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    EaseRateAction* reverse() const override;
    float ease(float time) const override;
};

/// Sine curve, slow start.
class EaseSineIn : public ActionEase
{
public:
    static EaseSineIn* create(ActionInterval* action);
    EaseSineIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float time) const override;
};

/// Sine curve, slow end.
class EaseSineOut : public ActionEase
{
public:
    static EaseSineOut* create(ActionInterval* action);
    EaseSineOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float time) const override;
};

/// Sine curve, slow start and end.
class EaseSineInOut : public ActionEase
{
public:
    static EaseSineInOut* create(ActionInterval* action);
    EaseSineInOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float time) const override;
};

/// Quadratic curve (t²), slow start.
class EaseQuadraticActionIn : public ActionEase
{
public:
    static EaseQuadraticActionIn* create(ActionInterval* action);
    EaseQuadraticActionIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float time) const override;
};

/// Quadratic curve (1 − (1 − t)²), slow end.
class EaseQuadraticActionOut : public ActionEase
{
public:
    static EaseQuadraticActionOut* create(ActionInterval* action);
    EaseQuadraticActionOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float time) const override;
};

/// Exponential curve, slow start.
class EaseExponentialIn : public ActionEase
{
public:
    static EaseExponentialIn* create(ActionInterval* action);
    EaseExponentialIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float time) const override;
};

/// Exponential curve, slow end.
class EaseExponentialOut : public ActionEase
{
public:
    static EaseExponentialOut* create(ActionInterval* action);
    EaseExponentialOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float time) const override;
};

/// Exponential curve, slow start and end.
class EaseExponentialInOut : public ActionEase
{
public:
    static EaseExponentialInOut* create(ActionInterval* action);
    EaseExponentialInOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float time) const override;
};

/// Pulls back before it goes.
class EaseBackIn : public ActionEase
{
public:
    static EaseBackIn* create(ActionInterval* action);
    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float time) const override;
};

/// Overshoots, then settles.
class EaseBackOut : public ActionEase
{
public:
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float time) const override;
};

/// Pulls back and overshoots.
class EaseBackInOut : public ActionEase
{
public:
    static EaseBackInOut* create(ActionInterval* action);
    EaseBackInOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float time) const override;
};

/// Bounces at the start.
class EaseBounceIn : public ActionEase
{
public:
    static EaseBounceIn* create(ActionInterval* action);
    EaseBounceIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float time) const override;
};

/// Bounces at the end.
class EaseBounceOut : public ActionEase
{
public:
    static EaseBounceOut* create(ActionInterval* action);
    EaseBounceOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float time) const override;
};

/// Bounces at both ends.
class EaseBounceInOut : public ActionEase
{
public:
    static EaseBounceInOut* create(ActionInterval* action);
    EaseBounceInOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float time) const override;
};

/// Elastic swing at the start.
class EaseElasticIn : public EaseElastic
{
public:
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);
    EaseElasticIn* clone() const override;
    EaseElastic* reverse() const override;
    float ease(float time) const override;
};

/// Elastic swing at the end.
class EaseElasticOut : public EaseElastic
{
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    EaseElasticOut* clone() const override;
    EaseElastic* reverse() const override;
    float ease(float time) const override;
};

/// Elastic swing at both ends.
class EaseElasticInOut : public EaseElastic
{
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = 0.3f);
    EaseElasticInOut* clone() const override;
    EaseElastic* reverse() const override;
    float ease(float time) const override;
};

} // namespace engine
