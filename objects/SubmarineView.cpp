/*
 * Builds two sizes of submarine from one class by giving VehicleView a different type and look for
 * each. The big flag, passed at creation, selects the frames, the speed and the particle counts.
 * No base method is overridden, so the sizes differ here in data alone.
 */
#include "SubmarineView.h"

#include "ObjectCreate.h"

namespace
{

VehicleLook look(bool big)
{
    // Neither branch sets the frame delays, so both sizes keep the defaults of VehicleLook.
    VehicleLook l;
    if (big)
    {
        l.normalFrames = {"gfx/objects/submarine_big/submarine_big_1.png",
                          "gfx/objects/submarine_big/submarine_big_2.png",
                          "gfx/objects/submarine_big/submarine_big_3.png"};
        l.sideFrames = {"gfx/objects/submarine_big/submarine_big_4.png",
                        "gfx/objects/submarine_big/submarine_big_5.png",
                        "gfx/objects/submarine_big/submarine_big_6.png"};
        l.speed = 30;
        l.explosionCount = 25;
        l.crashCount = 20;
    }
    else
    {
        l.normalFrames = {"gfx/objects/submarine/submarine_1.png", "gfx/objects/submarine/submarine_2.png",
                          "gfx/objects/submarine/submarine_3.png"};
        l.sideFrames = {"gfx/objects/submarine/submarine_4.png", "gfx/objects/submarine/submarine_5.png",
                        "gfx/objects/submarine/submarine_6.png"};
        l.speed = 25;
        l.explosionCount = 15;
        l.crashCount = 10;
    }
    return l;
}

} // namespace

SubmarineView* SubmarineView::create(GameController* controller, bool big)
{
    return createWithArgs<SubmarineView>(controller, big);
}

// The type and the look read the parameter, because the member big is not initialised until the
// base is built.
SubmarineView::SubmarineView(GameController* controller, bool big)
    : VehicleView(controller, big ? MapObjectType::SubmarineBig : MapObjectType::Submarine, look(big)), big(big)
{
}
