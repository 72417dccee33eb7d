/*
 * Checks the scoring, fuel, lives, zones, goals and results of a level. Each test starts a stage,
 * raid or tutorial through the fixture, then sets Player fields, sends custom events or advances
 * time with refresh(), and compares the player, the logs and the statistics. The game hears an
 * event before the event log does, so events it sends in answer are logged ahead of their cause.
 * The start helpers clear both logs, so the expected lists leave out the start itself. A stage's
 * result also reaches its mission, the campaign totals and Storage.
 */
#include "GameFixture.h"

namespace
{

using GameRulesTest = GameFixture;

constexpr int ev(E e)
{
    return static_cast<int>(e);
}

TEST_F(GameRulesTest, PointsAndFuelOverTime)
{
    struct Case
    {
        const char* what;
        bool slowing, speeding;
        // Fuel burns at 0.02 a second in cruise, 0.01 when slow and 0.04 when fast: ten seconds
        // cost 0.2, 0.1 or 0.4 of a full tank.
        float fuelAfterTenSeconds;
    };
    const Case cases[] = {
        {"cruise", false, false, 0.8f},
        {"slow", true, false, 0.9f},
        {"fast", false, true, 0.6f},
        {"both flags: fast wins", true, true, 0.6f},
    };
    writeStage(1, MissionTarget::DESTROY_ALL_BRIDGES, 3);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        startStage();
        player().slowingDown = c.slowing;
        player().speedingUp = c.speeding;
        // 40 frames of 0.25 s make 10 s; at 2 points a second that is 20 points, with one player
        // change per frame.
        frames(40, 0.25f);
        EXPECT_FLOAT_EQ(player().points, 20.0f);
        EXPECT_NEAR(player().fuel, c.fuelAfterTenSeconds, 1e-5f);
        EXPECT_EQ(hooks.playerChanges, 40);
        player().slowingDown = player().speedingUp = false;
        game->stopGame();
    }
}

TEST_F(GameRulesTest, NothingRunsWhilePausedOrBeforeStart)
{
    writeStage(1, MissionTarget::DESTROY_ALL_BRIDGES, 3);
    startStage();
    game->pauseGame();
    // Unpaused, these ten seconds would bring 20 points and burn 0.2 of the tank.
    frames(10, 1.0f);
    EXPECT_EQ(player().points, 0.0f);
    EXPECT_EQ(player().fuel, 1.0f);
    // Events still count while paused.
    send(E::BridgeDestroyed);
    EXPECT_EQ(player().points, 100.0f);
    EXPECT_EQ(player().bridges, 2);
}

TEST_F(GameRulesTest, LowFuelThresholdIsAQuarter)
{
    writeStage(1, MissionTarget::DESTROY_ALL_BRIDGES, 3);
    startStage();
    // Exactly 0.25 is not low yet. A frame of zero length runs the check without burning fuel,
    // which keeps the value on the boundary.
    player().fuel = 0.25f;
    game->refresh(0.0f);
    EXPECT_TRUE(events.events.empty());
    player().fuel = 0.2499f;
    // Three frames below the threshold give one event, since just the change is reported. Coming
    // back to 0.25 is enough for FuelOk.
    frames(3, 0.0f);
    EXPECT_EQ(events.events, (std::vector<int>{ev(E::FuelLow)}));
    player().fuel = 0.25f;
    frames(3, 0.0f);
    EXPECT_EQ(events.events, (std::vector<int>{ev(E::FuelLow), ev(E::FuelOk)}));
}

TEST_F(GameRulesTest, NextLevelAfterLowFuelReportsFuelOkInItsFirstFrame)
{
    writeStage(1, MissionTarget::DESTROY_ALL_BRIDGES, 3);
    startStage();
    player().fuel = 0.1f;
    game->refresh(0.0f);
    ASSERT_TRUE(game->isLowFuelReported());
    game->stopGame();
    // startStage() begins with a full tank and clears the logs, but the low fuel flag outlives the
    // level. FuelOk must therefore come from the first frame, or listeners would go on treating
    // the tank as low.
    startStage();
    game->refresh(0.0f);
    EXPECT_EQ(events.events, (std::vector<int>{ev(E::FuelOk)}));
}

