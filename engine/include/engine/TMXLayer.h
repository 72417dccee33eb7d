// One tile layer of a tile map as a node: reads and changes tile ids, draws the tiles in view.
#pragma once

#include "engine/GLProgramState.h"
#include "engine/Node.h"
#include "engine/TMXMapInfo.h"
#include "engine/Texture2D.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

class GLProgramState;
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

    // --- Cached drawing ---------------------------------------------------------------------------------------
    /// Draws the whole layer once into a picture of its own at the scale it is shown at (the screen's pixels),
    /// and from then on copies that picture, one quad a frame; a changed tile redraws its cell alone. Holds while
    /// the layer is shown upright at one scale across and down, and the picture stays within kMaxCachedTexels;
    /// otherwise the layer is drawn tile by tile as without the cache. The pixels are those of drawing tile by
    /// tile where the picture's texels fall on whole pixels; at a fractional position the copy is filtered. A
    /// new scale draws the picture again. Off by default.
    void setCached(bool cached);
    bool isCached() const { return _cached; }
    /// The program the cached picture is copied with (the map's darkness, applied during the copy instead of in
    /// a pass of its own); null for none. Only the cached copy uses it.
    void setCopyProgramState(GLProgramState* state);
    GLProgramState* getCopyProgramState() const { return _copyProgram.get(); }
    /// How many times the whole picture has been drawn since caching was turned on.
    int getCacheBuilds() const { return _cacheBuilds; }
    /// The largest cached picture, in texels (64 MB).
    static constexpr long kMaxCachedTexels = 16L << 20;

    TMXLayer() = default;

protected:
    bool initWithInfo(const TMXLayerInfo& info, const Size& mapTileSize, const std::vector<TMXTilesetInfo>& tilesets,
                      const std::vector<RefPtr<Texture2D>>& textures);

private:
    bool indexOf(const Vec2& tileCoordinate, size_t& index) const;
    // Draws the tiles of columns [c0, c1] and rows [rowBottom, rowTop] (counted from the bottom) in `color`.
    void drawTiles(Renderer& renderer, const AffineTransform& transform, int c0, int c1, int rowBottom, int rowTop,
                   Color4B color);
    // Copies the cached picture, drawing what changed first; false when the layer cannot be cached as shown.
    bool drawCached(Renderer& renderer, const AffineTransform& transform, Color4B color);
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

    bool _cached = false;
    RefPtr<Texture2D> _cache;          // the picture, bottom row first, at _cacheScale texels a point
    float _cacheScale = 0.0f;
    bool _cacheWhole = true;           // the whole picture is to be drawn again
    std::vector<size_t> _changedCells; // cells to draw again, as indices into _tiles
    RefPtr<GLProgramState> _copyProgram;
    int _cacheBuilds = 0;
};

} // namespace engine
