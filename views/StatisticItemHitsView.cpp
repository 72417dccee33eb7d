/*
 * Shows the player's hit count as it stands, without padding, and 0 when there is no player.
 */
#include "StatisticItemHitsView.h"

#include "Player.h"

StatisticItemHitsView* StatisticItemHitsView::create(GameController* controller, float width)
{
    return make(new StatisticItemHitsView(controller, width));
}

std::string StatisticItemHitsView::valueText() const
{
    const Player* player = getPlayer();
    return std::to_string(player ? player->hits : 0);
}
