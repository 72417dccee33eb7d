// A 1 x 1 opaque white texture for drawables without a texture of their own.
#pragma once

namespace engine
{
class Texture2D;
}

namespace engine::render
{

/// The shared white texel (nearest filtering); lives until exit.
const Texture2D* whiteTexture();

} // namespace engine::render
