// How the game view answers the weather, the time of day and the mission goal: the tables it plays by.
#pragma once

#include "MapObjectType.h"
#include "MissionTarget.h"
#include "WeatherTypes.h"

#include <vector>

namespace GameViewLook
{

/// Which snow field a condition shows.
enum class SnowKind
{
    None,
    Snow,      ///< 150 flakes, calm, over the visible size, untilted
    Snowstorm, ///< 200 flakes, fast, 1.5 x the visible width, tilted +/-30 degrees
};

/// The effects of a new condition.
struct WeatherEffects
{
    bool stopSnow = false;
    bool stopRain = false;
    bool stopWater = false;
    /// Rain starts with these (speed 0: no rain starts).
    float rainSpeed = 0.0f;
    float rainLength = 0.0f;
    /// The water animates with this frame time (0: not started).
    float waterFrameTime = 0.0f;
    SnowKind snow = SnowKind::None;
};

/// The effects of changing to `condition`; an unknown value changes nothing.
WeatherEffects effectsOf(WeatherCondition condition);

/// The speed ranges, count and width factor of a snow field.
struct SnowSetup
{
    float sidewaysMin, sidewaysMax, fallingMin, fallingMax;
    int count;
    float widthFactor;
};
SnowSetup snowSetupOf(SnowKind kind);

/// What the map layer is told of a new condition.
enum class SkyCall
{
    Sunny,
    Rain,
    RainStorm,
    Snow,
    SnowStorm,
};
SkyCall skyCallOf(WeatherCondition condition);

/// The darkness the time of day gives at once when a level loads: 0 by day, -0.4 at any other time.
float dayDarknessOf(WeatherTimeOfDay time);
/// The rate at which the day darkness moves after a change to `time`: +0.08 towards day, -0.08 otherwise.
float dayRateOf(WeatherTimeOfDay time);

/// The weather darkness's target and its rate of approach.
struct WeatherDarkness
{
    float target = 0.0f;
    float rate = 0.05f;
};
/// At load and after a change of the time of day: 0 when sunny, else -0.2 by day and -0.1 at other times. The
/// rate is -0.05 when `current` lies above the target, else +0.05.
WeatherDarkness darknessAfterTimeChange(WeatherTimeOfDay time, WeatherCondition condition, float current);
/// After a change of condition: 0 when sunny, else -0.15 by day and -0.07 at other times.
WeatherDarkness darknessAfterConditionChange(WeatherTimeOfDay time, WeatherCondition condition, float current);

/// The object kinds whose state survives a restart of their fragment, by mission goal, in the order added.
std::vector<MapObjectType> restartTypesOf(MissionTarget goal);

/// A darkness value moved by `rate` x dt towards its bound: the day darkness stops at 0 rising and at -0.4
/// falling.
float stepDayDarkness(float value, float rate, float dt);
/// The weather darkness moved by `rate` x dt, stopping at `target`.
float stepWeatherDarkness(float value, float rate, float target, float dt);

/// The light of a flash: rises from 1 at `rate` to 4.5, turns and falls back to 1, where it rests.
struct Light
{
    float value = 0.0f;
    float rate = 0.0f;
};
Light stepLight(Light light, float dt);

} // namespace GameViewLook
