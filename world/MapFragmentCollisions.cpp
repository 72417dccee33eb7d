// The collision tests of a fragment: the terrain by tile class around an object, and objects against objects.
#include "BridgeBaseView.h"
#include "CollisionListener.h"
#include "MapFragmentView.h"
#include "MapObjectView.h"

#include "engine/TMXLayer.h"

#include <algorithm>
#include <cmath>

using engine::Rect;
using engine::Vec2;
using Set = TileTables::Set;

namespace
{

bool isBridge(const MapObjectView* o)
{
    return o->type == MapObjectType::Bridge || o->type == MapObjectType::BridgeConst;
}

// Selects the objects that bridges are tested against; soldiers count as vehicles here.
bool isGroundVehicle(const MapObjectView* o)
{
    return o->type == MapObjectType::Tank || o->type == MapObjectType::Jeep || o->type == MapObjectType::Soldier;
}

bool testable(const MapObjectView* o)
{
    return o->active && o->collidable && o->objectCollidable;
}

} // namespace

void MapFragmentView::CollisionCache::clear()
{
    // No tile on the map has column or row -1, so the next visitTile on the map counts as an entry
    // and collects afresh.
    tiles.clear();
    lastColumn = -1;
    lastRow = -1;
}

// --- Tiles --------------------------------------------------------------------------------------------------------

Vec2 MapFragmentView::positionToTile(const Vec2& p) const
{
    if (m_tileSize.width <= 0 || m_tileSize.height <= 0)
    {
        // This lies outside every map, so visitTile reports the object as not inside.
        return {-1, -1};
    }
    const int column = static_cast<int>(p.x / m_tileSize.width);
    // Rows count from the top while y grows upwards, hence the flip: with 10 rows of height 32, y
    // = 300 gives (320 - 300) / 32, which is row 0.
    const int row = static_cast<int>((m_rows * m_tileSize.height - p.y) / m_tileSize.height);
    return {static_cast<float>(column), static_cast<float>(row)};
}

Vec2 MapFragmentView::tileToPosition(const Vec2& tile) const
{
    // Gives the tile's centre, not its corner: row 0 of 10 rows of height 32 is at y = 9.5 * 32 =
    // 304.
    return {(tile.x + 0.5f) * m_tileSize.width, (m_rows - tile.y - 0.5f) * m_tileSize.height};
}

// Reads the id the layer shows now, which tile animation may have swapped; getBaseTileGID reads
// the stored base id instead. A missing layer or a tile outside it gives -1.
int MapFragmentView::getTileGID(engine::TMXLayer* layer, const Vec2& tile, int dx, int dy) const
{
    if (!layer)
    {
        return -1;
    }
    const int column = static_cast<int>(tile.x) + dx;
    const int row = static_cast<int>(tile.y) + dy;
    const engine::Size size = layer->getLayerSize();
    if (column < 0 || row < 0 || column >= static_cast<int>(size.width) || row >= static_cast<int>(size.height))
    {
        return -1;
    }
    return static_cast<int>(layer->getTileGIDAt(Vec2(static_cast<float>(column), static_cast<float>(row))));
}

int MapFragmentView::getBaseTileGID(int column, int row) const
{
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows)
    {
        return -1;
    }
    // The ids are stored row by row: with 20 columns, column 3 of row 2 is at index 43.
    return m_baseGids[static_cast<size_t>(row) * static_cast<size_t>(m_columns) + static_cast<size_t>(column)];
}

bool MapFragmentView::isWaterGid(int id)
{
    return id >= 0 && TileTables::inSet(Set::Water, id);
}

