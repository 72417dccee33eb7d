/*
 * Describes the two boat sizes as VehicleLook data and passes it to VehicleView, which supplies
 * the behaviour. The big flag chooses both the look and the map object type.
 */
#include "BoatView.h"

#include "ObjectCreate.h"

namespace
{

// Here the big boat is the slower one, at 30 against 70, though its particle counts are larger.
// Delays and spreads keep the VehicleLook defaults.
VehicleLook look(bool big)
{
    VehicleLook l;
    if (big)
    {
        l.normalFrames = {"gfx/objects/boat_big/boat_big_1.png", "gfx/objects/boat_big/boat_big_2.png",
                          "gfx/objects/boat_big/boat_big_3.png"};
        l.sideFrames = {"gfx/objects/boat_big/boat_big_4.png", "gfx/objects/boat_big/boat_big_5.png",
                        "gfx/objects/boat_big/boat_big_6.png"};
        l.speed = 30;
        l.explosionCount = 25;
        l.crashCount = 20;
    }
    else
    {
        l.normalFrames = {"gfx/objects/boat/boat_1.png", "gfx/objects/boat/boat_2.png", "gfx/objects/boat/boat_3.png"};
        l.sideFrames = {"gfx/objects/boat/boat_4.png", "gfx/objects/boat/boat_5.png", "gfx/objects/boat/boat_6.png"};
        l.speed = 70;
        l.explosionCount = 15;
        l.crashCount = 10;
    }
    return l;
}

} // namespace

BoatView* BoatView::create(GameController* controller, bool big)
{
    return createWithArgs<BoatView>(controller, big);
}

BoatView::BoatView(GameController* controller, bool big)
    : VehicleView(controller, big ? MapObjectType::BoatBig : MapObjectType::Boat, look(big)), big(big)
{
}
