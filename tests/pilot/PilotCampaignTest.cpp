// The test pilot flies every campaign mission from a fresh install, as a player starts it from the menus, and
// must win each with its goal met and at least one star; the model's figures and the stores are checked after.
#include "PilotFlight.h"

#include "Campaign.h"
#include "Game.h"
#include "GameApp.h"
#include "GameController.h"
#include "Mission.h"
#include "Player.h"
#include "StorageBase.h"
#include "WalletManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{

/// The progress store as the next launch reads it from the data folder.
class StoreOnDisk : public StorageBase
{
public:
    StoreOnDisk() : StorageBase("UserData.dat") { load(); }
};

struct MissionCase
{
    int campaign;
    int mission; // counted from 0
};

std::string caseName(const ::testing::TestParamInfo<MissionCase>& info)
{
    return "Campaign" + std::to_string(info.param.campaign) + "Mission" + std::to_string(info.param.mission + 1);
}

std::vector<MissionCase> missionsOf(int campaign, int count)
{
    std::vector<MissionCase> cases;
    for (int m = 0; m < count; ++m)
        cases.push_back({campaign, m});
    return cases;
}

/// The stars the model must have given for the flight: the rules of the result, from the flight's own counts.
int expectedStars(MissionTarget goal, const Player& p)
{
    if (goal == MissionTarget::DONT_SHOOT)
        return !p.lifeLost ? 3 : (p.lives > 1 ? 1 : 0);
    const float accuracy = p.shots == 0 ? 1.0f : static_cast<float>(p.hits) / static_cast<float>(p.shots);
    if (!p.lifeLost && accuracy >= 0.9f)
        return 3;
    if (accuracy > 0.8f)
        return 2;
    return accuracy > 0.7f ? 1 : 0;
}

class CampaignPilot : public PilotFlight, public ::testing::WithParamInterface<MissionCase>
{
};

} // namespace

TEST_P(CampaignPilot, WinsTheMissionWithItsGoalMetAndAStar)
{
    const MissionCase c = GetParam();
    launch();
    ASSERT_FALSE(HasFatalFailure());
    game()->setCurrentCampaign(c.campaign);
    game()->setCurrentMission(c.mission);
    Campaign* campaign = game()->getCurrentCampaign();
    ASSERT_NE(campaign, nullptr);
    const auto& missions = campaign->getMissions();
    ASSERT_LT(static_cast<size_t>(c.mission), missions.size());
    Mission* mission = missions.at(static_cast<size_t>(c.mission)).get();
    mission->load();
    Mission* next = static_cast<size_t>(c.mission) + 1 < missions.size()
                        ? missions.at(static_cast<size_t>(c.mission) + 1).get()
                        : nullptr;
    if (next)
    {
        next->load();
        ASSERT_FALSE(next->isUnlocked()) << "a fresh install has the next mission locked";
    }
    const MissionTarget goal = mission->getGoal();
    WalletManager* wallet = game()->getWalletManager();
    const float coinsBefore = wallet->getCoins();

    controller()->doLoadingPlayStage();
    ASSERT_TRUE(runUntil(State::PlayStage, 15.0f));
    const FlightLog log = fly(State::PlayStage, goal, 400.0f);
    const std::string name = "campaign " + std::to_string(c.campaign) + " mission " + std::to_string(c.mission + 1);
    print(name, log);

    {
        const int* left = game()->getPlayer()->getGoalCounter(goal);
        ASSERT_EQ(log.end, State::MissionComplete)
            << name << " ended in state " << toInt(log.end) << ", goal counter " << (left ? *left : 0);
    }
    const Player& player = *game()->getPlayer();
    // The goal.
    switch (goal)
    {
    case MissionTarget::DONT_SHOOT:
        EXPECT_EQ(player.shots, 0);
        break;
    case MissionTarget::DONT_LOSE_LIFE:
        EXPECT_FALSE(player.lifeLost);
        EXPECT_EQ(log.livesLost, 0);
        break;
    default:
    {
        const int* counter = const_cast<Player&>(player).getGoalCounter(goal);
        ASSERT_NE(counter, nullptr);
        EXPECT_LE(*counter, 0) << "goal counter";
        break;
    }
    }
    if (goal == MissionTarget::COLLECT_COINS)
    {
        EXPECT_EQ(player.coins, mission->getGoalCount() - log.coinsCollected);
    }
    // Stars, points and coins.
    EXPECT_GE(player.stars, 1);
    EXPECT_EQ(player.stars, expectedStars(goal, player));
    EXPECT_EQ(player.lifeLost, log.livesLost > 0);
    EXPECT_GT(player.points, 0.0f);
    EXPECT_FLOAT_EQ(mission->getPoints(), player.points);
    EXPECT_EQ(mission->getOrders(), player.stars);
    EXPECT_TRUE(mission->isFinished());
    EXPECT_FLOAT_EQ(wallet->getCoins(), coinsBefore + log.coinsCharged);
    if (next)
    {
        EXPECT_TRUE(next->isUnlocked());
    }

    // The stores on disk, as the next launch finds them.
    const std::string key = "_" + std::to_string(c.campaign) + "_" + std::to_string(mission->getId());
    {
        StoreOnDisk store;
        EXPECT_TRUE(store.getBoolForKey("prefMissionFinished" + key, false));
        EXPECT_EQ(store.getIntegerForKey("pMissionOrders" + key, 0), player.stars);
        EXPECT_FLOAT_EQ(store.getFloatForKey("pMissionPoints" + key, 0.0f), player.points);
        if (next)
        {
            EXPECT_TRUE(store.getBoolForKey(
                "prefMissionUnlocked_" + std::to_string(c.campaign) + "_" + std::to_string(next->getId()), false));
        }
    }
}

// Every mission of the three campaigns.
INSTANTIATE_TEST_SUITE_P(Campaign1, CampaignPilot, ::testing::ValuesIn(missionsOf(1, 10)), caseName);
INSTANTIATE_TEST_SUITE_P(Campaign2, CampaignPilot, ::testing::ValuesIn(missionsOf(2, 11)), caseName);
INSTANTIATE_TEST_SUITE_P(Campaign3, CampaignPilot, ::testing::ValuesIn(missionsOf(3, 12)), caseName);
