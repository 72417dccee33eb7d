/*
 * Adds a vertical swing to the flight of JetView. refresh first lets cross handle the step, then
 * shifts the height and adds the same amount to bob, whose limits turn speedY round.
 */
#include "UfoView.h"

#include "ObjectCreate.h"

#include <cmath>

namespace
{

constexpr float kBobSpeed = 75.0f;

VehicleLook look()
{
    VehicleLook l;
    l.normalFrames = {"gfx/objects/ufo/ufo_1.png", "gfx/objects/ufo/ufo_2.png", "gfx/objects/ufo/ufo_3.png"};
    l.sideFrames = l.normalFrames;
    l.speed = 300.0f;
    l.explosionCount = 15;
    l.crashCount = 20;
    return l;
}

} // namespace

UfoView* UfoView::create(GameController* controller)
{
    return createWithArgs<UfoView>(controller);
}

UfoView::UfoView(GameController* controller) : JetView(controller, MapObjectType::Ufo, look()) {}

bool UfoView::load()
{
    if (!JetView::load())
    {
        return false;
    }
    // The limits bound bob, not the position itself. At 75 per second the swing takes 0.4 s from
    // the middle to 30.
    speedY = kBobSpeed;
    minY = -30.0f;
    maxY = 30.0f;
    return true;
}

void UfoView::refresh(float dt)
{
    // When cross returns false, height and bob both stay as they are and so remain in step.
    if (!cross(dt))
    {
        return;
    }
    const float step = speedY * dt;
    setPositionY(getPositionY() + step);
    bob += step;
    if (bob > maxY || bob < minY)
    {
        speedY = -speedY;
    }
}

void UfoView::restart()
{
    // Back at the start height: the swing starts again from there, upwards.
    bob = 0.0f;
    speedY = std::fabs(speedY);
    JetView::restart();
}
