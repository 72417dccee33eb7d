/*
 * Turns the float counters of StatisticsManager into an ordered list of label ids and display
 * texts. Every number passes through toInteger, so odd float values still give a printable whole
 * number.
 */
#include "StatisticsFigures.h"

#include "StatisticsManager.h"

#include <cmath>
#include <limits>

int64_t StatisticsFigures::toInteger(float value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is the first float beyond the range; converting it or anything larger is undefined.
    constexpr float kLimit = 9223372036854775808.0f;
    if (value >= kLimit)
        return std::numeric_limits<int64_t>::max();
    // The lower limit, -2^63, fits in int64_t, so only values below it are replaced, whereas the
    // upper check includes its limit.
    if (value < -kLimit)
        return std::numeric_limits<int64_t>::min();
    // The cast cuts off the fraction toward zero: 12.9 becomes 12.
    return static_cast<int64_t>(value);
}

std::string StatisticsFigures::count(float value)
{
    return std::to_string(toInteger(value));
}

std::string StatisticsFigures::accuracy(float hits, float shots)
{
    // Without shots there is nothing to divide by, so the accuracy is shown as zero.
    if (shots == 0.0f)
        return "0%";
    // The percentage is cut, not rounded: 2 hits from 3 shots give 66.67 and show as 66%.
    return std::to_string(toInteger(hits * 100.0f / shots)) + "%";
}

std::vector<StatisticsFigures::Figure> StatisticsFigures::of(const StatisticsManager& s)
{
    return {
        {"IDS_STATISTIC_SHOTS", count(s.shots)},
        {"IDS_STATISTIC_HITS", count(s.hits)},
        {"IDS_STATISTIC_ACCURACY", accuracy(s.hits, s.shots)},
        {"IDS_STATISTIC_LIFELOSTS", count(s.lifeLosts)},
        {"IDS_STATISTIC_RESQUED", count(s.resqued)},
        {"IDS_STATISTIC_COINS", count(s.coins)},
        {"IDS_STATISTIC_RAIDS_STARTED", count(s.raidsStarted)},
        {"IDS_STATISTIC_RAIDS_COMPLETED", count(s.raidsCompleted)},
        {"IDS_STATISTIC_RAIDS_FAILED", count(s.raidsFailed)},
        {"IDS_STATISTIC_MISSIONS_STARTED", count(s.missionsStarted)},
        {"IDS_STATISTIC_MISSIONS_COMPLETED", count(s.missionsCompleted)},
        {"IDS_STATISTIC_MISSIONS_FAILED", count(s.missionsFailed)},
        {"IDS_STATISTIC_AIRCRAFTS", count(s.aircrafts)},
        {"IDS_STATISTIC_BRIDGES", count(s.bridges)},
        {"IDS_STATISTIC_RADARS", count(s.radars)},
        {"IDS_STATISTIC_DESTROYED_ENEMIES", count(s.getDestroysAll())},
    };
}
