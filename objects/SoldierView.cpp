/*
 * Shows a soldier who switches between two loops without walking. refresh advances the particles
 * and leaves the position alone, load zeroes speedX, and move merely picks the facing and the
 * loop.
 */
#include "SoldierView.h"

#include "ObjectCreate.h"

#include "engine/Sprite.h"

namespace
{

VehicleLook look()
{
    VehicleLook l;
    l.normalFrames = {"gfx/objects/soldier/soldier_1.png", "gfx/objects/soldier/soldier_2.png"};
    l.normalDelay = 0.4f;
    l.sideFrames = {"gfx/objects/soldier/soldier_3.png", "gfx/objects/soldier/soldier_4.png"};
    l.sideDelay = 0.2f;
    l.speed = 0.0f;
    l.explosionCount = 10;
    l.crashCount = 10;
    return l;
}

} // namespace

SoldierView* SoldierView::create(GameController* controller)
{
    return createWithArgs<SoldierView>(controller);
}

SoldierView::SoldierView(GameController* controller) : VehicleView(controller, MapObjectType::Soldier, look()) {}

bool SoldierView::load()
{
    if (!VehicleView::load())
    {
        return false;
    }
    // Set after the base load, so no speed assigned there remains.
    speedX = 0.0f;
    return true;
}

void SoldierView::refresh(float dt)
{
    // He never moves, but his particles must play when he is shot.
    refreshParticles(dt);
}

void SoldierView::move()
{
    // The old loop has to stop first, or two could run on one sprite.
    cancelAnimation();
    if (sprite)
    {
        sprite->setFlippedX(direction == kLeft);
    }
    if (isStatic || waiting)
    {
        runNormalAnimation();
    }
    else
    {
        runRightAnimation();
    }
}