TEST_F(GameRulesTest, BrakingInARefuelZoneFillsAnEmptyTankInFourSeconds)
{
    writeStage(1, MissionTarget::DESTROY_ALL_BRIDGES, 3);
    startStage();
    // An empty tank would otherwise cost a life in the first frame; refuelling is dealt with
    // before that check, so the lives stay at 3.
    player().fuel = 0.0f;
    send(E::RefuelZoneEntered);
    player().slowingDown = true;
    // 16 frames of 0.25 s are the four seconds. RefuelStarted comes before FuelLow, as the tank is
    // still below 0.25 when refuelling begins; FuelOk follows once the threshold is reached.
    frames(16, 0.25f);
    EXPECT_EQ(player().fuel, 1.0f);
    EXPECT_EQ(player().lives, 3);
    EXPECT_EQ(events.events,
              (std::vector<int>{ev(E::RefuelZoneEntered), ev(E::RefuelStarted), ev(E::FuelLow), ev(E::FuelOk)}));
    player().slowingDown = false;
    game->refresh(0.25f);
    EXPECT_EQ(events.events.back(), ev(E::RefuelStopped));
    EXPECT_FALSE(player().refuelling);
    // Leaving the zone stops refuelling (again) through the game's own event.
    send(E::RefuelZoneLeft);
    EXPECT_EQ(events.events.back(), ev(E::RefuelZoneLeft));
    EXPECT_EQ(events.events[events.events.size() - 2], ev(E::RefuelStopped));
    EXPECT_FALSE(game->isInRefuelZone());
}

TEST_F(GameRulesTest, GameHandlesItsOwnNestedEventsFirst)
{
    // The game answers 19 with 21: the listeners after it hear 21 before 19.
    writeStage(1, MissionTarget::DESTROY_ALL_BRIDGES, 3);
    startStage();
    // No zone was entered before: both zone-left events bring their stopped event regardless of
    // the state.
    send(E::RefuelZoneLeft);
    send(E::RescueZoneLeft);
    EXPECT_EQ(events.events, (std::vector<int>{ev(E::RefuelStopped), ev(E::RefuelZoneLeft), ev(E::RescueStopped),
                                               ev(E::RescueZoneLeft)}));
}

TEST_F(GameRulesTest, RescueNeedsOneSecondOfBraking)
{
    writeStage(10, MissionTarget::RESCUE_ALL_SURVIVORS, 2, 2);
    // Letting go after 0.99 s rescues nobody.
    startStage(9, 2);
    send(E::RescueZoneEntered);
    player().slowingDown = true;
    // 3 x 0.33 = 0.99 s. The 0.01 s frame after it would complete the second, but the released
    // brake is seen first and ends the rescue.
    frames(3, 0.33f);
    player().slowingDown = false;
    game->refresh(0.01f);
    EXPECT_EQ(events.events, (std::vector<int>{ev(E::RescueZoneEntered), ev(E::RescueStarted), ev(E::RescueStopped)}));
    EXPECT_EQ(player().lives, 3);
    EXPECT_EQ(player().survivors, 2);
    game->stopGame();

    // A full second rescues one survivor: a life and 50 points.
    startStage(9, 2);
    send(E::RescueZoneEntered);
    player().slowingDown = true;
    // 4 x 0.25 = 1 s completes the rescue. RescueStopped comes before SurvivorRescued, and the
    // goal counter goes from 2 to 1.
    frames(4, 0.25f);
    EXPECT_EQ(events.events, (std::vector<int>{ev(E::RescueZoneEntered), ev(E::RescueStarted), ev(E::RescueStopped),
                                               ev(E::SurvivorRescued)}));
    EXPECT_EQ(player().lives, 4);
    EXPECT_FLOAT_EQ(player().points, 52.0f); // 2 for the second of flight
    EXPECT_EQ(player().survivors, 1);
    // The rescue uses up the zone; were this flag kept, the braking below would start a second
    // one.
    EXPECT_FALSE(game->isInRescueZone());
    EXPECT_EQ(game->getStatisticsManager()->resqued, 1.0f);
    // Braking on does not start another rescue outside a zone.
    frames(8, 0.25f);
    EXPECT_EQ(events.events.size(), 4u);
}

