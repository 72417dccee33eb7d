// One named tile-map fragment of a level's map.
#pragma once

#include "MapWeather.h"

#include <string>

/// A fragment: its tile-map name as the mission file gives it and, when the fragments of its map do not
/// share one weather, its own weather (not owned: it belongs to the mission).
class MapFragment
{
public:
    explicit MapFragment(std::string name);
    virtual ~MapFragment() = default;

    const std::string& getName() const { return m_name; }
    /// The fragment's own weather; null when the map has one weather for all.
    const MapWeather* getWeather() const { return m_weather; }
    void setWeather(const MapWeather* weather) { m_weather = weather; }

private:
    std::string m_name;
    const MapWeather* m_weather = nullptr;
};
