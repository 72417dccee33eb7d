/*
 * Describes the map object types in one constant table that gives each its word and whether it
 * counts as an enemy. Lookup by type goes straight to a row, lookup by word searches the rows, and
 * both fall back to None for unknown input.
 */
#include "MapObjectType.h"

namespace
{

using T = MapObjectType;

// Row order must follow the enum, starting with None at -1. The check below covers the two ends
// and the number of rows, so two swapped rows in between would go unnoticed.
constexpr MapObjectTypeInfo kTable[] = {
    {T::None, "", false},
    {T::Player, "", false},
    {T::Shot, "", false},
    {T::Boat, "boat", true},
    {T::BoatBig, "boat_big", true},
    {T::Jet, "jet", true},
    {T::Heli, "heli", true},
    {T::HeliBig, "heli_big", true},
    {T::Submarine, "submarine", true},
    {T::SubmarineBig, "submarine_big", true},
    {T::Airship, "airship", true},
    {T::AirshipBig, "airship_big", true},
    {T::Aircraft, "aircraft", false},
    {T::MagneticMine, "magnetic_mine", true},
    {T::BalloonMine, "balloon_mine", true},
    {T::Radar, "radar", false},
    {T::Ring, "ring", false},
    {T::Bridge, "bridge", false},
    {T::BridgeConst, "bridge_const", false},
    {T::BridgePart, "", false},
    {T::Survivor, "survivor", false},
    {T::Tank, "tank", true},
    {T::Jeep, "jeep", true},
    {T::Soldier, "soldier", true},
    {T::RocketBase, "", true},
    {T::Rocket, "rocket", true},
    {T::Cloud, "", true},
    {T::Jammer, "", true},
    {T::Bird, "", true},
    {T::Kraken, "kraken", true},
    {T::Ufo, "ufo", true},
    {T::Rock, "rock", true},
    {T::RockBig, "rock_big", true},
    {T::RockWater, "rock_water", true},
    {T::RockWaterBig, "rock_water_big", true},
    {T::Coin, "coin", false},
};

constexpr int kCount = static_cast<int>(sizeof(kTable) / sizeof(kTable[0]));

// The table is indexed by value + 1; keep it so.
static_assert(kTable[0].type == T::None && kTable[kCount - 1].type == T::Coin && kCount == 36);

} // namespace

const MapObjectTypeInfo* mapObjectTypeTable(int* count)
{
    if (count)
    {
        *count = kCount;
    }
    return kTable;
}

const MapObjectTypeInfo& mapObjectTypeInfo(MapObjectType type)
{
    // Value 3 reads row 4. Values outside the table get the None row, which is no enemy.
    const int index = static_cast<int>(type) + 1;
    return index >= 0 && index < kCount ? kTable[index] : kTable[0];
}

// The match is exact, including case. Types with an empty word, such as Player or Cloud, cannot be
// found this way.
MapObjectType mapObjectTypeFromWord(std::string_view word)
{
    if (word.empty())
    {
        return T::None;
    }
    for (const MapObjectTypeInfo& row : kTable)
    {
        if (row.word == word)
        {
            return row.type;
        }
    }
    return T::None;
}

bool isEnemyMapObjectType(MapObjectType type)
{
    return mapObjectTypeInfo(type).enemy;
}
