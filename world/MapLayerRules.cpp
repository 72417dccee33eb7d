// The game rules of the map layer: what a contact between two objects, or with the terrain, means for play.
#include "BridgeBaseView.h"
#include "CoinView.h"
#include "CustomEventType.h"
#include "GameController.h"
#include "MapFragmentView.h"
#include "MapLayerView.h"
#include "MapView.h"
#include "Player.h"
#include "PlayerView.h"
#include "ShotView.h"

using engine::Vec2;
using T = MapObjectType;

namespace
{

bool isBridge(T t)
{
    return t == T::Bridge || t == T::BridgeConst;
}

bool isRock(T t)
{
    return t == T::Rock || t == T::RockBig || t == T::RockWater || t == T::RockWaterBig;
}

// Clears active before crash, and onCollisionStart turns shots away from an inactive object, so a
// second shot does not count again. The object must outlive the call, because callers still read
// its type and position.
void destroy(MapObjectView* o)
{
    o->active = false;
    o->crash();
}

} // namespace

// The object's position is handed on unconverted, which holds for direct children of the fragment.
// Without active coins or a known fragment nothing drops.
void MapLayerView::dropCoin(MapObjectView* object)
{
    if (!m_controller || !m_controller->areCoinsActive() || !m_mapView)
    {
        return;
    }
    if (MapFragmentView* fragment = m_mapView->getFragmentOf(object))
    {
        fragment->addCoin(object->getPosition(), 0.0f, false);
    }
}

void MapLayerView::playerCrashed()
{
    // Several contacts may each report a crash; the flag lets just the first one send the events.
    if (m_crashReported)
    {
        return;
    }
    m_crashReported = true;
    if (m_player)
    {
        m_player->showMessage(false);
    }
    dispatch(static_cast<int>(CustomEventType::PlayerCrashed));
    dispatch(static_cast<int>(CustomEventType::EngineSoundOff));
}

void MapLayerView::playerBarrel()
{
    if (m_player)
    {
        m_player->doBarrel();
    }
    dispatch(static_cast<int>(CustomEventType::BarrelRoll));
}

void MapLayerView::playerCoinCollect(bool bonus)
{
    if (m_player)
    {
        m_player->doCollectCoin();
    }
    dispatch(static_cast<int>(CustomEventType::CoinCollected), bonus ? 1 : 0);
}

// Decides by the first object, the one that strikes: a shot, a bridge or the player. Contacts with
// anything else in first place are ignored.
void MapLayerView::onCollisionStart(MapObjectView* a, MapObjectView* b)
{
    if (!a || !b)
    {
        return;
    }
    if (a->type == T::Shot)
    {
        if (!(b->active && b->collidable && b->objectCollidable))
        {
            return;
        }
        const auto* shot = dynamic_cast<ShotView*>(a);
        const ShotType k = shot ? shot->getShotType() : ShotType::Plain;
        const T t = b->type;
        if (t == T::Survivor || t == T::Coin)
        {
            return;
        }
        if (isBridge(t))
        {
            bridgeShot(a, b);
            return;
        }
        // Plain shots alone can hit jets and ufos, and the next test is the reverse: a magnetic
        // mine needs a shot that is not plain.
        if ((t == T::Jet || t == T::Ufo) && k != ShotType::Plain)
        {
            return;
        }
        if (t == T::MagneticMine && k == ShotType::Plain)
        {
            return;
        }
        // A plain shot harms a submarine or kraken only while it can move and is not static; other
        // shot types skip this test.
        if ((t == T::Submarine || t == T::SubmarineBig || t == T::Kraken) && k == ShotType::Plain &&
            (!b->canMove || b->isStatic))
        {
            return;
        }
        shotHit(a, b);
        return;
    }
    if (isBridge(a->type))
    {
        if (b->type == T::Tank || b->type == T::Jeep || b->type == T::Soldier)
        {
            destroy(b);
            dropCoin(b);
            dispatch(static_cast<int>(CustomEventType::EnemyDestroyed), static_cast<int>(b->type));
        }
        return;
    }
    if (a->type == T::Player)
    {
        aircraftMeets(a, b);
    }
}

// Sends ShotHit first, then at most one event for what was hit. The branches run from special to
// general, so a magnetic mine or rock gets its own event even if its enemy flag is set, and a
// rocket base is reported as an enemy without dropping a coin.
void MapLayerView::shotHit(MapObjectView* shot, MapObjectView* b)
{
    dispatch(static_cast<int>(CustomEventType::ShotHit));
    destroy(shot);
    destroy(b);
    const T t = b->type;
    if (t == T::RocketBase)
    {
        dispatch(static_cast<int>(CustomEventType::EnemyDestroyed), static_cast<int>(t));
    }
    else if (t == T::Aircraft)
    {
        if (m_player)
        {
            m_player->showMessage(false);
        }
        dispatch(static_cast<int>(CustomEventType::AircraftShotDown));
    }
    else if (t == T::Radar)
    {
        if (m_player)
        {
            m_player->showMessage(true);
        }
        dispatch(static_cast<int>(CustomEventType::RadarDestroyed));
    }
    else if (t == T::MagneticMine)
    {
        dropCoin(b);
        dispatch(static_cast<int>(CustomEventType::MagneticMineDestroyed));
    }
    else if (isRock(t))
    {
        dropCoin(b);
        dispatch(static_cast<int>(CustomEventType::RockDestroyed));
    }
    else if (b->enemy)
    {
        dropCoin(b);
        dispatch(static_cast<int>(CustomEventType::EnemyDestroyed), static_cast<int>(t));
    }
}

