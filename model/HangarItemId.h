// Aircraft of the hangar.
#pragma once

/// An aircraft of the hangar, numbered like PlayerPlane.
enum class HangarItemId : int
{
    Normal = 0,
    Mouse = 1,
    Pig = 2,
    Ufo = 3,
    Ah64 = 4,
    A10 = 5,
    Boat1 = 6,
    Hover1 = 7,
};
