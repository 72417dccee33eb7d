// Kinds of map objects with their tile-map type words, and the terrain class and shot kind of the player's craft.
#pragma once

#include <string_view>

/// The kind of a map object; the numbers are those that events and stores carry.
enum class MapObjectType : int
{
    None = -1,
    Player = 0,
    Shot = 1,
    Boat = 2,
    BoatBig = 3,
    Jet = 4,
    Heli = 5,
    HeliBig = 6,
    Submarine = 7,
    SubmarineBig = 8,
    Airship = 9,
    AirshipBig = 10,
    Aircraft = 11, ///< the refuelling aircraft
    MagneticMine = 12,
    BalloonMine = 13,
    Radar = 14,
    Ring = 15,
    Bridge = 16,
    BridgeConst = 17,
    BridgePart = 18,
    Survivor = 19,
    Tank = 20,
    Jeep = 21,
    Soldier = 22,
    RocketBase = 23,
    Rocket = 24,
    Cloud = 25,
    Jammer = 26,
    Bird = 27,
    Kraken = 28,
    Ufo = 29,
    Rock = 30,
    RockBig = 31,
    RockWater = 32,
    RockWaterBig = 33,
    Coin = 34,
};

/// One row of the kinds table: the word of a tile-map object's "type" property that creates the kind (empty for
/// kinds that only code creates: the player's craft, shots, a constant bridge's part, the rocket base, clouds,
/// the jammer and birds), and whether the kind's class counts it as an enemy.
struct MapObjectTypeInfo
{
    MapObjectType type;
    std::string_view word;
    bool enemy;
};

/// The whole table, from None (-1) to Coin (34), in order of value.
const MapObjectTypeInfo* mapObjectTypeTable(int* count);
/// The row of `type`; the None row for a value outside the table.
const MapObjectTypeInfo& mapObjectTypeInfo(MapObjectType type);
/// The kind that a tile-map type word creates first ("rocket" the rocket, "bridge_const" the constant bridge);
/// None for an empty or unknown word. Words are matched exactly, case included.
MapObjectType mapObjectTypeFromWord(std::string_view word);
/// True when the class of `type` counts as an enemy for the collision rules (coin drop and enemy events).
bool isEnemyMapObjectType(MapObjectType type);

/// How the player's craft and its shots meet the terrain.
enum class MovingType : int
{
    Aircraft = 0,
    Hovercraft = 1,
    Boat = 2,
};

/// The kind of shot the player's craft fires.
enum class ShotType : int
{
    Plain = 0,
    Hovercraft = 1,
    Boat = 2,
};
