/*
 * Shows the player's star count as a row of three pictures, chosen while init runs and not changed
 * afterwards by this code.
 */
#include "StatisticItemOrdersView.h"

#include "Game.h"
#include "GameController.h"
#include "Player.h"

using namespace engine;

StatisticItemOrdersView* StatisticItemOrdersView::create(GameController* controller, float width)
{
    return make(new StatisticItemOrdersView(controller, width));
}

bool StatisticItemOrdersView::init()
{
    if (!StatisticItemView::init())
    {
        return false;
    }
    const Game* game = m_controller ? m_controller->getGame() : nullptr;
    const Player* player = game ? game->getPlayer() : nullptr;
    int n = player ? player->stars : 0;
    // A count above 3 is not cut down to 3: 4 shows three empty pictures, as 0 does.
    if (n < 1 || n > 3)
    {
        n = 0;
    }
    // Places count from 0, so with n = 2 places 0 and 1 are full and place 2 is empty.
    auto picture = [n](int place)
    { return place < n ? "gfx/dialogs/dialog_order.png" : "gfx/dialogs/dialog_order_empty.png"; };
    m_orderLeft = Sprite::createWithSpriteFrameName(picture(0));
    m_orderMiddle = Sprite::createWithSpriteFrameName(picture(1));
    m_orderRight = Sprite::createWithSpriteFrameName(picture(2));
    if (!m_orderLeft || !m_orderMiddle || !m_orderRight)
    {
        m_orderLeft = m_orderMiddle = m_orderRight = nullptr;
        return false;
    }
    // Centres 1.3 widths apart leave 0.3 of a width between neighbours: pictures 50 wide stand at
    // -65, 0 and 65.
    m_orderLeft->setPosition(-1.3f * m_orderLeft->getContentSize().width, 0.0f);
    m_orderMiddle->setPosition(0.0f, 0.0f);
    m_orderRight->setPosition(1.3f * m_orderRight->getContentSize().width, 0.0f);
    addChild(m_orderLeft);
    addChild(m_orderMiddle);
    addChild(m_orderRight);
    setContentSize(Size(m_width, m_orderLeft->getContentSize().height));
    return true;
}
