// Every mission file of the source tree, read as the game reads it and checked against the campaign table
// and the map plan (assets/maps/PLAN.md), which says what each fragment holds.
#include "Game.h"
#include "Mission.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace
{

namespace fs = std::filesystem;

// Returns the file byte for byte; binary mode keeps line endings as they are, which the comparison
// of built and source files relies on. A file that cannot be opened gives an empty string and no
// error, so callers that care check for the file themselves.
std::string readText(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The source tree: HF_SOURCE when the test runner sets it, else the tree this test was built from.
fs::path sourceDir()
{
    const char* dir = std::getenv("HF_SOURCE");
    // A variable that is set but empty counts as unset.
    return dir && *dir ? fs::path(dir) : fs::path(HF_TEST_SOURCE_DIR);
}

// What a fragment holds, as the plan's table gives it.
struct Contents
{
    // The members stand in the order of the plan's columns, because readPlan fills them by
    // position. Moving one would shift counts into the wrong field without a compile error. The
    // zero defaults let total() start from an empty sum.
    int bridges = 0, survivors = 0, coins = 0, enemies = 0, radars = 0, mines = 0, fuel = 0;
};

// Keyed by the fragment name between the backquotes. The row "| `x` | 1 | 0 | 4 | 2 | 0 | 0 | 3 |"
// gives 1 bridge, 4 coins, 2 enemies and 3 fuel. Lines of another shape are skipped silently, so a
// badly typed row shows up later as a fragment the plan lacks. If a name occurs twice, the later
// row wins.
std::map<std::string, Contents> readPlan()
{
    std::map<std::string, Contents> plan;
    const std::regex row(R"(^\| `([^`]+)` \| (\d+) \| (\d+) \| (\d+) \| (\d+) \| (\d+) \| (\d+) \| (\d+) \|)");
    std::istringstream in(readText(sourceDir() / "assets/maps/PLAN.md"));
    for (std::string line; std::getline(in, line);)
    {
        std::smatch m;
        if (std::regex_search(line, m, row))
        {
            plan[m[1]] = {std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]),
                          std::stoi(m[6]), std::stoi(m[7]), std::stoi(m[8])};
        }
    }
    return plan;
}

// The "need / have" column of the plan's mission table, by "campaign-mission".
std::map<std::string, std::pair<int, int>> readPlanMissions()
{
    std::map<std::string, std::pair<int, int>> missions;
    // A row starting "| 2-5 | some text | 3 / 4 |" becomes the entry "2-5" with need 3 and have 4.
    // Rows without two numbers in that cell are left out.
    const std::regex row(R"(^\| (\d+-\d+) \| [^|]+ \| (\d+) / (\d+) \|)");
    std::istringstream in(readText(sourceDir() / "assets/maps/PLAN.md"));
    for (std::string line; std::getline(in, line);)
    {
        std::smatch m;
        if (std::regex_search(line, m, row))
        {
            missions[m[1]] = {std::stoi(m[2]), std::stoi(m[3])};
        }
    }
    return missions;
}

// The word a mission file must carry on its first line for this goal. A goal without a case gives
// an empty string.
const char* goalWord(MissionTarget goal)
{
    switch (goal)
    {
    case MissionTarget::DESTROY_ALL_BRIDGES:
        return "DESTROY_ALL_BRIDGES";
    case MissionTarget::DONT_LOSE_LIFE:
        return "DONT_LOSE_LIFE";
    case MissionTarget::RESCUE_ALL_SURVIVORS:
        return "RESCUE_ALL_SURVIVORS";
    case MissionTarget::COLLECT_COINS:
        return "COLLECT_COINS";
    case MissionTarget::DONT_SHOOT:
        return "DONT_SHOOT";
    case MissionTarget::DESTROY_ALL_ENEMIES:
        return "DESTROY_ALL_ENEMIES";
    case MissionTarget::DESTROY_ALL_RADARS:
        return "DESTROY_ALL_RADARS";
    case MissionTarget::DESTROY_ALL_MAGNETIC_MINES:
        return "DESTROY_ALL_MAGNETIC_MINES";
    default:
        return "";
    }
}

// Picks the count that a goal is measured against. A counted goal must need more than 0 and no
// more than this value, so a counted goal without a case here fails the test instead of slipping
// through.
int have(const Contents& c, MissionTarget goal)
{
    switch (goal)
    {
    case MissionTarget::DESTROY_ALL_BRIDGES:
        return c.bridges;
    case MissionTarget::RESCUE_ALL_SURVIVORS:
        return c.survivors;
    case MissionTarget::COLLECT_COINS:
        return c.coins;
    case MissionTarget::DESTROY_ALL_ENEMIES:
        return c.enemies;
    case MissionTarget::DESTROY_ALL_RADARS:
        return c.radars;
    case MissionTarget::DESTROY_ALL_MAGNETIC_MINES:
        return c.mines;
    default:
        return 0;
    }
}

