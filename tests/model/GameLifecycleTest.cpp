/*
 * Checks how the game and its levels start, pause, continue, stop and shut down, and who is told
 * about it. Tests call the game directly or send it events, then compare the exact order of
 * entries in the logs; a call that changes no state should add none. Others put ids into Storage,
 * restart and check what the next game makes of them. A game is constructed, preloaded and loaded
 * in that order, and term() may follow any of these steps.
 */
#include "GameFixture.h"

namespace
{

using GameLifecycleTest = GameFixture;

TEST_F(GameLifecycleTest, StartStopPauseResumeTellOnlyOnChange)
{
    // The game is neither running nor paused yet, so both calls are silent; a pause, in contrast,
    // is accepted before the start.
    game->stopGame();
    game->resumeGame();
    EXPECT_TRUE(hooks.log.empty());
    game->pauseGame();
    game->pauseGame();
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"paused"}));
    EXPECT_TRUE(game->isPaused());
    game->startGame(); // clears the pause
    EXPECT_TRUE(game->isGameRunning());
    game->startGame();
    game->stopGame();
    game->stopGame();
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"paused", "started", "stopped"}));
    EXPECT_TRUE(game->getWeatherManager()->isRunning()); // the weather keeps running
}

TEST_F(GameLifecycleTest, LevelLoadAndPlayOrder)
{
    writeStage(1, MissionTarget::DESTROY_ALL_BRIDGES, 3);
    game->setCurrentMission(0);
    game->loadLevelStage();
    game->playLevelStage();
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"loaded", "levelStarted"}));
    EXPECT_GE(hooks.playerChanges, 1);
    EXPECT_TRUE(game->isStageMode());
    EXPECT_FALSE(game->isRaidMode());
    EXPECT_EQ(game->getStatisticsManager()->missionsStarted, 1.0f);
    game->loadTutorial();
    game->playTutorial();
    EXPECT_TRUE(game->isTutorialMode());
    EXPECT_FALSE(game->isStageMode());
    EXPECT_EQ(game->getStatisticsManager()->missionsStarted, 1.0f); // the tutorial counts nowhere
    EXPECT_EQ(game->getStatisticsManager()->raidsStarted, 0.0f);
}

TEST_F(GameLifecycleTest, ListenersAreToldInOrderAndMayLeaveDuringANotification)
{
    struct Named : GameListener
    {
        Named(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
        void onLevelFailed() override
        {
            log.push_back(name);
            if (leave)
            {
                leave();
            }
        }
        std::string name;
        std::vector<std::string>& log;
        std::function<void()> leave;
    };
    std::vector<std::string> order;
    Named controller("controller", order), achievements("achievements", order), play("play", order);
    game->removeListener(&hooks);
    game->addListener(&controller);
    game->addListener(&achievements);
    game->addListener(&play);
    // The controller's answer to a failed level tears the play state down.
    controller.leave = [&] { game->removeListener(&play); };
    startRaid();
    player().lives = 1;
    send(E::PlayerCrashed);
    // Listeners are called in the order they were added. The first removes the third in mid-round:
    // the second must still be reached, and the removed one must not be called.
    EXPECT_EQ(order, (std::vector<std::string>{"controller", "achievements"}));
    // The three listeners are locals and die before TearDown() destroys the game, so the game must
    // not keep their addresses.
    game->removeAllListeners();
}

TEST_F(GameLifecycleTest, ContinuesAfterTheLastLife)
{
    startRaid();
    // A raid starts with three lives, so the third crash ends it.
    for (int i = 0; i < 3; ++i)
    {
        send(E::PlayerCrashed);
    }
    ASSERT_FALSE(game->isStarted());
    EXPECT_TRUE(game->isContinueAvailable());
    hooks.log.clear();
    events.events.clear();
    game->continueGame();
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"continue"}));
    EXPECT_EQ(events.events, (std::vector<int>{static_cast<int>(E::LevelContinued)}));
    EXPECT_TRUE(game->isGameRunning());
    EXPECT_EQ(player().lives, 3);
    EXPECT_EQ(player().fuel, 1.0f);
    EXPECT_EQ(game->getContinueCount(), 1);
    // Continues are counted even while the game runs: 1 + 4 = 5 reaches the maximum. Loading the
    // raid again makes them available once more.
    for (int i = 0; i < 4; ++i)
    {
        game->continueGame();
    }
    EXPECT_EQ(game->getContinueCount(), 5);
    EXPECT_FALSE(game->isContinueAvailable());
    game->stopGame();
    game->loadLevelRaid();
    EXPECT_TRUE(game->isContinueAvailable());
    EXPECT_EQ(game->getContinueMax(), 5);
}

TEST_F(GameLifecycleTest, ContinueKeepsAPause)
{
    startRaid();
    game->pauseGame();
    // A continue does not clear the pause, whereas startGame() does.
    game->continueGame();
    EXPECT_TRUE(game->isPaused());
}

TEST_F(GameLifecycleTest, GodModeDispatchesOnChangeOnly)
{
    game->setGodMode(true);
    // A repeated value sends nothing, so three calls give two events.
    game->setGodMode(true);
    game->setGodMode(false);
    EXPECT_EQ(events.events, (std::vector<int>{static_cast<int>(E::GodModeOn), static_cast<int>(E::GodModeOff)}));
}

