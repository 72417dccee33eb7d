// The TMX (Tiled editor) reader: a map file parsed into plain tile sets, tile layers and object groups.
#pragma once

#include "engine/Ref.h"
#include "engine/TMXObjectGroup.h"
#include "engine/Types.h"
#include "engine/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{

/// Flag bits Tiled stores in the top of a gid; gids handed out by this reader have them removed.
constexpr uint32_t kTMXTileHorizontalFlag = 0x80000000u;
constexpr uint32_t kTMXTileVerticalFlag = 0x40000000u;
constexpr uint32_t kTMXTileDiagonalFlag = 0x20000000u;
constexpr uint32_t kTMXTileRotatedHexFlag = 0x10000000u;
/// Mask that keeps the tile id of a gid.
constexpr uint32_t kTMXFlippedMask = 0x0FFFFFFFu;

/// One frame of a tile animation.
struct TMXTileAnimationFrame
{
    uint32_t gid = 0;      ///< the gid shown in this frame
    float duration = 0.0f; ///< seconds
};

/// A tile set as the map uses it.
struct TMXTilesetInfo
{
    std::string name;
    uint32_t firstGid = 1;   ///< gid of the set's first tile
    Size tileSize;           ///< size of one tile in the image, pixels
    int spacing = 0;         ///< pixels between tiles in the image
    int margin = 0;          ///< pixels around the tiles in the image
    int tileCount = 0;       ///< tiles in the set
    int columns = 0;         ///< tiles per image row
    std::string sourceImage; ///< image path: the map's (or the .tsx file's) directory joined with the source
    Size imageSize;          ///< image size in pixels as the file states it
    Vec2 tileOffset;         ///< drawing offset of every tile, points, y up
    /// Animations keyed by the gid of the animated tile.
    std::unordered_map<uint32_t, std::vector<TMXTileAnimationFrame>> animations;
    /// Custom properties of single tiles keyed by gid.
    std::unordered_map<uint32_t, ValueMap> tileProperties;

    /// True when `gid` (flip bits removed) belongs to this set.
    bool containsGID(uint32_t gid) const;
    /// The pixel rectangle of a gid in the image (origin at the image's top-left); zero rect when the gid is
    /// not in this set.
    Rect getRectForGID(uint32_t gid) const;
};

/// A tile layer: tiles row by row from the top-left, gids with the flip bits removed (0 = empty cell).
struct TMXLayerInfo
{
    std::string name;
    Size layerSize;              ///< in tiles
    std::vector<uint32_t> tiles; ///< layerSize.width * layerSize.height gids
    std::vector<uint8_t> flips;  ///< the removed flip bits of each tile (bits 31..28 shifted down by 28)
    bool visible = true;
    uint8_t opacity = 255;
    Vec2 offset; ///< points, y up
    ValueMap properties;
};

/// A parsed map. Only orthogonal maps of fixed size are read. Tile data may be CSV, XML <tile> elements
/// or base64 (uncompressed, zlib or gzip). External tile sets (.tsx) are read from beside the map.
///
/// A file is refused (create returns null) when it is not well-formed XML, is not an orthogonal finite map,
/// has a map, tile or layer size that is not positive or is implausibly large (more than 4096 tiles a side,
/// 4 M tiles a layer, tiles over 4096 pixels), has tile data that does not decode (bad base64, bad
/// compressed stream, unknown encoding or compression) or decodes to a different number of tiles, uses a
/// gid that no tile set holds, or names an external tile set that cannot be read.
class TMXMapInfo
{
public:
    /// Reads a map file (resolved through FileUtils); null when it cannot be read or is refused.
    static std::unique_ptr<TMXMapInfo> create(const std::string& tmxFile);
    /// Parses map text; relative tile set and image paths are joined to `resourcePath` (a directory, may
    /// be empty). Null when refused.
    static std::unique_ptr<TMXMapInfo> createWithXML(const std::string& xml, const std::string& resourcePath);

    /// Map size in tiles.
    const Size& getMapSize() const { return _mapSize; }
    /// Tile size in points.
    const Size& getTileSize() const { return _tileSize; }
    /// Tile sets by ascending first gid.
    const std::vector<TMXTilesetInfo>& getTilesets() const { return _tilesets; }
    /// Tile layers in file order (layers inside groups flattened in place).
    const std::vector<TMXLayerInfo>& getLayers() const { return _layers; }
    std::vector<TMXLayerInfo>& getLayers() { return _layers; }
    /// Object groups in file order.
    const std::vector<RefPtr<TMXObjectGroup>>& getObjectGroups() const { return _objectGroups; }
    /// The map's custom properties.
    const ValueMap& getProperties() const { return _properties; }
    /// The tile set holding `gid`, or null.
    const TMXTilesetInfo* getTilesetForGID(uint32_t gid) const;

private:
    friend class TMXParser;
    TMXMapInfo() = default;

    Size _mapSize;
    Size _tileSize;
    std::vector<TMXTilesetInfo> _tilesets;
    std::vector<TMXLayerInfo> _layers;
    std::vector<RefPtr<TMXObjectGroup>> _objectGroups;
    ValueMap _properties;
};

} // namespace engine
