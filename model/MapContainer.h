// A level's map: its fragments in order with the looping, dynamic and one-weather-for-all switches.
#pragma once

#include "MapFragment.h"

#include <memory>
#include <random>
#include <vector>

/// The ordered fragments of one map (owned) and how the map view plays them.
class MapContainer
{
public:
    /// Empty, dynamic, looping, one weather for all, no shared weather.
    MapContainer() = default;
    virtual ~MapContainer() = default;

    /// Appends a fragment; the container owns it.
    void addFragment(std::unique_ptr<MapFragment> fragment);
    /// The k-th fragment; null when k is out of range.
    MapFragment* getFragment(int k) const;
    /// The number of fragments.
    int getFragmentCount() const { return static_cast<int>(m_fragments.size()); }
    /// Deletes every fragment.
    void removeAllFragments();
    /// Puts the fragments in a random order (Fisher-Yates over a Mersenne Twister seeded from the system's
    /// random device, or from the shared generator of Misc when the run's seed is fixed).
    void shuffle();
    /// The same with a given generator (tests).
    void shuffle(std::mt19937& generator);

    /// The map view builds the fragments as the map scrolls (true) or all at load (false).
    bool isDynamic() const { return m_dynamic; }
    void setDynamic(bool v) { m_dynamic = v; }
    /// After the last fragment the map starts again with the first (true) or ends (false).
    bool isLooping() const { return m_looping; }
    void setLooping(bool v) { m_looping = v; }
    /// All fragments share the shared weather.
    bool isOneWeather() const { return m_oneWeather; }
    void setOneWeather(bool v) { m_oneWeather = v; }
    /// The weather shared by all fragments (not owned; the mission's); may be null.
    const MapWeather* getSharedWeather() const { return m_sharedWeather; }
    void setSharedWeather(const MapWeather* weather) { m_sharedWeather = weather; }

private:
    std::vector<std::unique_ptr<MapFragment>> m_fragments;
    bool m_dynamic = true;
    bool m_looping = true;
    bool m_oneWeather = true;
    const MapWeather* m_sharedWeather = nullptr;
};