TEST_F(GameLifecycleTest, SaveWritesTheProgressFile)
{
    game->getWalletManager()->charge(25.0f);
    game->getStatisticsManager()->updateShots(2.0f);
    game->playCampaign(1);
    relaunch();
    Storage* s = Storage::getInstance();
    // Loading the storage again makes the checks see what was written out, not values left in
    // memory.
    s->load();
    EXPECT_EQ(s->getFloatForKey("pWC_", 0.0f), 25.0f);
    EXPECT_EQ(s->getIntegerForKey("prefPlayerCurrentCampaign_1", 0), 1);
    EXPECT_TRUE(s->hasKey("prefPlayerCurrentMission_1_1"));
    EXPECT_TRUE(s->getBoolForKey("prefCampaignUnlocked_1", false));
    EXPECT_TRUE(s->getBoolForKey("prefMissionUnlocked_1_0", false));
    // Shots are kept in a storage of their own, which needs its own load.
    StatisticsStorage::getInstance()->load();
    EXPECT_EQ(StatisticsStorage::getInstance()->getFloatForKey("pSShots", 0.0f), 2.0f);
}

TEST_F(GameLifecycleTest, CampaignChangeNeverStoresMissionMinusOne)
{
    Storage::getInstance()->setIntegerForKey("prefPlayerCurrentMission_1_2", 5);
    game->setCurrentCampaign(2);
    game->save();
    // The default -9 is no id used here, so a missing key shows up as a failure instead of passing
    // for 0 or -1.
    EXPECT_EQ(Storage::getInstance()->getIntegerForKey("prefPlayerCurrentMission_1_2", -9), 5);
    game->setCurrentCampaign(3); // nothing stored for campaign 3: mission 0
    game->save();
    EXPECT_EQ(Storage::getInstance()->getIntegerForKey("prefPlayerCurrentMission_1_3", -9), 0);
}

TEST_F(GameLifecycleTest, StoredIdsThatMatchNothingFallBack)
{
    struct Case
    {
        const char* what;
        int campaign, mission;
        int expectedCampaign, expectedMission;
    };
    // Campaign 9 does not exist, so both ids fall back and the stored mission 3 is dropped. With a
    // known campaign only the mission falls back to 0, whether it is too high (77) or negative
    // (-5).
    const Case cases[] = {
        {"unknown campaign", 9, 3, 1, 0},
        {"unknown mission", 1, 77, 1, 0},
        {"negative mission", 2, -5, 2, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The old game goes first, so nothing it stores on the way out can overwrite the ids
        // written below.
        game.reset();
        relaunch();
        Storage* s = Storage::getInstance();
        s->load();
        s->setIntegerForKey("prefPlayerCurrentCampaign_1", c.campaign);
        // The current mission is stored per campaign, so the key carries the campaign id under
        // test, even the unknown 9.
        s->setIntegerForKey("prefPlayerCurrentMission_1_" + std::to_string(c.campaign), c.mission);
        s->save();
        relaunch();
        Storage::getInstance()->load();
        game = std::make_unique<Game>();
        game->preload();
        game->load();
        EXPECT_EQ(player().getCurrentCampaignId(), c.expectedCampaign);
        EXPECT_EQ(player().getCurrentMissionId(), c.expectedMission);
        // A stage load and the level's end work on the fallback.
        game->loadLevelStage();
        ASSERT_NE(game->getCurrentMission(), nullptr);
        game->playLevelStage();
        game->startGame();
        // Leaving the map ends the level whether or not the goal is met, so just the stop is
        // checked.
        game->getCustomEventsManager()->dispatch(E::PlayerLeftMap, 0, 0.0f);
        EXPECT_FALSE(game->isStarted());
    }
}

TEST_F(GameLifecycleTest, TermAtAnyPointOfTheLoading)
{
    {
        Game fresh; // constructed only
        // The second term() must find nothing left to do; the destructor then runs it once more.
        fresh.term();
        fresh.term();
    }
    {
        Game preloaded;
        preloaded.preload();
        preloaded.term();
        // Operations after term answer null or do nothing.
        EXPECT_EQ(preloaded.getCurrentMission(), nullptr);
        EXPECT_EQ(preloaded.getCurrentMap(), nullptr);
        preloaded.refresh(0.5f);
        preloaded.save();
    }
    {
        Game loaded;
        loaded.preload();
        loaded.load();
        loaded.loadMapBackground();
        loaded.loadLevelRaid();
    } // destructor runs term
}

TEST_F(GameLifecycleTest, DemoIsCurrentWithoutAMode)
{
    // Loads a map with no mode chosen; the fragment name below comes from the fixture's demo file.
    game->loadMapBackground();
    EXPECT_EQ(game->getCurrentMission(), game->getDemoMission());
    ASSERT_NE(game->getCurrentMap(), nullptr);
    EXPECT_EQ(game->getCurrentMap()->getFragment(0)->getName(), "demo_a");
    EXPECT_TRUE(game->getCurrentMap()->isLooping());
}

} // namespace