void MapLayerView::bridgeShot(MapObjectView* shot, MapObjectView* b)
{
    dispatch(static_cast<int>(CustomEventType::ShotHit));
    destroy(shot);
    if (m_player)
    {
        m_player->showMessage(true);
    }
    destroy(b);
    auto* bridge = dynamic_cast<BridgeBaseView*>(b);
    engine::Node* parent = b->getParent();
    MapFragmentView* fragment = m_mapView ? m_mapView->getFragmentOf(b) : nullptr;
    if (bridge && parent && fragment && m_controller && m_controller->areCoinsActive())
    {
        // With three segments and hitSegment 1, coin 1 is a bonus coin without delay, while coins
        // 0 and 2 are plain and stay hidden for their segment delays.
        for (int i = 0; i < bridge->getSegmentCount(); ++i)
        {
            // Segment positions are in the bridge's own space and addCoin wants the fragment's, so
            // the point goes through world space into the parent's. It is then raised by half the
            // bridge's height.
            Vec2 p = parent->convertToNodeSpace(bridge->convertToWorldSpace(bridge->getSegmentPosition(i)));
            p.y += bridge->getContentSize().height * 0.5f;
            if (i == bridge->hitSegment)
            {
                fragment->addCoin(p, 0.0f, true);
            }
            else
            {
                fragment->addCoin(p, bridge->getSegmentDelay(i), false);
            }
        }
    }
    dispatch(static_cast<int>(CustomEventType::BridgeDestroyed));
    // The shake grows with the layer: 15 at scale 1, 30 at scale 2.
    startShaking(0.3f, 15.0f * getScale(), 15.0f * getScale());
    if (m_mapView)
    {
        // Follows the destruction of the bridge; tanks, jeeps and soldiers reported as touching it
        // are destroyed in onCollisionStart.
        m_mapView->checkBridgeCollisionWithObjects(b);
    }
}

// Harmless meetings are settled in the switch, ahead of the collision flags and god mode, so
// refuelling, rescue, rings and coins work even when the player cannot crash.
void MapLayerView::aircraftMeets(MapObjectView* a, MapObjectView* b)
{
    Player* p = player();
    const MovingType m = p ? p->movingType : MovingType::Aircraft;
    const T t = b->type;
    switch (t)
    {
    case T::Aircraft:
        dispatch(static_cast<int>(CustomEventType::RefuelZoneEntered));
        if (m_player)
        {
            m_player->aboveOther();
        }
        return;
    case T::Survivor:
        m_survivor = b;
        dispatch(static_cast<int>(CustomEventType::RescueZoneEntered));
        if (m_player)
        {
            m_player->hideWaterParticles();
        }
        return;
    case T::Ring:
        playerBarrel();
        return;
    case T::Coin:
    {
        const auto* coin = dynamic_cast<CoinView*>(b);
        playerCoinCollect(coin && coin->bonus);
        destroy(b);
        return;
    }
    case T::Radar:
        return;
    default:
        break;
    }
    // With movingType Aircraft the player can hit a jet or ufo but passes submarines; with another
    // type it is the other way round.
    if ((t == T::Jet || t == T::Ufo) && m != MovingType::Aircraft)
    {
        return;
    }
    if ((t == T::Submarine || t == T::SubmarineBig) && m == MovingType::Aircraft)
    {
        return;
    }
    if (!(a->collidable && a->objectCollidable && b->collidable && b->objectCollidable) || isGodMode())
    {
        return;
    }
    // Bridges and clouds withstand the crash, which still counts against the player. Other objects
    // are destroyed without dropping a coin.
    if (!isBridge(t) && t != T::Cloud)
    {
        destroy(b);
        dispatch(static_cast<int>(t == T::MagneticMine ? CustomEventType::MagneticMineDestroyed
                                                       : CustomEventType::EnemyDestroyed),
                 t == T::MagneticMine ? 0 : static_cast<int>(t));
    }
    playerCrashed();
}

void MapLayerView::onCollisionEnd(MapObjectView* a, MapObjectView* b)
{
    if (!a || !b || a->type != T::Player)
    {
        return;
    }
    if (b->type == T::Aircraft)
    {
        dispatch(static_cast<int>(CustomEventType::RefuelZoneLeft));
        if (m_player)
        {
            m_player->aboveWater();
        }
    }
    else if (b->type == T::Survivor)
    {
        dispatch(static_cast<int>(CustomEventType::RescueZoneLeft));
        // Keeps m_survivor from pointing at a survivor after the contact is over.
        m_survivor = nullptr;
    }
}

void MapLayerView::onCollisionWithGround(MapObjectView* object)
{
    if (!object)
    {
        return;
    }
    if (object->type == T::Player)
    {
        playerCrashed();
    }
    else if (object->type == T::Shot)
    {
        // Written out instead of calling destroy because the ground needs crashGround, not crash.
        object->active = false;
        object->crashGround();
        dispatch(static_cast<int>(CustomEventType::ShotHitGround));
    }
}

void MapLayerView::onCollisionWithWater(MapObjectView* object, bool b1, bool b2, bool b3, bool b4, bool b5, bool b6,
                                        bool b7, bool b8, bool b9)
{
    if (object && object->type == T::Player && m_player)
    {
        m_player->checkWater(b1, b2, b3, b4, b5, b6, b7, b8, b9);
    }
}
