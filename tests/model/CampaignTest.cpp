/*
 * Checks the campaign table and a player's progress through it, from a fresh install to the last
 * mission of the last campaign. The tests launch a whole game and read back unlock flags, stars
 * and totals, or build Campaign and Mission objects by hand for cases the table does not hold.
 * Campaign ids start at 1 and mission ids at 0, while files and titles number missions from 1.
 * Progress passes through Storage from one game to the next launch.
 */
#include "ModelFixture.h"

#include "Game.h"

namespace
{

class CampaignTest : public ModelFixture
{
protected:
    // Loads the player's current stage mission and marks it finished with a perfect result.
    static void finishCurrent(Game& g)
    {
        // Without a mode the current mission is the demo one, so the stage has to be loaded before
        // the mission is fetched.
        g.loadLevelStage();
        Mission* m = g.getCurrentMission();
        ASSERT_NE(m, nullptr);
        m->setOrders(3);
        m->setFinished(true);
        g.unlockNextMission();
    }
};

TEST_F(CampaignTest, TableAndFreshInstall)
{
    auto game = launch();
    const auto& campaigns = game->getCampaignsManager()->getCampaigns();
    ASSERT_EQ(campaigns.size(), 3u);
    const int counts[] = {10, 11, 12};
    for (size_t i = 0; i < 3; ++i)
    {
        const Campaign& c = *campaigns[i];
        EXPECT_EQ(c.getId(), static_cast<int>(i) + 1);
        EXPECT_EQ(c.getMissionCount(), counts[i]);
        EXPECT_EQ(c.getLastMissionId(), counts[i] - 1);
        EXPECT_EQ(c.getImage(), "gfx/campaigns/campaign_" + std::to_string(i + 1) + ".png");
        EXPECT_EQ(c.isUnlocked(), i == 0);
        EXPECT_EQ(c.getIdRoman(), (std::vector<std::string>{"I", "II", "III"})[i]);
        for (const auto& m : c.getMissions())
        {
            EXPECT_EQ(m->isUnlocked(), i == 0 && m->getId() == 0) << c.getId() << "/" << m->getId();
        }
    }
    Campaign* c1 = game->getCampaignsManager()->getCampaign(1);
    EXPECT_EQ(c1->getOrders(), 0);
    EXPECT_EQ(c1->getPoints(), 0.0f);
    EXPECT_EQ(c1->getCompletion(), 0.0f);

    Mission* m = game->getCampaignsManager()->getCampaign(2)->getMission(4);
    EXPECT_EQ(m->getFile(), "campaigns/campaign_02/mission_05.txt");
    EXPECT_EQ(m->getTitle(), "Mission 5");
    EXPECT_EQ(m->getGoal(), MissionTarget::DONT_LOSE_LIFE);
    EXPECT_EQ(game->getCampaignsManager()->getCampaign(3)->getMission(10)->getGoal(),
              MissionTarget::DESTROY_ALL_MAGNETIC_MINES);
    // Ids past the end give null: there are three campaigns, and campaign 1 ends at mission id 9.
    EXPECT_EQ(game->getCampaignsManager()->getCampaign(4), nullptr);
    EXPECT_EQ(c1->getMission(10), nullptr);
}

TEST_F(CampaignTest, FinishingAMissionUnlocksTheNextAndTheLastUnlocksTheNextCampaign)
{
    auto game = launch();
    finishCurrent(*game);
    EXPECT_TRUE(game->getCampaignsManager()->getCampaign(1)->getMission(1)->isUnlocked());
    EXPECT_EQ(game->getCampaignsManager()->getCampaign(1)->getOrders(), 3); // the campaign reloaded its totals
    EXPECT_TRUE(game->moveToNextMission());
    EXPECT_EQ(game->getPlayer()->getCurrentMissionId(), 1);

    // Jumps to the last of the ten missions while 2 to 8 are unfinished: campaign 2 opens on the
    // last mission alone, not on a completed campaign.
    game->setCurrentMission(9);
    finishCurrent(*game);
    Campaign* c2 = game->getCampaignsManager()->getCampaign(2);
    EXPECT_TRUE(c2->isUnlocked());
    EXPECT_TRUE(c2->getMission(0)->isUnlocked());
    // The result is false, yet the player stands at campaign 2, mission 0 afterwards. Read the
    // ids, not the result, to learn where the player is.
    EXPECT_FALSE(game->moveToNextMission());
    EXPECT_EQ(game->getPlayer()->getCurrentCampaignId(), 2);
    EXPECT_EQ(game->getPlayer()->getCurrentMissionId(), 0);

    // All of it survives a relaunch.
    game->save();
    // launch() runs before the assignment replaces the old game, so the explicit save has to come
    // first.
    game = launch();
    EXPECT_TRUE(game->getCampaignsManager()->getCampaign(2)->isUnlocked());
    EXPECT_TRUE(game->getCampaignsManager()->getCampaign(1)->getMission(9)->isFinished());
    EXPECT_EQ(game->getCampaignsManager()->getCampaign(1)->getMission(9)->getOrders(), 3);
    EXPECT_EQ(game->getPlayer()->getCurrentCampaignId(), 2);
}

TEST_F(CampaignTest, LastMissionOfTheLastCampaignUnlocksNothing)
{
    auto game = launch();
    game->getCampaignsManager()->getCampaign(3)->unlock();
    game->setCurrentCampaign(3);
    game->setCurrentMission(11);
    finishCurrent(*game);
    EXPECT_FALSE(game->moveToNextMission());
    EXPECT_EQ(game->getPlayer()->getCurrentCampaignId(), 3);
    EXPECT_EQ(game->getPlayer()->getCurrentMissionId(), 11);
}

TEST_F(CampaignTest, NextMissionLockedMeansNoMove)
{
    auto game = launch();
    EXPECT_FALSE(game->moveToNextMission());
    EXPECT_EQ(game->getPlayer()->getCurrentMissionId(), 0);
}

TEST_F(CampaignTest, BestResultsOnlyImprove)
{
    auto game = launch();
    Mission* m = game->getCampaignsManager()->getCampaign(1)->getMission(0);
    m->setOrders(2);
    m->setPoints(100.0f);
    // Lower values are ignored, for stars and points separately: 2 then 1 keeps 2, and 100, 50,
    // 150 ends at 150.
    m->setOrders(1);
    m->setPoints(50.0f);
    EXPECT_EQ(m->getOrders(), 2);
    EXPECT_EQ(m->getPoints(), 100.0f);
    m->setPoints(150.0f);
    EXPECT_EQ(m->getPoints(), 150.0f);
    EXPECT_EQ(Storage::getInstance()->getIntegerForKey("pMissionOrders_1_0", 0), 2);
    EXPECT_EQ(Storage::getInstance()->getFloatForKey("pMissionPoints_1_0", 0.0f), 150.0f);
}

TEST_F(CampaignTest, LockedCampaignIgnoresStoredMissionStates)
{
    Storage* s = Storage::getInstance();
    // Only keys of mission 2/3 are written, before the launch. Campaign 2 itself stays locked, so
    // both the unlock flag and the stars are disregarded.
    s->setBoolForKey("prefMissionUnlocked_2_3", true);
    s->setIntegerForKey("pMissionOrders_2_3", 3);
    s->save();
    auto game = launch();
    const Mission* m = game->getCampaignsManager()->getCampaign(2)->getMission(3);
    EXPECT_FALSE(m->isUnlocked());
    EXPECT_EQ(m->getOrders(), 0);
}

TEST_F(CampaignTest, NeighboursAndWords)
{
    auto game = launch();
    CampaignsManager* cm = game->getCampaignsManager();
    Campaign* c1 = cm->getCampaign(1);
    Campaign* c3 = cm->getCampaign(3);
    EXPECT_EQ(cm->getNextCampaign(c1), cm->getCampaign(2));
    EXPECT_EQ(cm->getNextCampaign(c3), nullptr);
    // It shares id 1 with the real campaign but is not in the table, so a matching id alone finds
    // no neighbour.
    Campaign stranger(1, "x", true);
    EXPECT_EQ(cm->getNextCampaign(&stranger), nullptr);
    EXPECT_EQ(cm->getNextMission(c1, c1->getMission(9)), nullptr);
    EXPECT_EQ(cm->getNextMission(c1, c3->getMission(0)), nullptr);
    EXPECT_EQ(Campaign(6, "", false).getIdRoman(), "S");
    EXPECT_EQ(Campaign(5, "", false).getIdRoman(), "V");

    Mission m(0, 1, "t", "f", MissionTarget::NONE);
    EXPECT_EQ(m.parseStringTarget("DESTROY_ALL_RADARS"), MissionTarget::DESTROY_ALL_RADARS);
    EXPECT_EQ(m.parseStringTarget("TIME_RAID"), MissionTarget::TIME_RAID);
    // Matching is exact: a trailing space or lower case gives UNKNOWN.
    EXPECT_EQ(m.parseStringTarget("DONT_SHOOT "), MissionTarget::UNKNOWN);
    EXPECT_EQ(m.parseStringTarget("dont_shoot"), MissionTarget::UNKNOWN);
    EXPECT_EQ(m.getGoal(), MissionTarget::UNKNOWN);
}

TEST_F(CampaignTest, CalculateAllTotals)
{
    Campaign c(1, "", true);
    EXPECT_EQ(c.addMission("a", "a", MissionTarget::DONT_SHOOT), 0);
    EXPECT_EQ(c.addMission("b", "b", MissionTarget::DONT_SHOOT), 1);
    c.calculateAll(); // no division trouble with nothing finished
    EXPECT_EQ(c.getCompletion(), 0.0f);
    c.getMission(0)->setOrders(2);
    c.getMission(0)->setPoints(40.0f);
    c.getMission(0)->setFinished(true);
    c.getMission(1)->setOrders(1);
    c.getMission(1)->setPoints(2.5f);
    // Stars 2 + 1 = 3 and points 40 + 2.5 = 42.5 include the unfinished mission 1, while
    // completion counts finished missions, 1 of 2 = 0.5.
    c.calculateAll();
    EXPECT_EQ(c.getOrders(), 3);
    EXPECT_EQ(c.getPoints(), 42.5f);
    EXPECT_EQ(c.getCompletion(), 0.5f);
    Campaign empty(2, "", false);
    // No missions at all must give 0, not the NaN of 0 / 0, which would fail the comparison.
    empty.calculateAll();
    EXPECT_EQ(empty.getCompletion(), 0.0f);
}

} // namespace
