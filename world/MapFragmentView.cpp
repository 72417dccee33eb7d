/*
 * Builds one fragment of the map from its tile map and runs the objects placed on it. A created
 * view is an empty node until load reads the tile map, copies its tile ids and sends each
 * described object through addObject, which picks the view by type word. Objects live both as
 * child nodes and in m_objects, the list that refresh and restart walk. Contacts stay in m_pairs
 * until they end, and endAllContacts reports those still open to the listener.
 */
#include "MapFragmentView.h"

#include "AircraftView.h"
#include "AirshipView.h"
#include "BalloonMineView.h"
#include "BoatView.h"
#include "BridgeConstPartView.h"
#include "BridgeConstView.h"
#include "BridgeView.h"
#include "CoinView.h"
#include "CollisionListener.h"
#include "Game.h"
#include "GameController.h"
#include "HeliView.h"
#include "JeepView.h"
#include "JetView.h"
#include "KrakenView.h"
#include "MagneticMineView.h"
#include "MapFragment.h"
#include "RadarView.h"
#include "RingView.h"
#include "RockView.h"
#include "RocketBaseView.h"
#include "RocketView.h"
#include "SoldierView.h"
#include "SubmarineView.h"
#include "SurvivorView.h"
#include "TankView.h"
#include "UfoView.h"

#include "engine/TMXTiledMap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <unordered_map>

using engine::Value;
using engine::ValueMap;
using engine::Vec2;

