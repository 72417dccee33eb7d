// The game view's tables: what weather, time of day and mission goals do to the scene.
#include "GameViewLook.h"

#include <gtest/gtest.h>

using namespace GameViewLook;
using C = WeatherCondition;
using T = WeatherTimeOfDay;

namespace
{

// Each row stops the effects it does not use itself: Sunny stops all three, the rain rows stop
// only the snow, and the snow rows stop rain and water.
TEST(GameViewLookTest, EveryConditionHasItsEffects)
{
    struct Case
    {
        C condition;
        bool stopSnow, stopRain, stopWater;
        float rainSpeed, rainLength, water;
        SnowKind snow;
        SkyCall sky;
    };
    // Blizzard is held to the same values as Rain in every column, while Snowstorm follows the
    // snow rows. A zero speed, length or water time goes with a stopped effect.
    const Case cases[] = {
        {C::Sunny, true, true, true, 0, 0, 0, SnowKind::None, SkyCall::Sunny},
        {C::Rain, true, false, false, 600, 40, 0.3f, SnowKind::None, SkyCall::Rain},
        {C::Blizzard, true, false, false, 600, 40, 0.3f, SnowKind::None, SkyCall::Rain},
        {C::Storm, true, false, false, 1000, 60, 0.2f, SnowKind::None, SkyCall::RainStorm},
        {C::Snow, false, true, true, 0, 0, 0, SnowKind::Snow, SkyCall::Snow},
        {C::Snowstorm, false, true, true, 0, 0, 0, SnowKind::Snowstorm, SkyCall::SnowStorm},
    };
    for (const Case& c : cases)
    {
        // The checks are shared by all rows, so the trace puts the condition's number into a
        // failure message.
        SCOPED_TRACE(static_cast<int>(c.condition));
        const WeatherEffects e = effectsOf(c.condition);
        EXPECT_EQ(e.stopSnow, c.stopSnow);
        EXPECT_EQ(e.stopRain, c.stopRain);
        EXPECT_EQ(e.stopWater, c.stopWater);
        EXPECT_FLOAT_EQ(e.rainSpeed, c.rainSpeed);
        EXPECT_FLOAT_EQ(e.rainLength, c.rainLength);
        EXPECT_FLOAT_EQ(e.waterFrameTime, c.water);
        EXPECT_EQ(e.snow, c.snow);
        EXPECT_EQ(skyCallOf(c.condition), c.sky);
    }
    // A value outside the table stops nothing and starts no rain, unlike Sunny, which stops
    // everything; only its sky falls back to the sunny one.
    const WeatherEffects unknown = effectsOf(static_cast<C>(9));
    EXPECT_FALSE(unknown.stopSnow || unknown.stopRain || unknown.stopWater || unknown.rainSpeed > 0);
    EXPECT_EQ(skyCallOf(static_cast<C>(9)), SkyCall::Sunny);

    EXPECT_EQ(snowSetupOf(SnowKind::Snow).count, 150);
    EXPECT_EQ(snowSetupOf(SnowKind::Snowstorm).count, 200);
    EXPECT_FLOAT_EQ(snowSetupOf(SnowKind::Snowstorm).fallingMin, 300);
    EXPECT_FLOAT_EQ(snowSetupOf(SnowKind::Snowstorm).widthFactor, 1.5f);
}

TEST(GameViewLookTest, DarknessTargetsByTimeOfDayAndCondition)
{
    struct Case
    {
        T time;
        C condition;
        float current;
        float timeTarget, timeRate;
        float conditionTarget, conditionRate;
    };
    // The sign of the rate follows from where the darkness stands now. Rain by day goes from 0
    // down to -0.2, so the rate is -0.05; snow at dusk goes from -0.15 up to -0.1, so it is 0.05.
    const Case cases[] = {
        {T::Day, C::Sunny, -0.2f, 0, 0.05f, 0, 0.05f},
        {T::Night, C::Sunny, -0.1f, 0, 0.05f, 0, 0.05f},
        {T::Day, C::Rain, 0, -0.2f, -0.05f, -0.15f, -0.05f},
        {T::Night, C::Storm, 0, -0.1f, -0.05f, -0.07f, -0.05f},
        {T::Dusk, C::Snow, -0.15f, -0.1f, 0.05f, -0.07f, 0.05f},
        {T::Sunrise, C::Blizzard, -0.3f, -0.1f, 0.05f, -0.07f, 0.05f},
    };
    for (const Case& c : cases)
    {
        // Time goes in the tens and condition in the units, which keeps rows distinct in the
        // message as long as condition numbers stay below ten.
        SCOPED_TRACE(static_cast<int>(c.time) * 10 + static_cast<int>(c.condition));
        const WeatherDarkness byTime = darknessAfterTimeChange(c.time, c.condition, c.current);
        EXPECT_FLOAT_EQ(byTime.target, c.timeTarget);
        EXPECT_FLOAT_EQ(byTime.rate, c.timeRate);
        const WeatherDarkness byCondition = darknessAfterConditionChange(c.time, c.condition, c.current);
        EXPECT_FLOAT_EQ(byCondition.target, c.conditionTarget);
        EXPECT_FLOAT_EQ(byCondition.rate, c.conditionRate);
    }
    // The darkness of the time of day is a value of its own beside the weather's. Dusk, night and
    // sunrise share one bound and rate; at 0.08 a second the full way of 0.4 takes five seconds.
    EXPECT_FLOAT_EQ(dayDarknessOf(T::Day), 0);
    for (T t : {T::Dusk, T::Night, T::Sunrise})
    {
        EXPECT_FLOAT_EQ(dayDarknessOf(t), -0.4f);
        EXPECT_FLOAT_EQ(dayRateOf(t), -0.08f);
    }
    EXPECT_FLOAT_EQ(dayRateOf(T::Day), 0.08f);
}

// Sunny to rain by day, then night: the weather darkness falls to -0.15 and stops; then rises to -0.1 while
// the day darkness falls to -0.4.
TEST(GameViewLookTest, DarknessMovesAtItsRateAndStopsAtItsBound)
{
    float weather = 0;
    WeatherDarkness d = darknessAfterConditionChange(T::Day, C::Rain, weather);
    for (int i = 0; i < 60 * 2; ++i)
        weather = stepWeatherDarkness(weather, d.rate, d.target, 1.0f / 60);
    // Two seconds cover 0.1 of the 0.15, so the bound plays no part yet. The sum of 120 small
    // steps carries rounding, hence the tolerance.
    EXPECT_NEAR(weather, -0.1f, 0.001f) << "0.05 a second for two seconds";
    for (int i = 0; i < 60 * 10; ++i)
        weather = stepWeatherDarkness(weather, d.rate, d.target, 1.0f / 60);
    // One more second would be enough; the other nine would carry the value far past -0.15 if the
    // step did not stop at its target.
    EXPECT_FLOAT_EQ(weather, -0.15f);

    // The time change starts from the -0.15 already reached, which is darker than the night target
    // of -0.1, so this rate is positive.
    d = darknessAfterTimeChange(T::Night, C::Rain, weather);
    float day = 0;
    const float dayRate = dayRateOf(T::Night);
    // The two values move in opposite directions in the same frames and end at -0.1 and -0.4.
    // Together that is -0.5, the value the shade tests use for a night storm.
    for (int i = 0; i < 60 * 10; ++i)
    {
        weather = stepWeatherDarkness(weather, d.rate, d.target, 1.0f / 60);
        day = stepDayDarkness(day, dayRate, 1.0f / 60);
    }
    EXPECT_FLOAT_EQ(weather, -0.1f);
    EXPECT_FLOAT_EQ(day, -0.4f);
    // No target is passed for the day darkness, so the step itself has to stop at -0.4 when
    // falling and at 0 when rising.
    for (int i = 0; i < 60 * 10; ++i)
        day = stepDayDarkness(day, dayRateOf(T::Day), 1.0f / 60);
    EXPECT_FLOAT_EQ(day, 0);
}

TEST(GameViewLookTest, AFlashRisesToItsPeakAndRestsAtOne)
{
    // The light starts at its resting value of 1 and rises by 14 a second. Reaching 4.5 takes a
    // rise of 3.5, a quarter of a second or about 15 frames, and the rest of the flash is the way
    // back.
    Light light{1.0f, 14.0f};
    float peak = 0;
    int frames = 0;
    // The limit ends the loop even if the light never comes to rest; frames is then 120 and fails
    // the check below 40.
    for (; frames < 120; ++frames)
    {
        light = stepLight(light, 1.0f / 60);
        peak = std::max(peak, light.value);
        if (light.rate == 0)
            break;
    }
    EXPECT_GE(peak, 4.5f);
    EXPECT_LT(peak, 4.5f + 14.0f / 60) << "one frame's rise at most beyond the peak";
    EXPECT_FLOAT_EQ(light.value, 1.0f);
    EXPECT_GT(frames, 20);
    EXPECT_LT(frames, 40) << "about half a second";
    // With the rate at zero a further step must change nothing, so the light can be stepped every
    // frame.
    light = stepLight(light, 1.0f / 60);
    EXPECT_FLOAT_EQ(light.value, 1.0f);
}

TEST(GameViewLookTest, RestartTypesByMissionGoal)
{
    using O = MapObjectType;
    using G = MissionTarget;
    // Vector equality checks the order as well as the members. The three goals of destroying one
    // kind of target list Aircraft, that target and Survivor, in this order.
    EXPECT_EQ(restartTypesOf(G::DESTROY_ALL_BRIDGES), (std::vector<O>{O::Aircraft, O::Bridge, O::Survivor}));
    EXPECT_EQ(restartTypesOf(G::RESCUE_ALL_SURVIVORS), std::vector<O>{O::Survivor});
    EXPECT_EQ(restartTypesOf(G::DESTROY_ALL_RADARS), (std::vector<O>{O::Aircraft, O::Radar, O::Survivor}));
    EXPECT_EQ(restartTypesOf(G::DESTROY_ALL_MAGNETIC_MINES),
              (std::vector<O>{O::Aircraft, O::MagneticMine, O::Survivor}));
    // These are the numeric values of MapObjectType in list order, so renumbering the enum fails
    // this test just as reordering the list does.
    const std::vector<int> keepAll = {11, 9, 10, 13, 2, 3, 16, 5, 6, 4, 12, 14, 7, 8, 23, 24, 19, 30, 31, 32, 33};
    for (G g : {G::DONT_LOSE_LIFE, G::DONT_SHOOT, G::DESTROY_ALL_ENEMIES})
    {
        std::vector<int> got;
        for (O o : restartTypesOf(g))
            got.push_back(static_cast<int>(o));
        EXPECT_EQ(got, keepAll);
    }
    // For these goals the list is empty rather than a default set.
    for (G g : {G::COLLECT_COINS, G::FIND_THE_WAY, G::TIME_RAID, G::NONE, G::TUTORIAL, G::UNKNOWN})
        EXPECT_TRUE(restartTypesOf(g).empty());
}

} // namespace
