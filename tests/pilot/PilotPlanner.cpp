/*
 * Plans the test aircraft's way over a grid of lanes and rows ahead of it and turns the plan into
 * steering and fire. Each decide() gathers the map fragments and objects in the layer's space,
 * prices every cell for land, dangers and things worth taking, finds the cheapest way through,
 * then chooses the shot, the sideways steering and lastly the speed. The speed comes last because
 * it is tested against the path already found. m_fragments, m_origins and m_seen are refilled by
 * each full decision, and describe() and missed() read them afterwards, while the terrain grids
 * are cached for the planner's life.
 */
#include "PilotPlanner.h"

#include "CloudView.h"
#include "MapFragmentView.h"
#include "MapLayerView.h"
#include "MapView.h"
#include "MapObjectView.h"
#include "PlayerView.h"
#include "ShotView.h"
#include "TileTables.h"

#include "Game.h"
#include "Player.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TMXTiledMap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

using namespace engine;

namespace
{

constexpr float kCell = 8.0f;     // lanes and rows of the plan, points
constexpr int kRows = 64;         // rows planned ahead (512 points)
constexpr int kMaxLaneStep = 4;   // lanes the aircraft may move per row, at most
constexpr float kMargin = 7.0f;   // kept from the terrain test's reach
constexpr int kLookRow = 3;       // the row whose lane is steered for

// The three costs lie far enough apart to rank dangers rather than add them up: a patrol's path on
// all 64 rows comes to 3.2e7, still less than one kRam. They also serve as thresholds, so a cell
// at or above kPath is read as dangerous and one at kClosed as impassable.
constexpr float kClosed = 1e9f;   // land
constexpr float kRam = 5e7f;      // an object that would ram the aircraft where it stands
constexpr float kPath = 5e5f;     // where a moving object will be

bool typeIn(MapObjectType t, std::initializer_list<MapObjectType> list)
{
    return std::find(list.begin(), list.end(), t) != list.end();
}

} // namespace

// Builds, once for each kind of fragment, a grid of cells in which the aircraft's centre may be. A
// cell is closed when the centre of a land tile lies nearer than m_reach to the cell's centre. The
// result depends on m_reach, so that value must not change once the first grid is cached.
const PilotPlanner::Clearance& PilotPlanner::clearanceOf(MapFragmentView* fragment)
{
    auto found = m_clearances.find(fragment->getFragment());
    if (found != m_clearances.end())
        return found->second;
    Clearance c;
    TMXTiledMap* map = fragment->getTileMap();
    const Size tiles = map ? map->getMapSize() : Size();
    const Size tile = map ? map->getTileSize() : Size(32, 32);
    const int tileColumns = static_cast<int>(tiles.width);
    const int tileRows = static_cast<int>(tiles.height);
    c.width = tileColumns * tile.width;
    c.height = tileRows * tile.height;
    c.columns = static_cast<int>(c.width / kCell);
    c.rows = static_cast<int>(c.height / kCell);
    c.free.assign(static_cast<size_t>(c.columns * c.rows), 1);
    std::vector<unsigned char> land(static_cast<size_t>(tileColumns * tileRows), 0);
    for (int r = 0; r < tileRows; ++r)
        for (int k = 0; k < tileColumns; ++k)
            land[static_cast<size_t>(r * tileColumns + k)] =
                TileTables::inSet(TileTables::Set::Surface, fragment->getBaseTileGID(k, r)) ? 1 : 0;
    // How many tiles to look at on each side. With a reach of 40 and tiles of 32 that is
    // ceil(1.25) + 1 = 3; the extra tile covers a cell that is off the centre of its own tile.
    const int span = static_cast<int>(std::ceil(m_reach / tile.width)) + 1;
    for (int cy = 0; cy < c.rows; ++cy)
    {
        const float y = (cy + 0.5f) * kCell; // from the fragment's bottom
        // Cells count rows from the bottom, tiles from the top. In a fragment 320 points high with
        // tiles of 32, cell row 0 has y = 4, and (320 - 4) / 32 gives tile row 9, the lowest of
        // ten.
        const int row = static_cast<int>((c.height - y) / tile.height);
        for (int cx = 0; cx < c.columns; ++cx)
        {
            const float x = (cx + 0.5f) * kCell;
            const int column = static_cast<int>(x / tile.width);
            bool open = true;
            for (int dr = -span; dr <= span && open; ++dr)
            {
                for (int dk = -span; dk <= span && open; ++dk)
                {
                    const int k = column + dk;
                    if (k < 0 || k >= tileColumns)
                        continue; // beyond the sides: the layer keeps the aircraft inside
                    // Past the top or bottom, the fragment's edge row is taken to go on: the land
                    // flag comes from the clamped row, but the distance below uses the row before
                    // clamping. Land at the edge thus also closes cells as if it continued into
                    // the neighbouring fragment.
                    const int r = std::clamp(row + dr, 0, tileRows - 1);
                    if (!land[static_cast<size_t>(r * tileColumns + k)])
                        continue;
                    const float tx = (k + 0.5f) * tile.width;
                    const float ty = (tileRows - (row + dr) - 0.5f) * tile.height;
                    if (std::hypot(tx - x, ty - y) < m_reach)
                        open = false;
                }
            }
            c.free[static_cast<size_t>(cy * c.columns + cx)] = open ? 1 : 0;
        }
    }
    return m_clearances.emplace(fragment->getFragment(), std::move(c)).first->second;
}

// Finds the fragment whose height holds the point and reads its cell. A point on the line between
// two fragments belongs to the upper one, because the range excludes its top. Points past the
// sides, or above and below all fragments, count as closed, so the plan never leads off the known
// map.
bool PilotPlanner::isFree(MapLayerView*, const Vec2& p)
{
    for (size_t i = 0; i < m_fragments.size(); ++i)
    {
        const Clearance& c = clearanceOf(m_fragments[i]);
        const Vec2 local = p - m_origins[i];
        if (local.y < 0 || local.y >= c.height)
            continue;
        if (local.x < 0 || local.x >= c.width)
            return false;
        const int cx = static_cast<int>(local.x / kCell);
        const int cy = static_cast<int>(local.y / kCell);
        if (cx >= c.columns || cy >= c.rows)
            return false;
        return c.free[static_cast<size_t>(cy * c.columns + cx)] != 0;
    }
    return false;
}

