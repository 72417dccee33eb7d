#include "ObjectAnimation.h"

#include "engine/Actions.h"
#include "engine/FrameAnimation.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

std::vector<std::string> ObjectAnimation::names(const std::string& prefix, int first, int last)
{
    std::vector<std::string> out;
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
    const unsigned loops = times < 1 ? 1 : times;
    engine::FiniteTimeAction* run = engine::createAnimateWithFrameNames(frames, delay, loops);
    if (!run)
    {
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
