#include "tmx/TilesetTexture.h"

#include "engine/TextureCache.h"

namespace engine::tmx
{

RefPtr<Texture2D> loadTilesetTexture(const std::string& path)
{
    // Shared through the cache: every fragment of a map uses the same tile set image.
    return RefPtr<Texture2D>(TextureCache::getInstance()->addImage(path));
}

} // namespace engine::tmx
