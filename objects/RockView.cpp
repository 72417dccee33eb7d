/*
 * Shows a rock in one of four variants, chosen by the big and water flags, and swaps it for rubble
 * instead of hiding it when it is destroyed. The two flags pick the object type, the frames and
 * the particle counts. The crashed flag ties the rest together: crashCallback sets it, restart
 * clears it, and runNormalAnimation reads it to decide which picture to show.
 */
#include "RockView.h"

#include "Misc.h"
#include "ObjectAnimation.h"
#include "ObjectCreate.h"

#include "engine/Sprite.h"

namespace
{

MapObjectType kindOf(bool big, bool water)
{
    if (water)
    {
        return big ? MapObjectType::RockWaterBig : MapObjectType::RockWater;
    }
    return big ? MapObjectType::RockBig : MapObjectType::Rock;
}

const char* wholeFrame(bool big, bool water)
{
    if (water)
    {
        return big ? "gfx/objects/rock/rock_water_big.png" : "gfx/objects/rock/rock_water.png";
    }
    return big ? "gfx/objects/rock/rock_big.png" : "gfx/objects/rock/rock.png";
}

VehicleLook look(bool big, bool water)
{
    VehicleLook l;
    l.normalFrames = {wholeFrame(big, water)};
    l.explosionCount = big ? 25 : 15;
    l.crashCount = big ? 20 : 10;
    return l;
}

} // namespace

RockView* RockView::create(GameController* controller, bool big, bool water)
{
    return createWithArgs<RockView>(controller, big, water);
}

// The base is constructed before the members, so kindOf and look take the parameters here, not the
// fields of the same name.
RockView::RockView(GameController* controller, bool big, bool water)
    : VehicleView(controller, kindOf(big, water), look(big, water)), big(big), water(water)
{
}

bool RockView::load()
{
    // Without the whole frame loading fails at once, before the sprite is used or an emitter is
    // added.
    if (!loadSprite(wholeFrame(big, water)))
    {
        return false;
    }
    sprite->setFlippedX(Misc::getNextBool());
    return addParticles(m_look.explosionCount, m_look.explosionSpreadX, m_look.explosionSpreadY, m_look.crashCount,
                        m_look.crashSpreadX, m_look.crashSpreadY);
}

void RockView::restart()
{
    // Cleared before the base restart, so that a runNormalAnimation call made from there shows the
    // whole rock.
    crashed = false;
    VehicleView::restart();
}

void RockView::runNormalAnimation()
{
    if (!crashed)
    {
        ObjectAnimation::show(sprite, wholeFrame(big, water));
    }
    else if (!water)
    {
        ObjectAnimation::show(sprite,
                              big ? "gfx/objects/rock/rock_big_crashed.png" : "gfx/objects/rock/rock_crashed.png");
    }
    else if (big)
    {
        ObjectAnimation::loop(sprite,
                              {"gfx/objects/rock/rock_water_big_crashed_1.png",
                               "gfx/objects/rock/rock_water_big_crashed_2.png",
                               "gfx/objects/rock/rock_water_big_crashed_3.png"},
                              0.2f);
    }
    else
    {
        ObjectAnimation::loop(sprite,
                              {"gfx/objects/rock/rock_water_crashed_1.png", "gfx/objects/rock/rock_water_crashed_2.png",
                               "gfx/objects/rock/rock_water_crashed_3.png"},
                              0.2f);
    }
    if (sprite)
    {
        sprite->setFlippedX(Misc::getNextBool());
    }
}

void RockView::runLeftAnimation() {}

void RockView::runRightAnimation() {}

void RockView::runCrashAnimation()
{
    crashCallback();
}

void RockView::crashCallback()
{
    // Set before runNormalAnimation, which would otherwise show the whole rock again.
    crashed = true;
    if (sprite)
    {
        // Ends whatever still runs on the sprite, so that it cannot replace the rubble.
        sprite->stopAllActions();
    }
    runNormalAnimation();
}
