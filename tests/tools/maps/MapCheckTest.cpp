/*
 * Writes small map, mission and plan files to /tmp, reads them back through the maps functions,
 * and compares the resulting reports and problem texts with what is expected. The fragment tests
 * go through check(), which builds a grid, compiles it against the tile set loaded in SetUp and
 * hands back the report, while the problems gather in the caller's vector. The mission test works
 * without files: it builds the reports by hand and keys them by fragment name. Problems are
 * matched by a part of their text, so rewording a message in the checker also means changing the
 * tables here.
 */
#include "Fragment.h"
#include "MapCheck.h"
#include "TileSet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace
{

// Seventeen columns: land in 0 to 4, water in 5 to 11, land in 12 to 16. The object columns and
// the expected seam below are counted against this row.
const std::string kRiver = "#####~~~~~~~#####";

class MapCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a
        // tile set that failed to load.
        ASSERT_TRUE(set.load(std::string(HF_TEST_SOURCE_DIR) + "/assets/maps/tiles.txt", error)) << error;
    }

    std::string temp(const std::string& name) const
    {
        // The process id keeps test processes that run side by side from overwriting each other's
        // files.
        return "/tmp/hf_mapcheck_" + std::to_string(::getpid()) + "_" + name;
    }

    // A straight fragment of 30 rows with some rows replaced and the given object lines.
    maps::FragmentReport check(const std::vector<std::pair<int, std::string>>& rows, const std::string& objects,
                               std::vector<std::string>& problems, const std::string& name = "test_a")
    {
        std::vector<std::string> grid(30, kRiver);
        // Row numbers count from 0 at the top and must stay below 30, since the subscript is not
        // checked.
        for (const auto& [row, text] : rows)
            grid[static_cast<size_t>(row)] = text;
        std::string path = temp(name + ".txt");
        {
            // The inner block closes the stream, and so flushes it, before readFragment opens the
            // same path.
            std::ofstream out(path);
            out << "grid\n";
            for (const std::string& r : grid)
                out << r << "\n";
            out << "objects\n" << objects;
        }
        maps::FragmentSource src;
        maps::FragmentTiles tiles;
        std::string error;
        // ASSERT_TRUE needs a function that returns void, so a failed read is only recorded here
        // and the later steps still run.
        EXPECT_TRUE(maps::readFragment(path, src, error)) << error;
        EXPECT_TRUE(maps::compileTiles(set, src, tiles, error)) << error;
        std::remove(path.c_str());
        maps::FragmentReport report;
        maps::checkFragment(set, src, tiles, report, problems);
        return report;
    }

    static bool mentions(const std::vector<std::string>& problems, const std::string& what)
    {
        for (const std::string& p : problems)
            if (p.find(what) != std::string::npos)
                return true;
        return false;
    }

    maps::TileSet set;
};

