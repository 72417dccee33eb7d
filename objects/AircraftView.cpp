/*
 * Draws the aircraft as a VehicleView with its own frames, an optional second sprite below it and
 * a wreck state in place of vanishing. The crashed flag steers the display: runNormalAnimation
 * reads it to choose between the wreck loop and the flight loops. A crash sets the flag and calls
 * that method again; restart clears it.
 */
#include "AircraftView.h"

#include "ObjectAnimation.h"
#include "ObjectCreate.h"

#include "engine/Sprite.h"

#include <cmath>

namespace
{

VehicleLook look(bool extended)
{
    VehicleLook l;
    if (extended)
    {
        l.normalFrames = {"gfx/objects/aircraft/aircraft_ext_1.png", "gfx/objects/aircraft/aircraft_ext_2.png",
                          "gfx/objects/aircraft/aircraft_ext_3.png", "gfx/objects/aircraft/aircraft_ext_4.png",
                          "gfx/objects/aircraft/aircraft_ext_5.png", "gfx/objects/aircraft/aircraft_ext_6.png"};
        l.normalDelay = 0.2f;
    }
    else
    {
        l.normalFrames = {"gfx/objects/aircraft/aircraft_1.png", "gfx/objects/aircraft/aircraft_2.png",
                          "gfx/objects/aircraft/aircraft_3.png"};
        l.normalDelay = 0.3f;
    }
    // Only what differs from the VehicleLook defaults is set. There are no side frames, since the
    // left and right animations are empty here.
    l.explosionCount = 30; // the emitter keeps 25
    l.explosionSpreadX = 0.4f;
    l.explosionSpreadY = 0.5f;
    l.crashCount = 20;
    return l;
}

const std::vector<std::string> kPartFrames = {
    "gfx/objects/aircraft/aircraft_part_1.png", "gfx/objects/aircraft/aircraft_part_2.png",
    "gfx/objects/aircraft/aircraft_part_3.png", "gfx/objects/aircraft/aircraft_part_4.png",
    "gfx/objects/aircraft/aircraft_part_5.png", "gfx/objects/aircraft/aircraft_part_6.png"};

const std::vector<std::string> kWreckFrames = {"gfx/objects/aircraft/aircraft_crashed_1.png",
                                               "gfx/objects/aircraft/aircraft_crashed_2.png",
                                               "gfx/objects/aircraft/aircraft_crashed_3.png"};

} // namespace

AircraftView* AircraftView::create(GameController* controller, bool extended)
{
    return createWithArgs<AircraftView>(controller, extended);
}

// The base is built before the member is set, so look has to read the parameter of the same name.
AircraftView::AircraftView(GameController* controller, bool extended)
    : VehicleView(controller, MapObjectType::Aircraft, look(extended)), extended(extended)
{
}

bool AircraftView::load()
{
    // Comes first because the part below is placed by the sprite's position and size.
    if (!loadSprite(m_look.normalFrames.front()))
    {
        return false;
    }
    if (extended)
    {
        m_part = engine::Sprite::createWithSpriteFrameName(kPartFrames.front());
        if (!m_part)
        {
            return false;
        }
        // Puts the part's top edge on the sprite's bottom edge, both being centred on their
        // positions. With the sprite at 0 and 60 high and a part 20 high, this gives 0 - 30 - 10 =
        // -40.
        const float below =
            sprite->getPositionY() - 0.5f * sprite->getContentSize().height - 0.5f * m_part->getContentSize().height;
        m_part->setPosition(sprite->getPositionX(), below);
        addChild(m_part);
    }
    return addParticles(m_look.explosionCount, m_look.explosionSpreadX, m_look.explosionSpreadY, m_look.crashCount,
                        m_look.crashSpreadX, m_look.crashSpreadY);
}

bool AircraftView::collide(MapObjectView* other, const engine::Vec2& p)
{
    if (!other)
    {
        return false;
    }
    const engine::Size& mine = getContentSize();
    const engine::Size& theirs = other->getContentSize();
    // The centre of the other object is taken from p, not from its own position. Widths of 40 and
    // 20 meet up to 30 apart, touching edges included.
    return std::fabs(getPositionX() - p.x) <= 0.5f * (mine.width + theirs.width) &&
           std::fabs(getPositionY() - p.y) <= 0.5f * (mine.height + theirs.height);
}

void AircraftView::restart()
{
    // Cleared before the base restarts, so that a normal animation started from there picks the
    // flight loops.
    crashed = false;
    VehicleView::restart();
}

void AircraftView::runNormalAnimation()
{
    if (crashed)
    {
        if (m_part)
        {
            m_part->setVisible(false);
        }
        m_wreckLoop.run(sprite, kWreckFrames, 0.2f);
        return;
    }
    m_normalLoop.run(sprite, m_look.normalFrames, m_look.normalDelay);
    if (m_part)
    {
        m_part->setVisible(true);
        // Ends the previous loop, so that repeated calls don't stack loops on the part.
        m_part->stopAllActions();
        m_partLoop.run(m_part, kPartFrames, 0.2f);
    }
}

void AircraftView::runLeftAnimation() {}

void AircraftView::runRightAnimation() {}

void AircraftView::runCrashAnimation()
{
    crashCallback();
}

void AircraftView::crashCallback()
{
    // Must be set before runNormalAnimation, which would otherwise start the flight loop again.
    crashed = true;
    if (sprite)
    {
        // Ends the flight loop, so that it doesn't compete with the wreck loop for the sprite's
        // frame.
        sprite->stopAllActions();
    }
    runNormalAnimation();
}
