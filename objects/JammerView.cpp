/*
 * Shows a looping sprite that sinks while it swings between two horizontal offsets, and raises
 * `gone` when it can be removed. `load` builds the sprite, sets the starting speeds and begins the
 * loop, so speeds given before it are overwritten. After that `refresh` moves the node by itself,
 * without the base's patrol code, and swings only if `movingLeft` or `movingRight` is already set.
 */
#include "JammerView.h"

#include "ObjectAnimation.h"
#include "ObjectCreate.h"

#include "engine/Action.h"
#include "engine/Sprite.h"

namespace
{
constexpr int kLoopTag = 1;
}

JammerView* JammerView::create(GameController* controller)
{
    return createWithArgs<JammerView>(controller);
}

JammerView::JammerView(GameController* controller) : m_controller(controller)
{
    type = MapObjectType::Jammer;
    enemy = true;
}

bool JammerView::init()
{
    return Node::init();
}

void JammerView::term() {}

bool JammerView::load()
{
    if (!loadSprite("gfx/objects/jammer/jammer_1.png"))
    {
        return false;
    }
    sprite->setVisible(true);
    speedY = -20.0f;
    offsetY = 0.0f;
    speedX = 0.0f;
    runNormalAnimation();
    return true;
}

void JammerView::refresh(float dt)
{
    float x = getPositionX();
    const float step = speedX * dt;
    if (movingLeft)
    {
        x -= step;
        offsetX -= step;
        if (offsetX <= minX)
        {
            movingLeft = false;
            movingRight = true;
            offsetX = minX;
        }
    }
    else if (movingRight)
    {
        x += step;
        offsetX += step;
        if (offsetX >= maxX)
        {
            movingRight = false;
            movingLeft = true;
            offsetX = maxX;
        }
    }
    // `speedY` is signed: -20 with a dt of 0.05 lowers y by 1 point. Unlike `minX` and `maxX`,
    // which bound an offset, `minY` is compared with the position itself.
    const float y = getPositionY() + speedY * dt;
    setPosition(x, y);
    if (y <= minY)
    {
        gone = true;
    }
}

void JammerView::cancelAnimation() {}

void JammerView::runNormalAnimation()
{
    if (!sprite)
    {
        return;
    }
    // The loop is never cancelled by the moves; only a second start replaces it.
    sprite->stopAllActionsByTag(kLoopTag);
    engine::Action* loop = ObjectAnimation::loop(sprite,
                                                 {"gfx/objects/jammer/jammer_1.png", "gfx/objects/jammer/jammer_2.png",
                                                  "gfx/objects/jammer/jammer_3.png", "gfx/objects/jammer/jammer_4.png"},
                                                 0.2f);
    if (loop)
    {
        // The tag lets the next start find this loop and stop it without touching other actions of
        // the sprite.
        loop->setTag(kLoopTag);
    }
}

void JammerView::onMinY()
{
    MapObjectView::onMinY();
    gone = true;
}
