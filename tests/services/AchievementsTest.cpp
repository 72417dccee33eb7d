/*
 * Drives the achievements and leaderboards managers against a games plug-in whose callbacks run
 * when the test asks for them. Charges and finished levels mark achievements pending, sync turns
 * pending ones into plug-in calls, and the confirmation that answer delivers marks them unlocked
 * and updates the play store. Scores wait in the store while signed out and go out on sync, or at
 * once when signed in. The managers share the host and the StoragePlay singleton, so a manager
 * built anew picks up what an earlier one left there.
 */
#include "AchievementCoins.h"
#include "AchievementPoints.h"
#include "AchievementsManager.h"
#include "LeaderboardsManager.h"
#include "PlayManager.h"
#include "ServicesFixture.h"
#include "StoragePlay.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "platform/GameServices.h"

using platform::GameServices;

namespace
{

class AchievementsTest : public ServicesTest
{
protected:
    void SetUp() override
    {
        // The order matters: the plug-in is installed before PlayManager starts, and host.play is
        // set before the two managers that receive the host are built. Manual mode leaves
        // callbacks queued until answer pumps them.
        ServicesTest::SetUp();
        GameServices::Config c;
        c.mode = platform::CallbackQueue::Mode::Manual;
        c.latency = 0.1;
        plugin = GameServices::install(c);
        makeGame();
        play = std::make_unique<PlayManager>();
        play->init();
        host.play = play.get();
        store = StoragePlay::getInstance();
        store->load();
        leaderboards = std::make_unique<LeaderboardsManager>(&host);
        leaderboards->init();
        achievements = std::make_unique<AchievementsManager>(&host);
        achievements->init();
        achievements->createAchievements();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp, so the managers are gone before the plug-in is
        // uninstalled. The Director is reset last, which keeps scheduled work from reaching the
        // next test.
        achievements.reset();
        leaderboards.reset();
        play.reset();
        GameServices::uninstall();
        engine::Director::getInstance()->reset();
        ServicesTest::TearDown();
    }

    void signIn()
    {
        play->signIn();
        answer();
        // A failed ASSERT leaves this helper but not the test that called it, so later checks
        // would still run signed out.
        ASSERT_TRUE(play->isSignedIn());
    }
    /// The plug-in answers on its thread, then the engine's next frame runs what was posted.
    void answer()
    {
        // Must cover the latency of 0.1 set in SetUp; with a smaller step the reply would not be
        // due and the pump would find nothing.
        plugin->getQueue().advance(0.1);
        plugin->getQueue().pumpOnThread();
        engine::Director::getInstance()->getScheduler()->update(0.0f);
    }
    /// A level ends as the game model reports it to the points achievements.
    void levelEnds(float points)
    {
        game->getPlayer()->points = points;
        for (const auto& a : achievements->getAchievements())
            if (auto* p = dynamic_cast<AchievementPoints*>(a.get()))
                p->onLevelFinished();
    }
    // The result of find is used unchecked, so the id has to be one that createAchievements made.
    bool pending(const std::string& id) { return achievements->find(id)->isSubmitPending(); }

    // Not owned by the fixture: TearDown ends it through uninstall.
    GameServices* plugin = nullptr;
    std::unique_ptr<PlayManager> play;
    StoragePlay* store = nullptr;
    std::unique_ptr<LeaderboardsManager> leaderboards;
    std::unique_ptr<AchievementsManager> achievements;
};

} // namespace

TEST_F(AchievementsTest, PointsCountOnlyInTheRaid)
{
    host.raidSelected = false;
    levelEnds(150);
    EXPECT_FALSE(pending("points100")) << "a campaign level leaves it alone";
    host.raidSelected = true;
    // The same 150 points that counted for nothing in the campaign now pass 100 but not 1000. The
    // flag also lands in the store under "pAchS" plus the id.
    levelEnds(150);
    EXPECT_TRUE(pending("points100"));
    EXPECT_FALSE(pending("points1000"));
    EXPECT_TRUE(store->getBoolForKey("pAchSpoints100", false));
    levelEnds(100000);
    for (const char* id : {"points1000", "points10000", "points100000"})
        EXPECT_TRUE(pending(id)) << id;
}

TEST_F(AchievementsTest, OneChargeCanReachSeveralCoinAchievements)
{
    game->getWalletManager()->charge(90);
    EXPECT_FALSE(pending("coins100"));
    // Whether taken alone as 510 or with the earlier 90 as 600, this passes both 100 and 500 and
    // stays below 1000.
    game->getWalletManager()->charge(510);
    EXPECT_TRUE(pending("coins100"));
    EXPECT_TRUE(pending("coins500"));
    EXPECT_FALSE(pending("coins1000"));
}

