// Frames of the real game for the benchmark: the game launched headless, driven to one of its screens, then
// timed a frame (a tick and a draw) at a time.
#pragma once

#include "engine/Renderer.h"

#include <memory>
#include <string>

namespace bench
{

/// One timed frame kind of the running game.
class GameFrame
{
public:
    virtual ~GameFrame() = default;
    /// One frame: the game ticks 1/60 s and draws.
    virtual void draw() = 0;
    /// The renderer the frame is drawn with.
    virtual const engine::Renderer& renderer() const = 0;
    /// What the frame shows, for the printed line ("the main menu").
    virtual std::string describe() const = 0;
};

/// The `game` line: the play world's frame, set up in GameFrame.cpp. Null, with `why`, when it cannot be set up.
std::unique_ptr<GameFrame> makeGameFrame(std::string& why);

/// The `native` line: the main menu at 1080 x 1920 pixels (NativeFrame.cpp).
std::unique_ptr<GameFrame> makeNativeFrame(std::string& why);

} // namespace bench
