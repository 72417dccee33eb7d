/*
 * Turns a weather condition, a time of day or a mission goal into plain numbers and lists, and
 * moves running values by one frame. No state is kept here: the caller holds the current values
 * and hands them back in. A change first picks a target or rate, through the darkness functions
 * and dayRateOf, and the step functions then apply rate times dt. Darkness is 0 at its brightest
 * and negative when darker, so a negative rate darkens.
 */
#include "GameViewLook.h"

namespace GameViewLook
{

WeatherEffects effectsOf(WeatherCondition condition)
{
    WeatherEffects e;
    switch (condition)
    {
    case WeatherCondition::Rain:
    case WeatherCondition::Blizzard:
        e.stopSnow = true;
        e.rainSpeed = 600.0f;
        e.rainLength = 40.0f;
        e.waterFrameTime = 0.3f;
        break;
    case WeatherCondition::Storm:
        e.stopSnow = true;
        e.rainSpeed = 1000.0f;
        e.rainLength = 60.0f;
        e.waterFrameTime = 0.2f;
        break;
    case WeatherCondition::Snow:
        // stopSnow stays false in the two snow cases, which name a snow kind instead; the rain
        // cases likewise leave stopRain false and give a speed.
        e.stopRain = true;
        e.stopWater = true;
        e.snow = SnowKind::Snow;
        break;
    case WeatherCondition::Snowstorm:
        e.stopRain = true;
        e.stopWater = true;
        e.snow = SnowKind::Snowstorm;
        break;
    case WeatherCondition::Sunny:
        e.stopSnow = true;
        e.stopRain = true;
        e.stopWater = true;
        break;
    }
    return e;
}

SnowSetup snowSetupOf(SnowKind kind)
{
    // The values fill SnowSetup by position, so they must follow its field order: here sideways 5
    // to 10, falling 300 to 350, 200 flakes, width factor 1.5. A kind other than Snowstorm, None
    // included, gets the calm field.
    if (kind == SnowKind::Snowstorm)
        return {5.0f, 10.0f, 300.0f, 350.0f, 200, 1.5f};
    return {10.0f, 20.0f, 100.0f, 150.0f, 150, 1.0f};
}

SkyCall skyCallOf(WeatherCondition condition)
{
    switch (condition)
    {
    case WeatherCondition::Rain:
    case WeatherCondition::Blizzard:
        return SkyCall::Rain;
    case WeatherCondition::Storm:
        return SkyCall::RainStorm;
    case WeatherCondition::Snow:
        return SkyCall::Snow;
    case WeatherCondition::Snowstorm:
        return SkyCall::SnowStorm;
    // An unknown value is treated as sunny here, while effectsOf leaves it without effects.
    default:
        return SkyCall::Sunny;
    }
}

float dayDarknessOf(WeatherTimeOfDay time)
{
    return time == WeatherTimeOfDay::Day ? 0.0f : -0.4f;
}

float dayRateOf(WeatherTimeOfDay time)
{
    return time == WeatherTimeOfDay::Day ? 0.08f : -0.08f;
}

namespace
{

WeatherDarkness towards(float target, float current)
{
    WeatherDarkness d;
    d.target = target;
    // With target -0.15, a current value of -0.05 gets rate -0.05 and falls, while -0.2 keeps the
    // default +0.05 and rises. Target 0 also keeps the positive rate.
    if (target != 0.0f && current > target)
        d.rate = -0.05f;
    return d;
}

} // namespace

WeatherDarkness darknessAfterTimeChange(WeatherTimeOfDay time, WeatherCondition condition, float current)
{
    // The default result, target 0 at +0.05, lets the darkness fade out instead of cutting it off.
    if (condition == WeatherCondition::Sunny)
        return {};
    return towards(time == WeatherTimeOfDay::Day ? -0.2f : -0.1f, current);
}

WeatherDarkness darknessAfterConditionChange(WeatherTimeOfDay time, WeatherCondition condition, float current)
{
    if (condition == WeatherCondition::Sunny)
        return {};
    return towards(time == WeatherTimeOfDay::Day ? -0.15f : -0.07f, current);
}

std::vector<MapObjectType> restartTypesOf(MissionTarget goal)
{
    using T = MapObjectType;
    switch (goal)
    {
    case MissionTarget::DESTROY_ALL_BRIDGES:
        return {T::Aircraft, T::Bridge, T::Survivor};
    case MissionTarget::DONT_LOSE_LIFE:
    case MissionTarget::DONT_SHOOT:
    case MissionTarget::DESTROY_ALL_ENEMIES:
        return {T::Aircraft,     T::Airship, T::AirshipBig, T::BalloonMine, T::Boat,        T::BoatBig,   T::Bridge,
                T::Heli,         T::HeliBig, T::Jet,        T::MagneticMine, T::Radar,      T::Submarine,
                T::SubmarineBig, T::RocketBase, T::Rocket,  T::Survivor,    T::Rock,        T::RockBig,
                T::RockWater,    T::RockWaterBig};
    case MissionTarget::RESCUE_ALL_SURVIVORS:
        return {T::Survivor};
    case MissionTarget::DESTROY_ALL_RADARS:
        return {T::Aircraft, T::Radar, T::Survivor};
    case MissionTarget::DESTROY_ALL_MAGNETIC_MINES:
        return {T::Aircraft, T::MagneticMine, T::Survivor};
    // For other goals addRestartTypes adds nothing to the map.
    default:
        return {};
    }
}

float stepDayDarkness(float value, float rate, float dt)
{
    float d = value + rate * dt;
    // The bound is tested only in the direction of travel. From -0.4 at +0.08, a summed dt of 5
    // reaches 0.
    if (d > 0.0f && rate > 0.0f)
        d = 0.0f;
    else if (d < -0.4f && rate < 0.0f)
        d = -0.4f;
    return d;
}

float stepWeatherDarkness(float value, float rate, float target, float dt)
{
    float w = value + rate * dt;
    // The sign of the rate tells from which side the target is approached, so it must point
    // towards the target; otherwise the value jumps there at once. From 0 at -0.05 with dt 4 the
    // step gives -0.2, held at a target of -0.15.
    if ((rate < 0.0f && w < target) || (rate > 0.0f && w > target))
        w = target;
    return w;
}

Light stepLight(Light light, float dt)
{
    // A call either corrects a bound or moves the light, so a value can pass 4.5 for one call. At
    // 4.4 with rate 10 and dt 0.05 it returns 4.9, then 4.5 with rate -10, then 4.0.
    if (light.value > 4.5f)
    {
        light.value = 4.5f;
        light.rate = -light.rate;
    }
    else if (light.value < 1.0f)
    {
        light.value = 1.0f;
        light.rate = 0.0f;
    }
    else
    {
        light.value += dt * light.rate;
    }
    return light;
}

} // namespace GameViewLook
