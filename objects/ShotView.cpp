/*
 * Flies the player's shot, tests it against other objects and ends it in one of two ways. load
 * takes the plane number from the player and picks the skin's folder; refresh then adds the speeds
 * to the position while active is set. crash removes the shot at once, whereas crashGround takes
 * the base crash, and runCrashAnimation leaves time for an explosion before hideCallback clears
 * shown.
 */
#include "ShotView.h"

#include "Game.h"
#include "GameController.h"
#include "ObjectAnimation.h"
#include "ObjectCreate.h"
#include "Player.h"

#include "engine/Sprite.h"

#include <cmath>

ShotView* ShotView::create(GameController* controller, ShotType shotType)
{
    return createWithArgs<ShotView>(controller, shotType);
}

ShotView::ShotView(GameController* controller, ShotType shotType) : m_controller(controller), m_shotType(shotType)
{
    type = MapObjectType::Shot;
    hasParticles = false;
}

bool ShotView::init()
{
    return Node::init();
}

void ShotView::term() {}

const char* ShotView::shotFolder(int plane)
{
    static const char* const kFolders[] = {"normal", "mouse", "pig", "ufo", "normal", "a10", "boat1", "hover1"};
    // A number outside the table falls back to the first folder: 7 gives hover1, while 8 and -1
    // both give normal.
    return plane >= 0 && plane < 8 ? kFolders[plane] : kFolders[0];
}

bool ShotView::load()
{
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    Player* player = game ? game->getPlayer() : nullptr;
    if (!player)
    {
        return false;
    }
    plane = static_cast<int>(player->plane);
    if (!loadSprite(ObjectAnimation::format("gfx/objects/shots/%s/shots_%d.png", shotFolder(plane), 1)))
    {
        return false;
    }
    if (m_shotType != ShotType::Plain)
    {
        return addParticles(15, 0.4f, 0.4f, 0, 0.0f, 0.0f);
    }
    return true;
}

void ShotView::refresh(float dt)
{
    if (active)
    {
        setPosition(getPosition() + engine::Vec2(dt * speedX, dt * speedY));
    }
    refreshParticles(dt);
}

bool ShotView::collide(MapObjectView* other, const engine::Vec2& p)
{
    if (!other)
    {
        return false;
    }
    const engine::Size& mine = getContentSize();
    const engine::Size& theirs = other->getContentSize();
    // Half the summed sizes is the greatest centre distance at which the boxes still touch: widths
    // of 10 and 50 meet when the centres are up to 30 apart.
    return std::fabs(getPositionX() - p.x) <= 0.5f * (mine.width + theirs.width) &&
           std::fabs(getPositionY() - p.y) <= 0.5f * (mine.height + theirs.height);
}

void ShotView::crash()
{
    hideCallback();
}

void ShotView::crashGround()
{
    MapObjectView::crash();
}

bool ShotView::isActive() const
{
    return shown;
}

void ShotView::move()
{
    cancelAnimation();
    runNormalAnimation();
}

void ShotView::runNormalAnimation()
{
    // The frame names depend on the plane, so the loop is rebuilt when it differs. m_loopPlane
    // starts at -1, which forces the first build even for plane 0.
    if (m_loopPlane != plane)
    {
        const char* folder = shotFolder(plane);
        m_loop.build({ObjectAnimation::format("gfx/objects/shots/%s/shots_%d.png", folder, 1),
                      ObjectAnimation::format("gfx/objects/shots/%s/shots_%d.png", folder, 2)},
                     0.1f);
        m_loopPlane = plane;
    }
    m_loop.run(sprite);
}

void ShotView::runCrashAnimation()
{
    if (m_shotType == ShotType::Plain || !sprite)
    {
        hideCallback();
        return;
    }
    // Only the sprite is hidden; the node stays visible for the second in which the emitter plays.
    sprite->setVisible(false);
    if (!m_hideLater.isBuilt())
    {
        m_hideLater.build([this] { hideCallback(); });
    }
    m_hideLater.run(sprite, 1.0f);
}

void ShotView::hideCallback()
{
    setVisible(false);
    shown = false;
}