// Looks at the 3 by 3 block around the tile and appends to the cache without clearing it, so that
// visitTile can call it once per set. A tile that belongs to two sets is stored once for each.
void MapFragmentView::collectTiles(CollisionCache& cache, int column, int row, Set set) const
{
    for (int c = column - 1; c <= column + 1; ++c)
    {
        for (int r = row - 1; r <= row + 1; ++r)
        {
            // The id at load: an animated tile collides as its base, whatever frame it shows now.
            if (TileTables::inSet(set, getBaseTileGID(c, r)))
            {
                // The rectangle's origin holds the column and row, not a position;
                // isCollidingWithTiles passes it to tileToPosition. Only its size is in position
                // units.
                cache.tiles.push_back(
                    {Rect(static_cast<float>(c), static_cast<float>(r), m_tileSize.width, m_tileSize.height), set});
            }
        }
    }
}

bool MapFragmentView::isCollidingWithTiles(const CollisionCache& cache, MapObjectView* object, const Vec2& position,
                                           float a, float b, bool all, Set set) const
{
    // The test is a circle around the tile's centre: a scales the tile's width and b the object's.
    // With a = 0.3, b = 0.5, a tile 32 wide and an object 20 wide, the reach is 9.6 + 10 = 19.6; a
    // distance of exactly that is no hit.
    const float reach = a * m_tileSize.width + b * object->getCollisionWidth();
    for (const CachedTile& t : cache.tiles)
    {
        if (!all && t.set != set)
        {
            continue;
        }
        const Vec2 centre = tileToPosition(Vec2(t.rect.origin.x, t.rect.origin.y));
        if (position.distance(centre) < reach)
        {
            return true;
        }
    }
    return false;
}

// Every set of the moving type is collected on a new tile, so a retest on the same tile runs the same steps on the
// same tiles.
bool MapFragmentView::groundHit(const CollisionCache& cache, MapObjectView* o, const Vec2& p, MovingType m) const
{
    switch (m)
    {
    case MovingType::Aircraft:
        return isCollidingWithTiles(cache, o, p, 0.3f, 0.5f, false, Set::Surface);
    case MovingType::Hovercraft:
        // With all set to true the set argument has no effect: the second call tests every cached
        // tile, cliffs included, at its own reach.
        return isCollidingWithTiles(cache, o, p, 0.3f, 0.5f, false, Set::Cliffs) ||
               isCollidingWithTiles(cache, o, p, 0.4f, 0.5f, true, Set::Surface);
    case MovingType::Boat:
        return isCollidingWithTiles(cache, o, p, 0.4f, 0.8f, false, Set::Ground) ||
               isCollidingWithTiles(cache, o, p, 0.3f, 0.5f, false, Set::Cliffs) ||
               isCollidingWithTiles(cache, o, p, 0.4f, 0.8f, true, Set::Surface);
    }
    return false;
}

// The counterpart of groundHit for shots. The hovercraft's second test weighs the tile less and
// the shot more: for a tile 32 wide and a shot 10 wide it reaches 9.6 + 6 = 15.6, where groundHit
// would reach 12.8 + 5 = 17.8.
bool MapFragmentView::shotGroundHit(const CollisionCache& cache, MapObjectView* o, const Vec2& p, MovingType m) const
{
    switch (m)
    {
    case MovingType::Aircraft:
        return false;
    case MovingType::Hovercraft:
        return isCollidingWithTiles(cache, o, p, 0.3f, 0.5f, false, Set::Cliffs) ||
               isCollidingWithTiles(cache, o, p, 0.3f, 0.6f, true, Set::Surface);
    case MovingType::Boat:
        return isCollidingWithTiles(cache, o, p, 0.4f, 0.8f, false, Set::Ground) ||
               isCollidingWithTiles(cache, o, p, 0.3f, 0.5f, false, Set::Cliffs) ||
               isCollidingWithTiles(cache, o, p, 0.4f, 0.8f, true, Set::Surface);
    }
    return false;
}

