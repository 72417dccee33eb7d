/*
 * Gives VehicleView the data for a tank, with separate frames at rest and on the move, both at a
 * 0.2 delay, and a speed of 25, and overrides none of its methods.
 */
#include "TankView.h"

#include "ObjectCreate.h"

namespace
{

VehicleLook look()
{
    VehicleLook l;
    l.normalFrames = {"gfx/objects/tank/tank_1.png", "gfx/objects/tank/tank_2.png", "gfx/objects/tank/tank_3.png"};
    l.normalDelay = 0.2f;
    l.sideFrames = {"gfx/objects/tank/tank_4.png", "gfx/objects/tank/tank_5.png", "gfx/objects/tank/tank_6.png"};
    l.sideDelay = 0.2f;
    l.speed = 25;
    l.explosionCount = 15;
    l.crashCount = 20;
    return l;
}

} // namespace

TankView* TankView::create(GameController* controller)
{
    return createWithArgs<TankView>(controller);
}

TankView::TankView(GameController* controller) : VehicleView(controller, MapObjectType::Tank, look()) {}
