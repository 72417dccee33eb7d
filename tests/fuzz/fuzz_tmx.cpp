// Map fragments (TMX) with every layer encoding: CSV, XML tiles, base64 plain, zlib and gzip. A map that is
// read must hold only gids its tile sets know, and must build and draw as a tile map.
#include "FuzzSupport.h"

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/TMXMapInfo.h"
#include "engine/TMXTiledMap.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The tile set image every seed names, small and striped so draws sample real texels.
    std::vector<uint8_t> rgba(64 * 64 * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = static_cast<uint8_t>(i * 37);
    const std::vector<uint8_t> png = Image::encodePng(rgba.data(), 64, 64);
    for (const char* name : {"tiles.png", "tiles_forest.png", "tiles_north.png"})
        fuzz::writeFile(fuzz::scratchDir() + name, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    FileUtils::getInstance()->setSearchPaths({fuzz::scratchDir()});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string xml(reinterpret_cast<const char*>(data), size);
    if (auto info = TMXMapInfo::createWithXML(xml, fuzz::scratchDir()))
    {
        for (const TMXLayerInfo& layer : info->getLayers())
        {
            if (layer.tiles.size() != static_cast<size_t>(layer.layerSize.width * layer.layerSize.height) ||
                layer.flips.size() != layer.tiles.size())
                fuzz::fail("a layer whose tile count is not its size");
            for (uint32_t gid : layer.tiles)
            {
                if (gid == 0)
                    continue;
                const TMXTilesetInfo* set = info->getTilesetForGID(gid);
                if (!set)
                    fuzz::fail("a layer kept a gid no tile set holds");
                (void)set->getRectForGID(gid);
            }
        }
    }
    if (TMXTiledMap* map = TMXTiledMap::createWithXML(xml, fuzz::scratchDir()))
    {
        RefPtr<TMXTiledMap> keep(map);
        // The whole map scaled into a small frame, so every tile is drawn.
        const Size s = map->getContentSize();
        const float scale = s.width > 0 && s.height > 0 ? std::min(48.0f / s.width, 48.0f / s.height) : 1.0f;
        Renderer renderer;
        renderer.beginFrame(64, 64, Color4B(0, 0, 0, 255));
        map->visit(renderer, AffineTransform{scale, 0, 0, scale, 8, 8}, 0);
        renderer.endFrame();
    }
    AutoreleasePool::getInstance().clear();
    return 0;
}