namespace
{

/// The sets a moving type's terrain test looks at.
std::vector<Set> setsOf(MovingType m)
{
    // Each set that groundHit or shotGroundHit names for a moving type must be listed here; a set
    // left out is never cached, so its test could not hit.
    switch (m)
    {
    case MovingType::Aircraft:
        return {Set::Surface};
    case MovingType::Hovercraft:
        return {Set::Cliffs, Set::Surface};
    case MovingType::Boat:
        return {Set::Ground, Set::Cliffs, Set::Surface};
    }
    return {};
}

} // namespace

// Locates the object and refreshes the cache only when the tile or moving type differs from the
// last visit, or the cache is empty. The result tells the callers whether the object is on the map
// and whether this was an entry.
MapFragmentView::TileVisit MapFragmentView::visitTile(CollisionCache& cache, MapObjectView* object, MovingType m)
{
    TileVisit visit;
    if (!m_background || !object)
    {
        return visit;
    }
    visit.position = toTileMapSpace(object);
    const Vec2 tile = positionToTile(visit.position);
    visit.column = static_cast<int>(tile.x);
    visit.row = static_cast<int>(tile.y);
    // Off the map the cache stays as it was, and inside remains false.
    if (visit.column < 0 || visit.row < 0 || visit.column >= m_columns || visit.row >= m_rows)
    {
        return visit;
    }
    visit.inside = true;
    // The key holds no object: a second object of the same moving type on the same tile finds the
    // cache filled and is not seen as entering.
    visit.entered =
        cache.empty() || cache.lastColumn != visit.column || cache.lastRow != visit.row || cache.movingType != m;
    if (visit.entered)
    {
        cache.tiles.clear();
        cache.lastColumn = visit.column;
        cache.lastRow = visit.row;
        cache.movingType = m;
        for (Set set : setsOf(m))
        {
            collectTiles(cache, visit.column, visit.row, set);
        }
    }
    return visit;
}

void MapFragmentView::checkCollisionWithGround(MapObjectView* object, MovingType m)
{
    const TileVisit v = visitTile(m_groundCache, object, m);
    if (!v.inside || !m_listener)
    {
        return;
    }
    // Terrain contact is reported on every call while it lasts, unlike the water report below,
    // which goes out only on entry.
    if (groundHit(m_groundCache, object, v.position, m))
    {
        m_listener->onCollisionWithGround(object);
    }
    if (v.entered)
    {
        // Row + 1 is the next tile down the map, since rows count from the top.
        const bool below = isWaterGid(getBaseTileGID(v.column, v.row + 1));
        const bool own = isWaterGid(getBaseTileGID(v.column, v.row));
        m_listener->onCollisionWithWater(object, below, false, false, false, false, own, false, false, false);
    }
}

void MapFragmentView::checkShotCollisionWithGround(MapObjectView* shot, MovingType m)
{
    // Leaving before visitTile spares the tile lookup and keeps m_shotCache for the other moving
    // types.
    if (m == MovingType::Aircraft)
    {
        return;
    }
    const TileVisit v = visitTile(m_shotCache, shot, m);
    if (v.inside && m_listener && shotGroundHit(m_shotCache, shot, v.position, m))
    {
        m_listener->onCollisionWithGround(shot);
    }
}

// --- Objects ------------------------------------------------------------------------------------------------------

bool MapFragmentView::paired(MapObjectView* a, MapObjectView* b) const
{
    // Order matters: a pair recorded as (a, b) is not found as (b, a).
    return std::any_of(m_pairs.begin(), m_pairs.end(), [&](const auto& p) { return p.first == a && p.second == b; });
}

