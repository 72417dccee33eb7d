// Screenshots: RGBA8 frames written as PNG files.
#pragma once

#include <cstdint>
#include <string>

namespace engine
{

/// Writes `width` x `height` RGBA8 pixels (row 0 at the top, rows `width * 4` bytes apart) to `path` as a PNG.
/// False on failure (bad size, unwritable path); a failed write leaves no partial file behind.
bool writePngFile(const std::string& path, const uint8_t* rgba, int width, int height);

} // namespace engine
