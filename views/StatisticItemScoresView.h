// The statistics row of the run's points.
#pragma once

#include "StatisticItemTextView.h"

/// The points of the run, truncated, with zeros in front up to seven digits (longer numbers stay whole).
class StatisticItemScoresView : public StatisticItemTextView
{
public:
    /// Two-phase creation; autoreleased; null when `init` fails.
    static StatisticItemScoresView* create(GameController* controller, float width);

protected:
    StatisticItemScoresView(GameController* controller, float width)
        : StatisticItemTextView(controller, width, "IDS_STATISTIC_SCORE", 24.0f)
    {
    }
    std::string valueText() const override;
};