// Tells whether a shot of the player's present type would strike the object. A plain shot passes
// magnetic mines, and also submarines and krakens that are static or cannot move; other types pass
// jets and UFOs. The fuel aircraft does count as hit, which is what lets firstInLane() hold fire
// for it.
bool PilotPlanner::shotHits(const MapObjectView* o) const
{
    if (!o->active || !o->collidable || !o->objectCollidable)
        return false;
    const Player* player = m_game ? m_game->getPlayer() : nullptr;
    const ShotType k = player ? player->shotType : ShotType::Plain;
    const MapObjectType t = o->type;
    if (typeIn(t, {MapObjectType::Survivor, MapObjectType::Coin, MapObjectType::Player, MapObjectType::Shot}))
        return false;
    if (typeIn(t, {MapObjectType::Jet, MapObjectType::Ufo}) && k != ShotType::Plain)
        return false;
    if (t == MapObjectType::MagneticMine && k == ShotType::Plain)
        return false;
    if (typeIn(t, {MapObjectType::Submarine, MapObjectType::SubmarineBig, MapObjectType::Kraken}) &&
        k == ShotType::Plain && (!o->canMove || o->isStatic))
        return false;
    return true;
}

// Tells whether the aircraft may fly through the object in its present way of moving. Jets and
// UFOs matter only to a player moving as an aircraft, submarines only to one that isn't. A radar
// is harmless to touch yet still worth a shot, so this says nothing about targets.
bool PilotPlanner::harmless(const MapObjectView* o) const
{
    if (!o->active || !o->collidable || !o->objectCollidable)
        return true;
    const MapObjectType t = o->type;
    if (typeIn(t, {MapObjectType::Aircraft, MapObjectType::Survivor, MapObjectType::Ring, MapObjectType::Coin,
                   MapObjectType::Radar, MapObjectType::Shot, MapObjectType::Player}))
        return true;
    const Player* player = m_game ? m_game->getPlayer() : nullptr;
    const MovingType m = player ? player->movingType : MovingType::Aircraft;
    if (typeIn(t, {MapObjectType::Jet, MapObjectType::Ufo}) && m != MovingType::Aircraft)
        return true;
    if (typeIn(t, {MapObjectType::Submarine, MapObjectType::SubmarineBig}) && m == MovingType::Aircraft)
        return true;
    return false;
}

// Turns the live objects into plain figures for prediction: centre, half sizes, horizontal range
// and signed speed, all in the layer's space like the aircraft's own position. The object pointers
// are borrowed and the list is rebuilt for each decision.
void PilotPlanner::collectObjects(MapLayerView* layer)
{
    m_seen.clear();
    for (MapFragmentView* fragment : m_fragments)
    {
        for (MapObjectView* o : fragment->getObjects())
        {
            if (!o->active || !o->isVisible())
                continue;
            Seen s;
            s.object = o;
            Node* parent = o->getParent();
            s.at = layer->convertToNodeSpace(parent->convertToWorldSpace(o->getPosition()));
            s.halfWidth = 0.5f * o->getCollisionWidth();
            s.halfHeight = 0.5f * o->getCollisionHeight();
            if (o->type == MapObjectType::Bridge || o->type == MapObjectType::BridgeConst)
            {
                // A bridge stands on its lower left corner, and only the upper half of its segments meets the
                // other object's whole picture.
                const Size size = o->getContentSize();
                // For a bridge 40 points high this puts the centre at 30 with a half height of 10,
                // so the box spans 20 to 40. m_aircraftExtra widens it because later code adds
                // only the aircraft's collision half size, while here its whole picture counts.
                s.at += Vec2(0.5f * size.width, 0.75f * size.height);
                s.halfWidth = 0.5f * size.width + m_aircraftExtra.x;
                s.halfHeight = 0.25f * size.height + m_aircraftExtra.y;
            }
            // An empty range marks an object that stays put; predictX() and shotReach() both test
            // for it.
            s.minX = s.maxX = s.at.x;
            const bool moves = !o->isStatic && (o->canMove || o->waiting);
            const bool left = o->movingLeft || (!o->movingRight && o->direction == MapObjectView::kLeft);
            if (moves && o->speedX != 0.0f && (o->type == MapObjectType::Jet || o->type == MapObjectType::Ufo))
            {
                // A jet's range bounds its position itself, in its fragment's space.
                s.wraps = true;
                s.minX = layer->convertToNodeSpace(parent->convertToWorldSpace(Vec2(o->minX, o->getPositionY()))).x;
                s.maxX = layer->convertToNodeSpace(parent->convertToWorldSpace(Vec2(o->maxX, o->getPositionY()))).x;
                s.speedX = left ? -std::fabs(o->speedX) : std::fabs(o->speedX);
                if (o->waiting)
                {
                    // A waiting jet is held at speed 0 and its real speed is kept aside, so that
                    // predictAt() can set it going once the aircraft is near enough.
                    s.wakeDistance = o->waitingDistance;
                    s.wakeSpeedX = s.speedX;
                    s.speedX = 0.0f;
                }
            }
            else if (moves && o->speedX != 0.0f)
            {
                s.speedX = left ? -std::fabs(o->speedX) : std::fabs(o->speedX);
                if (o->waiting)
                {
                    // Parked until the aircraft comes near; its whole patrol is kept clear.
                    s.wakeDistance = o->waitingDistance;
                    s.wakeSpeedX = s.speedX;
                    s.speedX = 0.0f;
                }
                // Here the limits are offsets from where the object started, unlike a jet's. At x
                // = 100 with an offset of 20 and limits of -50 and 30, the start is 80 and the
                // patrol runs from 30 to 110. Clamping against 0 keeps the start itself inside the
                // range.
                const float startX = s.at.x - o->offsetX;
                s.minX = startX + std::min(o->minX, 0.0f);
                s.maxX = startX + std::max(o->maxX, 0.0f);
            }
            m_seen.push_back(s);
        }
    }
}

