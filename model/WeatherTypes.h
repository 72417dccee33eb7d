// Weather conditions, times of day and cloud looks.
#pragma once

/// A weather condition; storm is the only one with lightning.
enum class WeatherCondition : int
{
    Sunny = 0,
    Rain = 1,
    Storm = 2,
    Snow = 3,
    Snowstorm = 4,
    Blizzard = 5,
};

/// A time of day.
enum class WeatherTimeOfDay : int
{
    Day = 0,
    Dusk = 1,
    Night = 2,
    Sunrise = 3,
};

/// The look of a cloud, 0 to 7 (6 and 7 are storm clouds).
using CloudType = int;
