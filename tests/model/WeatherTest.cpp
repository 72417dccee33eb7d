/*
 * Runs WeatherManager on simulated time and checks what it reports to its listeners. Each
 * refresh() advances the timers, which in turn change the time of day or condition, spawn clouds
 * or release lightning. Draws come from the generator seeded through Misc, so seeding before a
 * manager is used makes a run repeatable. Single-entry lists pin the weather where a test needs a
 * known state.
 */
#include "WeatherManager.h"

#include "Misc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using W = WeatherTimeOfDay;
using C = WeatherCondition;

// Keeps changes as text, old value before new, such as "time 0>2". Clouds go to a list of their
// own, because they arrive all the time and would spoil exact comparisons of the log.
struct Recorder : WeatherListener
{
    void onTimeOfDayChange(W o, W n) override { log.push_back("time " + s(o) + ">" + s(n)); }
    void onConditionChange(C o, C n) override { log.push_back("cond " + s(o) + ">" + s(n)); }
    void onLightning() override { log.push_back("lightning"); }
    void onCloudSpawned(CloudType t) override { clouds.push_back(t); }
    template <class E> static std::string s(E e) { return std::to_string(static_cast<int>(e)); }
    std::vector<std::string> log;
    std::vector<CloudType> clouds;
};

TEST(WeatherManager, NothingHappensBeforeStartOrWhenDisabled)
{
    Misc::seed(1);
    WeatherManager w;
    Recorder r;
    w.addListener(&r);
    w.refresh(100.0f);
    EXPECT_TRUE(r.log.empty());
    EXPECT_TRUE(r.clouds.empty());
    w.start();
    w.disableWeather();
    // Disabling may itself have reported a return to day and sunny, so the log starts over. The
    // cloud list is not cleared: start() and disableWeather() must not spawn any.
    r.log.clear();
    w.refresh(100.0f);
    w.start(); // ignored while disabled
    w.refresh(100.0f);
    EXPECT_FALSE(w.isRunning());
    EXPECT_TRUE(r.log.empty());
    EXPECT_TRUE(r.clouds.empty());
}

TEST(WeatherManager, DisableGoesToDayAndSunnyOnce)
{
    Misc::seed(2);
    WeatherManager w;
    Recorder r;
    w.updateWeather({W::Night}, {C::Snow});
    // With one entry in each list, reset() can only choose night and snow. The recorder is added
    // afterwards so that this change is not in its log.
    w.reset();
    w.addListener(&r);
    ASSERT_EQ(w.getTimeOfDay(), W::Night);
    ASSERT_EQ(w.getCondition(), C::Snow);
    w.disableWeather();
    EXPECT_EQ(r.log, (std::vector<std::string>{"time 2>0", "cond 3>0"}));
    w.disableWeather();
    EXPECT_EQ(r.log.size(), 2u);
    // Enabling again draws at once and runs.
    w.enableWeather();
    EXPECT_TRUE(w.isRunning());
    // The lists survive disabling, so the draw gives snow again.
    EXPECT_EQ(w.getCondition(), C::Snow);
}

TEST(WeatherManager, DrawsStayInsideTheAllowedLists)
{
    Misc::seed(3);
    WeatherManager w;
    Recorder r;
    w.addListener(&r);
    w.updateWeather({W::Day}, {C::Sunny});
    w.reset();
    w.start();
    // 2000 steps of 0.25 s make 500 s. Gaps of 2 s give 250 clouds and gaps of 0.5 s give 1000;
    // the upper bound leaves room for one more.
    for (int i = 0; i < 2000; ++i)
    {
        w.refresh(0.25f);
    }
    // A list holding only day and sunny never changes anything and tells nobody of a change.
    EXPECT_TRUE(r.log.empty());
    EXPECT_EQ(w.getTimeOfDay(), W::Day);
    // Clouds keep coming, of the eight types, every 0.5 to 2 s.
    EXPECT_GE(r.clouds.size(), 250u);
    EXPECT_LE(r.clouds.size(), 1001u);
    for (CloudType t : r.clouds)
    {
        EXPECT_GE(t, 0);
        EXPECT_LT(t, 8);
    }
}