// Gives the object's x after t seconds. On a patrol from 0 to 100, an object at 90 with speed 40
// reaches 110 after half a second: one that wraps comes back in at 10, one that bounces is on its
// way back at 90, that is 200 - 110. The early return on an empty range also avoids a division by
// zero in fmod.
float PilotPlanner::predictX(const Seen& s, float t)
{
    if (s.speedX == 0.0f || s.maxX <= s.minX)
        return s.at.x;
    if (s.wraps)
    {
        const float range = s.maxX - s.minX;
        float u = std::fmod(s.at.x - s.minX + s.speedX * t, range);
        if (u < 0)
            u += range;
        return s.minX + u;
    }
    // Bounced between the patrol's bounds.
    const float range = s.maxX - s.minX;
    float u = s.at.x - s.minX + s.speedX * t;
    const float period = 2.0f * range;
    u = std::fmod(u, period);
    if (u < 0)
        u += period;
    return s.minX + (u <= range ? u : period - u);
}

// As predictX(), but a parked object starts moving only when the aircraft has come within its wake
// distance. If it is 300 points ahead with a wake distance of 200 and the map scrolls at 50, it
// wakes after 2 seconds, so at t = 3 it has moved for one. A negative wake distance marks an
// object that isn't parked.
float PilotPlanner::predictAt(const Seen& s, float t, float scroll, float aircraftY) const
{
    if (s.wakeDistance < 0.0f)
        return predictX(s, t);
    const float wake = std::max(0.0f, (std::fabs(s.at.y - aircraftY) - s.wakeDistance) / std::max(scroll, 1.0f));
    if (t <= wake)
        return s.at.x;
    Seen woken = s;
    woken.speedX = s.wakeSpeedX;
    return predictX(woken, t - wake);
}

// Flies the planned lanes at a given scroll speed and returns the time at which something harmful
// is first touched, or the horizon if nothing is. clear turns false when a harmful object hasn't
// been passed and is, or would be at the horizon, closer than kFar. Bridges are left out: no
// choice of speed gets round them, and the cell costs deal with them.
float PilotPlanner::firstContact(const std::vector<float>& lanes, float scroll, float horizon, const Vec2& a,
                                 bool& clear) const
{
    constexpr float kStepTime = 1.0f / 30.0f;
    constexpr float kFar = 120.0f; // still this far off at the horizon: time enough to choose again
    float first = horizon;
    clear = true;
    for (const Seen& s : m_seen)
    {
        if (harmless(s.object) || s.object->type == MapObjectType::Bridge ||
            s.object->type == MapObjectType::BridgeConst)
            continue;
        const float hw = s.halfWidth + m_aircraftHalfWidth + 4.0f;
        const float hh = s.halfHeight + m_aircraftHalfHeight + 4.0f;
        if (s.at.y + hh < a.y || s.at.y - hh > a.y + kRows * kCell)
            continue;
        bool passed = false;
        // Stopping at the earliest contact so far saves work, since a later one could not change
        // the result.
        for (float t = 0.0f; t < first; t += kStepTime)
        {
            const float dy = s.at.y - scroll * t - a.y;
            if (dy < -hh)
            {
                passed = true;
                break;
            }
            if (dy > hh)
                continue;
            // The lane for this moment is that of the row the aircraft has climbed to: at a scroll
            // of 160, half a second is 80 points, or row 10. Past the last row, its lane is kept.
            const int row = std::clamp(static_cast<int>(scroll * t / kCell), 0, static_cast<int>(lanes.size()) - 1);
            if (std::fabs(predictAt(s, t, scroll, a.y) - lanes[static_cast<size_t>(row)]) < hw)
            {
                first = t;
                break;
            }
        }
        if (!passed && s.at.y - scroll * horizon - a.y < kFar + hh)
            clear = false;
    }
    return first;
}

bool PilotPlanner::wantsToShoot(const Seen& s) const
{
    if (m_goal == MissionTarget::DONT_SHOOT)
        return false;
    const MapObjectType t = s.object->type;
    if (t == MapObjectType::Aircraft)
        return false; // the fuel
    return shotHits(s.object);
}

// Half the width around the object's centre from which a shot still hits. margin narrows it for
// movers and bridges only; a still object loses a fixed 4 points, so a picture 32 wide and a shot
// 8 wide give 16. A parked object counts as a mover, for its range isn't empty.
float PilotPlanner::shotReach(const Seen& s, float margin) const
{
    // A shot meets an object with both whole pictures (a bridge with its own test). Where the object stands
    // still that is all there is to it; a mover's place is a guess, so it gets its collision box only.
    const bool still = s.speedX == 0.0f && s.maxX <= s.minX && s.object->type != MapObjectType::Bridge &&
                       s.object->type != MapObjectType::BridgeConst;
    if (still)
        return 0.5f * (s.object->getContentSize().width + m_shotWidth) - 4.0f;
    return s.halfWidth + m_shotHalfWidth - margin;
}