TEST_F(GameRulesTest, CrashWhileRefuellingAndRescuing)
{
    writeStage(1, MissionTarget::DESTROY_ALL_BRIDGES, 3);
    startStage();
    send(E::RefuelZoneEntered);
    send(E::RescueZoneEntered);
    player().slowingDown = true;
    game->refresh(0.25f);
    ASSERT_TRUE(player().refuelling);
    ASSERT_TRUE(player().rescuing);
    events.events.clear();
    hooks.log.clear();
    send(E::PlayerCrashed);
    // The crash ends both actions first, then takes the life, then continues the level, all before
    // the log hears the crash itself.
    EXPECT_EQ(events.events, (std::vector<int>{ev(E::RefuelStopped), ev(E::RescueStopped), ev(E::LifeLost),
                                               ev(E::LevelContinued), ev(E::PlayerCrashed)}));
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"crashed", "continue"}));
    EXPECT_EQ(player().lives, 2);
    // The zone flags go too, so braking after the crash needs a newly entered zone.
    EXPECT_FALSE(game->isInRefuelZone());
    EXPECT_FALSE(game->isInRescueZone());
    EXPECT_EQ(game->getStatisticsManager()->lifeLosts, 1.0f);
    EXPECT_TRUE(game->isGameRunning());
}

TEST_F(GameRulesTest, LivesWithAndWithoutRescues)
{
    struct Case
    {
        int rescues;
        // Three lives at the start plus one per rescue: two rescues make the fifth crash the fatal
        // one.
        int crashesToFail;
    };
    writeStage(1, MissionTarget::DESTROY_ALL_BRIDGES, 3);
    for (const Case& c : {Case{0, 3}, Case{1, 4}, Case{2, 5}})
    {
        SCOPED_TRACE(c.rescues);
        startStage();
        for (int r = 0; r < c.rescues; ++r)
        {
            send(E::SurvivorRescued);
        }
        for (int i = 1; i < c.crashesToFail; ++i)
        {
            send(E::PlayerCrashed);
            EXPECT_TRUE(game->isGameRunning());
        }
        hooks.log.clear();
        events.events.clear();
        send(E::PlayerCrashed);
        EXPECT_FALSE(game->isStarted());
        EXPECT_EQ(player().lives, 0);
        EXPECT_EQ(hooks.log, (std::vector<std::string>{"crashed", "stopped", "failed"}));
        // With no life left LevelFailed takes the place of LevelContinued, and listeners hear of
        // the stop before the failure.
        EXPECT_EQ(events.events, (std::vector<int>{ev(E::LifeLost), ev(E::LevelFailed), ev(E::PlayerCrashed)}));
    }
}