// The campaign table the game builds, independent of the game's own copy.
struct TableRow
{
    CampaignId campaign;
    // Position i is the mission id, while the file and the plan number the same mission i + 1. The
    // numbers are cast to MissionTarget, so renumbering that enum changes what the table means.
    std::vector<int> goals;
};
const std::vector<TableRow> kTable = {
    {1, {0, 0, 5, 5, 0, 0, 5, 5, 4, 3}},
    {2, {0, 5, 0, 5, 1, 0, 5, 5, 0, 2, 3}},
    {3, {5, 5, 5, 6, 0, 0, 2, 4, 0, 1, 7, 3}},
};

// The test framework builds a new fixture object for each test, so `used` starts empty every time
// and a test sees only the fragments of missions it loaded itself.
class MissionFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        plan = readPlan();
        // A fatal failure in SetUp keeps the test body from running, so an unreadable plan gives
        // one message instead of one for each fragment.
        ASSERT_FALSE(plan.empty()) << "no fragment rows in assets/maps/PLAN.md";
    }

    // Reads a mission file of the source tree as the game does; checks its fragments against the plan.
    Mission load(const std::string& path, int id, CampaignId campaign, MissionTarget goal)
    {
        Mission m(id, campaign, "", path, goal);
        const fs::path full = sourceDir() / "assets" / path;
        // Needed beside the read, since readText cannot tell a missing file from an empty one.
        // These checks are EXPECT because ASSERT needs a function returning void.
        EXPECT_TRUE(fs::is_regular_file(full)) << path;
        EXPECT_TRUE(m.loadDataFromText(readText(full))) << path;
        EXPECT_GT(m.getFragmentCount(), 0) << path;
        EXPECT_EQ(static_cast<int>(m.getFragmentNames().size()), m.getFragmentCount()) << path;
        for (const std::string& name : m.getFragmentNames())
        {
            // Asks with count() and not operator[], which would add the unknown name to the plan
            // and hide the gap from later lookups.
            EXPECT_EQ(plan.count(name), 1u) << path << " names " << name << ", which the map plan lacks";
            used.insert(name);
        }
        return m;
    }

    // Adds up per occurrence: a fragment with 2 bridges that the mission names twice contributes
    // 4.
    Contents total(const Mission& m) const
    {
        Contents sum;
        for (const std::string& name : m.getFragmentNames())
        {
            const auto it = plan.find(name);
            // Counts as nothing here; load() has already reported the unknown name.
            if (it == plan.end())
            {
                continue;
            }
            const Contents& c = it->second;
            sum.bridges += c.bridges;
            sum.survivors += c.survivors;
            sum.coins += c.coins;
            sum.enemies += c.enemies;
            sum.radars += c.radars;
            sum.mines += c.mines;
            sum.fuel += c.fuel;
        }
        return sum;
    }

    std::map<std::string, Contents> plan;
    std::set<std::string> used;
};

