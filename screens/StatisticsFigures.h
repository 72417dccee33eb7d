// The player's lifetime figures as the statistics page shows them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class StatisticsManager;

/// Turns the stored lifetime counters (floats) into the texts of the statistics page's rows.
class StatisticsFigures
{
public:
    /// One row: the title's text key and the value as shown.
    struct Figure
    {
        const char* titleKey;
        std::string value;
    };

    /// The sixteen figures in the page's order.
    static std::vector<Figure> of(const StatisticsManager& statistics);
    /// A counter truncated toward zero, written in plain decimal. A damaged store can hold any float: NaN
    /// reads as 0, and infinities and values beyond the 64-bit range are capped at its ends.
    static std::string count(float value);
    /// hits × 100 ÷ shots truncated, with "%" ("0%" when no shot counts), capped as `count` caps.
    static std::string accuracy(float hits, float shots);
    /// The truncation and capping of `count`.
    static int64_t toInteger(float value);
};
