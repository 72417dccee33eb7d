// Loading the image of a tile set as a texture.
#pragma once

#include "engine/Ref.h"

#include <string>

namespace engine
{
class Texture2D;
}

namespace engine::tmx
{

/// The texture of a tile set image (a path as the map gives it); null when it cannot be loaded.
RefPtr<Texture2D> loadTilesetTexture(const std::string& path);

} // namespace engine::tmx