TEST_F(MissionFilesTest, CampaignMissionsMatchTheTableAndCanBeMet)
{
    const auto planMissions = readPlanMissions();
    int files = 0;
    for (const TableRow& row : kTable)
    {
        for (size_t i = 0; i < row.goals.size(); ++i)
        {
            const auto goal = static_cast<MissionTarget>(row.goals[i]);
            char path[64];
            // For campaign 2 and i = 4 this gives campaigns/campaign_02/mission_05.txt, loaded
            // with id 4.
            std::snprintf(path, sizeof path, "campaigns/campaign_%02d/mission_%02zu.txt", row.campaign, i + 1);
            SCOPED_TRACE(path);
            ++files;
            const Mission m = load(path, static_cast<int>(i), row.campaign, goal);
            const std::string text = readText(sourceDir() / "assets" / path);
            // Compares the raw first line, up to but without the newline. A carriage return before
            // it would stay in the text and fail the comparison.
            EXPECT_EQ(text.substr(0, text.find('\n')), goalWord(goal));
            EXPECT_FALSE(m.isLooping()) << "a stage must end";
            // The fuel check that follows asks for one fuel per two fragments, rounded up: 9
            // fragments need 5, since 4 * 2 = 8 falls short.
            const Contents sum = total(m);
            // Enough refuelling for the length of the map.
            EXPECT_GE(sum.fuel * 2, m.getFragmentCount());
            // Goals with a two-line header carry a count; for the others the count must stay 0.
            if (Mission::getHeaderLines(goal) == 2)
            {
                EXPECT_GT(m.getGoalCount(), 0);
                EXPECT_LE(m.getGoalCount(), have(sum, goal)) << "the fragments cannot satisfy the goal";
                const std::string key = std::to_string(row.campaign) + "-" + std::to_string(i + 1);
                // Fatal, because at() on the next line would throw for a missing key. It ends the
                // whole test, so later missions go unchecked until the plan has the row.
                ASSERT_EQ(planMissions.count(key), 1u) << key;
                EXPECT_EQ(planMissions.at(key), std::make_pair(m.getGoalCount(), have(sum, goal)))
                    << "the plan's need / have column is out of date for " << key;
            }
            else
            {
                EXPECT_EQ(m.getGoalCount(), 0);
            }
            if (goal == MissionTarget::DONT_SHOOT)
            {
                EXPECT_EQ(sum.bridges, 0) << "a bridge cannot be passed without shooting";
            }
            // Player::reset gives three lives, so two can be spent with one left. With 1 survivor
            // on the map, a goal of 3 mines passes and 4 fails.
            if (goal == MissionTarget::DESTROY_ALL_MAGNETIC_MINES)
            {
                // The ordinary aircraft can only ram mines: each costs a life, so the map must give them back.
                EXPECT_GE(sum.survivors + 2, m.getGoalCount());
            }
            if (!m.isOneWeather())
            {
                for (int k = 0; k < m.getFragmentCount(); ++k)
                {
                    EXPECT_NE(m.getFragmentWeather(k), nullptr);
                }
            }
        }
    }
    // Counts the table's entries, 10 + 11 + 12, so a mission dropped from kTable by mistake is
    // noticed.
    EXPECT_EQ(files, 33);
}

TEST_F(MissionFilesTest, RaidTutorialAndDemo)
{
    const Mission raid = load(Game::kRaidFile, 0, Game::kRaidCampaignId, MissionTarget::NONE);
    EXPECT_TRUE(raid.isLooping());
    const Mission tutorial = load(Game::kTutorialFile, 0, 0, MissionTarget::TUTORIAL);
    EXPECT_TRUE(tutorial.isLooping()) << "the tutorial's steps need the map to outlast them";
    const Mission demo = load(Game::kDemoFile, 0, 0, MissionTarget::NONE);
    EXPECT_TRUE(demo.isLooping()) << "the demo plays behind the menus for as long as they show";
    // The demo behind the menus is never started, so it burns no fuel.
    for (const Mission* m : {&raid, &tutorial})
    {
        EXPECT_GE(total(*m).fuel * 2, m->getFragmentCount());
    }
}

TEST_F(MissionFilesTest, EveryPlannedFragmentIsUsedAndTheBuiltTreeHasEveryFile)
{
    // Read every mission first so `used` is complete.
    for (const TableRow& row : kTable)
    {
        for (size_t i = 0; i < row.goals.size(); ++i)
        {
            char path[64];
            std::snprintf(path, sizeof path, "campaigns/campaign_%02d/mission_%02zu.txt", row.campaign, i + 1);
            // The returned mission is not needed; the call is made for the names it adds to
            // `used`.
            load(path, static_cast<int>(i), row.campaign, static_cast<MissionTarget>(row.goals[i]));
        }
    }
    load(Game::kRaidFile, 0, Game::kRaidCampaignId, MissionTarget::NONE);
    load(Game::kTutorialFile, 0, 0, MissionTarget::TUTORIAL);
    load(Game::kDemoFile, 0, 0, MissionTarget::NONE);
    // Goes from the plan to the missions, the opposite direction to the check in load().
    for (const auto& [name, contents] : plan)
    {
        EXPECT_EQ(used.count(name), 1u) << name << " is planned but no mission uses it";
    }

    const char* assets = std::getenv("HF_ASSETS");
    // Without HF_ASSETS there is no built tree to compare, and the test ends with the checks made
    // so far.
    if (!assets)
    {
        return;
    }
    // Walks the source side, so a missing or differing built file is found, but an extra file in
    // the built tree is not.
    for (const auto& entry : fs::recursive_directory_iterator(sourceDir() / "assets/campaigns"))
    {
        if (!entry.is_regular_file())
        {
            continue;
        }
        // The path relative to assets is the same in both trees, so
        // campaigns/campaign_01/mission_01.txt is looked up under HF_ASSETS by that very name.
        const fs::path rel = fs::relative(entry.path(), sourceDir() / "assets");
        const fs::path built = fs::path(assets) / rel;
        EXPECT_TRUE(fs::is_regular_file(built)) << built;
        EXPECT_EQ(readText(built), readText(entry.path())) << rel;
    }
}

} // namespace
