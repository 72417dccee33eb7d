/*
 * Builds the look of an object that stays in place and passes it to `VehicleView`, giving no side
 * frames, side delay or speed because `patrols` is false, and an explosion count of 0.
 */
#include "MagneticMineView.h"

#include "ObjectCreate.h"

namespace
{

VehicleLook look()
{
    VehicleLook l;
    l.normalFrames = {"gfx/objects/magnetic_mine/magnetic_mine_1.png", "gfx/objects/magnetic_mine/magnetic_mine_2.png",
                      "gfx/objects/magnetic_mine/magnetic_mine_3.png"};
    l.normalDelay = 0.2f;
    l.explosionCount = 0;
    l.crashCount = 15;
    l.patrols = false; // never moves, whatever its properties say
    return l;
}

} // namespace

MagneticMineView* MagneticMineView::create(GameController* controller)
{
    return createWithArgs<MagneticMineView>(controller);
}

MagneticMineView::MagneticMineView(GameController* controller)
    : VehicleView(controller, MapObjectType::MagneticMine, look())
{
}
