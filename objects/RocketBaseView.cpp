/*
 * Runs a launcher that holds a rocket, plays a short launch and then lets the rocket go. Two weak
 * pointers refer to the same rocket: m_rocket lasts until the launch, while m_linked stays, so
 * that restart can restore the first from the second. setRocket fills both and has to run before
 * the launch ends for a rocket to fly.
 */
#include "RocketBaseView.h"

#include "ObjectAnimation.h"
#include "ObjectCreate.h"
#include "RocketView.h"

#include "engine/Sprite.h"

namespace
{

VehicleLook look()
{
    VehicleLook l;
    l.normalFrames = {"gfx/objects/rocket/rocket_1.png"};
    l.explosionCount = 15;
    l.crashCount = 20;
    return l;
}

} // namespace

RocketBaseView* RocketBaseView::create(GameController* controller)
{
    return createWithArgs<RocketBaseView>(controller);
}

RocketBaseView::RocketBaseView(GameController* controller) : VehicleView(controller, MapObjectType::RocketBase, look())
{
    isStatic = false;
    setWaiting(true);
}

void RocketBaseView::refresh(float dt)
{
    refreshParticles(dt);
}

void RocketBaseView::restart()
{
    RocketView* rocket = m_linked.get();
    m_rocket = rocket;
    if (rocket)
    {
        rocket->hold(); // a rocket in flight is not revived where it is: it goes back on the launcher
    }
    VehicleView::restart();
}

void RocketBaseView::runNormalAnimation()
{
    ObjectAnimation::show(sprite, "gfx/objects/rocket/rocket_1.png");
}

void RocketBaseView::runRightAnimation()
{
    ObjectAnimation::play(sprite, {"gfx/objects/rocket/rocket_1.png", "gfx/objects/rocket/rocket_2.png"}, 0.3f, 1,
                          [this] { flyCallback(); });
}

void RocketBaseView::runCrashAnimation()
{
    // After a launch m_rocket is null, so destroying the empty launcher leaves a flying rocket
    // alone.
    if (RocketView* rocket = m_rocket.get())
    {
        rocket->setVisible(false);
        rocket->active = false;
    }
    VehicleView::runCrashAnimation();
}

void RocketBaseView::flyCallback()
{
    ObjectAnimation::show(sprite, "gfx/objects/rocket/rocket_3.png");
    if (RocketView* rocket = m_rocket.get())
    {
        // The rocket takes the launcher's direction. With the pointer dropped afterwards, another
        // call releases nothing until restart or setRocket fills it again.
        rocket->launch(direction);
    }
    m_rocket = nullptr;
}

void RocketBaseView::setRocket(RocketView* rocket)
{
    m_rocket = rocket;
    m_linked = rocket;
    if (rocket)
    {
        rocket->setLauncher(this);
    }
}

RocketView* RocketBaseView::getRocket() const
{
    return m_rocket.get();
}
