/*
 * Describes the balloon mine as VehicleLook data and leaves the behaviour to VehicleView.
 */
#include "BalloonMineView.h"

#include "ObjectCreate.h"

namespace
{

VehicleLook look()
{
    VehicleLook l;
    l.normalFrames = {"gfx/objects/balloon_mine/balloon_mine_1.png", "gfx/objects/balloon_mine/balloon_mine_2.png"};
    l.normalDelay = 0.2f;
    // Four frames here against two at rest, so with equal delays a full side cycle lasts 0.8
    // seconds against 0.4.
    l.sideFrames = {"gfx/objects/balloon_mine/balloon_mine_3.png", "gfx/objects/balloon_mine/balloon_mine_4.png",
                    "gfx/objects/balloon_mine/balloon_mine_5.png", "gfx/objects/balloon_mine/balloon_mine_6.png"};
    l.sideDelay = 0.2f;
    l.speed = 35;
    l.explosionCount = 15;
    l.crashCount = 20;
    return l;
}

} // namespace

BalloonMineView* BalloonMineView::create(GameController* controller, bool flag)
{
    return createWithArgs<BalloonMineView>(controller, flag);
}

// The parameter stays unnamed because both values give the same mine.
BalloonMineView::BalloonMineView(GameController* controller, bool)
    : VehicleView(controller, MapObjectType::BalloonMine, look())
{
}