TEST_F(GameRulesTest, CrashesAfterTheLevelEndedChangeNothing)
{
    // A goal count of 0 is met from the start, so leaving the map finishes the stage in the second
    // ending.
    writeStage(1, MissionTarget::DESTROY_ALL_BRIDGES, 0);
    // The wreck of the last life, and the aircraft flying away after the finish, may still hit something.
    const std::vector<std::pair<const char*, std::function<void(GameFixture&)>>> endings = {
        {"last life lost",
         [](GameFixture& f)
         {
             for (int i = 0; i < 3; ++i)
             {
                 f.send(E::PlayerCrashed);
             }
         }},
        {"stage finished", [](GameFixture& f) { f.send(E::PlayerLeftMap); }},
    };
    for (const auto& [name, end] : endings)
    {
        SCOPED_TRACE(name);
        startStage();
        end(*this);
        // The statistics add up over both endings, so later values are compared with these
        // snapshots, not with fixed numbers.
        const float failed = game->getStatisticsManager()->missionsFailed;
        const float completed = game->getStatisticsManager()->missionsCompleted;
        const int lives = player().lives;
        ASSERT_FALSE(game->isStarted());
        clearLogs();
        send(E::PlayerCrashed);
        send(E::PlayerCrashed);
        // Once the level has ended, not even "crashed" is announced. The event still passes on to
        // other listeners, but without a LifeLost or LevelFailed.
        EXPECT_EQ(hooks.log, std::vector<std::string>{}) << "no second result";
        EXPECT_EQ(events.events, (std::vector<int>{ev(E::PlayerCrashed), ev(E::PlayerCrashed)}));
        EXPECT_EQ(player().lives, lives);
        EXPECT_EQ(game->getStatisticsManager()->missionsFailed, failed);
        EXPECT_EQ(game->getStatisticsManager()->missionsCompleted, completed);
    }
    // A continue after the last life brings crashes back into play.
    startStage();
    for (int i = 0; i < 3; ++i)
    {
        send(E::PlayerCrashed);
    }
    game->continueGame();
    clearLogs();
    send(E::PlayerCrashed);
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"crashed", "continue"}));
    EXPECT_EQ(player().lives, 2);
}

TEST_F(GameRulesTest, RaidAndTutorialUnlockNoCampaign)
{
    for (auto start : {&GameFixture::startRaid, &GameFixture::startTutorial})
    {
        (this->*start)();
        // Tries two ways to an unlock, the direct call and a finished level; outside stage mode
        // neither may open anything.
        game->unlockNextMission();
        send(E::PlayerLeftMap);
        for (CampaignId id : {2, 3})
        {
            const Campaign* campaign = game->getCampaignsManager()->getCampaign(id);
            EXPECT_FALSE(campaign->isUnlocked()) << id;
            EXPECT_FALSE(campaign->getMission(0)->isUnlocked()) << id;
        }
        EXPECT_FALSE(game->getCampaignsManager()->getCampaign(1)->getMission(1)->isUnlocked());
    }
}

TEST_F(GameRulesTest, EmptyTankCostsALifeUnlessInvulnerable)
{
    writeStage(1, MissionTarget::DESTROY_ALL_BRIDGES, 3);
    startStage();
    game->setGodMode(true);
    // God mode keeps the empty tank from costing a life, and 2.5 s of flight do not push the fuel
    // below 0.
    player().fuel = 0.0f;
    frames(5, 0.5f);
    EXPECT_EQ(player().fuel, 0.0f);
    EXPECT_EQ(player().lives, 3);
    EXPECT_TRUE(game->isGameRunning());
    game->setGodMode(false);
    hooks.log.clear();
    // The tank is still empty, so the first frame without god mode takes the life. The refill
    // comes after the frame's burn, hence exactly 1.0.
    game->refresh(0.5f);
    EXPECT_EQ(player().lives, 2);
    EXPECT_EQ(player().fuel, 1.0f);
    EXPECT_TRUE(player().lifeLost);
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"crashed", "continue"}));
    EXPECT_EQ(game->getStatisticsManager()->lifeLosts, 1.0f);
}

TEST_F(GameRulesTest, TutorialCrashCostsNoLife)
{
    startTutorial();
    send(E::PlayerCrashed);
    EXPECT_EQ(player().lives, 3);
    EXPECT_FALSE(player().lifeLost);
    EXPECT_TRUE(game->isGameRunning());
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"crashed", "continue"}));
    player().fuel = 0.0f;
    game->refresh(0.0f);
    EXPECT_EQ(player().lives, 3);
    EXPECT_EQ(player().fuel, 1.0f);
}

