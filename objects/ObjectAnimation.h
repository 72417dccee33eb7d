// The frame loops and one-shot frame runs that map objects play on their sprites.
#pragma once

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace engine
{
class Action;
class Animation;
} // namespace engine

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
