/*
 * Describes the small and the big helicopter as data and leaves all behaviour to the vehicle base
 * class. The big one is slower, 30 against 50, but has higher explosion and crash counts.
 */
#include "HeliView.h"

#include "ObjectCreate.h"

namespace
{

// A free function, because the look is needed as a base constructor argument, before any member of
// the helicopter exists.
VehicleLook look(bool big)
{
    VehicleLook l;
    if (big)
    {
        l.normalFrames = {"gfx/objects/heli_big/heli_big_1.png", "gfx/objects/heli_big/heli_big_2.png",
                          "gfx/objects/heli_big/heli_big_3.png"};
        l.sideFrames = {"gfx/objects/heli_big/heli_big_4.png", "gfx/objects/heli_big/heli_big_5.png",
                        "gfx/objects/heli_big/heli_big_6.png"};
        l.speed = 30;
        l.explosionCount = 25;
        l.crashCount = 20;
    }
    else
    {
        l.normalFrames = {"gfx/objects/heli/heli_1.png", "gfx/objects/heli/heli_2.png", "gfx/objects/heli/heli_3.png"};
        l.sideFrames = {"gfx/objects/heli/heli_4.png", "gfx/objects/heli/heli_5.png", "gfx/objects/heli/heli_6.png"};
        l.speed = 50;
        l.explosionCount = 15;
        l.crashCount = 10;
    }
    return l;
}

} // namespace

HeliView* HeliView::create(GameController* controller, bool big)
{
    return createWithArgs<HeliView>(controller, big);
}

// Inside the initializers, big means the parameter; the member of the same name is set only after
// the base is built.
HeliView::HeliView(GameController* controller, bool big)
    : VehicleView(controller, big ? MapObjectType::HeliBig : MapObjectType::Heli, look(big)), big(big)
{
}
