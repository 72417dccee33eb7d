/*
 * Loads a coin or heart sprite, makes it hop and spin, and hides it when collected. A zero delay
 * leaves the start of the animation to move; any other delay hides the node in load and lets a
 * timed callback show and start it. The two paths exclude each other, so the hop is not started
 * twice.
 */
#include "CoinView.h"

#include "GameController.h"
#include "ObjectAnimation.h"
#include "ObjectCreate.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"

CoinView* CoinView::create(GameController* controller, float delay, bool bonus)
{
    return createWithArgs<CoinView>(controller, delay, bonus);
}

CoinView::CoinView(GameController* controller, float delay, bool bonus)
    : bonus(bonus), delay(delay), m_controller(controller)
{
    type = MapObjectType::Coin;
    enemy = false;
}

bool CoinView::init()
{
    return Node::init();
}

void CoinView::term() {}

std::string CoinView::frame(int n) const
{
    return ObjectAnimation::format(m_heart ? "gfx/objects/coin/heart_%d.png" : "gfx/objects/coin/coin_%d.png", n);
}

bool CoinView::load()
{
    // Must be set before the first call to frame, which picks the heart or coin pattern from it.
    m_heart = m_controller && m_controller->isValentines();
    if (!loadSprite(frame(0)))
    {
        return false;
    }
    if (delay != 0.0f)
    {
        m_delayed = true;
        setVisible(false);
        ObjectAnimation::after(sprite, delay, [this] { delayCallback(); });
    }
    return true;
}

void CoinView::delayCallback()
{
    m_delayed = false;
    setVisible(true);
    if (sprite)
    {
        // Clears the sprite's actions so that the hop and spin start on their own.
        sprite->stopAllActions();
    }
    runNormalAnimation();
}

bool CoinView::collide(MapObjectView* other, const engine::Vec2& p)
{
    // Hidden until its delay ends: a coin nobody can see cannot be picked up.
    return !m_delayed && MapObjectView::collide(other, p);
}

void CoinView::restart() {}

void CoinView::move()
{
    if (delay == 0.0f)
    {
        runNormalAnimation();
    }
}

float CoinView::getCollisionWidth() const
{
    return 0.8f * getContentSize().width;
}

float CoinView::getCollisionHeight() const
{
    return 0.85f * getContentSize().height;
}

void CoinView::runNormalAnimation()
{
    if (!sprite)
    {
        return;
    }
    // The two moves cancel out: 40 up and 40 down within 0.4 seconds bring the sprite back to
    // where it began. The spin runs alongside and keeps looping after the hop ends.
    sprite->runAction(
        engine::Sequence::create({engine::EaseSineOut::create(engine::MoveBy::create(0.2f, engine::Vec2(0, 40))),
                                  engine::EaseSineIn::create(engine::MoveBy::create(0.2f, engine::Vec2(0, -40)))}));
    std::vector<std::string> names;
    for (int i = 0; i <= 5; ++i)
    {
        names.push_back(frame(i));
    }
    ObjectAnimation::loop(sprite, names, 0.1f);
}

void CoinView::runCrashAnimation()
{
    if (sprite)
    {
        sprite->stopAllActions();
    }
    setVisible(false);
}
