/*
 * Turns a look description into a map object. Loading takes the sprite, speed and emitter settings
 * from it, and the animation methods then loop its frame lists on that sprite. A crash hides the
 * sprite first and the object later.
 */
#include "VehicleView.h"

#include "ObjectAnimation.h"

#include "engine/Sprite.h"

VehicleView::VehicleView(GameController* controller, MapObjectType kind, VehicleLook look)
    : m_controller(controller), m_look(std::move(look))
{
    type = kind;
    enemy = isEnemyMapObjectType(kind);
}

bool VehicleView::init()
{
    return Node::init();
}

void VehicleView::term() {}

bool VehicleView::load()
{
    // The empty test must come first, as front() on an empty vector is undefined. A failure here
    // leaves the speed and emitters unset.
    if (m_look.normalFrames.empty() || !loadSprite(m_look.normalFrames.front()))
    {
        return false;
    }
    // Zero counts as a speed and is stored; the default -1 leaves speedX as it was.
    if (m_look.speed >= 0.0f)
    {
        speedX = m_look.speed;
    }
    return addParticles(m_look.explosionCount, m_look.explosionSpreadX, m_look.explosionSpreadY, m_look.crashCount,
                        m_look.crashSpreadX, m_look.crashSpreadY);
}

void VehicleView::refresh(float dt)
{
    if (m_look.patrols)
    {
        MapObjectView::refresh(dt);
    }
    else
    {
        refreshParticles(dt);
    }
}

void VehicleView::runNormalAnimation()
{
    m_normalLoop.run(sprite, m_look.normalFrames, m_look.normalDelay);
}

void VehicleView::runLeftAnimation()
{
    runRightAnimation();
}

void VehicleView::runRightAnimation()
{
    if (!m_look.sideFrames.empty())
    {
        m_sideLoop.run(sprite, m_look.sideFrames, m_look.sideDelay);
    }
}

void VehicleView::runCrashAnimation()
{
    // The delay runs on the sprite, so without one the object is hidden at once.
    if (!sprite)
    {
        hideCallback();
        return;
    }
    if (!m_hideLater.isBuilt())
    {
        m_hideLater.build([this] { hideCallback(); });
    }
    m_hideLater.run(sprite, 1.0f);
    sprite->setVisible(false);
}
