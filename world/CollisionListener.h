// What a map fragment reports of the collisions it finds.
#pragma once

class MapObjectView;

/// The collision half of the map's notifications; every operation defaults to doing nothing. Each fragment
/// reports to the map view that made it, which passes the reports on to its MapViewListeners.
class CollisionListener
{
public:
    virtual ~CollisionListener() = default;

    /// `a` and `b` begin to touch.
    virtual void onCollisionStart(MapObjectView* a, MapObjectView* b) {}
    /// `a` and `b`, reported touching before, no longer touch.
    virtual void onCollisionEnd(MapObjectView* a, MapObjectView* b) {}
    /// `object` touches terrain that its moving type cannot pass.
    virtual void onCollisionWithGround(MapObjectView* object) {}
    /// After a ground test on a new tile: b1 the tile behind the object is water, b6 its own tile is; the other
    /// flags are always false.
    virtual void onCollisionWithWater(MapObjectView* object, bool b1, bool b2, bool b3, bool b4, bool b5, bool b6,
                                      bool b7, bool b8, bool b9)
    {
    }
};
