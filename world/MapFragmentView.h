// One tile-map fragment of the river map: its tiles, the objects its object groups describe, their collision
// tests and the swapping of its animated tiles.
#pragma once

#include "MapObjectCounts.h"
#include "MapObjectType.h"
#include "TileFrameGid.h"
#include "TileTables.h"

#include "engine/Node.h"
#include "engine/Value.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine
{
class TMXLayer;
class TMXTiledMap;
} // namespace engine

class CollisionListener;
class GameController;
class MapFragment;
class MapObjectView;

/// A fragment view: a node holding the tile map (z 0) and the fragment's objects (its children, also kept in a
/// list in order of creation). The map view creates, places, activates and drops it; collisions found here go to
/// its collision listener (the map view). It refreshes, tests and animates only while live (refreshing).
///
/// Positions of the collision tests are converted through world space into the fragment's (and its tile map's)
/// space, so the tests hold whatever the map layer's scale and position.
class MapFragmentView : public engine::Node
{
public:
    /// Two-phase creation; then `load`. Null on failure.
    static MapFragmentView* create(GameController* controller, MapFragment* fragment);
    MapFragmentView(GameController* controller, MapFragment* fragment);
    ~MapFragmentView() override;

    bool init() override;
    /// Reads the fragment's tile map and builds its tiles and objects. False, with a warning on the error stream,
    /// when the file cannot be read or has no "background" layer: the map view then skips the fragment.
    bool load();
    /// Does nothing.
    void term() {}

    // --- Objects ----------------------------------------------------------------------------------------------
    /// Every object of every object group, groups and objects in file order, through `addObject`.
    void initObjects();
    /// One object of the tile map: creates what the type word names, counts it and adds it. Unknown or empty
    /// words create nothing; an object whose look cannot be loaded is dropped.
    void addObject(const std::string& type, const engine::ValueMap& properties);
    /// A coin dropped in play at `position` (fragment space), hidden for `delay` seconds; counts nowhere.
    void addCoin(const engine::Vec2& position, float delay, bool bonus);
    /// While live: wakes waiting objects near the target, then refreshes every object.
    void refresh(float dt);
    void startRefreshing() { m_refreshing = true; }
    void stopRefreshing() { m_refreshing = false; }
    bool isRefreshing() const { return m_refreshing; }
    void startMapAnimation() {}
    void stopMapAnimation() {}
    /// A looping map brought the fragment back to the top: the caches and pairs are forgotten and the objects
    /// restarted (but those of the restart types). Every ongoing contact is reported ended first.
    void restart();
    /// Objects of `type` keep their state when the fragment restarts.
    void addRestartObjectType(MapObjectType type);
    /// Reports the end of every ongoing contact and forgets it; the map view calls it before it restarts or drops
    /// the fragment, so no listener keeps an object of the fragment as touched.
    void endAllContacts();
    void showCollisionLayer();
    void hideCollisionLayer();
    void showCollisionPath() { m_collisionPath = true; }
    void hideCollisionPath() { m_collisionPath = false; }

    // --- Collision tests --------------------------------------------------------------------------------------
    void checkCollisions();
    void checkCollisionWithGround(MapObjectView* object, MovingType movingType);
    void checkShotCollisionWithGround(MapObjectView* shot, MovingType movingType);
    void checkCollisionWithObjects(MapObjectView* object);
    void checkShotCollisionWithObjects(MapObjectView* shot);
    void checkBridgeCollisionWithObjects(MapObjectView* bridge);

    /// A tile rectangle collected for a terrain test, with the set it was collected for.
    struct CachedTile
    {
        engine::Rect rect; ///< (column, row, tile width, tile height)
        TileTables::Set set;
    };
    /// The tiles collected around the last tile a terrain test ran on; (-1, -1) when empty.
    struct CollisionCache
    {
        std::vector<CachedTile> tiles;
        int lastColumn = -1;
        int lastRow = -1;
        MovingType movingType = MovingType::Aircraft; ///< whose sets the tiles are

        bool empty() const { return lastColumn == -1 && lastRow == -1; }
        void clear();
    };

    /// Whether the distance from `object` (at `position`, tile-map space) to some tile's centre of `tiles` (only
    /// those of `set` unless `all`) is below a x tile width + b x its collision width.
    bool isCollidingWithTiles(const CollisionCache& cache, MapObjectView* object, const engine::Vec2& position, float a,
                              float b, bool all, TileTables::Set set) const;
    /// Adds to `cache` the tiles of `set` in the 3 x 3 block around (column, row).
    void collectTiles(CollisionCache& cache, int column, int row, TileTables::Set set) const;
    /// The id at (column + dx, row + dy) as the layer shows it now; -1 outside the layer.
    int getTileGID(engine::TMXLayer* layer, const engine::Vec2& tile, int dx, int dy) const;
    /// The id a tile had at load: the base id of an animated tile, whatever frame it shows; -1 outside.
    int getBaseTileGID(int column, int row) const;
    /// The id is 0 or more and in the water set.
    static bool isWaterGid(int id);
    /// Tile (column, row) of a tile-map point (y up, row 0 at the top), truncated toward zero.
    engine::Vec2 positionToTile(const engine::Vec2& position) const;
    /// The centre of a tile in tile-map space.
    engine::Vec2 tileToPosition(const engine::Vec2& tile) const;