namespace
{

// The order in which prepare sets an object up. Bridges and survivors take PlaceFirst, so their
// load already sees the properties; the other table rows load first, so their setProperties runs
// on a loaded object.
enum class Calls
{
    LoadFirst, ///< load, setProperties, move
    PlaceFirst ///< setProperties, load, move
};

/// One row of the object table: the view a type word creates, its calls, its counters and its z order.
struct ObjectRow
{
    std::function<MapObjectView*(GameController*, bool extended)> create;
    Calls calls;
    // Pointer to the member of MapObjectCounts to raise, which lets addObject count every table
    // type with one statement. Variants may share one: boat and boat_big both raise boats.
    int MapObjectCounts::*counter;
    bool enemy;        ///< raises the enemies counter
    bool enemyIfMoves; ///< raises it only when not static
    int z;
};

const std::unordered_map<std::string, ObjectRow>& objectTable()
{
    using C = MapObjectCounts;
    using G = GameController;
    // Built on the first call and shared by all fragments afterwards, so rows must hold nothing
    // that belongs to one fragment; the controller comes in as an argument.
    static const std::unordered_map<std::string, ObjectRow> table = {
        {"bridge",
         {[](G* c, bool) { return static_cast<MapObjectView*>(BridgeView::create(c)); }, Calls::PlaceFirst, &C::bridges,
          false, false, 0}},
        {"survivor",
         {[](G* c, bool) { return static_cast<MapObjectView*>(SurvivorView::create(c)); }, Calls::PlaceFirst,
          &C::survivors, false, false, 0}},
        {"aircraft",
         {[](G* c, bool e) { return static_cast<MapObjectView*>(AircraftView::create(c, e)); }, Calls::LoadFirst,
          &C::aircraft, false, false, 0}},
        {"boat",
         {[](G* c, bool) { return static_cast<MapObjectView*>(BoatView::create(c, false)); }, Calls::LoadFirst,
          &C::boats, true, false, 0}},
        {"boat_big",
         {[](G* c, bool) { return static_cast<MapObjectView*>(BoatView::create(c, true)); }, Calls::LoadFirst,
          &C::boats, true, false, 0}},
        {"heli",
         {[](G* c, bool) { return static_cast<MapObjectView*>(HeliView::create(c, false)); }, Calls::LoadFirst,
          &C::helicopters, true, false, 3}},
        {"heli_big",
         {[](G* c, bool) { return static_cast<MapObjectView*>(HeliView::create(c, true)); }, Calls::LoadFirst,
          &C::helicopters, true, false, 3}},
        {"submarine",
         {[](G* c, bool) { return static_cast<MapObjectView*>(SubmarineView::create(c, false)); }, Calls::LoadFirst,
          &C::submarines, false, true, 0}},
        {"submarine_big",
         {[](G* c, bool) { return static_cast<MapObjectView*>(SubmarineView::create(c, true)); }, Calls::LoadFirst,
          &C::submarines, false, true, 0}},
        {"airship",
         {[](G* c, bool) { return static_cast<MapObjectView*>(AirshipView::create(c, false)); }, Calls::LoadFirst,
          &C::airships, true, false, 3}},
        {"airship_big",
         {[](G* c, bool) { return static_cast<MapObjectView*>(AirshipView::create(c, true)); }, Calls::LoadFirst,
          &C::airships, true, false, 3}},
        {"jet",
         {[](G* c, bool) { return static_cast<MapObjectView*>(JetView::create(c)); }, Calls::LoadFirst, &C::jets, true,
          false, 4}},
        {"ufo",
         {[](G* c, bool) { return static_cast<MapObjectView*>(UfoView::create(c)); }, Calls::LoadFirst, &C::ufos, true,
          false, 4}},
        {"tank",
         {[](G* c, bool) { return static_cast<MapObjectView*>(TankView::create(c)); }, Calls::LoadFirst, &C::tanks,
          true, false, 1}},
        {"magnetic_mine",
         {[](G* c, bool) { return static_cast<MapObjectView*>(MagneticMineView::create(c)); }, Calls::LoadFirst,
          &C::magneticMines, true, false, 0}},
        {"balloon_mine",
         {[](G* c, bool) { return static_cast<MapObjectView*>(BalloonMineView::create(c, false)); }, Calls::LoadFirst,
          &C::balloonMines, true, false, 0}},
        {"radar",
         {[](G* c, bool) { return static_cast<MapObjectView*>(RadarView::create(c)); }, Calls::LoadFirst, &C::radars,
          true, false, 0}},
        {"kraken",
         {[](G* c, bool) { return static_cast<MapObjectView*>(KrakenView::create(c)); }, Calls::LoadFirst, &C::krakens,
          false, true, 0}},
        {"ring",
         {[](G* c, bool) { return static_cast<MapObjectView*>(RingView::create(c)); }, Calls::LoadFirst, &C::rings,
          true, false, 0}},
        {"jeep",
         {[](G* c, bool) { return static_cast<MapObjectView*>(JeepView::create(c)); }, Calls::LoadFirst, &C::jeeps,
          true, false, 1}},
        {"soldier",
         {[](G* c, bool) { return static_cast<MapObjectView*>(SoldierView::create(c)); }, Calls::LoadFirst,
          &C::soldiers, true, false, 1}},
        {"rock",
         {[](G* c, bool) { return static_cast<MapObjectView*>(RockView::create(c, false, false)); }, Calls::LoadFirst,
          &C::rocks, false, false, 1}},
        {"rock_big",
         {[](G* c, bool) { return static_cast<MapObjectView*>(RockView::create(c, true, false)); }, Calls::LoadFirst,
          &C::rocks, false, false, 1}},
        {"rock_water",
         {[](G* c, bool) { return static_cast<MapObjectView*>(RockView::create(c, false, true)); }, Calls::LoadFirst,
          &C::rocks, false, false, 1}},
        {"rock_water_big",
         {[](G* c, bool) { return static_cast<MapObjectView*>(RockView::create(c, true, true)); }, Calls::LoadFirst,
          &C::rocks, false, false, 1}},
        {"coin",
         {[](G* c, bool) { return static_cast<MapObjectView*>(CoinView::create(c, 0.0f, false)); }, Calls::LoadFirst,
          &C::coins, false, false, 1}},
    };
    return table;
}

/// Loads, places and starts an object in the order its row asks; false when its look cannot be loaded.
bool prepare(MapObjectView* object, Calls calls, const ValueMap& properties)
{
    if (calls == Calls::PlaceFirst)
    {
        object->setProperties(properties);
        if (!object->load())
        {
            return false;
        }
    }
    else
    {
        if (!object->load())
        {
            return false;
        }
        object->setProperties(properties);
    }
    // Last in both orders, because the object must already have its look and its properties when
    // it starts.
    object->move();
    return true;
}

} // namespace

