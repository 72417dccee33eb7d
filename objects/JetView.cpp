/*
 * Moves an object sideways in one fixed direction and puts it back at the opposite bound when it
 * leaves its range. `refresh` replaces the base's patrol with `cross`, so offsets and bound
 * handlers play no part. The protected constructor lets a subclass keep the crossing with another
 * kind and look.
 */
#include "JetView.h"

#include "ObjectCreate.h"

namespace
{

VehicleLook look()
{
    VehicleLook l;
    l.normalFrames = {"gfx/objects/jet/jet_1.png", "gfx/objects/jet/jet_2.png", "gfx/objects/jet/jet_3.png"};
    l.sideFrames = {"gfx/objects/jet/jet_4.png", "gfx/objects/jet/jet_5.png", "gfx/objects/jet/jet_6.png"};
    l.speed = 400.0f;
    l.explosionCount = 15;
    l.crashCount = 20;
    return l;
}

} // namespace

JetView* JetView::create(GameController* controller)
{
    return createWithArgs<JetView>(controller);
}

JetView::JetView(GameController* controller) : JetView(controller, MapObjectType::Jet, look()) {}

JetView::JetView(GameController* controller, MapObjectType kind, VehicleLook look)
    : VehicleView(controller, kind, std::move(look))
{
    // The base field starts as true; it is cleared here, before `setProperties` can set it again.
    isStatic = false;
}

bool JetView::cross(float dt)
{
    refreshParticles(dt);
    if (isStatic || !active)
    {
        return false;
    }
    float x = getPositionX();
    if (movingLeft)
    {
        x -= speedX * dt;
        // In a range of 0 to 500 an x of -10 becomes 500, not 490: the overshoot is dropped.
        if (x < minX)
        {
            x = maxX;
        }
    }
    else if (movingRight)
    {
        x += speedX * dt;
        if (x > maxX)
        {
            x = minX;
        }
    }
    setPositionX(x);
    return true;
}

void JetView::refresh(float dt)
{
    cross(dt);
}