TEST_F(GameRulesTest, PointsTable)
{
    struct Case
    {
        E event;
        int value;
        float points;
    };
    const Case cases[] = {
        {E::EnemyDestroyed, 2, 3},  {E::BridgeDestroyed, 0, 100},   {E::AircraftShotDown, 0, 10},
        {E::RadarDestroyed, 0, 25}, {E::SubmarineDestroyed, 0, 25}, {E::MagneticMineDestroyed, 0, 25},
        {E::RockDestroyed, 0, 2},   {E::SurvivorRescued, 0, 50},    {E::ShotFired, 0, 0},
        {E::ShotHit, 0, 0},         {E::CoinCollected, 1, 0},       {E::Unused2, 0, 0},
    };
    startRaid();
    for (const Case& c : cases)
    {
        // A high start keeps the floor at 0 out of the way and makes each case independent of the
        // one before.
        player().points = 1000.0f;
        hooks.playerChanges = 0;
        send(c.event, c.value);
        EXPECT_FLOAT_EQ(player().points, 1000.0f + c.points) << ev(c.event);
        // A coin gives no points but is still announced as a player change; ShotFired, ShotHit and
        // Unused2 are not.
        EXPECT_EQ(hooks.playerChanges, c.points > 0 || c.event == E::CoinCollected ? 1 : 0) << ev(c.event);
    }
    // A lost survivor takes 25, never below 0.
    player().points = 10.0f;
    send(E::SurvivorLost);
    EXPECT_EQ(player().points, 0.0f);
}

TEST_F(GameRulesTest, GoalCountersByMode)
{
    struct Case
    {
        E event;
        int value;
        int Player::*counter;
        // Stages count down towards 0, raids and tutorials count up. A lost survivor takes one in
        // each mode, so in a raid the counter goes from 0 to -1. Enemies and bridges do not count
        // in the tutorial.
        int stage, raid, tutorial; // change of the counter in each mode
    };
    const Case cases[] = {
        {E::EnemyDestroyed, 20, &Player::enemies, -1, 1, 0},
        {E::BridgeDestroyed, 0, &Player::bridges, -1, 1, 0},
        {E::RadarDestroyed, 0, &Player::radars, -1, 1, 1},
        {E::MagneticMineDestroyed, 0, &Player::magneticMines, -1, 1, 1},
        {E::SurvivorRescued, 0, &Player::survivors, -1, 1, 1},
        {E::SurvivorLost, 0, &Player::survivors, -1, -1, -1},
        {E::CoinCollected, 0, &Player::coins, -1, 1, 1},
        {E::AircraftShotDown, 0, &Player::enemies, 0, 0, 0},
    };
    writeStage(1, MissionTarget::DESTROY_ALL_ENEMIES, 5);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ev(c.event));
        startStage();
        // A stage counter may start from the goal count, so the change is measured; in raids and
        // tutorials the counters start from 0 and are compared directly.
        const int before = player().*c.counter;
        send(c.event, c.value);
        EXPECT_EQ(player().*c.counter - before, c.stage);
        startRaid();
        send(c.event, c.value);
        EXPECT_EQ(player().*c.counter, c.raid);
        startTutorial();
        send(c.event, c.value);
        EXPECT_EQ(player().*c.counter, c.tutorial);
    }
}

TEST_F(GameRulesTest, CoinsChargeTheWalletAndCountOnce)
{
    startRaid();
    send(E::CoinCollected, 1);
    send(E::CoinCollected, 0);
    // Value 1 is a coin worth three and value 0 a coin worth one: 3 + 1 = 4 go to the wallet,
    // while statistics and player count two coins.
    EXPECT_EQ(game->getWalletManager()->coins, 4.0f);
    EXPECT_EQ(game->getStatisticsManager()->coins, 2.0f);
    EXPECT_EQ(player().coins, 2);
}

