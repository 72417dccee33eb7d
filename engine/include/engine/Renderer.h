// The software renderer: draws textured and coloured triangles into an RGBA8 frame.
#pragma once

#include "engine/Types.h"

#include <cstdint>
#include <vector>

namespace engine
{

/// Draws one frame at a time into a CPU pixel buffer of RGBA8 pixels (row 0 is the top row; bytes in memory
/// are R, G, B, A). One pixel per design point.
class Renderer
{
public:
    /// Starts a frame of the given size cleared to `clear`; resizes the buffer when the size changed.
    void beginFrame(int widthPx, int heightPx, Color4B clear);
    /// Finishes the frame; pixels() then holds the finished image until the next beginFrame.
    void endFrame();
    /// The frame's pixels, width() * height() of them, row 0 at the top.
    const uint32_t* pixels() const { return _pixels.data(); }
    /// Width of the frame in pixels.
    int width() const { return _width; }
    /// Height of the frame in pixels.
    int height() const { return _height; }

private:
    std::vector<uint32_t> _pixels;
    int _width = 0;
    int _height = 0;
};

} // namespace engine
