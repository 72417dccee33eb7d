/*
 * Plays the frames of an Animation on a node. step first matches the duration to the animation, so
 * edits to it during a run take effect, then the base class computes the fraction, and update maps
 * that to a loop and a frame. The node is touched only when either of these changes.
 */
#include "engine/Animate.h"

#include "ActionCreate.h"
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace engine
{

using detail::createWith;

namespace
{

unsigned loopsOf(const Animation& animation)
{
    // Zero loops count as one, which also keeps loops - 1 in update() from wrapping around.
    return std::max(1u, animation.getLoops());
}

} // namespace

Animate* Animate::create(Animation* animation)
{
    return createWith<Animate>([&](Animate& a) { return a.initWithAnimation(animation); });
}

bool Animate::initWithAnimation(Animation* animation)
{
    if (!animation)
        return false;
    _animation = animation;
    return ActionInterval::initWithDuration(animation->getDuration() * static_cast<float>(loopsOf(*animation)));
}

void Animate::setAnimation(Animation* animation)
{
    if (!animation)
        return;
    _animation = animation;
    syncDuration();
}

Animate* Animate::clone() const
{
    return create(_animation->clone());
}

Animate* Animate::reverse() const
{
    Animation* reversed = Animation::create();
    const auto& frames = _animation->getFrames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        reversed->addFrame((*it)->clone());
    reversed->setDelayPerUnit(_animation->getDelayPerUnit());
    reversed->setLoops(_animation->getLoops());
    reversed->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return create(reversed);
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    syncDuration();
    _originalFrame = _animation->getRestoreOriginalFrame() ? target->getSpriteFrameForAnimation() : nullptr;
    // No frame has index -1, so the first update with frames to show sets one.
    _currentFrame = -1;
    _currentLoop = 0;
}

void Animate::stop()
{
    // Needs _target, so this comes before the base class stop.
    if (_target && _originalFrame && _animation->getRestoreOriginalFrame())
        _target->setSpriteFrameForAnimation(_originalFrame.get());
    _originalFrame = nullptr;
    ActionInterval::stop();
}

void Animate::syncDuration()
{
    // Example: elapsed 1 of 2 with a new duration of 4 becomes 2 of 4, still halfway.
    float duration = _animation->getDuration() * static_cast<float>(loopsOf(*_animation));
    if (duration == _duration)
        return;
    // Keep the point of progress; the rest plays at the new pace.
    if (_duration > 0.0f)
        _elapsed = _elapsed / _duration * duration;
    _duration = duration;
}

void Animate::step(float dt)
{
    syncDuration();
    ActionInterval::step(dt);
}

void Animate::update(float time)
{
    const auto& frames = _animation->getFrames();
    if (!_target || frames.empty())
        return;
    unsigned loops = loopsOf(*_animation);
    float clamped = std::clamp(time, 0.0f, 1.0f);
    double position = static_cast<double>(clamped) * loops;
    // With 2 loops, time 0.75 gives position 1.5: loop 1 at fraction 0.5. At time 1 the position
    // equals loops, so min holds the last loop and the fraction is set to 1 to land on its end.
    unsigned loop = std::min(loops - 1, static_cast<unsigned>(position));
    double fraction = clamped >= 1.0f ? 1.0 : position - loop;

    double units = fraction * _animation->getTotalDelayUnits();
    int index = 0;
    double start = 0.0;
    for (size_t i = 0; i < frames.size(); ++i)
    {
        // Finds the last frame whose start has been reached. Frames of 1, 2 and 1 units start at
        // 0, 1 and 3, so 2 units select index 1. The small margin keeps rounding from showing a
        // frame late.
        if (start > units + 1e-6)
            break;
        index = static_cast<int>(i);
        start += frames[i]->getDelayUnits();
    }
    if (index == _currentFrame && loop == _currentLoop)
        return;
    _currentFrame = index;
    _currentLoop = loop;
    _target->setSpriteFrameForAnimation(frames[static_cast<size_t>(index)]->getFrameRef());
}

} // namespace engine
