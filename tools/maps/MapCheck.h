// The map check: what every fragment and every mission's map must hold to be playable. A fragment whose river
// breaks, whose objects lie outside it or on ground they cannot stand on, whose bridges are narrower than one
// segment, whose movers have no bounds or an unknown direction, or whose contents differ from the map plan is
// refused; so is a mission whose fragments cannot meet its goal, or whose refuelling aircraft lie so far apart
// that a full tank does not reach the next one.
#pragma once

#include "Fragment.h"
#include "TileSet.h"

#include <map>
#include <string>
#include <vector>

namespace maps
{

/// What a fragment holds, counted as the mission goals count it (see assets/maps/PLAN.md).
struct FragmentCounts
{
    int bridges = 0;
    int survivors = 0;
    int coins = 0;
    int enemies = 0; ///< what the ordinary aircraft's plain shot destroys as an enemy
    int radars = 0;
    int mines = 0;   ///< magnetic mines
    int fuel = 0;    ///< refuelling aircraft
    int rings = 0;

    bool operator==(const FragmentCounts&) const = default;
};

/// What the mission check needs of one fragment.
struct FragmentReport
{
    FragmentCounts counts;
    double height = 0;           ///< points
    std::vector<double> fuelAt;  ///< heights of the refuelling aircraft above the bottom edge, ascending
    std::vector<bool> seam;      ///< which columns of the two top and two bottom rows let every craft through
};

/// The map part of a mission file (the grammar of the game's mission reader).
struct MissionMap
{
    std::string path;
    std::string goal;           ///< the goal word of line 0
    int goalCount = 0;          ///< 0 for goals without a count
    bool looping = false;
    std::vector<std::string> fragments; ///< names as written ("maps/valley_01.tmx")
};

/// The ordinary aircraft as the terrain test sees it, and how far a full tank carries it.
namespace flight
{
constexpr double kCollisionWidth = 0.6 * 64;  ///< 0.6 x the craft's 64-point sprite
constexpr double kCollisionHeight = 0.6 * 72;
constexpr double kSurfaceReach = 0.3 * 32 + 0.5 * kCollisionWidth; ///< closer to a land tile's centre collides
constexpr double kClearance = 8;   ///< room to spare on each side of the path the check finds
constexpr double kSideSlope = 2;   ///< sideways points per point of river: the craft's 160 against 70 scrolling
/// A full tank at full brake (100 s at 20 points a second) carries the craft 2000 points; the check leaves a
/// tenth for the time it takes to find the next aircraft and fill up.
constexpr double kFuelReach = 1800;
} // namespace flight

/// Checks one compiled fragment. Appends a line per problem ("<source>:<line>: ...") to `problems`; fills
/// `out` in every case.
void checkFragment(const TileSet& set, const FragmentSource& source, const FragmentTiles& tiles,
                   FragmentReport& out, std::vector<std::string>& problems);

/// Reads the map part of a mission file; false (with `error`) when it cannot be read.
bool readMissionMap(const std::string& path, MissionMap& out, std::string& error);

/// Checks a mission against the reports of its fragments (keyed by fragment name, "valley_01"): every fragment
/// exists, the goal can be met, the seams join, the fuel reaches; the demo (goal "DEMO") carries nothing to
/// collect or refuel from.
void checkMission(const MissionMap& mission, const std::map<std::string, FragmentReport>& fragments,
                  std::vector<std::string>& problems);

/// Reads the fragment table of the map plan: fragment name ("valley_01") to its planned contents.
bool readPlan(const std::string& path, std::map<std::string, FragmentCounts>& out, std::string& error);

/// The fragment name of a mission's fragment entry: "maps/valley_01.tmx" gives "valley_01".
std::string fragmentName(const std::string& entry);

} // namespace maps
