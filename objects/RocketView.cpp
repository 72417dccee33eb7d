/*
 * Moves a rocket between two states, held and launched. hold hides it at its start position with
 * its motion flags cleared; launch shows it, runs the base restart and calls move, and refresh
 * then advances it until it passes minX or maxX. The flying flag is raised by runRightAnimation
 * and lowered by runNormalAnimation, so the rocket keeps its place while the rest frame is shown.
 */
#include "RocketView.h"

#include "ObjectAnimation.h"
#include "ObjectCreate.h"
#include "RocketBaseView.h"

#include "engine/Sprite.h"

namespace
{

VehicleLook look()
{
    VehicleLook l;
    l.normalFrames = {"gfx/objects/rocket/rocket_4.png"};
    l.sideFrames = {"gfx/objects/rocket/rocket_4.png", "gfx/objects/rocket/rocket_5.png",
                    "gfx/objects/rocket/rocket_6.png"};
    l.speed = 350.0f;
    l.explosionCount = 15;
    l.crashCount = 20;
    return l;
}

} // namespace

RocketView* RocketView::create(GameController* controller)
{
    return createWithArgs<RocketView>(controller);
}

RocketView::RocketView(GameController* controller) : VehicleView(controller, MapObjectType::Rocket, look())
{
    isStatic = false;
    setWaiting(true);
}

bool RocketView::load()
{
    return VehicleView::load();
}

void RocketView::refresh(float dt)
{
    refreshParticles(dt);
    if (!active || !flying)
    {
        return;
    }
    float x = getPositionX();
    bool gone = false;
    if (movingLeft)
    {
        // With speedX at 350, a dt of 0.02 moves the rocket 7 points.
        x -= speedX * dt;
        gone = x < minX;
    }
    else if (movingRight)
    {
        x += speedX * dt;
        gone = x > maxX;
    }
    setPositionX(x);
    if (gone)
    {
        // Out of its range, whichever way it flew: no longer tested, and not left hanging at the river's edge.
        active = false;
        setVisible(false);
    }
}

void RocketView::restart()
{
    if (m_launcher.get())
    {
        hold();
        return;
    }
    VehicleView::restart();
}

void RocketView::runNormalAnimation()
{
    ObjectAnimation::show(sprite, "gfx/objects/rocket/rocket_4.png");
    flying = false;
}

void RocketView::runRightAnimation()
{
    flying = true;
    VehicleView::runRightAnimation();
}

void RocketView::launch(int launchDirection)
{
    isStatic = false;
    setVisible(true);
    // The base is named explicitly: the override would call hold for a rocket with a launcher and
    // hide it again.
    VehicleView::restart();
    // Set after the restart and before move, so the launcher's value is the one in force when move
    // starts.
    direction = launchDirection;
    move();
}

void RocketView::hold()
{
    active = false;
    flying = false;
    movingLeft = movingRight = movingForward = movingBack = false;
    cancelAnimation();
    setVisible(false);
    setWaiting(false);
    direction = startDirection;
    setPosition(startPosition);
    offsetX = offsetY = 0.0f;
    restartParticles();
    runNormalAnimation();
}

void RocketView::setLauncher(RocketBaseView* launcher)
{
    m_launcher = launcher;
}
