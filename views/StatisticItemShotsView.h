// The statistics row of the shots fired in the run.
#pragma once

#include "StatisticItemTextView.h"

/// The shots fired, in plain decimal.
class StatisticItemShotsView : public StatisticItemTextView
{
public:
    /// Two-phase creation; autoreleased; null when `init` fails.
    static StatisticItemShotsView* create(GameController* controller, float width);

protected:
    StatisticItemShotsView(GameController* controller, float width)
        : StatisticItemTextView(controller, width, "IDS_STATISTIC_SHOTS", 16.0f)
    {
    }
    std::string valueText() const override;
};
