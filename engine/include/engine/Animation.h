// Frame animations: a list of sprite frames with per-frame delays.
#pragma once

#include "engine/Ref.h"

#include <vector>

namespace engine
{

class SpriteFrame;

/// One frame of an Animation: a sprite frame (held as its Ref base, retained) shown for `delayUnits` units.
class AnimationFrame : public Ref
{
public:
    /// Pass a SpriteFrame*: it converts to Ref* where SpriteFrame is complete. Null when `spriteFrame` is null.
    static AnimationFrame* create(Ref* spriteFrame, float delayUnits);
    bool init(Ref* spriteFrame, float delayUnits);
    /// The frame as its Ref base.
    Ref* getFrameRef() const { return _frame.get(); }
    /// The frame as a SpriteFrame (include the SpriteFrame header where you call it).
    template <class F = SpriteFrame> F* getSpriteFrame() const { return static_cast<F*>(_frame.get()); }
    float getDelayUnits() const { return _delayUnits; }
    void setDelayUnits(float units) { _delayUnits = units; }
    AnimationFrame* clone() const;

private:
    RefPtr<Ref> _frame;
    float _delayUnits = 1.0f;
};

/// Frames, a delay per unit (seconds) and a loop count. The delay may change while an Animate plays it.
class Animation : public Ref
{
public:
    /// An empty animation.
    static Animation* create();
    /// One unit per frame; `frames` holds SpriteFrame* (or any Ref-derived pointers).
    template <class F>
    static Animation* createWithSpriteFrames(const std::vector<F*>& frames, float delayPerUnit = 0.0f,
                                             unsigned loops = 1)
    {
        return createWithFrameRefs(std::vector<Ref*>(frames.begin(), frames.end()), delayPerUnit, loops);
    }
    /// One unit per frame, frames given as their Ref base.
    static Animation* createWithFrameRefs(const std::vector<Ref*>& frames, float delayPerUnit, unsigned loops);
    /// From prepared frames (retained).
    static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    bool init();

    /// Appends a frame of one unit (pass a SpriteFrame*).
    void addSpriteFrame(Ref* spriteFrame);
    /// Appends a prepared frame.
    void addFrame(AnimationFrame* frame);
    const std::vector<RefPtr<AnimationFrame>>& getFrames() const { return _frames; }
    /// Sum of the frames' delay units.
    float getTotalDelayUnits() const;
    void setDelayPerUnit(float seconds) { _delayPerUnit = seconds; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    /// One loop: total units times delay per unit.
    float getDuration() const { return getTotalDelayUnits() * _delayPerUnit; }
    /// Number of loops (at least 1 plays it once).
    void setLoops(unsigned loops) { _loops = loops; }
    unsigned getLoops() const { return _loops; }
    /// When set, Animate shows the frame the node had before once it stops.
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    /// A copy with copied frames (autoreleased).
    Animation* clone() const;

private:
    std::vector<RefPtr<AnimationFrame>> _frames;
    float _delayPerUnit = 0.0f;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

} // namespace engine
