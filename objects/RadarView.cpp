/*
 * Describes an object that stands still as a VehicleLook of three frames at a 0.3 delay with
 * patrolling off, and hands it to VehicleView, adding no behaviour of its own.
 */
#include "RadarView.h"

#include "ObjectCreate.h"

namespace
{

VehicleLook look()
{
    VehicleLook l;
    l.normalFrames = {"gfx/objects/radar/radar_1.png", "gfx/objects/radar/radar_2.png",
                      "gfx/objects/radar/radar_3.png"};
    l.normalDelay = 0.3f;
    l.explosionCount = 15;
    l.crashCount = 20;
    l.patrols = false; // never moves, whatever its properties say
    return l;
}

} // namespace

RadarView* RadarView::create(GameController* controller)
{
    return createWithArgs<RadarView>(controller);
}

RadarView::RadarView(GameController* controller) : VehicleView(controller, MapObjectType::Radar, look()) {}
