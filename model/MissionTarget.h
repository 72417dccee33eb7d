// Campaign numbers and mission goals.
#pragma once

/// A campaign number: 1, 2 or 3 for the campaigns, 100 for the raid, 0 for the tutorial and the demo.
using CampaignId = int;

/// The goal of a mission.
enum class MissionTarget : int
{
    NONE = -1, ///< no goal: raid and demo
    DESTROY_ALL_BRIDGES = 0,
    DONT_LOSE_LIFE = 1,
    RESCUE_ALL_SURVIVORS = 2,
    COLLECT_COINS = 3,
    DONT_SHOOT = 4,
    DESTROY_ALL_ENEMIES = 5,
    DESTROY_ALL_RADARS = 6,
    DESTROY_ALL_MAGNETIC_MINES = 7,
    FIND_THE_WAY = 8,
    TIME_RAID = 9,
    UNKNOWN = 10,  ///< a goal word that matches none of the above
    TUTORIAL = 11, ///< the tutorial's goal
};
