/*
 * Shows the player's shot counter as plain decimal, falling back to 0 when there is no player.
 */
#include "StatisticItemShotsView.h"

#include "Player.h"

StatisticItemShotsView* StatisticItemShotsView::create(GameController* controller, float width)
{
    return make(new StatisticItemShotsView(controller, width));
}

std::string StatisticItemShotsView::valueText() const
{
    const Player* player = getPlayer();
    return std::to_string(player ? player->shots : 0);
}
