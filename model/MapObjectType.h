// Kinds of map objects, and the terrain class and shot kind of the player's craft.
#pragma once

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