TEST_F(MapCheckTest, APlayableFragmentPassesAndIsCounted)
{
    std::vector<std::string> problems;
    // The bridge starts at column 5 and spans 7, which covers the water columns 5 to 11 of row 10;
    // the tank and the soldier stand on it. The boat's bounds of 64 are two tiles of 32, so from
    // column 8 it patrols columns 6 to 10 and stays on water.
    maps::FragmentReport r = check({{10, "=====~~~~~~~====="}},
                                   "bridge at=5,10 span=7\n"
                                   "tank at=7,10 direction=right speedx=20 minx=-32 maxx=32 static=false\n"
                                   "boat at=8,20 direction=left speedx=30 minx=-64 maxx=64 static=false\n"
                                   "submarine at=8,5\n"
                                   "submarine at=9,6 static=false direction=left minx=-32 maxx=32 waiting=true\n"
                                   "jet at=8,12 direction=right waiting=true\n"
                                   "soldier at=6,10 static=false\n"
                                   "aircraft at=8,15\ncoin at=7,24\nring at=9,24\nsurvivor at=6,18\n",
                                   problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    maps::FragmentCounts expected;
    expected.bridges = 1;
    expected.enemies = 5; // tank, boat, the moving submarine, jet, soldier; the static submarine is scenery
    expected.fuel = 1;
    expected.coins = 1;
    expected.rings = 1;
    expected.survivors = 1;
    EXPECT_EQ(r.counts, expected);
    EXPECT_DOUBLE_EQ(r.height, 960);
    ASSERT_EQ(r.fuelAt.size(), 1u);
    // The fragment is 30 rows of 32 high. Row 15 has its centre 15.5 tiles below the top, and the
    // position counts from the bottom: 960 - 496 = 464.
    EXPECT_DOUBLE_EQ(r.fuelAt[0], 960 - 15.5 * 32);
    EXPECT_EQ(r.seam, (std::vector<bool>{false, false, false, false, false, true, true, true, true, true, true, true,
                                         false, false, false, false, false}));
}

TEST_F(MapCheckTest, RefusesWhatCannotBePlayed)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<int, std::string>> rows;
        const char* objects;
        const char* problem;
    };
    // Each entry changes the straight river in one respect. For example, maxx=128 takes the boat
    // from column 8 four tiles to the right, to column 12, the first land column. dx=400 pushes
    // the coin past the side of a fragment that is 17 * 32 = 544 wide, and span=5 covers five of
    // the seven water columns.
    const Case cases[] = {
        {"a dam across the river", {{14, "#################"}}, "", "the river breaks at row"},
        {"a channel too narrow to fly", {{14, "########~########"}}, "", "the river breaks at row"},
        {"a seam that does not meet the others", {{1, "####~~~~~~~~#####"}}, "", "does not let the river through"},
        {"an object beyond the side", {}, "coin at=8,5 dx=400\n", "lies outside the fragment"},
        {"a boat on land", {}, "boat at=1,5\n", "needs open water"},
        {"a boat on a sandbar", {{6, "#####~~~::~~#####"}, {7, "#####~~~::~~#####"}}, "boat at=8,6\n",
         "needs open water"},
        {"a tank in the river", {}, "tank at=8,5\n", "needs land to stand on"},
        {"a radar far from the river", {}, "radar at=1,5\n", "cannot be shot from the river"},
        {"a coin out of reach", {}, "coin at=1,5\n", "out of the aircraft's reach"},
        {"a bridge narrower than a segment", {{10, "=====~~~~~~~====="}}, "bridge at=5,10 span=0.5\n",
         "narrower than one segment"},
        {"a bridge that leaves a channel open", {{10, "=====~~~~~~~====="}}, "bridge at=5,10 span=5\n",
         "does not reach from bank to bank"},
        {"a mover without bounds", {}, "boat at=8,5 static=false\n", "has no bounds"},
        {"a mover with an unknown direction", {}, "boat at=8,5 static=false direction=sideways minx=-32 maxx=32\n",
         "unknown direction 'sideways'"},
        {"a mover going up", {}, "boat at=8,5 static=false direction=up minx=-32 maxx=32\n",
         "only patrol sideways"},
        {"a patrol that runs aground", {}, "boat at=8,5 static=false minx=-32 maxx=128\n",
         "patrols off its ground"},
        {"a speed on a standing object", {}, "boat at=8,5 speedx=40 minx=-32 maxx=32\n", "stands still"},
        {"an unknown object", {}, "dragon at=8,5\n", "unknown object type 'dragon'"},
    };
    for (const Case& c : cases)
    {
        // A fresh list for each case, so that a problem left from an earlier one cannot satisfy
        // this expectation.
        std::vector<std::string> problems;
        check(c.rows, c.objects, problems);
        EXPECT_TRUE(mentions(problems, c.problem))
            << c.what << ": " << (problems.empty() ? std::string("no problem") : problems.front());
    }
}

TEST_F(MapCheckTest, ReadsTheMapOfAMissionFile)
{
    // The files here are written through temporary streams, which close at the end of their
    // statement, so the text is complete before the reader opens the path.
    std::string path = temp("mission.txt");
    // CR LF ends read like LF; fragments with their own weather take two lines more.
    std::ofstream(path) << "COLLECT_COINS\r\n12\r\n0\r\nDAY\r\nSUNNY\r\n0\r\n0\r\n2\r\nmaps/a_1.tmx\r\nDAY\r\n"
                           "RAIN\r\nmaps/b_2.tmx\r\nNIGHT\r\nSNOW\r\n";
    maps::MissionMap m;
    std::string error;
    ASSERT_TRUE(maps::readMissionMap(path, m, error)) << error;
    EXPECT_EQ(m.goal, "COLLECT_COINS");
    EXPECT_EQ(m.goalCount, 12);
    EXPECT_FALSE(m.looping);
    EXPECT_EQ(m.fragments, (std::vector<std::string>{"maps/a_1.tmx", "maps/b_2.tmx"}));
    // A goal without a count has no count line; empty lines do not count.
    std::ofstream(path) << "RAID\n\n1\nDAY\nSUNNY\n1\n1\n1\nmaps/c.tmx\n";
    ASSERT_TRUE(maps::readMissionMap(path, m, error)) << error;
    // The same map object is read into again: the count of 12 and the two fragments of the first
    // file must be replaced, not kept or added to.
    EXPECT_EQ(m.goalCount, 0);
    EXPECT_TRUE(m.looping);
    EXPECT_EQ(m.fragments, (std::vector<std::string>{"maps/c.tmx"}));
    // The number before the first path is the count of fragments; this file promises 3 and lists
    // one, so reading must fail.
    std::ofstream(path) << "RAID\n1\nDAY\nSUNNY\n1\n1\n3\nmaps/c.tmx\n";
    EXPECT_FALSE(maps::readMissionMap(path, m, error));
    std::remove(path.c_str());
    EXPECT_EQ(maps::fragmentName("maps/valley_01.tmx"), "valley_01");
}

