/*
 * Builds a tile map node from parsed TMX data and answers queries about it. The create functions
 * parse first, then initWithInfo loads the tile set textures and adds one child node per layer,
 * and finish either hands out the map or frees it. The getters read the parsed info the map keeps,
 * so they need a map whose initWithInfo succeeded.
 */
#include "engine/TMXTiledMap.h"

#include "engine/Texture2D.h"

#include "tmx/TilesetTexture.h"

namespace engine
{

TMXTiledMap::TMXTiledMap() = default;
TMXTiledMap::~TMXTiledMap() = default;

namespace
{

// Common end of both create functions: a map that failed half way is deleted here, while a good
// one goes to the autorelease pool, so a caller that wants to keep it must retain it or give it a
// parent.
TMXTiledMap* finish(TMXTiledMap* map, bool ok)
{
    if (!ok)
    {
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

} // namespace

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile)
{
    auto info = TMXMapInfo::create(tmxFile);
    if (!info)
        return nullptr;
    auto* map = new TMXTiledMap();
    return finish(map, map->initWithInfo(std::move(info)));
}

TMXTiledMap* TMXTiledMap::createWithXML(const std::string& xml, const std::string& resourcePath)
{
    auto info = TMXMapInfo::createWithXML(xml, resourcePath);
    if (!info)
        return nullptr;
    auto* map = new TMXTiledMap();
    return finish(map, map->initWithInfo(std::move(info)));
}

bool TMXTiledMap::initWithInfo(std::unique_ptr<TMXMapInfo> info)
{
    if (!Node::init() || !info)
        return false;
    _info = std::move(info);
    std::vector<RefPtr<Texture2D>> textures;
    for (const TMXTilesetInfo& ts : _info->getTilesets())
    {
        RefPtr<Texture2D> tex;
        if (!ts.sourceImage.empty())
        {
            tex = tmx::loadTilesetTexture(ts.sourceImage);
            if (!tex)
                return false;
        }
        // A tile set without a source image still adds a null entry, so that entry k here belongs
        // to tile set k.
        textures.push_back(tex);
    }
    const Size& tile = _info->getTileSize();
    int z = 0;
    for (const TMXLayerInfo& li : _info->getLayers())
    {
        TMXLayer* layer = TMXLayer::create(li, tile, _info->getTilesets(), textures);
        if (!layer)
            return false;
        layer->setName(li.name);
        addChild(layer, z++);
        _layers.push_back(layer);
    }
    const Size& m = _info->getMapSize();
    // Tile counts become points: 10 by 8 tiles of 32 by 16 give a node of 320 by 128.
    setContentSize(Size(m.width * tile.width, m.height * tile.height));
    return true;
}

TMXLayer* TMXTiledMap::getLayer(const std::string& name) const
{
    for (TMXLayer* l : _layers)
        if (l->getLayerName() == name)
            return l;
    return nullptr;
}

TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& name) const
{
    for (const auto& g : _info->getObjectGroups())
        if (g->getGroupName() == name)
            return g.get();
    return nullptr;
}

const std::vector<RefPtr<TMXObjectGroup>>& TMXTiledMap::getObjectGroups() const
{
    return _info->getObjectGroups();
}
const Size& TMXTiledMap::getMapSize() const
{
    return _info->getMapSize();
}
const Size& TMXTiledMap::getTileSize() const
{
    return _info->getTileSize();
}
const ValueMap& TMXTiledMap::getProperties() const
{
    return _info->getProperties();
}

Value TMXTiledMap::getProperty(const std::string& name) const
{
    auto it = _info->getProperties().find(name);
    return it == _info->getProperties().end() ? Value::Null : it->second;
}

ValueMap TMXTiledMap::getPropertiesForGID(uint32_t gid) const
{
    const TMXTilesetInfo* ts = _info->getTilesetForGID(gid);
    if (!ts)
        return {};
    // The mask takes the flip flags off the gid, so a flipped tile finds the same properties as
    // the plain one. The key is the whole gid, not an index within the tile set.
    auto it = ts->tileProperties.find(gid & kTMXFlippedMask);
    return it == ts->tileProperties.end() ? ValueMap{} : it->second;
}

} // namespace engine
