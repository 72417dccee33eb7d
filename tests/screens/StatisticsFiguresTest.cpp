// The statistics page's figures: truncation, the accuracy, and counters a damaged store can hold.
#include "StatisticsFigures.h"
#include "StatisticsManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Truncation goes towards zero, so 12.9 gives 12 and -3.7 gives -3. Casting a float outside the
// 64-bit range is undefined in C++, hence the expected caps at both ends. NaN compares false with
// either limit, so range checks alone would not catch it; it must show as 0.
TEST(StatisticsFigures, CountersAreTruncatedAndCapped)
{
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        float value;
        const char* shown;
    } cases[] = {
        {0.0f, "0"},
        {12.9f, "12"},
        {-3.7f, "-3"},
        {1234567.0f, "1234567"},
        {std::nanf(""), "0"},
        {inf, "9223372036854775807"},
        {-inf, "-9223372036854775808"},
        {1e30f, "9223372036854775807"},
        {-1e30f, "-9223372036854775808"},
        {9223372036854775808.0f, "9223372036854775807"}, // 2^63, the first float past the range
        {4611686018427387904.0f, "4611686018427387904"}, // 2^62 fits
    };
    // The streamed value names the failing row, since all rows share this one check.
    for (const auto& c : cases)
        EXPECT_EQ(StatisticsFigures::count(c.value), c.shown) << c.value;
}

TEST(StatisticsFigures, AccuracyIsHitsPerHundredShots)
{
    EXPECT_EQ(StatisticsFigures::accuracy(0.0f, 0.0f), "0%");
    // Hits without shots would divide by zero; the page must show 0% rather than a capped
    // infinity.
    EXPECT_EQ(StatisticsFigures::accuracy(5.0f, 0.0f), "0%");
    // 3 * 100 / 7 is 42.86, cut to 42 and not rounded up to 43.
    EXPECT_EQ(StatisticsFigures::accuracy(3.0f, 7.0f), "42%");
    EXPECT_EQ(StatisticsFigures::accuracy(7.0f, 7.0f), "100%");
    EXPECT_EQ(StatisticsFigures::accuracy(std::nanf(""), 7.0f), "0%");
    // The quotient, about 1e60, lies far beyond the largest float (about 3.4e38), so the result
    // must be capped like a counter, with the percent sign still added.
    EXPECT_EQ(StatisticsFigures::accuracy(1e30f, 1e-30f), "9223372036854775807%");
}

TEST(StatisticsFigures, SixteenRowsInThePageOrder)
{
    StatisticsManager s;
    s.shots = 7;
    s.hits = 3;
    s.lifeLosts = 2;
    s.resqued = 4;
    // The fraction shows that coins are truncated like the other counters: 120.5 becomes 120.
    s.coins = 120.5f;
    s.raidsStarted = 6;
    s.raidsCompleted = 1;
    s.raidsFailed = 5;
    s.missionsStarted = 9;
    s.missionsCompleted = 8;
    s.missionsFailed = 1;
    s.aircrafts = 11;
    s.bridges = 12;
    s.radars = 13;
    // Differs from the sum of the three kinds above (11 + 12 + 13 = 36), so the row must come from
    // this counter and not from adding them up.
    s.destroysAll = 99;
    // The accuracy row has no field of its own; its 42% follows from the 3 hits and 7 shots set
    // above.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"IDS_STATISTIC_SHOTS", "7"},
        {"IDS_STATISTIC_HITS", "3"},
        {"IDS_STATISTIC_ACCURACY", "42%"},
        {"IDS_STATISTIC_LIFELOSTS", "2"},
        {"IDS_STATISTIC_RESQUED", "4"},
        {"IDS_STATISTIC_COINS", "120"},
        {"IDS_STATISTIC_RAIDS_STARTED", "6"},
        {"IDS_STATISTIC_RAIDS_COMPLETED", "1"},
        {"IDS_STATISTIC_RAIDS_FAILED", "5"},
        {"IDS_STATISTIC_MISSIONS_STARTED", "9"},
        {"IDS_STATISTIC_MISSIONS_COMPLETED", "8"},
        {"IDS_STATISTIC_MISSIONS_FAILED", "1"},
        {"IDS_STATISTIC_AIRCRAFTS", "11"},
        {"IDS_STATISTIC_BRIDGES", "12"},
        {"IDS_STATISTIC_RADARS", "13"},
        {"IDS_STATISTIC_DESTROYED_ENEMIES", "99"},
    };
    // Copied into pairs so that one comparison covers the titles, the values, the order and the
    // number of rows.
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& f : StatisticsFigures::of(s))
        shown.emplace_back(f.titleKey, f.value);
    EXPECT_EQ(shown, expected);
}
