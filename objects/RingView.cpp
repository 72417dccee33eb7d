/*
 * Builds a VehicleView from a fixed look, three frames at a 0.15 delay with patrolling switched
 * off, and overrides nothing, so the base class supplies the behaviour.
 */
#include "RingView.h"

#include "ObjectCreate.h"

namespace
{

VehicleLook look()
{
    VehicleLook l;
    l.normalFrames = {"gfx/objects/ring/ring_1.png", "gfx/objects/ring/ring_2.png", "gfx/objects/ring/ring_3.png"};
    l.normalDelay = 0.15f;
    l.explosionCount = 15;
    l.crashCount = 10;
    l.patrols = false; // never moves, whatever its properties say
    return l;
}

} // namespace

RingView* RingView::create(GameController* controller)
{
    return createWithArgs<RingView>(controller);
}

RingView::RingView(GameController* controller) : VehicleView(controller, MapObjectType::Ring, look()) {}