TEST_F(GameRulesTest, HitsShotsAndDestroysFeedTheStatistics)
{
    startRaid();
    send(E::ShotFired);
    send(E::ShotFired);
    send(E::ShotHit);
    send(E::EnemyDestroyed, static_cast<int>(MapObjectType::Tank));
    send(E::BridgeDestroyed);
    send(E::AircraftShotDown);
    send(E::RadarDestroyed);
    StatisticsManager* s = game->getStatisticsManager();
    EXPECT_EQ(player().hits, 1);
    EXPECT_EQ(player().shots, 0); // the map layer counts the player's shots itself
    EXPECT_EQ(s->shots, 2.0f);
    EXPECT_EQ(s->hits, 1.0f);
    EXPECT_EQ(s->getDestroys(MapObjectType::Tank), 1.0f);
    // The total holds the tank alone: bridges, aircraft and radars have counters of their own.
    EXPECT_EQ(s->getDestroysAll(), 1.0f);
    EXPECT_EQ(s->bridges, 1.0f);
    EXPECT_EQ(s->aircrafts, 1.0f);
    EXPECT_EQ(s->radars, 1.0f);
}

TEST_F(GameRulesTest, StarThresholdsInSinglePrecision)
{
    struct Case
    {
        MissionTarget goal;
        bool lifeLost;
        int lives, shots, hits;
        int stars;
    };
    using T = MissionTarget;
    // With DONT_SHOOT the lives decide, otherwise the accuracy hits / shots does. Single precision
    // matters at the limits: as a float, 9 / 10 is slightly below the double 0.9 and 4 / 5
    // slightly above the double 0.8, so comparing with double limits would give 9 of 10 too few
    // stars and 4 of 5 too many.
    const Case cases[] = {
        {T::DONT_SHOOT, false, 3, 0, 0, 3},
        {T::DONT_SHOOT, true, 2, 0, 0, 1},
        {T::DONT_SHOOT, true, 1, 0, 0, 0},
        {T::DESTROY_ALL_BRIDGES, false, 3, 0, 0, 3},  // no shot counts as accuracy 1
        {T::DESTROY_ALL_BRIDGES, false, 3, 10, 9, 3}, // 0.9 is inclusive
        {T::DESTROY_ALL_BRIDGES, true, 3, 10, 9, 2},  // a lost life caps at 2
        {T::DESTROY_ALL_BRIDGES, false, 3, 5, 4, 1},  // 0.8 is exclusive
        {T::DESTROY_ALL_BRIDGES, false, 3, 100, 81, 2},
        {T::DESTROY_ALL_ENEMIES, false, 3, 10, 7, 0}, // 0.7 is exclusive
        {T::DESTROY_ALL_ENEMIES, false, 3, 100, 71, 1},
        {T::RESCUE_ALL_SURVIVORS, true, 1, 1, 0, 0},
    };
    startRaid();
    for (const Case& c : cases)
    {
        player().lifeLost = c.lifeLost;
        player().lives = c.lives;
        player().shots = c.shots;
        player().hits = c.hits;
        EXPECT_EQ(game->calculateOrders(c.goal), c.stars)
            << static_cast<int>(c.goal) << " " << c.shots << "/" << c.hits << " lost " << c.lifeLost;
    }
}

TEST_F(GameRulesTest, MapEndFinishesAStageWithItsGoalMet)
{
    writeStage(1, MissionTarget::DESTROY_ALL_BRIDGES, 2);
    startStage();
    player().shots = 10;
    player().hits = 9;
    send(E::BridgeDestroyed);
    send(E::BridgeDestroyed);
    // Two seconds of flight add 4 points to the 200 for the bridges, which gives the 204 below.
    frames(4, 0.5f);
    hooks.log.clear();
    send(E::PlayerLeftMap);
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"stopped", "finished"}));
    EXPECT_TRUE(game->isMapEnd());
    EXPECT_EQ(player().stars, 3);
    Campaign* c = game->getCampaignsManager()->getCampaign(1);
    const Mission* m = c->getMission(0);
    EXPECT_TRUE(m->isFinished());
    EXPECT_EQ(m->getOrders(), 3);
    EXPECT_FLOAT_EQ(m->getPoints(), 204.0f);
    // The map end itself opens the next mission and renews the campaign totals; the test makes no
    // further call for it.
    EXPECT_TRUE(c->getMission(1)->isUnlocked());
    EXPECT_EQ(c->getOrders(), 3);
    EXPECT_EQ(game->getStatisticsManager()->missionsCompleted, 1.0f);
    EXPECT_EQ(game->getStatisticsManager()->missionsStarted, 1.0f);
    EXPECT_FALSE(Storage::getInstance()->isChanged()); // saved
}

