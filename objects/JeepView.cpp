/*
 * Describes the jeep in a `VehicleLook`, with three frames and a delay of 0.2 for each of its two
 * animations, and hands it to `VehicleView` without adding behaviour of its own.
 */
#include "JeepView.h"

#include "ObjectCreate.h"

namespace
{

VehicleLook look()
{
    VehicleLook l;
    l.normalFrames = {"gfx/objects/jeep/jeep_1.png", "gfx/objects/jeep/jeep_2.png", "gfx/objects/jeep/jeep_3.png"};
    l.normalDelay = 0.2f;
    l.sideFrames = {"gfx/objects/jeep/jeep_4.png", "gfx/objects/jeep/jeep_5.png", "gfx/objects/jeep/jeep_6.png"};
    l.sideDelay = 0.2f;
    l.speed = 40;
    l.explosionCount = 15;
    l.crashCount = 20;
    return l;
}

} // namespace

JeepView* JeepView::create(GameController* controller)
{
    return createWithArgs<JeepView>(controller);
}

JeepView::JeepView(GameController* controller) : VehicleView(controller, MapObjectType::Jeep, look()) {}
