/*
 * Shows an object that waits in place for rescue, looping three frames. refresh is empty, so it
 * does not drift; collide decides contact by distance, and rescue ends the wait by clearing active
 * and hiding the node.
 */
#include "SurvivorView.h"

#include "ObjectAnimation.h"
#include "ObjectCreate.h"

SurvivorView* SurvivorView::create(GameController* controller)
{
    return createWithArgs<SurvivorView>(controller);
}

SurvivorView::SurvivorView(GameController* controller) : m_controller(controller)
{
    type = MapObjectType::Survivor;
    enemy = false;
}

bool SurvivorView::init()
{
    return Node::init();
}

void SurvivorView::term() {}

bool SurvivorView::load()
{
    return loadSprite("gfx/objects/survivor/survivor_1.png");
}

void SurvivorView::refresh(float) {}

bool SurvivorView::collide(MapObjectView* other, const engine::Vec2& p)
{
    if (!other)
    {
        return false;
    }
    const engine::Vec2 d = getPosition() - p;
    const float r = 0.5f * getContentSize().width + 0.5f * other->getContentSize().width;
    // Comparing squares avoids a square root. Widths of 40 and 60 give r = 50, so an offset of
    // (30, 40) compares 2500 with 2500 and does not count.
    return d.x * d.x + d.y * d.y < r * r;
}

void SurvivorView::runNormalAnimation()
{
    ObjectAnimation::loop(sprite,
                          {"gfx/objects/survivor/survivor_1.png", "gfx/objects/survivor/survivor_2.png",
                           "gfx/objects/survivor/survivor_3.png"},
                          0.3f);
}

void SurvivorView::runLeftAnimation() {}

void SurvivorView::runRightAnimation() {}

void SurvivorView::runCrashAnimation()
{
    setVisible(false);
}

void SurvivorView::rescue()
{
    active = false;
    setVisible(false);
}
