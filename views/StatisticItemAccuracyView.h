// The statistics row of the run's accuracy.
#pragma once

#include "StatisticItemTextView.h"

/// Hits over shots as a whole percent followed by "%": 100 % with no shot fired, never more than 100 %.
class StatisticItemAccuracyView : public StatisticItemTextView
{
public:
    /// Two-phase creation; autoreleased; null when `init` fails.
    static StatisticItemAccuracyView* create(GameController* controller, float width);

protected:
    StatisticItemAccuracyView(GameController* controller, float width)
        : StatisticItemTextView(controller, width, "IDS_STATISTIC_ACCURACY", 16.0f)
    {
    }
    std::string valueText() const override;
};
