// The frame loops and one-shot frame runs that map objects play on their sprites.
#pragma once

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Sprite.h"

#include "engine/Action.h"
#include "engine/Animation.h"

/// Static helpers only. Frames are sprite-sheet frames by name; names without a frame are skipped, and when none
/// of them exists nothing runs (a still sprite rather than a crash).
class ObjectAnimation
{
public:
    /// Names made of `prefix`, each number from `first` to `last` and ".png": ("a_", 1, 3) gives "a_1.png",
    /// "a_2.png", "a_3.png".
    static std::vector<std::string> names(const std::string& prefix, int first, int last);

    /// A frame name from a printf pattern: format("gfx/objects/plane/%s/plane_%d.png", "pig", 2).
    template <class... A> static std::string format(const char* pattern, A... args)
    {
        char text[160];
        std::snprintf(text, sizeof text, pattern, args...);
        return text;
    }

    /// Runs the frames on `target`, `delay` seconds each, forever. Returns the action, or null when nothing ran.
    static engine::Action* loop(engine::Node* target, const std::vector<std::string>& frames, float delay);
    /// As `loop`, with the animation given (its delay may change while it plays).
    static engine::Action* loop(engine::Node* target, engine::Animation* animation);
    /// Runs the frames `times` times (at least once), then calls `then` when given. Without any frame the call
    /// still comes after the time the frames would have taken.
    static engine::Action* play(engine::Node* target, const std::vector<std::string>& frames, float delay,
                                unsigned times = 1, std::function<void()> then = {});
    /// Shows the frame `name` on `target` (a sprite); false when the sheet has no such frame.
    static bool show(engine::Node* target, const std::string& name);
    /// Runs a wait of `seconds` followed by `then` on `target`.
    static engine::Action* after(engine::Node* target, float seconds, std::function<void()> then);
};

/// A frame loop looked up once and run again and again: every run reuses the same action (restarted from its
/// first frame), so playing it on a crash or a restart builds nothing. One target at a time: a run on another
/// target stops it on the first.
class FrameLoop
{
public:
    /// Looks `frames` up (names without a frame are skipped); a loop without any frame runs nothing.
    void build(const std::vector<std::string>& frames, float delay);
    bool empty() const { return !m_animation; }
    /// Builds the loop from `frames` and `delay` on the first call, then runs it as `run` (the frames of later
    /// calls are not looked at: pass the same list every time).
    engine::Action* run(engine::Node* target, const std::vector<std::string>& frames, float delay);
    /// Runs the loop on `target`, `delay` seconds a frame when given (above 0), else the delay it was built with.
    /// Returns the action, or null when nothing ran.
    engine::Action* run(engine::Node* target, float delay = 0.0f);

private:
    engine::Action* makeAction() const;

    engine::RefPtr<engine::Animation> m_animation;
    engine::RefPtr<engine::Action> m_action;
    float m_delay = 0.0f;
    bool m_built = false;
};

/// A call after a wait, built once and run again with any wait (as `ObjectAnimation::after`, without building
/// anything on a run). One target at a time, as FrameLoop.
class DelayedCall
{
public:
    /// The call every run ends with.
    void build(std::function<void()> then);
    bool isBuilt() const { return static_cast<bool>(m_action); }
    /// Runs a wait of `seconds` followed by the call on `target`; null before `build`.
    engine::Action* run(engine::Node* target, float seconds);

private:
    engine::RefPtr<engine::Action> m_action;
};
