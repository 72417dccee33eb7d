/*
 * Takes over both lists as given, order and repeats included.
 */
#include "MapWeather.h"

MapWeather::MapWeather(std::vector<WeatherTimeOfDay> times, std::vector<WeatherCondition> conditions)
    : m_times(std::move(times)), m_conditions(std::move(conditions))
{
}
