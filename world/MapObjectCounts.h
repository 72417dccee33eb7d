// How many objects of each counted kind a fragment (or a whole map) holds.
#pragma once

/// The counters of a fragment's objects as the fragment view creates them; the map view totals all but the
/// coins, which count per fragment only.
struct MapObjectCounts
{
    int bridges = 0;
    int survivors = 0;
    int aircraft = 0;
    int boats = 0;
    int helicopters = 0;
    int jets = 0;
    int tanks = 0;
    int submarines = 0;
    int airships = 0;
    int magneticMines = 0;
    int balloonMines = 0;
    int radars = 0;
    int jeeps = 0;
    int soldiers = 0;
    int rockets = 0;
    int rings = 0;
    int krakens = 0;
    int ufos = 0;
    int rocks = 0;
    int coins = 0;
    int enemies = 0;

    /// Adds every counter of `other` but the coins.
    void addTotals(const MapObjectCounts& other);

    bool operator==(const MapObjectCounts&) const = default;
};
