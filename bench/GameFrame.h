// Frames of the real game for the benchmark: the game launched headless, driven to one of its screens, then
// timed a frame (a tick and a draw) at a time.
#pragma once

#include "engine/Renderer.h"

#include <memory>
#include <string>
#include <vector>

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
    /// What came and went while the frames were drawn (what allocates outside the steady state), or empty.
    virtual std::string events() const { return {}; }
};

/// The `game` line: the play world's frame, set up in GameFrame.cpp. Null, with `why`, when it cannot be set up.
std::unique_ptr<GameFrame> makeGameFrame(std::string& why);

/// The `native` line: the main menu at 1080 x 1920 pixels (NativeFrame.cpp).
std::unique_ptr<GameFrame> makeNativeFrame(std::string& why);

/// The `launch` line: the wall time of every frame, each drawn, from the game's start at 1080 x 1920 through
/// the loader to the main menu (NativeFrame.cpp). False, with `why`, when the menu does not come up.
bool timeLaunch(std::vector<double>& frameMs, std::string& why);

/// Times of loading the sprite sheet's pixels: from its texel file and, for comparison, by decoding its PNG.
struct SheetLoad
{
    double texelsMs = 0;
    double pngMs = 0;
    int width = 0, height = 0;
};
bool timeSheetLoad(SheetLoad& out, std::string& why);

} // namespace bench
