// What the map view tells the map layers and the game views.
#pragma once

class MapFragment;
class MapFragmentView;
class MapObjectView;

/// The map's notifications; every operation defaults to doing nothing. The map layers take the collisions
/// (slots 0 to 3), the game views the map events (slots 4 to 7).
class MapViewListener
{
public:
    virtual ~MapViewListener() = default;

    virtual void onCollisionStart(MapObjectView* a, MapObjectView* b) {}
    virtual void onCollisionEnd(MapObjectView* a, MapObjectView* b) {}
    virtual void onCollisionWithGround(MapObjectView* object) {}
    virtual void onCollisionWithWater(MapObjectView* object, bool b1, bool b2, bool b3, bool b4, bool b5, bool b6,
                                      bool b7, bool b8, bool b9)
    {
    }
    /// A looping map wrapped around.
    virtual void onMapViewLooped() {}
    /// A non-looping map has shown its last fragment to the top of the window.
    virtual void onMapViewEnded() {}
    /// A fragment became live.
    virtual void onFragmentActivated(MapFragment* fragment) {}
    /// A fragment stopped being live or was dropped.
    virtual void onFragmentDeactivated(MapFragment* fragment) {}
};
