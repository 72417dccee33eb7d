/*
 * Adds an animated coin to a text row and keeps it beside the value. The base init has to run
 * first, since the coin is placed by the labels it makes.
 */
#include "StatisticItemCoinsView.h"

#include "GameController.h"
#include "ViewKit.h"

#include "engine/Actions.h"

using namespace engine;

StatisticItemCoinsView* StatisticItemCoinsView::create(GameController* controller, float width)
{
    return make(new StatisticItemCoinsView(controller, width));
}

bool StatisticItemCoinsView::init()
{
    if (!StatisticItemTextView::init())
    {
        return false;
    }
    m_coinSprite = Sprite::createWithSpriteFrameName("gfx/cockpit/coin/coin_0.png");
    if (!m_coinSprite)
    {
        return false;
    }
    placeCoin();
    m_coinSprite->setPositionY(m_titleLabel->getPositionY());
    addChild(m_coinSprite);

    m_coinSprite->runAction(RepeatForever::create(ViewKit::animateFrames("gfx/cockpit/coin/coin_%d.png", 0, 5, 0.1f)));
    return true;
}

void StatisticItemCoinsView::refresh()
{
    StatisticItemTextView::refresh();
    // A new text can change the label's width, so the coin is placed after the base refresh.
    placeCoin();
}

void StatisticItemCoinsView::placeCoin()
{
    if (!m_coinSprite || !m_valueLabel)
    {
        return;
    }
    // A value centred at 100 and 60 wide with a coin 20 wide gives 100 + 30 + 12 = 142.
    m_coinSprite->setPositionX(m_valueLabel->getPositionX() + 0.5f * m_valueLabel->getContentSize().width +
                               0.6f * m_coinSprite->getContentSize().width);
}

std::string StatisticItemCoinsView::valueText() const
{
    // A balance of 42 shows as 00042.
    return ViewKit::padded(ViewKit::whole(m_controller ? m_controller->getCoins() : 0.0f), 5);
}