// Reports the contacts of a that have ended, then at most one new one, the first in list order.
// Further contacts are picked up by later calls, because paired skips those already recorded.
void MapFragmentView::checkCollisionWithObjects(MapObjectView* a)
{
    if (!a)
    {
        return;
    }
    const Vec2 p = toFragmentSpace(a);
    // Ended pairs are taken out before anyone hears of them, so a listener may test again or restart safely.
    std::vector<std::pair<MapObjectView*, MapObjectView*>> ended;
    for (auto it = m_pairs.begin(); it != m_pairs.end();)
    {
        // A pair also ends when either side goes inactive. The partner is dereferenced here, so a
        // pair must leave m_pairs before its objects are destroyed.
        if (it->first == a && !(a->active && it->second->active && it->second->collide(a, p)))
        {
            ended.push_back(*it);
            it = m_pairs.erase(it);
        }
        else
        {
            ++it;
        }
    }
    for (const auto& [x, y] : ended)
    {
        if (m_listener)
        {
            m_listener->onCollisionEnd(x, y);
        }
    }
    // Checked only now, so an inactive object still has its old contacts ended, and one that a
    // listener has just deactivated starts no new ones.
    if (!a->active)
    {
        return;
    }
    // By index up to the size at the start: a rule may add coins to this list while it hears of a contact.
    const size_t count = m_objects.size();
    for (size_t i = 0; i < count && i < m_objects.size(); ++i)
    {
        MapObjectView* b = m_objects[i];
        if (b == a || !b->active || paired(a, b) || !b->collide(a, p))
        {
            continue;
        }
        // Recorded before the listener hears of it, so a test made from inside the callback does
        // not report the same contact again.
        m_pairs.emplace_back(a, b);
        if (m_listener)
        {
            m_listener->onCollisionStart(a, b);
        }
        return;
    }
}

// Reports only the first object hit, in list order. Nothing goes into m_pairs, so no end is
// reported and a shot that still overlaps on the next call is reported again.
void MapFragmentView::checkShotCollisionWithObjects(MapObjectView* shot)
{
    if (!shot)
    {
        return;
    }
    const Vec2 inFragment = toFragmentSpace(shot);
    const size_t count = m_objects.size();
    for (size_t i = 0; i < count && i < m_objects.size(); ++i)
    {
        MapObjectView* b = m_objects[i];
        if (!testable(b))
        {
            continue;
        }
        bool hit = false;
        if (isBridge(b))
        {
            // A bridge tests the shot against its own shape, in fragment coordinates. For other
            // objects the roles are swapped: the shot does the test, so the object's position goes
            // through world space into that of the shot's parent.
            hit = b->collide(shot, inFragment);
        }
        else
        {
            const engine::Node* parent = shot->getParent();
            const Vec2 world = convertToWorldSpace(b->getPosition());
            hit = shot->collide(b, parent ? parent->convertToNodeSpace(world) : world);
        }
        if (hit)
        {
            if (m_listener)
            {
                m_listener->onCollisionStart(shot, b);
            }
            return;
        }
    }
}

void MapFragmentView::checkBridgeCollisionWithObjects(MapObjectView* bridge)
{
    if (!bridge)
    {
        return;
    }
    const size_t count = m_objects.size();
    // The loop continues after a report, so both bounds count: objects added by a listener wait
    // for the next call, and a shortened list ends the loop early.
    for (size_t i = 0; i < count && i < m_objects.size(); ++i)
    {
        MapObjectView* v = m_objects[i];
        // Unlike a shot, a bridge reports every ground vehicle it touches, and again on each call
        // while the contact lasts.
        if (v != bridge && isGroundVehicle(v) && testable(v) && bridge->collide(v, v->getPosition()) && m_listener)
        {
            m_listener->onCollisionStart(bridge, v);
        }
    }
}

void MapFragmentView::checkCollisions()
{
    // The count is taken once for both loops, so nothing called inside them may shorten m_objects.
    const size_t count = m_objects.size();
    for (size_t i = 0; i < count; ++i)
    {
        MapObjectView* v = m_objects[i];
        if (!isGroundVehicle(v) || !testable(v))
        {
            continue;
        }
        for (size_t k = 0; k < count; ++k)
        {
            MapObjectView* b = m_objects[k];
            // Only a bridge that is not active turns the vehicle round; the listener is not told.
            if (isBridge(b) && b->collide(v, v->getPosition()) && !b->active)
            {
                v->switchHorizontalMove();
            }
        }
    }
}
