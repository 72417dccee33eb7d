/*
 * Moves a decorative bird vertically while a tagged three-frame loop flaps its wings. Leaving the
 * vertical range only raises the gone flag; the bird doesn't remove itself.
 */
#include "BirdView.h"

#include "ObjectAnimation.h"
#include "ObjectCreate.h"

#include "engine/Action.h"
#include "engine/Sprite.h"

namespace
{
// Marks the flapping loop, so that a new start replaces it and leaves other actions on the sprite
// alone.
constexpr int kLoopTag = 1;
}

BirdView* BirdView::create(GameController* controller, BirdType birdType)
{
    return createWithArgs<BirdView>(controller, birdType);
}

BirdView::BirdView(GameController* controller, BirdType birdType) : m_controller(controller), m_birdType(birdType)
{
    type = MapObjectType::Bird;
    enemy = true;
}

bool BirdView::init()
{
    return Node::init();
}

void BirdView::term() {}

bool BirdView::load()
{
    // Bird 0 serves as the first picture for every type; runNormalAnimation below brings in the
    // frames of the actual type.
    if (!loadSprite("gfx/objects/birds/bird_0_1.png"))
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

void BirdView::refresh(float dt)
{
    const float y = getPositionY() + speedY * dt;
    setPositionY(y);
    if (y < minY || y > maxY)
    {
        gone = true;
    }
}

void BirdView::cancelAnimation() {}

void BirdView::runNormalAnimation()
{
    if (!sprite)
    {
        return;
    }
    // Keeps the frame name within the existing looks: 2 stays 2, while 7 and -1 both become 4.
    const int look = m_birdType >= 0 && m_birdType <= 3 ? m_birdType : 4;
    // The loop is never cancelled by the moves; only a second start replaces it.
    sprite->stopAllActionsByTag(kLoopTag);
    std::vector<std::string> names;
    for (int i = 1; i <= 3; ++i)
    {
        names.push_back(ObjectAnimation::format("gfx/objects/birds/bird_%d_%d.png", look, i));
    }
    if (engine::Action* loop = ObjectAnimation::loop(sprite, names, 0.16f))
    {
        loop->setTag(kLoopTag);
    }
}

void BirdView::onMaxY()
{
    MapObjectView::onMaxY();
    gone = true;
}

void BirdView::onMinY()
{
    MapObjectView::onMinY();
    gone = true;
}