// Returns what a shot fired now from (ax, ay) would meet first, or null. The fuel aircraft is
// returned as well when it comes first, and the caller then holds fire because wantsToShoot()
// refuses it. m_game and its player must be set, and the pointer leads into m_seen, so it lasts
// only until the next collectObjects().
const PilotPlanner::Seen* PilotPlanner::firstInLane(float ax, float ay, float scroll, float limit) const
{
    const Player* player = m_game->getPlayer();
    const float shotSpeed = std::max(player->shotSpeed, 1.0f);
    const Seen* first = nullptr;
    for (const Seen& s : m_seen)
    {
        if (!shotHits(s.object))
            continue;
        if (s.object->type == MapObjectType::Aircraft)
        {
            // The fuel meets a shot with its whole picture, also while the aircraft is under it: no shot while it
            // is anywhere near the lane.
            const Size size = s.object->getContentSize();
            const float guard = 0.5f * (size.width + m_shotWidth) + 8.0f;
            // The fuel replaces an earlier find only if its lower edge, less 8 points, is below
            // that object's centre; a target well in front of the fuel can still be shot.
            if (s.at.y + 0.5f * size.height > ay - 10.0f && s.at.y < limit && std::fabs(s.at.x - ax) <= guard &&
                (!first || s.at.y - 0.5f * size.height - 8.0f < first->at.y))
                first = &s;
            continue;
        }
        // Distance to the object's near edge. The test below drops an object once its centre is
        // below ay; one that overlaps the aircraft's row from above stays and gets a flight time
        // of 0.
        const float dy = s.at.y - s.halfHeight - ay;
        if (dy < -s.halfHeight)
            continue;
        // Shot and object close in on each other, so the speeds add up: 300 points at a shot speed
        // of 500 and a scroll of 100 take 0.5 seconds, in which the shot rises 250 points on the
        // layer. That height is what is compared with the limit.
        const float t = std::max(0.0f, dy) / (shotSpeed + std::max(scroll, 0.0f));
        if (ay + shotSpeed * t > limit)
            continue; // the shot would leave the screen before it got there
        const float x = predictX(s, t);
        const float reach = shotReach(s, 2.0f);
        // A bouncing or parked object must also be within 40 points of the reach already now,
        // which leaves out far ones that are merely predicted to arrive. A wrapping jet is exempt,
        // since it can jump from one side to the other.
        if (std::fabs(x - ax) > reach || (!s.wraps && std::fabs(s.at.x - ax) > reach + 40.0f))
            continue;
        if (!first)
            first = &s;
        else if (first->object->type == MapObjectType::Aircraft)
        {
            if (s.at.y < first->at.y - 0.5f * first->object->getContentSize().height - 8.0f)
                first = &s; // below the fuel: met first
        }
        else if (s.at.y < first->at.y)
            first = &s;
    }
    return first;
}

