/*
 * Starts frame animations and delayed calls on a node, either as new actions or by reusing one.
 * The `ObjectAnimation` functions build a new action for each call. `FrameLoop` and `DelayedCall`
 * build theirs once and pass it to `rerun` each time, after setting the delay for that run.
 * Functions that start an action return it, or null when there is no target or nothing to play.
 */
#include "ObjectAnimation.h"

#include "engine/Actions.h"
#include "engine/FrameAnimation.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace
{

/// A wait, then a call: one action whose wait can change between runs.
class CallAfter : public engine::ActionInterval
{
public:
    static CallAfter* create(std::function<void()> then)
    {
        auto* action = new CallAfter(std::move(then));
        action->autorelease();
        return action;
    }
    CallAfter* clone() const override
    {
        CallAfter* copy = create(m_then);
        copy->setDuration(getDuration());
        return copy;
    }
    // A call has no opposite, so the reverse is a plain copy.
    CallAfter* reverse() const override { return clone(); }
    void startWithTarget(engine::Node* target) override
    {
        engine::ActionInterval::startWithTarget(target);
        // Arms the call again, since the same action is started many times.
        m_called = false;
    }
    void update(float time) override
    {
        if (time >= 1.0f && !m_called && m_then)
        {
            // Set before the call, because the callback may start this same action again; setting
            // it afterwards would mark the new run as already called.
            m_called = true;
            m_then();
        }
    }

private:
    explicit CallAfter(std::function<void()> then) : m_then(std::move(then)) {}
    std::function<void()> m_then;
    bool m_called = false;
};

/// Stops `action` wherever it runs and starts it again on `target`. An action whose stop is still queued (a
/// run from inside another action's stop) cannot be restarted safely: a new one from `make` runs in its place
/// and is kept.
template <class Make> engine::Action* rerun(engine::Node* target, engine::RefPtr<engine::Action>& action, Make make)
{
    if (engine::Node* running = action->getTarget())
    {
        running->stopAction(action.get());
    }
    // A target that is still set after the stop means that the stop is queued.
    if (action->getTarget())
    {
        action = make();
    }
    return target->runAction(action.get());
}

} // namespace

std::vector<std::string> ObjectAnimation::names(const std::string& prefix, int first, int last)
{
    std::vector<std::string> out;
    // A prefix of "a_" with 1 and 3 gives "a_1.png", "a_2.png" and "a_3.png"; a `first` above
    // `last` gives an empty list.
    for (int i = first; i <= last; ++i)
    {
        out.push_back(prefix + std::to_string(i) + ".png");
    }
    return out;
}

engine::Action* ObjectAnimation::loop(engine::Node* target, const std::vector<std::string>& frames, float delay)
{
    return loop(target, engine::createAnimationWithFrameNames(frames, delay));
}

engine::Action* ObjectAnimation::loop(engine::Node* target, engine::Animation* animation)
{
    if (!target || !animation)
    {
        return nullptr;
    }
    return target->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

engine::Action* ObjectAnimation::play(engine::Node* target, const std::vector<std::string>& frames, float delay,
                                      unsigned times, std::function<void()> then)
{
    if (!target)
    {
        return nullptr;
    }
    // Zero is treated as one pass.
    const unsigned loops = times < 1 ? 1 : times;
    engine::FiniteTimeAction* run = engine::createAnimateWithFrameNames(frames, delay, loops);
    if (!run)
    {
        // Without the pictures a wait of the same length takes their place, so `then` still comes
        // on time: 5 frames at 0.1 seconds, played twice, wait 1 second.
        run = engine::DelayTime::create(delay * static_cast<float>(frames.size() * loops));
    }
    if (!then)
    {
        return target->runAction(run);
    }
    return target->runAction(engine::Sequence::create({run, engine::CallFunc::create(std::move(then))}));
}

bool ObjectAnimation::show(engine::Node* target, const std::string& name)
{
    // The cast gives null for a null target or a node that is not a sprite, and both end in false.
    auto* sprite = dynamic_cast<engine::Sprite*>(target);
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!sprite || !frame)
    {
        return false;
    }
    sprite->setSpriteFrame(frame);
    return true;
}

engine::Action* ObjectAnimation::after(engine::Node* target, float seconds, std::function<void()> then)
{
    if (!target)
    {
        return nullptr;
    }
    return target->runAction(
        engine::Sequence::create({engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(then))}));
}

void FrameLoop::build(const std::vector<std::string>& frames, float delay)
{
    m_animation = engine::createAnimationWithFrameNames(frames, delay);
    m_action = m_animation ? makeAction() : nullptr;
    m_delay = delay;
    // Set even when the animation could not be made, so the frames are not looked up again and
    // later runs return null.
    m_built = true;
}

engine::Action* FrameLoop::run(engine::Node* target, const std::vector<std::string>& frames, float delay)
{
    // The frame list counts only on the first call; later calls reuse the built loop, whatever
    // list they pass, and take only the delay.
    if (!m_built)
    {
        build(frames, delay);
    }
    return run(target, delay);
}

engine::Action* FrameLoop::makeAction() const
{
    return engine::RepeatForever::create(engine::Animate::create(m_animation.get()));
}

engine::Action* FrameLoop::run(engine::Node* target, float delay)
{
    if (!target || !m_action)
    {
        return nullptr;
    }
    // A delay of 0 or less brings back the one given to `build`, not the one of the previous run.
    m_animation->setDelayPerUnit(delay > 0.0f ? delay : m_delay);
    return rerun(target, m_action, [this] { return makeAction(); });
}

void DelayedCall::build(std::function<void()> then)
{
    m_action = CallAfter::create(std::move(then));
}

engine::Action* DelayedCall::run(engine::Node* target, float seconds)
{
    if (!target || !m_action)
    {
        return nullptr;
    }
    // Negative times become 0. The duration is set before `rerun`, so a clone made there carries
    // it too.
    static_cast<CallAfter*>(m_action.get())->setDuration(seconds < 0.0f ? 0.0f : seconds);
    return rerun(target, m_action, [this] { return m_action->clone(); });
}
