/*
 * Checks the daily reward streak: when a reward is offered, which step and multiplier it has, and
 * what reaches the config store. launchAt plays one start of the game at a chosen time, and
 * successive launches pass state on only through the saved file. Tests therefore chain launches to
 * let days go by. Those that prepare the keys rewL, rewId and rewMul by hand must save them first,
 * since launchAt forgets whatever is only in memory.
 */
#include "ModelFixture.h"

#include "RewardsManager.h"

#include <cstdlib>

namespace
{

// Local time is pinned to UTC so that the day arithmetic does not meet a daylight-saving change.
class RewardsTest : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        const char* tz = std::getenv("TZ");
        // Copied into a string because the setenv that follows may invalidate the pointer from
        // getenv.
        m_oldTz = tz ? tz : "";
        m_hadTz = tz != nullptr;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    void TearDown() override
    {
        // An unset TZ is restored by removing it; an empty value would not mean the same as the
        // system's default zone.
        if (m_hadTz)
        {
            ::setenv("TZ", m_oldTz.c_str(), 1);
        }
        else
        {
            ::unsetenv("TZ");
        }
        ::tzset();
        ModelFixture::TearDown();
    }

    // One launch at `now`: load, evaluate, optionally take.
    RewardsManager launchAt(std::time_t now, bool take)
    {
        // Dropping the stores before loading makes the manager see only what an earlier launch
        // wrote to disk.
        relaunch();
        StorageConfig::getInstance()->load();
        RewardsManager r;
        // `now` is captured by value, so the clock still works in the manager returned to the
        // test.
        r.setClock([now] { return now; });
        r.load();
        r.update();
        if (take && r.isRewardAvailable())
        {
            r.takeReward();
        }
        return r;
    }

    // This is 06:13:20 UTC, so 25 hours later is 07:13:20 on the following day.
    static constexpr std::time_t kStart = 1718000000; // a June day
    static constexpr std::time_t kHour = 3600;
    std::string m_oldTz;
    bool m_hadTz = false;
};

TEST_F(RewardsTest, Ladder)
{
    RewardsManager r;
    r.loadDefault();
    const int expected[] = {10,  20,  30,  40,  50,  75,  100, 125, 150, 175, 200, 225, 250, 275, 300, 325,
                            350, 375, 400, 425, 450, 500, 550, 600, 650, 700, 750, 800, 850, 900, 950, 1000};
    // Fatal, so the loop never asks for steps that are not there.
    ASSERT_EQ(r.getStepCount(), 32);
    for (int i = 0; i < 32; ++i)
    {
        ASSERT_NE(r.getStep(i), nullptr);
        EXPECT_EQ(r.getStep(i)->coins, expected[i]) << i;
    }
    // One past the last index gives null.
    EXPECT_EQ(r.getStep(32), nullptr);
}

TEST_F(RewardsTest, FirstLaunchOffersStepZero)
{
    RewardsManager r = launchAt(kStart, false);
    EXPECT_TRUE(r.isRewardAvailable());
    EXPECT_EQ(r.getCurrentStep(), 0);
    EXPECT_EQ(r.getCurrentCoins(), 10);
    EXPECT_FALSE(std::filesystem::exists(dataPath("UserConfig.dat"))); // nothing saved before the take
    r.takeReward();
    EXPECT_FALSE(r.isRewardAvailable());
    relaunch();
    StorageConfig* c = StorageConfig::getInstance();
    c->load();
    // The defaults -1 and 0 differ from the expected values, so a key missing from the file fails
    // the check.
    EXPECT_EQ(c->getIntegerForKey("rewId", -1), 0);
    EXPECT_EQ(c->getFloatForKey("rewMul", 0.0f), 1.0f);
    EXPECT_TRUE(c->hasKey("ptSrewLye"));
}

TEST_F(RewardsTest, StreakAcrossDays)
{
    struct Step
    {
        std::time_t hoursAfterTake;
        bool available;
        int step;
        int coins;
    };
    // Hours count from the last take, not the last launch, so the launches fall 2, 25, 45 and 55
    // hours after the start. The one at 45 hours is at 03:13 on a new calendar day and still gets
    // nothing: the date changing is not enough.
    const Step steps[] = {
        {2, false, 0, 10},  // too early
        {25, true, 1, 20},  // the next day
        {20, false, 1, 20}, // taken 20 h ago
        {30, true, 2, 30},
    };
    launchAt(kStart, true); // day 0: step 0 taken
    std::time_t lastTake = kStart;
    for (const Step& s : steps)
    {
        const std::time_t now = lastTake + s.hoursAfterTake * kHour;
        RewardsManager r = launchAt(now, false);
        EXPECT_EQ(r.isRewardAvailable(), s.available) << s.hoursAfterTake;
        EXPECT_EQ(r.getCurrentStep(), s.step);
        EXPECT_EQ(r.getCurrentCoins(), s.coins);
        if (r.isRewardAvailable())
        {
            r.takeReward();
            // Moves only on a take; a refused launch leaves the waiting time running.
            lastTake = now;
        }
    }
}

TEST_F(RewardsTest, SkippedDialogComputesTheSameAdvanceAgain)
{
    launchAt(kStart, true);
    RewardsManager first = launchAt(kStart + 25 * kHour, false);
    // The first launch took nothing, so step 0 is still the stored one and this launch advances
    // from 0 to 1 again, not to 2.
    RewardsManager second = launchAt(kStart + 26 * kHour, false);
    EXPECT_EQ(first.getCurrentStep(), 1);
    EXPECT_EQ(second.getCurrentStep(), 1);
    EXPECT_TRUE(second.isRewardAvailable());
}