// Makes one decision from the layer as it stands, and a default one when the aircraft, player or
// map is absent or the aircraft is inactive. Each full call also counts a decision, adds a line to
// the history and may record an aimed shot, so an extra call just to look isn't free of effects.
PilotPlanner::Decision PilotPlanner::decide(MapLayerView* layer, Game* game)
{
    Decision d;
    m_game = game;
    PlayerView* aircraft = layer ? layer->getPlayerView() : nullptr;
    Player* player = game ? game->getPlayer() : nullptr;
    MapView* map = layer ? layer->getMapView() : nullptr;
    if (!aircraft || !player || !map || !aircraft->active)
        return d;

    m_aircraftHalfWidth = 0.5f * aircraft->getCollisionWidth();
    m_aircraftHalfHeight = 0.5f * aircraft->getCollisionHeight();
    m_aircraftExtra = Vec2(0.5f * aircraft->getContentSize().width - m_aircraftHalfWidth,
                           0.5f * aircraft->getContentSize().height - m_aircraftHalfHeight);
    // Set on the first decision and then left alone, because the cached grids are built with it. A
    // collision half width of 15 gives 9.6 + 15 + 7 = 31.6 points.
    if (m_reach == 0.0f)
        m_reach = 0.3f * 32.0f + m_aircraftHalfWidth + kMargin;

    // The real width is known only once a shot with a picture exists; it is then kept for the
    // decisions made while none is flying.
    for (ShotView* shot : layer->getShots())
        if (shot->getContentSize().width > 0.0f)
            m_shotWidth = shot->getContentSize().width;
    m_fragments.clear();
    m_origins.clear();
    for (MapFragmentView* fragment : map->getFragments())
    {
        if (!fragment->getTileMap())
            continue;
        m_fragments.push_back(fragment);
        m_origins.push_back(layer->convertToNodeSpace(fragment->getTileMap()->convertToWorldSpace(Vec2())));
    }
    collectObjects(layer);

    const Vec2 a = aircraft->getPosition();
    // The floor of 1 keeps the divisions by scroll below finite while the map stands still.
    const float scroll = std::max(map->getScrollingSpeed().y, 1.0f);
    const float mapWidth = map->getContentSize().width > 0 ? map->getContentSize().width : 544.0f;
    const int lanes = static_cast<int>(mapWidth / kCell);
    // The map is centred on x = 0, so with a width of 544 there are 68 lanes and the first has its
    // middle at -268.
    const float left = -0.5f * mapWidth + 0.5f * kCell;
    auto laneX = [&](int j) { return left + j * kCell; };
    auto rowY = [&](int i) { return a.y + i * kCell; };

    // The cells' own costs.
    std::vector<float> cost(static_cast<size_t>(kRows * lanes), 0.0f);
    auto at = [&](int i, int j) -> float& { return cost[static_cast<size_t>(i * lanes + j)]; };
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < lanes; ++j)
            if (!isFree(layer, Vec2(laneX(j), rowY(i))))
                at(i, j) = kClosed;

    const bool lowFuel = player->fuel < 0.9f;
    // Lanes per row the aircraft can move sideways at this speed, with some to spare.
    const int laneStep = std::clamp(static_cast<int>(0.85f * player->horizontalSpeed / scroll), 1, kMaxLaneStep);
    // In a mine hunt the mines are flown into on purpose, but only with a life to spare and mines
    // left to count. Otherwise they are priced as dangers like the rest.
    const bool mines = m_goal == MissionTarget::DESTROY_ALL_MAGNETIC_MINES && player->lives >= 2 &&
                       player->magneticMines > 0;
    // The top edge of the screen in the layer's own units: a view 800 high from origin 0 at scale
    // 0.5 reaches up to 1600.
    const float shotLimit =
        (Director::getInstance()->getVisibleOrigin().y + Director::getInstance()->getVisibleSize().height) /
        std::max(layer->getScale(), 0.1f);

    for (const Seen& s : m_seen)
    {
        const MapObjectType t = s.object->type;
        const float top = s.at.y + s.halfHeight + m_aircraftHalfHeight;
        const float bottom = s.at.y - s.halfHeight - m_aircraftHalfHeight;
        if (top < a.y - kCell || bottom > rowY(kRows - 1))
            continue;
        // Prices the open cells whose middle lies in the box. Rewards are added, so two coins
        // close together are worth more than one; dangers take the larger value, so overlapping
        // ones don't pile up into a higher rank. Land is left as it is, and no reward can open it.
        auto each = [&](float x0, float x1, float y0, float y1, float value, bool add)
        {
            for (int i = 0; i < kRows; ++i)
            {
                const float y = rowY(i);
                if (y < y0 || y > y1)
                    continue;
                for (int j = 0; j < lanes; ++j)
                {
                    const float x = laneX(j);
                    if (x < x0 || x > x1 || at(i, j) >= kClosed)
                        continue;
                    if (add)
                        at(i, j) += value;
                    else
                        at(i, j) = std::max(at(i, j), value);
                }
            }
        };
        const float hw = s.halfWidth + m_aircraftHalfWidth;
        if (t == MapObjectType::Coin)
        {
            each(s.at.x - hw + 4, s.at.x + hw - 4, bottom + 4, top - 4,
                 m_goal == MissionTarget::COLLECT_COINS ? -600.0f : -60.0f, true);
            continue;
        }
        if (t == MapObjectType::Survivor)
        {
            // The rescue zone is a circle of the two pictures' half widths.
            const float r = 0.5f * s.object->getContentSize().width + 0.5f * aircraft->getContentSize().width - 6.0f;
            // The reward counts once for each row the path spends in the zone, so a way that stays
            // over the survivor longer is worth more: five rows at -3000 make -15000.
            each(s.at.x - r, s.at.x + r, s.at.y - r, s.at.y + r,
                 m_goal == MissionTarget::RESCUE_ALL_SURVIVORS || mines ||
                         m_goal == MissionTarget::DESTROY_ALL_MAGNETIC_MINES
                     ? -3000.0f
                     : -400.0f,
                 true);
            continue;
        }
        if (t == MapObjectType::Aircraft)
        {
            // The refuel zone is the two pictures' boxes meeting.
            const float zw = 0.5f * (s.object->getContentSize().width + aircraft->getContentSize().width) - 16.0f;
            const float zh = 0.5f * (s.object->getContentSize().height + aircraft->getContentSize().height) - 16.0f;
            // With enough fuel the refueller is neither sought nor avoided. Below 0.5 the pull
            // grows from -3000 to -8000 a row, to outweigh most other things worth taking.
            if (lowFuel)
                each(s.at.x - zw, s.at.x + zw, s.at.y - zh, s.at.y + zh, player->fuel < 0.5f ? -8000.0f : -3000.0f,
                     true);
            continue;
        }
        if (t == MapObjectType::MagneticMine && mines)
        {
            each(s.at.x - hw + 6, s.at.x + hw - 6, bottom + 4, top - 4, -6000.0f, true);
            continue;
        }
        if (wantsToShoot(s))
        {
            // A lane below it to fire from.
            const float w = std::max(4.0f, shotReach(s, 6.0f));
            const bool goal = (m_goal == MissionTarget::DESTROY_ALL_ENEMIES && s.object->enemy) ||
                              (m_goal == MissionTarget::DESTROY_ALL_RADARS && t == MapObjectType::Radar) ||
                              t == MapObjectType::Bridge || t == MapObjectType::BridgeConst;
            // A parked one is best shot before it wakes.
            const float nearest = s.wakeDistance >= 0.0f ? s.wakeDistance + 20.0f : 90.0f;
            // A radar of a radar hunt is worth a detour past a patrol: the speed's choice keeps the aircraft
            // clear of the patrol itself.
            const float y0 = s.at.y - std::max(380.0f, nearest + 200.0f);
            const float y1 = s.at.y - nearest;
            float worth = goal ? -150.0f : -20.0f;
            if (m_goal == MissionTarget::DESTROY_ALL_RADARS && t == MapObjectType::Radar)
            {
                // Each radar is worth the same whatever the width of water below it, so a way past two radars
                // beats lingering below one: its worth is shared out over the rows it can be shot from.
                int rows = 0;
                for (int i = 0; i < kRows; ++i)
                {
                    const float y = rowY(i);
                    if (y < y0 || y > y1)
                        continue;
                    for (int k = 0; k < lanes; ++k)
                        if (std::fabs(laneX(k) - s.at.x) <= w && at(i, k) < kClosed)
                        {
                            ++rows;
                            break;
                        }
                }
                // With 30 rows to fire from, each is worth -10000. A path uses one cell per row,
                // so staying in the lane throughout earns the full 300000 whatever the number of
                // rows.
                worth = rows > 0 ? -300000.0f / static_cast<float>(rows) : 0.0f;
            }
            each(s.at.x - w, s.at.x + w, y0, y1, worth, true);
        }
        if (harmless(s.object))
            continue;
        // Where it stands and, for a mover, where its patrol takes it by the time the aircraft is there.
        each(s.at.x - hw - 4, s.at.x + hw + 4, bottom - 6, top + 6, kRam, false);
        if (s.wraps)
            continue; // it sweeps the whole river: the speed is chosen to cross its row between two passes
        if (s.maxX > s.minX)
        {
            // The times at which the aircraft enters and leaves the object's rows. With the lower
            // edge 200 points ahead, a box 40 high and a scroll of 100, that is 2.0 and 2.4
            // seconds. The strip kept clear spans the predicted places at both times and the
            // present one.
            const float dt = std::max(0.0f, bottom - a.y) / scroll;
            const float p0 = predictX(s, dt);
            const float p1 = predictX(s, dt + (top - bottom) / scroll);
            float x0 = std::min({p0, p1, s.at.x});
            float x1 = std::max({p0, p1, s.at.x});
            if (s.object->waiting)
            {
                x0 = s.minX;
                x1 = s.maxX;
            }
            each(x0 - hw - 8, x1 + hw + 8, bottom - 10, top + 10, kPath, false);
        }
    }
    // Storm clouds' lightning: it sinks 40 points a second faster than the map, so it meets the aircraft on a
    // row nearer than it stands.
    for (CloudView* cloud : layer->getClouds())
    {
        if (!cloud || cloud->gone || !cloud->collidable || !cloud->objectCollidable || !cloud->sprite)
            continue;
        const Size body = cloud->sprite->getContentSize();
        for (Node* child : cloud->getChildren())
        {
            const Size bolt = child->getContentSize();
            // The bolt is recognised by its place: a child whose upper edge touches the cloud's
            // lower edge to within a point. The cloud's own sprite and other children are passed
            // over.
            if (child == static_cast<Node*>(cloud->sprite) || std::fabs(child->getPositionY() + 0.5f * body.height + 0.5f * bolt.height) > 1.0f)
                continue;
            const Vec2 centre(cloud->getPositionX(), cloud->getPositionY() + child->getPositionY());
            const float hw = 0.5f * 0.75f * bolt.width + m_aircraftHalfWidth + 10.0f;
            const float hh = 0.5f * 0.75f * bolt.height + m_aircraftHalfHeight + 10.0f;
            // The aircraft covers only this share of the distance before the bolt reaches it. At a
            // scroll of 120 the share is 120 / 160 = 0.75, so a bolt 160 points ahead is met 120
            // points ahead. The height of the blocked strip shrinks by the same share.
            const float share = scroll / (scroll + 40.0f);
            const float meet = a.y + (centre.y - a.y) * share;
            for (int i = 0; i < kRows; ++i)
            {
                const float y = rowY(i);
                if (std::fabs(y - meet) > hh * share + 8.0f)
                    continue;
                for (int k = 0; k < lanes; ++k)
                    if (std::fabs(laneX(k) - centre.x) <= hw && at(i, k) < kClosed)
                        at(i, k) = std::max(at(i, k), kRam);
            }
            break;
        }
    }

    // HF_PILOT_DUMP=N prints what the planner sees at its N-th decision and its cells, two rows in one line:
    // # land, R ram, p a patrol's path, $ worth a detour, - something to take.
    ++m_decisions;
    if (const char* dump = std::getenv("HF_PILOT_DUMP"))
    {
        if (m_decisions == std::atoi(dump))
        {
            for (const Seen& s : m_seen)
                std::printf("dump seen type %d at (%.0f, %.0f) half %.0fx%.0f speed %.0f range %.0f..%.0f%s\n",
                            static_cast<int>(s.object->type), s.at.x, s.at.y, s.halfWidth, s.halfHeight, s.speedX,
                            s.minX, s.maxX, s.object->waiting ? " waiting" : "");
            std::printf("dump aircraft (%.0f, %.0f)\n", a.x, a.y);
            // Goes from the farthest row to the nearest, as on the screen, and prints rows 63, 61
            // and so on down to 1.
            for (int i = kRows - 1; i >= 0; i -= 2)
            {
                std::string line;
                for (int k = 0; k < lanes; ++k)
                {
                    const float c = at(i, k);
                    line += c >= kClosed ? '#' : c >= kRam ? 'R' : c >= kPath ? 'p' : c < -1000 ? '$' : c < 0 ? '-' : '.';
                }
                std::printf("dump %3d y %6.1f %s\n", i, rowY(i), line.c_str());
            }
        }
    }
    // The cheapest way from the top row down to the aircraft.
    std::vector<float> best(cost);
    auto bestAt = [&](int i, int j) -> float& { return best[static_cast<size_t>(i * lanes + j)]; };
    // Works back from the top row, whose cells cost just themselves. Every lower cell adds its own
    // cost to the cheapest cell it can reach on the row above, plus 2 per lane moved, which keeps
    // the path straight when nothing else decides.
    for (int i = kRows - 2; i >= 0; --i)
    {
        for (int j = 0; j < lanes; ++j)
        {
            float next = std::numeric_limits<float>::max();
            for (int dj = -laneStep; dj <= laneStep; ++dj)
            {
                const int k = j + dj;
                if (k < 0 || k >= lanes)
                    continue;
                bool across = true; // the sideways move crosses no land on this row
                for (int l = std::min(j, k); l <= std::max(j, k) && across; ++l)
                    across = at(i, l) < kClosed;
                if (across)
                    next = std::min(next, bestAt(i + 1, k) + 2.0f * std::abs(dj));
            }
            // A cell with no way on still has the largest float as next; the cap turns that into
            // twice kClosed, so a dead end ranks worse than a single land cell and the sums stay
            // within range.
            bestAt(i, j) = std::min(at(i, j) + next, 2.0f * kClosed);
        }
    }
    int j = std::clamp(static_cast<int>(std::lround((a.x - left) / kCell)), 0, lanes - 1);
    const int j0 = j;
    float worst = 0.0f;
    int target = j;
    // The lane steered for is the path's a quarter of a second ahead: the aircraft gets there sideways in that
    // time, whatever the map's speed.
    const int lookRow = std::clamp(static_cast<int>(std::lround(0.25f * scroll / kCell)), 1, kLookRow);
    std::vector<float> path(static_cast<size_t>(kRows), a.x); // the lane of every row, for the speed's choice
    for (int i = 1; i < kRows; ++i)
    {
        // Follows the cheapest cells upwards from the aircraft's lane under the same limits as the
        // search. Starting from the present lane and replacing it only for something strictly
        // cheaper avoids needless swerves on equal costs; if no move is open, the lane is kept.
        int pick = j;
        for (int dj = -laneStep; dj <= laneStep; ++dj)
        {
            const int k = j + dj;
            if (k < 0 || k >= lanes)
                continue;
            bool across = true;
            for (int l = std::min(j, k); l <= std::max(j, k) && across; ++l)
                across = at(i - 1, l) < kClosed;
            if (!across)
                continue;
            if (bestAt(i, k) + 2.0f * std::abs(dj) < bestAt(i, pick) + 2.0f * std::abs(pick - j))
                pick = k;
        }
        j = pick;
        path[static_cast<size_t>(i)] = laneX(j);
        // Only the nearest 12 rows, 96 points, count towards worst, which decides whether to slow
        // down. The lanes beyond them are still recorded for the choice of speed.
        if (i > kLookRow * 4)
            continue;
        worst = std::max(worst, at(i, j));
        if (i == lookRow)
            target = j;
    }

    // Fire at the first thing in the lane that a shot would hit, unless it is the fuel.
    bool shotLive = !layer->isShotPossible();
    if (!shotLive)
        m_aimedAt = nullptr;
    const Seen* first = firstInLane(a.x, a.y, scroll, shotLimit - 20.0f);
    if (!shotLive && first && wantsToShoot(*first) && player->lives > 0)
    {
        d.fire = true;
        m_aimedAt = first->object;
        ++m_shotsAimed;
    }

    float targetX = laneX(target);
    // While a shot flies it drifts with the aircraft: hold the aim if the lane stays open.
    if (shotLive && m_aimedAt)
    {
        for (const Seen& s : m_seen)
        {
            if (s.object != m_aimedAt)
                continue;
            const int k = std::clamp(static_cast<int>(std::lround((s.at.x - left) / kCell)), 0, lanes - 1);
            const int now = std::clamp(static_cast<int>(std::lround((a.x - left) / kCell)), 0, lanes - 1);
            bool open = true;
            for (int i = 0; i < kLookRow * 2 && open; ++i)
            {
                const int lo = std::min(now, k), hi = std::max(now, k);
                for (int l = lo; l <= hi; ++l)
                    if (at(i, l) >= kPath)
                        open = false;
            }
            // The aim is held only when the target is less than 24 points to the side and no cell
            // from here to its lane is dangerous on the six nearest rows. Otherwise the path's
            // lane wins and the shot may miss.
            if (open && std::fabs(s.at.x - a.x) < 24.0f)
                targetX = s.at.x;
        }
    }

    const float dx = targetX - a.x;
    // Full deflection from 24 points off, less in proportion nearer in, so 12 points give 0.5.
    // Within a point the stick is centred, which stops the aircraft from trembling about its lane.
    float vx = std::fabs(dx) < 1.0f ? 0.0f : std::clamp(dx / 24.0f, -1.0f, 1.0f);
    // Never sideways into land beside the aircraft.
    {
        const int now = std::clamp(static_cast<int>(std::lround((a.x - left) / kCell)), 0, lanes - 1);
        const int side = now + (vx > 0 ? 1 : -1);
        // The last condition lets the aircraft steer out when its own cell already counts as
        // closed; otherwise it would be held there.
        if (vx != 0.0f && side >= 0 && side < lanes && at(0, side) >= kClosed && at(0, now) < kClosed)
            vx = 0.0f;
    }

    float vy = 0.0f;
    const bool refuel = game->isInRefuelZone() && player->fuel < 0.97f;
    const bool rescue = game->isInRescueZone() && layer->getSurvivorInContact();
    if (std::getenv("HF_PILOT_FUEL"))
        for (const Seen& s : m_seen)
            if (s.object->type == MapObjectType::Aircraft && std::fabs(s.at.y - a.y) < 400.0f)
                std::printf("fuel-trace: refueller (%.0f, %.0f) %d%d%d%d aircraft (%.0f, %.0f) coll %d target %.0f cost %.3g\n",
                            s.at.x, s.at.y, s.object->active, s.object->collidable, s.object->objectCollidable,
                            s.object->isVisible(), a.x, a.y, aircraft->collidable, targetX,
                            at(1, std::clamp(static_cast<int>(std::lround((s.at.x - left) / kCell)), 0, lanes - 1)));
    bool survivorAhead = false; // slow down before it, to have time to line up and stay over it
    for (const Seen& s : m_seen)
        if (s.object->type == MapObjectType::Survivor && s.at.y > a.y && s.at.y - a.y < 110.0f &&
            std::fabs(s.at.x - a.x) < 70.0f)
            survivorAhead = true;
    if (m_goal == MissionTarget::COLLECT_COINS)
        vy = -0.5f; // slow enough to weave from coin to coin
    // Slowing down before a patrol gives time for the shot; with the refuelling aircraft in the lane there is no
    // shot, and flying slowly only keeps the aircraft longer in the patrol's way.
    const bool noShot = first && first->object->type == MapObjectType::Aircraft;
    if (refuel || rescue || survivorAhead || (worst >= kPath && !noShot) || std::fabs(dx) > 40.0f)
        vy = -1.0f;
    // The speed: the one wanted unless something that harms the aircraft would meet it on its way; then the
    // one that meets nothing (or meets it latest). A jet's row is crossed fast between two of its passes.
    {
        const float base = layer->getBaseSpeed().y;
        // The scroll speed the map is expected to take for a given stick. With a base of 100 and a
        // forward speed of 50, full ahead gives 200, centred 100 and full back 35. Pulling back
        // even slightly halves the base, so the speed jumps at zero rather than falling smoothly.
        auto scrollAt = [&](float v)
        {
            if (v > 0.0f)
                return base + 2.0f * v * player->forwardSpeed;
            if (v == 0.0f)
                return base;
            return 0.5f * base + 0.3f * v * player->forwardSpeed;
        };
        constexpr float kHorizon = 3.0f;

        bool clear = true;
        const float wanted = firstContact(path, scrollAt(vy), kHorizon, a, clear);
        // While it rescues for the goal (or lines up for it) it holds its speed until a meeting is close.
        const bool holding = (rescue || survivorAhead) && m_goal == MissionTarget::RESCUE_ALL_SURVIVORS;
        // Normally a meeting within 3 seconds, or something still close at the end of them, is
        // enough to look for another speed. During a rescue that is the mission's goal, only a
        // meeting less than 0.8 seconds away is.
        if (holding ? wanted < 0.8f : (wanted < kHorizon || !clear))
        {
            float bestScore = -1.0f;
            float pick = vy;
            // A faster speed than the path's turns allow runs aground: the path's first second must be flyable.
            auto flyable = [&](float v)
            {
                const float sv = scrollAt(v);
                // Sideways points the aircraft can make per row, with a tenth held back: at a
                // sideways speed of 200 and a scroll of 200 that is 7.2. The trial then follows
                // the path at that rate and fails once it lags more than 4 points behind over
                // closed ground.
                const float side = 0.9f * player->horizontalSpeed * kCell / std::max(sv, 1.0f);
                const int rows = std::min(kRows - 1, static_cast<int>(sv * 1.2f / kCell) + 2);
                float x = a.x;
                for (int i = 1; i <= rows; ++i)
                {
                    const float want = path[static_cast<size_t>(i)];
                    x += std::clamp(want - x, -side, side);
                    if (std::fabs(want - x) > 4.0f && !isFree(layer, Vec2(x, rowY(i))))
                        return false;
                }
                return true;
            };
            // The wanted speed comes first and another must beat it by more than 0.05, so near
            // ties don't make the speed flicker. The bonus of 10 for a clear outcome outweighs any
            // contact time, which is at most 3. Only speeds above the wanted one need the flyable
            // test, as slowing down leaves more time for each turn.
            for (float v : {vy, 1.0f, 0.0f, -1.0f})
            {
                if (v > vy && !flyable(v))
                    continue;
                bool c = true;
                const float score = firstContact(path, scrollAt(v), kHorizon, a, c) + (c ? 10.0f : 0.0f);
                if (score > bestScore + 0.05f)
                {
                    bestScore = score;
                    pick = v;
                }
            }
            vy = pick;
        }
    }
    d.steering = Vec2(vx, vy);
    char line[200];
    std::snprintf(line, sizeof line, "  a (%.1f, %.1f) fuel %.2f target %.0f dx %.1f v (%.2f, %.1f) best %.3g worst %.3g own %.3g%s\n",
                  a.x, a.y, player->fuel, targetX, dx, vx, vy, bestAt(0, j0), worst,
                  at(0, std::clamp(static_cast<int>(std::lround((a.x - left) / kCell)), 0, lanes - 1)),
                  d.fire ? " fire" : "");
    // Keeps the last 240 decisions, four seconds at one decision per frame.
    if (m_recent.size() >= 240)
        m_recent.erase(m_recent.begin());
    m_recent.emplace_back(line);
    return d;
}

