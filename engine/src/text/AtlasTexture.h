// The bridge from glyph pages to textures of the renderer.
#pragma once

#include <cstdint>
#include <vector>

namespace engine
{
class Texture2D;
}

namespace engine::text
{

/// A new texture (count 1, owned by the caller) from RGBA8 page pixels with the chosen filtering; null when
/// none can be made.
Texture2D* makeAtlasTexture(const std::vector<uint8_t>& pixels, int side, bool aliased);
/// Copies the rectangle (x, y, w, h) of the page pixels into an existing texture of the same size.
void updateAtlasRegion(Texture2D* texture, const std::vector<uint8_t>& pixels, int side, int x, int y, int w, int h);
/// Drops the caller's count of a texture from makeAtlasTexture; null is fine.
void releaseAtlasTexture(Texture2D* texture);

} // namespace engine::text