TEST_F(RewardsTest, GapOfTwoDaysRestartsAndSavesAtOnce)
{
    launchAt(kStart, true);
    RewardsManager r = launchAt(kStart + 25 * kHour, true); // step 1 taken
    ASSERT_EQ(r.getCurrentStep(), 1);
    // 49 hours after the take at 25 hours, which is hour 74 from the start. Nothing is taken here,
    // so what the store holds afterwards was written by update() itself.
    RewardsManager late = launchAt(kStart + 25 * kHour + 49 * kHour, false);
    EXPECT_TRUE(late.isRewardAvailable());
    EXPECT_EQ(late.getCurrentStep(), 0);
    EXPECT_EQ(late.getMultiplier(), 1.0f);
    relaunch();
    StorageConfig::getInstance()->load();
    EXPECT_EQ(StorageConfig::getInstance()->getIntegerForKey("rewId", -1), 0);
    const std::tm stamp = StorageConfig::getInstance()->getTimeStamp("rewL");
    // The saved stamp is the time of the late launch, not of the earlier take.
    const std::tm expected = RewardsManager::getLocalTime(kStart + 74 * kHour);
    EXPECT_EQ(stamp.tm_yday, expected.tm_yday);
    EXPECT_EQ(stamp.tm_hour, expected.tm_hour);
}

TEST_F(RewardsTest, ClockSetBackGivesNothing)
{
    launchAt(kStart, true);
    // The clock now reads 30 hours before the stored take, so the elapsed time is negative.
    RewardsManager r = launchAt(kStart - 30 * kHour, false);
    EXPECT_FALSE(r.isRewardAvailable());
    EXPECT_EQ(r.getCurrentStep(), 0);
}

TEST_F(RewardsTest, MultiplierGrowsAfterTheLastStepUpToFive)
{
    struct Case
    {
        float storedMultiplier;
        float multiplier;
        int coins;
    };
    for (const Case& c : {Case{1.0f, 2.0f, 20}, Case{4.0f, 5.0f, 50}, Case{5.0f, 5.0f, 50}})
    {
        relaunch();
        StorageConfig* store = StorageConfig::getInstance();
        store->setTimeStamp("rewL", RewardsManager::getLocalTime(kStart));
        // 31 is the last of the 32 steps, so the next advance wraps to step 0 and raises the
        // multiplier by one, up to 5. Step 0 is worth 10 coins: 1 becomes 2 and pays 20, 4 becomes
        // 5 and pays 50, and 5 stays at 5.
        store->setIntegerForKey("rewId", 31);
        store->setFloatForKey("rewMul", c.storedMultiplier);
        store->save();
        RewardsManager r = launchAt(kStart + 25 * kHour, false);
        EXPECT_TRUE(r.isRewardAvailable());
        EXPECT_EQ(r.getCurrentStep(), 0);
        EXPECT_EQ(r.getMultiplier(), c.multiplier);
        EXPECT_EQ(r.getCurrentCoins(), c.coins);
    }
    // At multiplier 5 the top step is worth 5000.
    relaunch();
    StorageConfig* store = StorageConfig::getInstance();
    store->setTimeStamp("rewL", RewardsManager::getLocalTime(kStart));
    // The advance from 30 to 31 does not wrap, so the multiplier is kept: 1000 * 5.
    store->setIntegerForKey("rewId", 30);
    store->setFloatForKey("rewMul", 5.0f);
    store->save();
    EXPECT_EQ(launchAt(kStart + 25 * kHour, false).getCurrentCoins(), 5000);
}

TEST_F(RewardsTest, StoredStateOutOfRangeIsBroughtBack)
{
    struct Case
    {
        int storedStep;
        float storedMultiplier;
        int step;
        float multiplier;
    };
    // Step 500 acts as the last step and wraps to 0 with multiplier 2. Step -7 gives step 0
    // itself, not an advance to 1. Step 3 advances to 4 as usual, while its multiplier is pulled
    // into 1 to 5: 99 becomes 5 and -2 becomes 1.
    for (const Case& c :
         {Case{500, 1.0f, 0, 2.0f}, Case{-7, 1.0f, 0, 1.0f}, Case{3, 99.0f, 4, 5.0f}, Case{3, -2.0f, 4, 1.0f}})
    {
        relaunch();
        StorageConfig* store = StorageConfig::getInstance();
        store->setTimeStamp("rewL", RewardsManager::getLocalTime(kStart));
        store->setIntegerForKey("rewId", c.storedStep);
        store->setFloatForKey("rewMul", c.storedMultiplier);
        store->save();
        RewardsManager r = launchAt(kStart + 25 * kHour, false);
        EXPECT_TRUE(r.isRewardAvailable()) << c.storedStep;
        EXPECT_EQ(r.getCurrentStep(), c.step) << c.storedStep;
        EXPECT_EQ(r.getMultiplier(), c.multiplier) << c.storedStep;
        EXPECT_NE(r.getCurrentReward(), nullptr);
    }
}

TEST_F(RewardsTest, NoCurrentStepMeansNoCoins)
{
    // Neither load() nor update() has run, so no step is chosen; the coin count must cope with the
    // null reward.
    RewardsManager r;
    EXPECT_EQ(r.getCurrentReward(), nullptr);
    EXPECT_EQ(r.getCurrentCoins(), 0);
}

} // namespace
