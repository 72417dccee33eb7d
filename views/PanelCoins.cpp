#include "PanelCoins.h"

#include "ViewKit.h"

#include "engine/Actions.h"

#include <algorithm>

using namespace engine;

PanelCoins* PanelCoins::create(GameController* controller)
{
    auto* panel = new PanelCoins(controller);
    if (!panel->init())
    {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool PanelCoins::init()
{
    return Node::init();
}

bool PanelCoins::load()
{
    if (!build("gfx/cockpit/cockpit_panel_coins.png", "gfx/cockpit/font_coins/", 5, 0.1f))
    {
        return false;
    }
    // The row leaves the centre to the right: the digit centres end at -1.4 w to 2.6 w.
    const float w = m_digits.front()->getContentSize().width;
    shiftDigits(2.5f * w - 0.38f * 5.0f * w);

    m_coin = Sprite::createWithSpriteFrameName("gfx/cockpit/coin/coin_0.png");
    if (!m_coin)
    {
        return false;
    }
    m_coin->setPosition(m_digits.front()->getPositionX() - 1.15f * m_coin->getContentSize().width, 0.0f);
    addChild(m_coin);
    m_coin->runAction(RepeatForever::create(ViewKit::animateFrames("gfx/cockpit/coin/coin_%d.png", 0, 5, 0.1f)));
    return true;
}

void PanelCoins::updateCoins(float coins)
{
    if (coins == m_value)
    {
        return;
    }
    m_value = std::min(coins, 99999.0f);
    // The whole number of coins, padded to five digits: a text stream's float form would round 9.9999996 up
    // to "10" and pad it as a one-digit value.
    showDigits(ViewKit::padded(ViewKit::wholeCapped(m_value, 99999), 5));
}