TEST_F(GameRulesTest, MapEndOutcomeByGoal)
{
    struct Case
    {
        CampaignId campaign;
        int mission; // id in the campaign table, whose goal it takes
        MissionTarget goal;
        int count;
        std::function<void(GameFixture&)> play;
        bool finished;
    };
    using T = MissionTarget;
    // Builds a play step that sends one event. The inner lambda copies e and v, since it runs
    // after this one has returned and its parameters are gone.
    auto event = [](E e, int v = 0) { return [e, v](GameFixture& f) { f.send(e, v); }; };
    // Goals with a count fail while something is left, such as one bridge of two. DONT_SHOOT and
    // DONT_LOSE_LIFE turn on a single shot or crash instead.
    const std::vector<Case> cases = {
        {1, 0, T::DESTROY_ALL_BRIDGES, 2, event(E::BridgeDestroyed), false},
        {1, 2, T::DESTROY_ALL_ENEMIES, 1, event(E::EnemyDestroyed, 5), true},
        {2, 9, T::RESCUE_ALL_SURVIVORS, 1, event(E::SurvivorLost), true}, // a lost survivor counts down too
        {1, 9, T::COLLECT_COINS, 3, event(E::CoinCollected, 1), false},   // a coin worth three counts once
        // Failures first: a finished mission stays finished.
        {1, 8, T::DONT_SHOOT, 0, [](GameFixture& f) { f.player().shots = 1; }, false},
        {1, 8, T::DONT_SHOOT, 0, [](GameFixture&) {}, true},
        {2, 4, T::DONT_LOSE_LIFE, 0, event(E::PlayerCrashed), false},
        {2, 4, T::DONT_LOSE_LIFE, 0, [](GameFixture&) {}, true},
        {3, 3, T::DESTROY_ALL_RADARS, 1, event(E::RadarDestroyed), true},
        {3, 10, T::DESTROY_ALL_MAGNETIC_MINES, 2, event(E::MagneticMineDestroyed), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.goal));
        // The goal comes from the campaign table and the count from the file, so a case that
        // disagrees with its table entry would test the wrong rule.
        ASSERT_EQ(game->getCampaignsManager()->getCampaign(c.campaign)->getMission(c.mission)->getGoal(), c.goal);
        writeStage(c.mission + 1, c.goal, c.count, c.campaign);
        startStage(c.mission, c.campaign);
        c.play(*this);
        hooks.log.clear();
        send(E::PlayerLeftMap);
        EXPECT_EQ(hooks.log, (std::vector<std::string>{"stopped", c.finished ? "finished" : "failed"}));
        EXPECT_EQ(game->getCurrentMission()->isFinished(), c.finished);
        EXPECT_FALSE(game->isStarted());
    }
}

TEST_F(GameRulesTest, RaidAndTutorialFinishAtTheMapEnd)
{
    startRaid();
    send(E::PlayerLeftMap);
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"stopped", "finished"}));
    EXPECT_EQ(game->getStatisticsManager()->raidsCompleted, 1.0f);
    EXPECT_EQ(game->getStatisticsManager()->raidsStarted, 1.0f);
    startTutorial();
    send(E::PlayerLeftMap);
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"stopped", "finished"}));
    // The tutorial finishes without counting as a completed mission.
    EXPECT_EQ(game->getStatisticsManager()->missionsCompleted, 0.0f);
}

