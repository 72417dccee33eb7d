// The statistics row of the hits scored in the run.
#pragma once

#include "StatisticItemTextView.h"

/// The hits scored, in plain decimal.
class StatisticItemHitsView : public StatisticItemTextView
{
public:
    /// Two-phase creation; autoreleased; null when `init` fails.
    static StatisticItemHitsView* create(GameController* controller, float width);

protected:
    StatisticItemHitsView(GameController* controller, float width)
        : StatisticItemTextView(controller, width, "IDS_STATISTIC_HITS", 16.0f)
    {
    }
    std::string valueText() const override;
};
