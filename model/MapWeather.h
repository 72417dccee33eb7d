// The times of day and weather conditions that a map or one of its fragments allows.
#pragma once

#include "WeatherTypes.h"

#include <vector>

/// Allowed times and conditions; values may repeat, which makes them likelier to be drawn.
class MapWeather
{
public:
    MapWeather(std::vector<WeatherTimeOfDay> times, std::vector<WeatherCondition> conditions);
    virtual ~MapWeather() = default;

    const std::vector<WeatherTimeOfDay>& getTimes() const { return m_times; }
    const std::vector<WeatherCondition>& getConditions() const { return m_conditions; }

private:
    std::vector<WeatherTimeOfDay> m_times;
    std::vector<WeatherCondition> m_conditions;
};
