/*
 * Makes counted textures from square RGBA8 glyph pages, with smooth or aliased filtering, and
 * later copies changed rectangles of a page into them.
 */
#include "text/AtlasTexture.h"

#include "engine/Texture2D.h"

namespace engine::text
{

Texture2D* makeAtlasTexture(const std::vector<uint8_t>& pixels, int side, bool aliased)
{
    auto* texture = new Texture2D();
    if (!texture->initWithRGBA(pixels.data(), side, side, false))
    {
        // The count from creation is still the only one, so this frees the texture that could not
        // be filled.
        texture->release();
        return nullptr;
    }
    if (aliased)
        texture->setAliasTexParameters();
    else
        texture->setAntiAliasTexParameters();
    return texture;
}

void updateAtlasRegion(Texture2D* texture, const std::vector<uint8_t>& pixels, int side, int x, int y, int w, int h)
{
    if (texture)
        texture->updateRegionWithRGBA(pixels.data(), side, side, x, y, w, h);
}

void releaseAtlasTexture(Texture2D* texture)
{
    if (texture)
        texture->release();
}

} // namespace engine::text