TEST_F(MapCheckTest, MissionsNeedTheirGoalFuelAndJoiningSeams)
{
    auto fragment = [](int bridges, int coins, std::vector<double> fuel, double height = 1280) {
        maps::FragmentReport r;
        r.counts.bridges = bridges;
        r.counts.coins = coins;
        // Derived from the positions, so the fuel count and fuelAt cannot disagree.
        r.counts.fuel = static_cast<int>(fuel.size());
        r.fuelAt = fuel;
        r.height = height;
        r.seam = {false, true, true, false};
        return r;
    };
    std::map<std::string, maps::FragmentReport> reports = {
        {"a", fragment(1, 4, {640})}, {"b", fragment(0, 6, {640})}, {"dry", fragment(0, 0, {})},
        {"late", fragment(0, 0, {1200})}};
    reports["odd"] = fragment(0, 0, {640});
    // Shares column 1 with the usual seam {false, true, true, false}, yet is expected not to join:
    // a partial overlap of the two rivers is not enough.
    reports["odd"].seam = {true, true, false, false};

    struct Case
    {
        const char* what;
        maps::MissionMap mission;
        const char* problem; // empty: no problem
    };
    auto mission = [](const char* goal, int count, bool looping, std::vector<std::string> names) {
        maps::MissionMap m;
        m.path = "m.txt";
        m.goal = goal;
        m.goalCount = count;
        m.looping = looping;
        // A mission holds paths while the reports are keyed by bare names, so "a" goes in as
        // maps/a.tmx and has to be found again as "a".
        for (const std::string& n : names)
            m.fragments.push_back("maps/" + n + ".tmx");
        return m;
    };
    // Fragments a and b hold 4 + 6 = 10 coins, so a goal of 10 passes and 11 fails. With dry in
    // front of late the first aircraft stands 1280 + 1200 = 2480 from the start, which is refused;
    // the loop of a and b has 1280 between aircraft both inside the map and round the end, which
    // passes.
    const Case cases[] = {
        {"coins enough", mission("COLLECT_COINS", 10, false, {"a", "b"}), ""},
        {"too few coins", mission("COLLECT_COINS", 11, false, {"a", "b"}), "its fragments hold 10"},
        {"too few bridges", mission("DESTROY_ALL_BRIDGES", 2, false, {"a", "b"}), "its fragments hold 1"},
        {"a bridge where shooting is forbidden", mission("DONT_SHOOT", 0, false, {"b", "a"}), "only a shot opens"},
        {"an unknown fragment", mission("DONT_LOSE_LIFE", 0, false, {"a", "gone"}), "which no fragment source"},
        {"a seam that does not join", mission("DONT_LOSE_LIFE", 0, false, {"a", "odd"}), "does not join"},
        // 640 to 1919 + 640 = 1919 points between two aircraft: too far on a full tank.
        {"a dry fragment between two", mission("DONT_LOSE_LIFE", 0, false, {"a", "dry", "b"}), "without a refuelling"},
        {"the first aircraft too far up", mission("DONT_LOSE_LIFE", 0, false, {"dry", "late"}), "without a refuelling"},
        // A looping map runs from its last aircraft round to the first.
        {"a loop that closes in reach", mission("NONE", 0, true, {"a", "b"}), ""},
        {"a loop too long round", mission("NONE", 0, true, {"late", "dry", "a"}), "without a refuelling"},
        {"the demo refuels from nothing", mission("DEMO", 0, true, {"dry", "dry"}), ""},
        {"the demo with coins", mission("DEMO", 0, true, {"dry", "a"}), "the demo holds none"},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> problems;
        maps::checkMission(c.mission, reports, problems);
        // An empty text demands that no problem is reported at all, whereas mentions() accepts
        // further problems beside the expected one.
        if (std::string(c.problem).empty())
            EXPECT_TRUE(problems.empty()) << c.what << ": " << problems.front();
        else
            EXPECT_TRUE(mentions(problems, c.problem))
                << c.what << ": " << (problems.empty() ? std::string("no problem") : problems.front());
    }
}

TEST_F(MapCheckTest, ReadsThePlansFragmentTable)
{
    std::string path = temp("plan.md");
    std::ofstream(path) << "| Fragment | ... |\n|---|\n| `maps/valley_01.tmx` | 1 | 2 | 3 | 4 | 5 | 6 | 7 | notes |\n";
    std::map<std::string, maps::FragmentCounts> plan;
    std::string error;
    ASSERT_TRUE(maps::readPlan(path, plan, error)) << error;
    std::remove(path.c_str());
    // Checked before the subscript below, which would insert a zeroed entry for a missing name.
    ASSERT_EQ(plan.count("valley_01"), 1u);
    const maps::FragmentCounts& c = plan["valley_01"];
    // The seven figures differ from each other, so reading two columns in the wrong order shows
    // up.
    EXPECT_EQ(std::vector<int>({c.bridges, c.survivors, c.coins, c.enemies, c.radars, c.mines, c.fuel}),
              std::vector<int>({1, 2, 3, 4, 5, 6, 7}));
}

} // namespace
