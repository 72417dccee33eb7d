#include "engine/Renderer.h"

#include <algorithm>

namespace engine
{

void Renderer::beginFrame(int widthPx, int heightPx, Color4B clear)
{
    _width = widthPx > 0 ? widthPx : 0;
    _height = heightPx > 0 ? heightPx : 0;
    _pixels.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height));
    uint32_t c = uint32_t(clear.r) | uint32_t(clear.g) << 8 | uint32_t(clear.b) << 16 | uint32_t(clear.a) << 24;
    std::fill(_pixels.begin(), _pixels.end(), c);
}

void Renderer::endFrame() {}

} // namespace engine
