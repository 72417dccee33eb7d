/*
 * Describes the two airship sizes as VehicleLook data and passes it to VehicleView, which supplies
 * the behaviour. The big flag chooses both the look and the map object type.
 */
#include "AirshipView.h"

#include "ObjectCreate.h"

namespace
{

// Frame delays and particle spreads keep the VehicleLook defaults. The big airship is the faster
// one, at 30 against 20, and has larger particle counts.
VehicleLook look(bool big)
{
    VehicleLook l;
    if (big)
    {
        l.normalFrames = {"gfx/objects/airship_big/airship_big_1.png", "gfx/objects/airship_big/airship_big_2.png",
                          "gfx/objects/airship_big/airship_big_3.png"};
        l.sideFrames = {"gfx/objects/airship_big/airship_big_4.png", "gfx/objects/airship_big/airship_big_5.png",
                        "gfx/objects/airship_big/airship_big_6.png"};
        l.speed = 30;
        l.explosionCount = 25;
        l.crashCount = 20;
    }
    else
    {
        l.normalFrames = {"gfx/objects/airship/airship_1.png", "gfx/objects/airship/airship_2.png",
                          "gfx/objects/airship/airship_3.png"};
        l.sideFrames = {"gfx/objects/airship/airship_4.png", "gfx/objects/airship/airship_5.png",
                        "gfx/objects/airship/airship_6.png"};
        l.speed = 20;
        l.explosionCount = 15;
        l.crashCount = 10;
    }
    return l;
}

} // namespace

AirshipView* AirshipView::create(GameController* controller, bool big)
{
    return createWithArgs<AirshipView>(controller, big);
}

// Within the initialisers big is the parameter; the member is set only after the base is built.
AirshipView::AirshipView(GameController* controller, bool big)
    : VehicleView(controller, big ? MapObjectType::AirshipBig : MapObjectType::Airship, look(big)), big(big)
{
}
