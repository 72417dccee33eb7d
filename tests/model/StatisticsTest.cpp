/*
 * Drives StatisticsManager from an empty state, through its update calls, to a save and a reload
 * in a second manager. The kind of a destroyed object decides two separate things: whether it
 * raises the enemy total, and whether its own counter is written to StatisticsStorage. The last
 * test looks at the storage keys directly, because a counter that was never stored and one stored
 * as zero read the same through the manager.
 */
#include "ModelFixture.h"

#include "StatisticsManager.h"

namespace
{

using StatisticsTest = ModelFixture;

TEST_F(StatisticsTest, NoFileMeansZeroAndFullAccuracy)
{
    StatisticsManager s;
    s.load();
    EXPECT_EQ(s.shots, 0.0f);
    EXPECT_EQ(s.getDestroysAll(), 0.0f);
    EXPECT_EQ(s.getDestroys(MapObjectType::Tank), 0.0f);
    // With no shots fired the accuracy is defined as 1, which avoids 0 / 0. After the updates
    // below it is hits over shots: 3 / 4 = 0.75.
    EXPECT_EQ(s.getAccuracy(), 1.0f);
    s.updateShots(4);
    s.updateHits(3);
    EXPECT_EQ(s.getAccuracy(), 0.75f);
}

TEST_F(StatisticsTest, EnemyKinds)
{
    using T = MapObjectType;
    const T notEnemies[] = {T::None,       T::Player,   T::Shot,  T::Radar, T::Bridge, T::BridgeConst,
                            T::BridgePart, T::Survivor, T::Cloud, T::Rock,  T::Coin};
    for (T t : notEnemies)
    {
        EXPECT_FALSE(StatisticsManager::isEnemy(t)) << static_cast<int>(t);
    }
    // Even 99, a value outside the named kinds, counts as an enemy. A kind is therefore an enemy
    // unless it is excluded.
    for (T t : {T::Boat, T::Aircraft, T::MagneticMine, T::Ring, T::Tank, T::RocketBase, T::Jammer, T::Bird, T::RockBig,
                T::RockWaterBig, static_cast<T>(99)})
    {
        EXPECT_TRUE(StatisticsManager::isEnemy(t)) << static_cast<int>(t);
    }
}

TEST_F(StatisticsTest, DestroysCountPerKindAndEnemiesByOne)
{
    StatisticsManager s;
    // The result tells whether the kind counted as an enemy; the per-kind counter grows either
    // way, as Radar shows.
    EXPECT_TRUE(s.updateDestroys(MapObjectType::Tank, 1.0f));
    EXPECT_FALSE(s.updateDestroys(MapObjectType::Radar, 1.0f));
    EXPECT_TRUE(s.updateDestroys(MapObjectType::Boat, 2.0f)); // enemies still +1
    EXPECT_EQ(s.getDestroys(MapObjectType::Tank), 1.0f);
    EXPECT_EQ(s.getDestroys(MapObjectType::Radar), 1.0f);
    EXPECT_EQ(s.getDestroys(MapObjectType::Boat), 2.0f);
    EXPECT_EQ(s.getDestroysAll(), 2.0f);
}

TEST_F(StatisticsTest, SaveKeepsTheListedKindsOnly)
{
    StatisticsManager s;
    s.load();
    s.updateShots(1);
    s.updateHits(1);
    s.updateLifeLosts(1);
    s.updateResqued(1);
    s.updateMissionsStarted(1);
    s.updateMissionsCompleted(1);
    s.updateMissionsFailed(1);
    s.updateRaidsStarted(1);
    s.updateRaidsCompleted(1);
    s.updateRaidsFailed(1);
    s.updateAircrafts(1);
    s.updateBridges(1);
    s.updateCoins(1);
    s.updateRadars(1);
    s.updateDestroys(MapObjectType::Tank, 1);
    s.updateDestroys(MapObjectType::Rocket, 1); // kind 24 is not stored
    s.save();
    relaunch();
    StatisticsManager back;
    back.load();
    for (float v : {back.shots, back.hits, back.lifeLosts, back.resqued, back.missionsStarted, back.missionsCompleted,
                    back.missionsFailed, back.raidsStarted, back.raidsCompleted, back.raidsFailed, back.aircrafts,
                    back.bridges, back.coins, back.radars})
    {
        EXPECT_EQ(v, 1.0f);
    }
    // The total is stored under its own key, so it still includes the Rocket whose own counter is
    // lost.
    EXPECT_EQ(back.getDestroysAll(), 2.0f);
    EXPECT_EQ(back.getDestroys(MapObjectType::Tank), 1.0f);
    EXPECT_EQ(back.getDestroys(MapObjectType::Rocket), 0.0f);
    StatisticsStorage* store = StatisticsStorage::getInstance();
    for (const char* key :
         {"pSShots", "pSHits", "pSLLosts", "pSBridges", "pSAircr", "pSDesAll", "pSResq", "pSRad", "pSCoin", "pSMCompl",
          "pSMStart", "pSMFail", "pSRCompl", "pSRStart", "pSRFail", "pSDesTyp20", "pSDesTyp33", "pSDesTyp2"})
    {
        // At most one of the three kinds listed here was updated, so listed kinds are written even
        // at zero.
        EXPECT_TRUE(store->hasKey(key)) << key;
    }
    EXPECT_FALSE(store->hasKey("pSDesTyp24"));
    EXPECT_FALSE(store->hasKey("pSDesTyp14"));
}

} // namespace
