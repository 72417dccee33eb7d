#include "StatisticItemAccuracyView.h"

#include "Player.h"
#include "ViewKit.h"

StatisticItemAccuracyView* StatisticItemAccuracyView::create(GameController* controller, float width)
{
    return make(new StatisticItemAccuracyView(controller, width));
}

std::string StatisticItemAccuracyView::valueText() const
{
    // Hits over shots in whole numbers: a float product would show 7 of 10 as 69, and a shot that hits two
    // targets could lift the figure past 100.
    const Player* player = getPlayer();
    const int percent = player ? ViewKit::wholePercent(player->hits, player->shots, 100) : 100;
    return std::to_string(percent) + "%";
}
