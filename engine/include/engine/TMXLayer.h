// One tile layer of a tile map as a node: reads and changes tile ids, draws the tiles in view.
#pragma once

#include "engine/Node.h"
#include "engine/TMXMapInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

class Texture2D;

/// A tile layer. Tile coordinates are (column, row) with row 0 at the top of the map, as in the TMX file;
/// in node space the layer's lower-left corner is (0, 0) and the tile (c, r) covers
/// (c * tileWidth, (rows - 1 - r) * tileHeight) to one tile further. Content size: the layer in points.
/// Gids are tile ids as the map's tile sets number them (0 is an empty cell); flip flags are kept apart.
/// Drawing takes the tiles as they are at draw time, so a changed tile shows from the next frame.
class TMXLayer : public Node
{
public:
    /// A layer node for `info` drawn with the map's tile sets and their textures (one per tile set, in the same
    /// order; a null texture draws that set's tiles as nothing). Autoreleased; null when the sizes disagree.
    static TMXLayer* create(const TMXLayerInfo& info, const Size& mapTileSize,
                            const std::vector<TMXTilesetInfo>& tilesets,
                            const std::vector<RefPtr<Texture2D>>& textures);

    /// The gid at a tile coordinate; 0 for an empty cell or a coordinate outside the layer.
    uint32_t getTileGIDAt(const Vec2& tileCoordinate) const;
    /// The gid and its flip flags (kTMXTile*Flag bits) at a tile coordinate.
    uint32_t getTileGIDAt(const Vec2& tileCoordinate, uint32_t* flags) const;
    /// Sets the gid at a tile coordinate (flip bits in `gid` are kept as its flags). Ignored for a coordinate
    /// outside the layer or a gid no tile set holds; 0 empties the cell.
    void setTileGID(uint32_t gid, const Vec2& tileCoordinate);
    /// Sets the gid with explicit flip flags (kTMXTile*Flag bits).
    void setTileGID(uint32_t gid, const Vec2& tileCoordinate, uint32_t flags);
    /// Empties a cell.
    void removeTileAt(const Vec2& tileCoordinate);
    /// The lower-left corner of a tile in the layer's node space.
    Vec2 getPositionAt(const Vec2& tileCoordinate) const;

    /// The layer's name.
    const std::string& getLayerName() const { return _name; }
    /// Size in tiles.
    const Size& getLayerSize() const { return _layerSize; }
    /// Size of one map tile in points.
    const Size& getMapTileSize() const { return _tileSize; }
    /// The gids, row by row from the top.
    const std::vector<uint32_t>& getTiles() const { return _tiles; }
    /// The layer's custom properties.
    const ValueMap& getProperties() const { return _properties; }
    /// One property, or Value::Null.
    Value getProperty(const std::string& name) const;
    /// The layer's own opacity from the file, combined with the node's when drawing.
    uint8_t getLayerOpacity() const { return _layerOpacity; }

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

    TMXLayer() = default;

protected:
    bool initWithInfo(const TMXLayerInfo& info, const Size& mapTileSize, const std::vector<TMXTilesetInfo>& tilesets,
                      const std::vector<RefPtr<Texture2D>>& textures);

private:
    bool indexOf(const Vec2& tileCoordinate, size_t& index) const;
    int tilesetIndexFor(uint32_t gid) const;

    std::string _name;
    Size _layerSize;
    Size _tileSize;
    std::vector<uint32_t> _tiles;
    std::vector<uint8_t> _flips;
    std::vector<TMXTilesetInfo> _tilesets;
    std::vector<RefPtr<Texture2D>> _textures;
    ValueMap _properties;
    uint8_t _layerOpacity = 255;
};

} // namespace engine
