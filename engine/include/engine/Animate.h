// The action that plays an Animation on a node.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Animation.h"

namespace engine
{

/// Plays an Animation on its target through Node::setSpriteFrameForAnimation (sprites override it to swap their
/// frame). The duration follows the animation: when its delay per unit changes while playing, the remaining
/// part plays at the new pace from the same point of progress.
class Animate : public ActionInterval
{
public:
    /// Null when `animation` is null.
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);
    Animation* getAnimation() const { return _animation.get(); }
    void setAnimation(Animation* animation);
    /// Index of the frame shown now (-1 before the first).
    int getCurrentFrameIndex() const { return _currentFrame; }

    Animate* clone() const override;
    /// Plays the frames backwards.
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float time) override;

private:
    void syncDuration();
    RefPtr<Animation> _animation;
    RefPtr<Ref> _originalFrame;
    int _currentFrame = -1;
    unsigned _currentLoop = 0;
};

} // namespace engine