TEST(WeatherManager, ConditionRedrawsAvoidTheCurrentOne)
{
    // The current condition, sunny, is left out of the draw, so rain is the only choice left
    // whatever the seed.
    for (uint32_t seed = 1; seed <= 50; ++seed)
    {
        Misc::seed(seed);
        WeatherManager w;
        w.updateWeather({}, {C::Sunny, C::Rain});
        Recorder r;
        w.addListener(&r);
        w.nextCondition();
        EXPECT_EQ(w.getCondition(), C::Rain) << seed;
        EXPECT_EQ(r.log, (std::vector<std::string>{"cond 0>1"}));
        const float interval = w.getConditionTimer().interval;
        EXPECT_GE(interval, 20.0f);
        EXPECT_LT(interval, 40.0f);
    }
}

TEST(WeatherManager, EmptyListsToggleTheTimeAndUseTheFixedConditionTable)
{
    Misc::seed(4);
    WeatherManager w;
    Recorder r;
    w.addListener(&r);
    // Without a list the time only switches between day (0) and night (2), passing over the values
    // between.
    w.nextTimeOfDay();
    w.nextTimeOfDay();
    EXPECT_EQ(r.log, (std::vector<std::string>{"time 0>2", "time 2>0"}));
    int counts[6] = {};
    // Sunny has 3 of 8 shares and the other five have one each: 3000 and 1000 of 8000 draws. The
    // tolerances are about five standard deviations wide, so chance alone hardly fails them.
    for (int i = 0; i < 8000; ++i)
    {
        ++counts[static_cast<int>(w.getRandomCondition())];
    }
    EXPECT_NEAR(counts[0], 3000, 250); // sunny 3 in 8
    for (int c = 1; c < 6; ++c)
    {
        EXPECT_NEAR(counts[c], 1000, 150) << c;
    }
}

TEST(WeatherManager, LightningIsArmedOnlyWhenItFitsBeforeTheNextChange)
{
    // The condition timer: interval 20 s. Whatever the draw, the strike is armed exactly when its
    // interval fits into the time left minus 2 s; a third of the armed strikes come after 1 s.
    int armed = 0, quick = 0, total = 0;
    for (float elapsed : {12.0f, 5.0f, 0.0f, 17.5f})
    {
        // The time left for a strike is 6, 13, 18 and 0.5 s for the four elapsed values. An
        // interval of 3 s or more cannot fit into the last.
        for (uint32_t seed = 1; seed <= 60; ++seed)
        {
            Misc::seed(seed);
            WeatherManager w;
            w.setConditionTimer(elapsed, 20.0f);
            w.nextLightning();
            const float interval = w.getLightningTimer().interval;
            const float left = 20.0f - elapsed - 2.0f;
            ++total;
            if (w.isLightningArmed())
            {
                ++armed;
                EXPECT_TRUE(interval == 1.0f || (interval >= 3.0f && interval <= left)) << interval;
                quick += interval == 1.0f ? 1 : 0;
            }
            else
            {
                EXPECT_GT(interval, left);
                EXPECT_GE(interval, 3.0f);
            }
        }
    }
    // Makes sure that both branches above were really taken and that the 1 s strike occurred.
    EXPECT_GT(armed, 0);
    EXPECT_LT(armed, total);
    EXPECT_GT(quick, 0);
}

TEST(WeatherManager, StormStrikesWhileArmed)
{
    Misc::seed(5);
    WeatherManager w;
    Recorder r;
    w.updateWeather({W::Day}, {C::Storm});
    w.reset();
    w.start();
    w.addListener(&r);
    int strikes = 0;
    // 4000 steps of 0.05 s make 200 s, so a shortest gap of 1 s allows at most 200 strikes.
    for (int i = 0; i < 4000; ++i)
    {
        w.refresh(0.05f);
    }
    for (const std::string& e : r.log)
    {
        strikes += e == "lightning" ? 1 : 0;
    }
    // 200 s of storm: strikes come, but never more often than one per second.
    EXPECT_GT(strikes, 5);
    EXPECT_LE(strikes, 200);
}

TEST(WeatherManager, Names)
{
    EXPECT_EQ(WeatherManager::toStringCondition(C::Snowstorm), "Snowstorm");
    // The conditions run from 0 to 5, so 6 is the first value past them. Values outside the enum
    // get a fixed text.
    EXPECT_EQ(WeatherManager::toStringCondition(static_cast<C>(6)), "Not set");
    EXPECT_EQ(WeatherManager::toStringTimeOfDay(W::Sunrise), "Sunrise");
    EXPECT_EQ(WeatherManager::toStringTimeOfDay(static_cast<W>(-1)), "Not set");
}

} // namespace
