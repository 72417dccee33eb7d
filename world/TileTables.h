// The tile ids of the river's tile set that the play world knows: the collision sets, the animated tiles and the
// water that the weather animates.
#pragma once

#include <vector>

/// Static tables only. Tile ids are those of the fragments' "background" layer (the first tile is 1, 0 an empty
/// cell); the tile set (assets/maps/tiles.txt) is drawn to match them.
class TileTables
{
public:
    /// The collision sets.
    enum class Set
    {
        Ground,  ///< sandbars and shallows: stop the boat
        Cliffs,  ///< weirs, crags and falls: stop the hovercraft and the boat
        Surface, ///< land and everything that stands on it: stops the ordinary aircraft
        Water,
        WaterEdges, ///< kept for completeness; no test of play uses it
    };

    /// One animated tile: its base id, the ids of frames 1 to count - 1, the seconds a frame shows.
    struct Animated
    {
        int base;
        float frameTime;
        int count; ///< 3 or 6
        int frames[5];
    };

    /// One animated water tile: its base id and the three ids it cycles through while the water animates.
    struct Water
    {
        int base;
        int frames[3];
    };

    /// Whether `id` is in `set`; false for ids outside the tile set (an empty cell, -1 off the layer).
    static bool inSet(Set set, int id);
    /// The ids of a set in ascending order.
    static std::vector<int> ids(Set set);
    /// The animated-tile table, in its fixed order (104 rows).
    static const std::vector<Animated>& animated();
    /// Plain water (1) and lit water (75).
    static const Water& water();
    static const Water& litWater();
};
