/*
 * Builds frame sequences and copies them. An AnimationFrame pairs a sprite frame with a length in
 * delay units, and an Animation holds such frames in play order with one delay-per-unit value and
 * a loop count. Both types are made through createWith, which runs their init, and the Animation
 * factories start from an empty object and fill it in.
 */
#include "engine/Animation.h"

#include "ActionCreate.h"

namespace engine
{

using detail::createWith;

AnimationFrame* AnimationFrame::create(Ref* spriteFrame, float delayUnits)
{
    return createWith<AnimationFrame>([&](AnimationFrame& f) { return f.init(spriteFrame, delayUnits); });
}

bool AnimationFrame::init(Ref* spriteFrame, float delayUnits)
{
    // A frame must have a sprite frame; addSpriteFrame tests the result of create before storing
    // it.
    if (!spriteFrame)
        return false;
    _frame = spriteFrame;
    _delayUnits = delayUnits;
    return true;
}

AnimationFrame* AnimationFrame::clone() const
{
    // The copy is a new wrapper around the same sprite frame object.
    return create(_frame.get(), _delayUnits);
}

Animation* Animation::create()
{
    return createWith<Animation>([](Animation& a) { return a.init(); });
}

bool Animation::init()
{
    return true;
}

Animation* Animation::createWithFrameRefs(const std::vector<Ref*>& frames, float delayPerUnit, unsigned loops)
{
    Animation* animation = create();
    for (Ref* frame : frames)
        animation->addSpriteFrame(frame);
    animation->_delayPerUnit = delayPerUnit;
    animation->_loops = loops;
    return animation;
}

Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops)
{
    Animation* animation = create();
    // The given frame objects are shared, not cloned, and addFrame skips null entries.
    for (AnimationFrame* frame : frames)
        animation->addFrame(frame);
    animation->_delayPerUnit = delayPerUnit;
    animation->_loops = loops;
    return animation;
}

void Animation::addSpriteFrame(Ref* spriteFrame)
{
    // Each sprite frame lasts one unit, so three of them give a total of 3.0 units.
    if (AnimationFrame* frame = AnimationFrame::create(spriteFrame, 1.0f))
        _frames.emplace_back(frame);
}

void Animation::addFrame(AnimationFrame* frame)
{
    if (frame)
        _frames.emplace_back(frame);
}

float Animation::getTotalDelayUnits() const
{
    float total = 0.0f;
    for (auto& frame : _frames)
        total += frame->getDelayUnits();
    return total;
}

Animation* Animation::clone() const
{
    Animation* copy = create();
    // Frames are cloned here, so changing a frame of the copy leaves this animation alone.
    for (auto& frame : _frames)
        copy->addFrame(frame->clone());
    copy->_delayPerUnit = _delayPerUnit;
    copy->_loops = _loops;
    copy->_restoreOriginalFrame = _restoreOriginalFrame;
    return copy;
}

} // namespace engine