    // --- Tile animation ---------------------------------------------------------------------------------------
    void initTileFramesGids();
    /// While live: the first group of base `tileId` shows `frame`.
    void updateTiles(int tileId, int frame);
    /// While live, and when `level` differs from the level applied last or is not 0: the water shows `frame` on a
    /// share of `level` of its tiles.
    void updateWaterTiles(int frame, float level);
    void updateWater(int frame, float level);
    void updateWaterLight(int frame, float level);
    /// Shuffles the water lists when the level applied last is 0.
    void startWaterAnimation();
    /// Shuffles the water lists when the level applied last is 1.
    void stopWaterAnimation();
    void clearTileFrames();

    // --- Access -----------------------------------------------------------------------------------------------
    MapFragment* getFragment() const { return m_fragment; }
    void setCollisionListener(CollisionListener* listener) { m_listener = listener; }
    void setTargetObject(MapObjectView* target) { m_target = target; }
    MapObjectView* getTargetObject() const { return m_target; }
    engine::TMXTiledMap* getTileMap() const { return m_tileMap; }
    engine::TMXLayer* getBackgroundLayer() const { return m_background; }
    const std::vector<MapObjectView*>& getObjects() const { return m_objects; }
    const MapObjectCounts& getCounts() const { return m_counts; }
    const std::vector<MapObjectType>& getRestartTypes() const { return m_restartTypes; }
    /// The objects `object` touches now, in the order the contacts began.
    std::vector<MapObjectView*> getContacts(MapObjectView* object) const;
    const CollisionCache& getGroundCache() const { return m_groundCache; }
    const CollisionCache& getShotCache() const { return m_shotCache; }
    bool isCollisionLayerShown() const { return m_collisionLayer; }
    bool isCollisionPathShown() const { return m_collisionPath; }
    /// The water tiles (id 1 at load) and lit-water tiles (id 75) in their current order, with their ids now.
    struct WaterTile
    {
        engine::Vec2 tile;
        int id;
    };
    const std::vector<WaterTile>& getWaterTiles() const { return m_waterTiles; }
    const std::vector<WaterTile>& getLitWaterTiles() const { return m_litWaterTiles; }
    const std::vector<std::unique_ptr<TileFrameGid>>& getTileFrameGids() const { return m_tileGroups; }
    float getWaterLevel() const { return m_waterLevel; }

private:
    /// `object`'s position in this node's space (through world space).
    engine::Vec2 toFragmentSpace(MapObjectView* object) const;
    /// A point of this node's space in the tile map's space.
    engine::Vec2 toTileMapSpace(MapObjectView* object) const;
    void append(MapObjectView* object, int z);
    /// Where a terrain test stands: the object's tile-map position and tile, whether that lies on the layer, and
    /// whether the object entered the tile (the cache was rebuilt with every set of the moving type).
    struct TileVisit
    {
        engine::Vec2 position;
        int column = -1;
        int row = -1;
        bool inside = false;
        bool entered = false;
    };
    TileVisit visitTile(CollisionCache& cache, MapObjectView* object, MovingType m);
    /// Runs the terrain test of `movingType` on the cached tiles.
    bool groundHit(const CollisionCache& cache, MapObjectView* object, const engine::Vec2& p, MovingType m) const;
    bool shotGroundHit(const CollisionCache& cache, MapObjectView* object, const engine::Vec2& p, MovingType m) const;
    void applyWater(std::vector<WaterTile>& tiles, const TileTables::Water& ids, int frame, float level);
    bool paired(MapObjectView* a, MapObjectView* b) const;

    GameController* m_controller = nullptr;
    engine::TMXTiledMap* m_tileMap = nullptr;
    MapFragment* m_fragment = nullptr;
    CollisionListener* m_listener = nullptr;
    bool m_refreshing = false;
    std::vector<MapObjectView*> m_objects; // children, owned by the node tree
    MapObjectCounts m_counts;
    MapObjectView* m_target = nullptr;
    bool m_collisionLayer = false;
    bool m_collisionPath = false;
    std::vector<std::pair<MapObjectView*, MapObjectView*>> m_pairs;
    std::vector<MapObjectType> m_restartTypes;
    float m_waterLevel = 0.0f;
    std::vector<WaterTile> m_waterTiles;
    std::vector<WaterTile> m_litWaterTiles;
    std::vector<std::unique_ptr<TileFrameGid>> m_tileGroups;
    engine::TMXLayer* m_background = nullptr;
    std::vector<int> m_baseGids; // the background layer's ids at load, row by row from the top
    int m_columns = 0;
    int m_rows = 0;
    engine::Size m_tileSize;
    CollisionCache m_groundCache;
    CollisionCache m_shotCache;
};