TEST_F(AchievementsTest, PendingWhileSignedOutSubmittedOnSyncStoredOnConfirmation)
{
    game->getWalletManager()->charge(150);
    achievements->sync();
    EXPECT_TRUE(pending("coins100")) << "signed out: still pending";
    // The empty check comes first because back on an empty vector is undefined.
    EXPECT_TRUE(plugin->getCalls().empty() || plugin->getCalls().back() != "unlockAchievement coins100");

    signIn();
    plugin->clearCalls();
    achievements->sync();
    EXPECT_EQ(plugin->getCalls(), std::vector<std::string>{"unlockAchievement coins100"});
    EXPECT_FALSE(pending("coins100"));
    // Two flags differ here: the one in memory drops once the request is sent, the stored one
    // stays until the reply. That gap is what lets a lost reply be retried after a restart.
    EXPECT_TRUE(store->getBoolForKey("pAchScoins100", false)) << "the stored flag waits for the confirmation";
    achievements->sync();
    EXPECT_EQ(plugin->getCalls().size(), 1u) << "not asked twice";

    answer();
    Achievement* coins = achievements->find("coins100");
    EXPECT_TRUE(coins->isUnlocked());
    EXPECT_TRUE(store->getBoolForKey("pAchUcoins100", false));
    // The default of true makes this fail if the key is merely absent, so a stored false is
    // required.
    EXPECT_FALSE(store->getBoolForKey("pAchScoins100", true));
    EXPECT_FALSE(store->isChanged()) << "the play store was written";

    game->getWalletManager()->charge(1000);
    EXPECT_FALSE(coins->isSubmitPending()) << "an unlocked achievement is not checked again";
}

TEST_F(AchievementsTest, AnUnconfirmedUnlockIsAskedAgainAfterTheNextLaunch)
{
    game->getWalletManager()->charge(150);
    signIn();
    achievements->sync();
    achievements->save();
    // The services never answer; the app restarts.
    plugin->getQueue().clear();
    // The assignment builds the new manager before it destroys the old one; init and
    // createAchievements then run with just the new one alive. PlayManager is kept, so the session
    // is still signed in.
    achievements = std::make_unique<AchievementsManager>(&host);
    achievements->init();
    achievements->createAchievements();
    EXPECT_TRUE(pending("coins100"));
    plugin->clearCalls();
    achievements->sync();
    EXPECT_EQ(plugin->getCalls(), std::vector<std::string>{"unlockAchievement coins100"});
}

TEST_F(AchievementsTest, LeaderboardScoresWaitSignedOutAndGoOnSync)
{
    plugin->clearCalls();
    leaderboards->submitRaid(1234.9f);
    EXPECT_TRUE(store->getBoolForKey("pLeaderSR", false));
    EXPECT_FLOAT_EQ(store->getFloatForKey("pLeaderR", 0), 1234.9f);
    leaderboards->submitCampaign(1, 500);
    leaderboards->submitCampaign(1, 800);
    EXPECT_FLOAT_EQ(store->getFloatForKey("pLeaderC1", 0), 800) << "only the last score is kept";
    leaderboards->submitCampaign(4, 100);
    // Number 4 leaves no pending key, unlike 1 above and 3 below.
    EXPECT_FALSE(store->hasKey("pLeaderSC4"));
    EXPECT_TRUE(plugin->getCalls().empty());

    // After a restart the pending scores come back from the store.
    leaderboards = std::make_unique<LeaderboardsManager>(&host);
    leaderboards->init();
    EXPECT_TRUE(leaderboards->isRaidPending());
    EXPECT_TRUE(leaderboards->isCampaignPending(1));
    EXPECT_FALSE(leaderboards->isCampaignPending(2));

    signIn();
    plugin->clearCalls();
    leaderboards->sync();
    // The raid goes first, and fractions are cut rather than rounded: 1234.9 is sent as 1234.
    // Campaign 1 sends 800, the later of its two scores.
    EXPECT_EQ(plugin->getCalls(), (std::vector<std::string>{"submitScore RAID 1234", "submitScore Campaign 1 800"}));
    EXPECT_FALSE(store->getBoolForKey("pLeaderSR", true));
    EXPECT_FALSE(store->getBoolForKey("pLeaderSC1", true));
    plugin->clearCalls();
    leaderboards->sync();
    EXPECT_TRUE(plugin->getCalls().empty());
    // Signed in by now, so the score goes out without a sync, with 77.5 cut to 77. The best score
    // is read after answer has let the plug-in process it.
    leaderboards->submitCampaign(3, 77.5f);
    EXPECT_EQ(plugin->getCalls(), std::vector<std::string>{"submitScore Campaign 3 77"});
    answer();
    EXPECT_EQ(plugin->getBestScore("Campaign 3"), 77);
}
