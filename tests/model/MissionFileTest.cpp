/*
 * Checks how Mission reads its line-based text format. The text is split at line feeds and empty
 * lines are dropped; then fields are taken by position: goal word, a count or time limit for some
 * goals, weather flag, times, conditions, looping, dynamic, fragment count and fragments. Because
 * position decides, one extra line shifts all that follow. Most tests feed text straight to the
 * parser, and the last one goes through asset files.
 */
#include "ModelFixture.h"

#include "Mission.h"

namespace
{

using W = WeatherTimeOfDay;
using C = WeatherCondition;
using MissionFileTest = ModelFixture;

// The goal passed to the constructor, not the word in the text, decides how many header lines are
// read; the raid test passes NONE with the word RAID. The path is not needed, since the text is
// handed over directly.
Mission parsed(MissionTarget goal, const std::string& text)
{
    Mission m(0, 1, "Mission 1", "unused.txt", goal);
    m.loadDataFromText(text);
    return m;
}

// Goal count 4, one weather for all, not looping, not dynamic, three fragments. Several tests
// share this text, so a change here reaches all of them.
const std::string kBridges =
    "DESTROY_ALL_BRIDGES\n4\n1\nDAY NIGHT\nSUNNY RAIN\n0\n0\n3\nfragment_a\nfragment_b\nfragment_c\n";

TEST_F(MissionFileTest, CompleteExample)
{
    Mission m = parsed(MissionTarget::DESTROY_ALL_BRIDGES, kBridges);
    EXPECT_EQ(m.getGoalCount(), 4);
    EXPECT_TRUE(m.isOneWeather());
    ASSERT_NE(m.getSharedWeather(), nullptr);
    EXPECT_EQ(m.getSharedWeather()->getTimes(), (std::vector<W>{W::Day, W::Night}));
    EXPECT_EQ(m.getSharedWeather()->getConditions(), (std::vector<C>{C::Sunny, C::Rain}));
    EXPECT_FALSE(m.isLooping());
    EXPECT_FALSE(m.isDynamic());
    EXPECT_EQ(m.getFragmentCount(), 3);
    EXPECT_EQ(m.getFragmentNames(), (std::vector<std::string>{"fragment_a", "fragment_b", "fragment_c"}));
    // With one weather for all, even a valid index has no weather of its own.
    EXPECT_EQ(m.getFragmentWeather(0), nullptr);
}

TEST_F(MissionFileTest, LineEndingsAndBlankLines)
{
    // Turns each line feed into CR LF, so a blank line becomes a line holding one carriage return.
    auto crlf = [](std::string s)
    {
        std::string out;
        for (char c : s)
        {
            out += c == '\n' ? std::string("\r\n") : std::string(1, c);
        }
        return out;
    };
    const std::vector<std::string> expected = {"fragment_a", "fragment_b", "fragment_c"};

    // CR LF without blank lines reads exactly like LF.
    Mission a = parsed(MissionTarget::DESTROY_ALL_BRIDGES, crlf(kBridges));
    EXPECT_EQ(a.getFragmentNames(), expected);
    EXPECT_EQ(a.getSharedWeather()->getConditions(), (std::vector<C>{C::Sunny, C::Rain}));
    EXPECT_EQ(a.getGoalCount(), 4);

    // Empty lines in an LF file are dropped, also at the start and the end.
    Mission b = parsed(
        MissionTarget::DESTROY_ALL_BRIDGES,
        "\nDESTROY_ALL_BRIDGES\n\n4\n1\n\n\nDAY NIGHT\nSUNNY RAIN\n0\n0\n3\nfragment_a\n\nfragment_b\nfragment_c\n\n");
    EXPECT_EQ(b.getFragmentNames(), expected);

    // A blank line in a CR LF file holds a carriage return: it counts and shifts the grammar.
    Mission c = parsed(
        MissionTarget::DESTROY_ALL_BRIDGES,
        crlf("DESTROY_ALL_BRIDGES\n\n4\n1\nDAY NIGHT\nSUNNY RAIN\n0\n0\n3\nfragment_a\nfragment_b\nfragment_c\n"));
    // Line 1 is the blank line (count 0), "4" becomes the weather flag, and the fragment count is read
    // from a "0" line.
    EXPECT_EQ(c.getGoalCount(), 0);
    EXPECT_TRUE(c.isOneWeather());
    // The conditions are now read from "DAY NIGHT", which has no condition word, so the full list
    // of six comes back.
    EXPECT_EQ(c.getSharedWeather()->getConditions().size(), 6u);
    EXPECT_EQ(c.getFragmentCount(), 0);

    // A line of blanks is not empty and shifts the grammar too.
    Mission d =
        parsed(MissionTarget::DESTROY_ALL_BRIDGES,
               "DESTROY_ALL_BRIDGES\n   \n4\n1\nDAY NIGHT\nSUNNY RAIN\n0\n0\n3\nfragment_a\nfragment_b\nfragment_c\n");
    // The line of blanks is read as the goal count and gives 0. Everything after it moves by one
    // line, and the fragment count again comes from a "0" line.
    EXPECT_EQ(d.getGoalCount(), 0);
    EXPECT_EQ(d.getFragmentCount(), 0);
}

TEST_F(MissionFileTest, WeatherWords)
{
    struct TimesCase
    {
        std::string line;
        std::vector<W> times;
    };
    // Words are split at spaces, matched with their exact case and kept in the order written, so
    // "NIGHT  DAY" gives Night first. If no word is known, the result is the full default list,
    // Day then Night.
    const std::vector<TimesCase> times = {
        {"NIGHT  DAY", {W::Night, W::Day}},
        {"night", {W::Day, W::Night}},
        {"", {W::Day, W::Night}},
        {"DUSK SUNRISE", {W::Day, W::Night}},
        {"DAY\tNIGHT", {W::Day, W::Night}}, // a tab does not separate: one unknown word
        {"NIGHT", {W::Night}},
    };
    for (const TimesCase& c : times)
    {
        EXPECT_EQ(Mission::parseStringWeatherTimeOfDay(c.line), c.times) << '"' << c.line << '"';
    }
    struct ConditionsCase
    {
        std::string line;
        std::vector<C> conditions;
    };
    // Repeated words stay repeated. Unknown words are skipped as long as a known one remains: "FOG
    // RAIN " gives Rain alone, while "FOG" gives all six.
    const std::vector<ConditionsCase> conditions = {
        {"STORM STORM SUNNY", {C::Storm, C::Storm, C::Sunny}},
        {"SNOW SNOWSTORM BLIZZARD RAIN", {C::Snow, C::Snowstorm, C::Blizzard, C::Rain}},
        {"FOG", {C::Blizzard, C::Rain, C::Snow, C::Snowstorm, C::Storm, C::Sunny}},
        {"sunny", {C::Blizzard, C::Rain, C::Snow, C::Snowstorm, C::Storm, C::Sunny}},
        {"FOG  RAIN ", {C::Rain}},
    };
    for (const ConditionsCase& c : conditions)
    {
        EXPECT_EQ(Mission::parseStringWeatherCondition(c.line), c.conditions) << '"' << c.line << '"';
    }
}

TEST_F(MissionFileTest, GoalLinesDependOnTheGoal)
{
    // Raid: no count line; line 1 is the weather-for-all flag.
    Mission raid = parsed(MissionTarget::NONE, "RAID\n1\nDAY\nSUNNY\n1\n1\n2\nr_a\nr_b\n");
    EXPECT_TRUE(raid.isOneWeather());
    EXPECT_TRUE(raid.isLooping());
    EXPECT_TRUE(raid.isDynamic());
    EXPECT_EQ(raid.getGoalCount(), 0);
    EXPECT_EQ(raid.getFragmentNames(), (std::vector<std::string>{"r_a", "r_b"}));

    // The second header line of a timed raid goes to the time limit, so the goal count stays 0.
    Mission timed = parsed(MissionTarget::TIME_RAID, "TIME_RAID\n90\n1\nDAY\nSUNNY\n0\n0\n1\nt_a\n");
    EXPECT_EQ(timed.getTimeLimit(), 90.0f);
    EXPECT_EQ(timed.getGoalCount(), 0);
    EXPECT_EQ(timed.getFragmentNames(), (std::vector<std::string>{"t_a"}));

    struct Case
    {
        MissionTarget goal;
        // Lines before the weather flag, with the goal word included: 2 where a count or a time
        // limit follows the word, otherwise 1.
        int lines;
    };
    using T = MissionTarget;
    for (const Case& c :
         {Case{T::DESTROY_ALL_BRIDGES, 2}, Case{T::DONT_LOSE_LIFE, 1}, Case{T::RESCUE_ALL_SURVIVORS, 2},
          Case{T::COLLECT_COINS, 2}, Case{T::DONT_SHOOT, 1}, Case{T::DESTROY_ALL_ENEMIES, 2},
          Case{T::DESTROY_ALL_RADARS, 2}, Case{T::DESTROY_ALL_MAGNETIC_MINES, 2}, Case{T::FIND_THE_WAY, 1},
          Case{T::TIME_RAID, 2}, Case{T::UNKNOWN, 1}, Case{T::TUTORIAL, 1}, Case{T::NONE, 1}})
    {
        EXPECT_EQ(Mission::getHeaderLines(c.goal), c.lines) << static_cast<int>(c.goal);
    }
}

TEST_F(MissionFileTest, PerFragmentWeather)
{
    // With flag 0 each fragment takes three lines: name, times, conditions. f_a gets NIGHT and
    // SNOW, f_b gets DAY NIGHT and STORM RAIN, and the shared DAY and SUNNY are still parsed.
    Mission m = parsed(MissionTarget::DONT_SHOOT,
                       "DONT_SHOOT\n0\nDAY\nSUNNY\n0\n1\n2\nf_a\nNIGHT\nSNOW\nf_b\nDAY NIGHT\nSTORM RAIN\n");
    EXPECT_FALSE(m.isOneWeather());
    ASSERT_NE(m.getSharedWeather(), nullptr); // made in every case
    EXPECT_EQ(m.getFragmentNames(), (std::vector<std::string>{"f_a", "f_b"}));
    ASSERT_NE(m.getFragmentWeather(1), nullptr);
    EXPECT_EQ(m.getFragmentWeather(0)->getTimes(), (std::vector<W>{W::Night}));
    EXPECT_EQ(m.getFragmentWeather(0)->getConditions(), (std::vector<C>{C::Snow}));
    EXPECT_EQ(m.getFragmentWeather(1)->getConditions(), (std::vector<C>{C::Storm, C::Rain}));
    // An index past the end or below 0 gives null instead of failing.
    EXPECT_EQ(m.getFragmentWeather(2), nullptr);
    EXPECT_EQ(m.getFragmentWeather(-1), nullptr);
}

TEST_F(MissionFileTest, NamesKeepBlanksAndLoseCarriageReturns)
{
    Mission m = parsed(MissionTarget::DONT_SHOOT, "DONT_SHOOT\n1\nDAY\nSUNNY\n0\n0\n1\n maps/odd name.tmx \r\n");
    // The carriage return goes, but the blanks at both ends stay part of the name.
    EXPECT_EQ(m.getFragmentNames(), (std::vector<std::string>{" maps/odd name.tmx "}));
}

TEST_F(MissionFileTest, ShortAndOddFilesNeverReadPastTheEnd)
{
    struct Case
    {
        const char* what;
        std::string text;
        int fragments;
        bool oneWeather;
    };
    // The fragment count is an upper limit, and reading stops when the lines run out: 5 announced
    // with two names gives 2, and the huge count gives 1. A negative count or one without digits
    // gives none. A missing weather flag reads as false, as the text with just the goal word
    // shows.
    const std::vector<Case> cases = {
        {"count larger than the names present", "DONT_SHOOT\n1\nDAY\nSUNNY\n0\n0\n5\na\nb\n", 2, true},
        {"huge count", "DONT_SHOOT\n1\nDAY\nSUNNY\n0\n0\n2147483647\na\n", 1, true},
        {"negative count", "DONT_SHOOT\n1\nDAY\nSUNNY\n0\n0\n-3\na\nb\n", 0, true},
        {"count without digits", "DONT_SHOOT\n1\nDAY\nSUNNY\n0\n0\nmany\na\n", 0, true},
        {"cut after the weather", "DONT_SHOOT\n1\nDAY\n", 0, true},
        {"goal word only", "DONT_SHOOT", 0, false},
        {"per-fragment weather cut short", "DONT_SHOOT\n0\nDAY\nSUNNY\n0\n0\n3\na\nNIGHT\n", 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Mission m = parsed(MissionTarget::DONT_SHOOT, c.text);
        EXPECT_EQ(m.getFragmentCount(), c.fragments);
        // The count and the name list must agree, so the announced number may not be stored where
        // fewer names were found.
        EXPECT_EQ(static_cast<int>(m.getFragmentNames().size()), c.fragments);
        EXPECT_EQ(m.isOneWeather(), c.oneWeather);
        // The shared weather is created even when the text ends before its lines.
        ASSERT_NE(m.getSharedWeather(), nullptr);
        if (!c.oneWeather && c.fragments > 0)
        {
            // The missing conditions line reads as the full default list.
            EXPECT_EQ(m.getFragmentWeather(0)->getConditions().size(), 6u);
        }
    }
    // Integers are read like atoi: leading blanks and sign, trailing junk ignored.
    Mission n = parsed(MissionTarget::COLLECT_COINS, "COLLECT_COINS\n  +12xyz\r\n1\nDAY\nSUNNY\n0\n0\n0\n");
    // "  +12xyz" followed by a carriage return gives 12.
    EXPECT_EQ(n.getGoalCount(), 12);
}

TEST_F(MissionFileTest, LoadDataReadsTheFileAndAMissingFileChangesNothing)
{
    writeAsset("campaigns/campaign_09/mission_01.txt", kBridges);
    Mission m(0, 9, "Mission 1", "campaigns/campaign_09/mission_01.txt", MissionTarget::DESTROY_ALL_BRIDGES);
    EXPECT_TRUE(m.loadData());
    EXPECT_EQ(m.getFragmentCount(), 3);
    // freeData() clears the names, the shared weather and the flag, so callers have to expect a
    // null shared weather afterwards.
    m.freeData();
    EXPECT_EQ(m.getFragmentCount(), 0);
    EXPECT_FALSE(m.isOneWeather());
    EXPECT_EQ(m.getSharedWeather(), nullptr);
    EXPECT_TRUE(m.getFragmentNames().empty());

    Mission missing(0, 9, "Mission 2", "campaigns/campaign_09/none.txt", MissionTarget::DESTROY_ALL_BRIDGES);
    EXPECT_FALSE(missing.loadData());
    // A mission that has not loaded anything keeps the flag at true, unlike one that was freed,
    // where it is false.
    EXPECT_TRUE(missing.isOneWeather());
    EXPECT_EQ(missing.getFragmentCount(), 0);
    writeAsset("campaigns/campaign_09/empty.txt", "");
    Mission empty(0, 9, "Mission 3", "campaigns/campaign_09/empty.txt", MissionTarget::DESTROY_ALL_BRIDGES);
    // An empty file is reported as a failure, just like a missing one.
    EXPECT_FALSE(empty.loadData());
}

} // namespace