MapFragmentView* MapFragmentView::create(GameController* controller, MapFragment* fragment)
{
    auto* view = new MapFragmentView(controller, fragment);
    if (!view->init())
    {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

MapFragmentView::MapFragmentView(GameController* controller, MapFragment* fragment)
    : m_controller(controller), m_fragment(fragment)
{
}

MapFragmentView::~MapFragmentView() = default;

bool MapFragmentView::init()
{
    return Node::init();
}

bool MapFragmentView::load()
{
    const std::string name = m_fragment ? m_fragment->getName() : std::string();
    m_tileMap = engine::TMXTiledMap::create(name);
    if (!m_tileMap)
    {
        std::fprintf(stderr, "harrowfell: map fragment %s cannot be read; it is left out\n", name.c_str());
        return false;
    }
    m_background = m_tileMap->getLayer("background");
    if (!m_background)
    {
        std::fprintf(stderr, "harrowfell: map fragment %s has no \"background\" layer; it is left out\n", name.c_str());
        // Forgotten again so that the functions that check m_tileMap treat the fragment as having
        // no map. It is not a child yet, so there is nothing to detach.
        m_tileMap = nullptr;
        return false;
    }
    // The ground is drawn once into a picture at the scale it is shown at and copied each frame; animated tiles
    // redraw only their cells.
    m_background->setCached(true);
    addChild(m_tileMap, 0);
    // Must come before initObjects, because addObject works out the horizontal limits of rockets,
    // jets and ufos from this width.
    setContentSize(m_tileMap->getContentSize());
    m_columns = static_cast<int>(m_background->getLayerSize().width);
    m_rows = static_cast<int>(m_background->getLayerSize().height);
    m_tileSize = m_tileMap->getTileSize();
    const std::vector<uint32_t>& tiles = m_background->getTiles();
    // A signed copy of the ids as loaded, taken before any animation swaps tiles, so that a tile's
    // base id can still be found while the layer shows another frame.
    m_baseGids.assign(tiles.begin(), tiles.end());
    initTileFramesGids();
    initObjects();
    hideCollisionLayer();
    hideCollisionPath();
    return true;
}

// --- Objects ------------------------------------------------------------------------------------------------------

void MapFragmentView::initObjects()
{
    for (const auto& group : m_tileMap->getObjectGroups())
    {
        for (const Value& value : group->getObjects())
        {
            if (value.getType() != Value::Type::MAP)
            {
                continue;
            }
            const ValueMap& properties = value.asValueMap();
            const auto it = properties.find("type");
            if (it == properties.end())
            {
                continue;
            }
            const std::string type = it->second.asString();
            if (!type.empty())
            {
                addObject(type, properties);
            }
        }
    }
}

// Puts an object in two places that must agree: the child list, which owns and draws it, and
// m_objects, which holds a bare pointer. An object taken out of one has to leave the other too, or
// refresh would reach a dead pointer.
void MapFragmentView::append(MapObjectView* object, int z)
{
    m_objects.push_back(object);
    addChild(object, z);
}

// Two type words make a pair of linked views and have their own branches; the rest go through the
// table. On each path an object is attached and counted after it has loaded, so a failed load
// changes neither the children nor the counters.
void MapFragmentView::addObject(const std::string& type, const ValueMap& properties)
{
    const float width = getContentSize().width;
    if (type == "bridge_const")
    {
        BridgeConstView* bridge = BridgeConstView::create(m_controller);
        BridgeConstPartView* part = BridgeConstPartView::create(m_controller);
        // Both halves must be ready before either is attached, so a bridge never appears without
        // its part.
        if (!bridge || !part || !prepare(bridge, Calls::PlaceFirst, properties) ||
            !prepare(part, Calls::PlaceFirst, properties))
        {
            return;
        }
        // The part is a child but not in m_objects, so refresh and restart do not reach it from
        // here. At z 2 it is drawn above the bridge at 0 and the tanks at 1.
        addChild(part, 2);
        bridge->setPart(part);
        append(bridge, 0);
        ++m_counts.bridges;
        return;
    }
    if (type == "rocket")
    {
        RocketView* rocket = RocketView::create(m_controller);
        RocketBaseView* base = RocketBaseView::create(m_controller);
        if (!rocket || !base || !rocket->load() || !base->load())
        {
            return;
        }
        rocket->setProperties(properties);
        // These settings follow setProperties so that they win over whatever it set. The rocket
        // starts hidden and inactive, and since the waking loop in refresh wants an object both
        // active and waiting, it passes the rocket by.
        rocket->setWaiting(false);
        rocket->isStatic = false;
        rocket->setVisible(false);
        rocket->active = false;
        rocket->minX = 0.0f;
        // The range ends one rocket width past the right edge: with a fragment 640 wide and a
        // rocket 20 wide it runs from 0 to 660.
        rocket->maxX = width + rocket->getContentSize().width;
        append(rocket, 1);
        base->setProperties(properties);
        base->move();
        base->setRocket(rocket);
        base->minX = 0.0f;
        base->maxX = width + base->getContentSize().width;
        append(base, 1);
        ++m_counts.rockets;
        ++m_counts.enemies;
        return;
    }
    const auto& table = objectTable();
    const auto it = table.find(type);
    if (it == table.end())
    {
        return;
    }
    const ObjectRow& row = it->second;
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    Player* player = game ? game->getPlayer() : nullptr;
    // False when the controller, game or player is absent, as well as for a player whose moving
    // type is Aircraft. Only the aircraft row makes use of it.
    const bool extended = player && player->movingType != MovingType::Aircraft;
    MapObjectView* object = row.create(m_controller, extended);
    if (!object || !prepare(object, row.calls, properties))
    {
        return;
    }
    // Jets and ufos may go one object width past both edges. In a fragment 640 wide, a jet 50 wide
    // ranges from -50 to 690, while rockets stop at 0 on the left.
    if (type == "jet" || type == "ufo")
    {
        object->minX = -object->getContentSize().width;
        object->maxX = width + object->getContentSize().width;
    }
    append(object, row.z);
    ++(m_counts.*row.counter);
    // isStatic is read after prepare, when the properties have been applied. A static submarine or
    // kraken therefore raises its own counter but not enemies.
    if (row.enemy || (row.enemyIfMoves && !object->isStatic))
    {
        ++m_counts.enemies;
    }
}

void MapFragmentView::addCoin(const Vec2& position, float delay, bool bonus)
{
    CoinView* coin = CoinView::create(m_controller, delay, bonus);
    if (!coin || !coin->load())
    {
        return;
    }
    coin->move();
    // Set after move so that the given place is the one that stands.
    coin->setPosition(position);
    append(coin, 3);
}

void MapFragmentView::refresh(float dt)
{
    if (!m_refreshing)
    {
        return;
    }
    if (m_target && m_target->active)
    {
        const Vec2 target = toFragmentSpace(m_target);
        for (MapObjectView* object : m_objects)
        {
            // Only the height difference counts, and the limit itself is included: with the target
            // at y 500 and a waitingDistance of 400, an object at y 900 wakes and one at 901 goes
            // on waiting.
            if (object->active && object->waiting &&
                std::fabs(target.y - object->getPositionY()) <= object->waitingDistance)
            {
                object->stopWaiting();
            }
        }
    }
    // By index: nothing refreshed here adds objects today, but a dropped coin must never invalidate the walk.
    for (size_t i = 0; i < m_objects.size(); ++i)
    {
        m_objects[i]->refresh(dt);
    }
}

void MapFragmentView::restart()
{
    // The cached tiles belong to the place tested last, so the next terrain test has to collect
    // them anew.
    m_groundCache.clear();
    m_shotCache.clear();
    // Done before the objects restart, so the listener hears of each end while the objects are
    // still in the state they had in play.
    endAllContacts();
    for (size_t i = 0; i < m_objects.size(); ++i)
    {
        MapObjectView* object = m_objects[i];
        // The exemption goes by type, so it covers all objects of that type in the fragment.
        if (std::find(m_restartTypes.begin(), m_restartTypes.end(), object->type) == m_restartTypes.end())
        {
            object->restart();
        }
    }
}

void MapFragmentView::addRestartObjectType(MapObjectType type)
{
    if (std::find(m_restartTypes.begin(), m_restartTypes.end(), type) == m_restartTypes.end())
    {
        m_restartTypes.push_back(type);
    }
}

void MapFragmentView::endAllContacts()
{
    // Taken out first: a listener that tests again while it hears of an end must not see a half-emptied list.
    const auto pairs = std::move(m_pairs);
    // Makes sure the list is empty after the move. Contacts added while the listener runs go into
    // m_pairs and stay there, as the loop walks the local list.
    m_pairs.clear();
    for (const auto& [a, b] : pairs)
    {
        if (m_listener)
        {
            m_listener->onCollisionEnd(a, b);
        }
    }
}

void MapFragmentView::showCollisionLayer()
{
    // Records the request even if there is no tile map or no meta layer, so isCollisionLayerShown
    // tells what was asked for, not that something is visible.
    m_collisionLayer = true;
    if (engine::TMXLayer* meta = m_tileMap ? m_tileMap->getLayer("meta") : nullptr)
    {
        meta->setVisible(true);
    }
}

void MapFragmentView::hideCollisionLayer()
{
    m_collisionLayer = false;
    if (engine::TMXLayer* meta = m_tileMap ? m_tileMap->getLayer("meta") : nullptr)
    {
        meta->setVisible(false);
    }
}

std::vector<MapObjectView*> MapFragmentView::getContacts(MapObjectView* object) const
{
    std::vector<MapObjectView*> out;
    for (const auto& [a, b] : m_pairs)
    {
        // Matches the first member of a pair alone. For a stored pair of player and boat, asking
        // about the player gives the boat, and asking about the boat gives nothing.
        if (a == object)
        {
            out.push_back(b);
        }
    }
    return out;
}

Vec2 MapFragmentView::toFragmentSpace(MapObjectView* object) const
{
    const engine::Node* parent = object->getParent();
    if (parent == this)
    {
        return object->getPosition();
    }
    // An object without a parent has its position taken as a world position.
    const Vec2 world = parent ? parent->convertToWorldSpace(object->getPosition()) : object->getPosition();
    return convertToNodeSpace(world);
}

Vec2 MapFragmentView::toTileMapSpace(MapObjectView* object) const
{
    const Vec2 p = toFragmentSpace(object);
    // The point goes by way of world space, so a tile map with its own offset or scale is allowed
    // for. Without a tile map the fragment point is returned unchanged.
    return m_tileMap ? m_tileMap->convertToNodeSpace(convertToWorldSpace(p)) : p;
}
