/*
 * Shows the player's points as a whole number padded to seven digits, so 1250 reads 0001250; no
 * player counts as 0.
 */
#include "StatisticItemScoresView.h"

#include "Player.h"
#include "ViewKit.h"

StatisticItemScoresView* StatisticItemScoresView::create(GameController* controller, float width)
{
    return make(new StatisticItemScoresView(controller, width));
}

std::string StatisticItemScoresView::valueText() const
{
    const Player* player = getPlayer();
    return ViewKit::padded(ViewKit::whole(player ? player->points : 0.0f), 7);
}