// Describes the aircraft's surroundings for the trace: whether its cell is free, the tile under it
// in each fragment that spans its height, and the objects whose edges are within 40 points.
// Inactive and uncollidable objects are listed too, marked as such, although the planner itself
// leaves out inactive ones.
std::string PilotPlanner::describe(MapLayerView* layer, Game* game)
{
    PlayerView* aircraft = layer ? layer->getPlayerView() : nullptr;
    if (!aircraft || !game)
        return "no aircraft";
    decide(layer, game); // refreshes what the planner sees
    const Vec2 a = aircraft->getPosition();
    char line[160];
    std::snprintf(line, sizeof line, "aircraft (%.0f, %.0f) %s, fuel %.2f, scroll %.0f;", a.x, a.y,
                  isFree(layer, a) ? "free" : "ON LAND", game->getPlayer()->fuel,
                  layer->getMapView()->getScrollingSpeed().y);
    std::string text = line;
    const Vec2 world = aircraft->getParent()->convertToWorldSpace(a);
    for (MapFragmentView* fragment : m_fragments)
    {
        const Vec2 local = fragment->getTileMap()->convertToNodeSpace(world);
        const Vec2 tile = fragment->positionToTile(local);
        const Size size = fragment->getTileMap()->getMapSize();
        if (tile.y < 0 || tile.y >= size.height)
            continue;
        std::snprintf(line, sizeof line, " tile (%.0f, %.0f) id %d;", tile.x, tile.y,
                      fragment->getBaseTileGID(static_cast<int>(tile.x), static_cast<int>(tile.y)));
        text += line;
        for (MapObjectView* o : fragment->getObjects())
        {
            const Vec2 p = layer->convertToNodeSpace(o->getParent()->convertToWorldSpace(o->getPosition()));
            const float hw = 0.5f * o->getContentSize().width;
            const float hh = 0.5f * o->getContentSize().height;
            if (std::fabs(p.x - a.x) > hw + 40.0f || std::fabs(p.y - a.y) > hh + 40.0f)
                continue;
            std::snprintf(line, sizeof line, " [type %d at (%.0f, %.0f) size %.0fx%.0f%s%s%s]",
                          static_cast<int>(o->type), p.x, p.y, 2 * hw, 2 * hh, o->active ? "" : " inactive",
                          o->collidable ? "" : " uncollidable", o->objectCollidable ? "" : " noobject");
            text += line;
        }
    }
    return text;
}