TEST_F(GameRulesTest, MapEndWhilePausedEndsTheLevelOnResume)
{
    writeStage(1, MissionTarget::DESTROY_ALL_BRIDGES, 1);
    startStage();
    send(E::BridgeDestroyed);
    game->pauseGame();
    // The end is held back: the level stays started and no result is announced until the resume.
    send(E::PlayerLeftMap);
    EXPECT_TRUE(game->isStarted());
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"paused"}));
    // The pause is lifted first and the held end settled after it, so listeners hear "resumed"
    // before "stopped" and "finished".
    game->resumeGame();
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"paused", "resumed", "stopped", "finished"}));
    EXPECT_TRUE(game->getCampaignsManager()->getCampaign(1)->getMission(0)->isFinished());
    // It is settled once: another pause and resume changes nothing.
    game->pauseGame();
    game->resumeGame();
    EXPECT_EQ(hooks.log.back(), "resumed");
}

TEST_F(GameRulesTest, PendingMapEndIsForgottenByTheNextLevel)
{
    startRaid();
    game->pauseGame();
    send(E::PlayerLeftMap);
    // The raid is stopped with its map end still pending. If the next start kept it, the resume
    // below would end the new raid at once.
    game->stopGame();
    startRaid();
    game->pauseGame();
    game->resumeGame();
    EXPECT_TRUE(game->isGameRunning());
    EXPECT_FALSE(game->isMapEnd());
}

TEST_F(GameRulesTest, RefuelAndRescueClearedSilently)
{
    writeStage(1, MissionTarget::DESTROY_ALL_BRIDGES, 3);
    startStage();
    send(E::RefuelZoneEntered);
    send(E::RescueZoneEntered);
    player().slowingDown = true;
    game->refresh(0.25f);
    events.events.clear();
    // Unlike a crash or leaving a zone, this event ends both actions without RefuelStopped or
    // RescueStopped.
    send(E::RefuelRescueCleared);
    EXPECT_EQ(events.events, (std::vector<int>{ev(E::RefuelRescueCleared)}));
    EXPECT_FALSE(player().refuelling);
    EXPECT_FALSE(player().rescuing);
    // The quarter second already braked is dropped, so the next rescue needs a full second again.
    EXPECT_EQ(player().rescueProgress, 0.0f);
}

TEST_F(GameRulesTest, GoingAwayStopsPointsAndFuelButNotTheTankCheck)
{
    writeStage(1, MissionTarget::DESTROY_ALL_BRIDGES, 3);
    startStage();
    player().goingAway = true;
    // Two seconds would otherwise bring 4 points and burn 0.04 of the tank; going away does
    // neither and announces no player change.
    frames(4, 0.5f);
    EXPECT_EQ(player().points, 0.0f);
    EXPECT_EQ(player().fuel, 1.0f);
    EXPECT_EQ(hooks.playerChanges, 0);
    // Burning is suspended, but an empty tank still costs a life.
    player().fuel = 0.0f;
    game->refresh(0.5f);
    EXPECT_EQ(player().lives, 2);
}

TEST_F(GameRulesTest, EarlyGoalCheck)
{
    writeStage(1, MissionTarget::DESTROY_ALL_BRIDGES, 1);
    startStage();
    // With the bridge still standing the check is silent; it reports the goal once the counter has
    // reached 0.
    game->checkStatus();
    EXPECT_TRUE(events.events.empty());
    send(E::BridgeDestroyed);
    events.events.clear();
    game->checkStatus();
    EXPECT_EQ(events.events, (std::vector<int>{ev(E::MissionGoalReached)}));
    // A raid has no goal to reach early, so the check stays silent there.
    startRaid();
    game->checkStatus();
    EXPECT_TRUE(events.events.empty());
}

} // namespace
