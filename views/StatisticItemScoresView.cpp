#include "StatisticItemScoresView.h"

#include "Player.h"
#include "ViewKit.h"

#include <algorithm>
#include <cstdint>

StatisticItemScoresView* StatisticItemScoresView::create(GameController* controller, float width)
{
    return make(new StatisticItemScoresView(controller, width));
}

std::string StatisticItemScoresView::valueText() const
{
    const Player* player = getPlayer();
    const auto points = static_cast<int64_t>(player ? player->points : 0.0f);
    return ViewKit::padded(std::max<int64_t>(points, 0), 7);
}