// Reports goal objects taken or flown past since the last call, from what the latest decision saw.
// One that was in sight and has gone from m_seen counts as taken; one more than 60 points below
// the aircraft counts as missed.
std::string PilotPlanner::missed(MapLayerView* layer)
{
    PlayerView* aircraft = layer ? layer->getPlayerView() : nullptr;
    if (!aircraft)
        return "";
    std::string text;
    const Vec2 a = aircraft->getPosition();
    for (auto it = m_goalsInSight.begin(); it != m_goalsInSight.end();)
    {
        // The stored pointer is compared but not followed, because its object may be gone by now;
        // that is why the start position was kept beside it.
        const bool seen = std::any_of(m_seen.begin(), m_seen.end(), [&](const Seen& s) { return s.object == it->first; });
        if (seen)
        {
            ++it;
            continue;
        }
        char line[120];
        std::snprintf(line, sizeof line, "pilot trace: taken: the goal object placed at (%.0f, %.0f) of its fragment\n",
                      it->second.x, it->second.y);
        text += line;
        it = m_goalsInSight.erase(it);
    }
    for (const Seen& s : m_seen)
    {
        if ((s.object->type == MapObjectType::Survivor || s.object->type == MapObjectType::Radar) &&
            s.at.y >= a.y - 60.0f)
            m_goalsInSight[s.object] = s.object->startPosition;
        const MapObjectType t = s.object->type;
        const bool goal = t == MapObjectType::Survivor || t == MapObjectType::Radar ||
                          (m_goal == MissionTarget::DESTROY_ALL_ENEMIES && s.object->enemy);
        // m_missed keeps each object to a single report, although it stays in view below the
        // aircraft for many frames.
        if (!goal || s.at.y > a.y - 60.0f ||
            std::find(m_missed.begin(), m_missed.end(), s.object) != m_missed.end())
            continue;
        m_missed.push_back(s.object);
        // Taken out of sight tracking, so that its later disappearance isn't reported as a
        // pick-up.
        m_goalsInSight.erase(s.object);
        char line[160];
        std::snprintf(line, sizeof line, "pilot trace: missed %s %d at (%.0f, %.0f), placed at (%.0f, %.0f) of its fragment\n",
                      t == MapObjectType::Survivor ? "survivor" : t == MapObjectType::Radar ? "radar" : "enemy", static_cast<int>(t), s.at.x, s.at.y,
                      s.object->startPosition.x, s.object->startPosition.y);
        text += line;
    }
    return text;
}

std::string PilotPlanner::recent() const
{
    std::string text;
    for (const std::string& line : m_recent)
        text += line;
    return text;
}
