// The test pilot's head: it reads the map ahead of the aircraft as a player reads the screen (the land of the
// tiles, the objects in the lanes, the refuelling aircraft) and answers with a steering vector and whether to
// fire now.
#pragma once

#include "MissionTarget.h"

#include "engine/Types.h"

#include <map>
#include <string>
#include <vector>

class Game;
class MapFragment;
class MapFragmentView;
class MapLayerView;
class MapObjectView;

/// One decision per frame. The planner plans in the map layer's space (the aircraft's parent): a grid of lanes
/// 8 points apart across the map and rows 8 points apart ahead of the aircraft. A cell is closed where the
/// aircraft would touch land (the terrain test's own reach, with a margin), costly where an object would ram
/// it, and cheap where there is something to take: a coin, a survivor, fuel, or a lane below a target to shoot.
/// The cheapest way through the rows, moving at most two lanes a row, gives the lane to steer for.
class PilotPlanner
{
public:
    struct Decision
    {
        engine::Vec2 steering;
        bool fire = false;
    };

    /// `goal` is the level's goal (NONE for the raid, TUTORIAL for the tutorial).
    explicit PilotPlanner(MissionTarget goal) : m_goal(goal) {}

    /// The decision for this frame; `layer` and `game` as they stand now.
    Decision decide(MapLayerView* layer, Game* game);

    /// For a trace: the aircraft's place, whether the plan held it free of land, and the objects near it.
    std::string describe(MapLayerView* layer, Game* game);

    /// For a trace: goal objects (survivors, radars) the aircraft has passed without taking them, once each.
    std::string missed(MapLayerView* layer);

    /// The decisions of the last frames, oldest first, one line each.
    std::string recent() const;

    /// Shots fired by the planner's decisions.
    int getShotsAimed() const { return m_shotsAimed; }

private:
    /// Where the aircraft may stand, per 8-point cell of one fragment (its own tiles; rows outside it copy the
    /// nearest edge row).
    struct Clearance
    {
        int columns = 0;
        int rows = 0;
        float width = 0.0f;
        float height = 0.0f;
        std::vector<unsigned char> free;
    };

    /// An object as the planner sees it, in layer space.
    struct Seen
    {
        MapObjectView* object = nullptr;
        engine::Vec2 at;
        float halfWidth = 0.0f;  // of its collision box
        float halfHeight = 0.0f;
        float speedX = 0.0f;     // signed, points per second
        float minX = 0.0f;       // its patrol's range in layer space (at == min == max when it stays)
        float maxX = 0.0f;
        bool wraps = false;      // a jet: leaving one end of its range it comes back at the other
        float wakeDistance = -1.0f; // parked until the aircraft is this close vertically (< 0: not parked)
        float wakeSpeedX = 0.0f; // its speed once woken
    };

    const Clearance& clearanceOf(MapFragmentView* fragment);
    /// Whether the aircraft may stand at `p` (layer space); false outside every fragment.
    bool isFree(MapLayerView* layer, const engine::Vec2& p);
    void collectObjects(MapLayerView* layer);
    /// Whether a shot of this level hits `object` (the shot rules by kind).
    bool shotHits(const MapObjectView* object) const;
    /// Whether the aircraft meets `object` without harm (refuels, rescues, collects or passes).
    bool harmless(const MapObjectView* object) const;
    /// The object's x after `t` seconds of its patrol.
    static float predictX(const Seen& seen, float t);
    /// The object's x after `t` seconds when the map scrolls at `scroll`: a parked one wakes as the aircraft
    /// comes near.
    float predictAt(const Seen& seen, float t, float scroll, float aircraftY) const;
    /// The first second at which flying at `scroll` along `lanes` (x per plan row) meets an object that harms
    /// the aircraft; `horizon` when none does. `clear` tells whether every such object ahead was passed or
    /// is still far off at the horizon.
    float firstContact(const std::vector<float>& lanes, float scroll, float horizon, const engine::Vec2& a,
                       bool& clear) const;
    /// The first object a shot fired now would meet, or null.
    const Seen* firstInLane(float ax, float ay, float scroll, float limit) const;
    bool wantsToShoot(const Seen& seen) const;
    /// How far from `seen` sideways a shot still hits it, less `margin`.
    /// How far from `seen` sideways a shot still hits it (less `margin` for a mover).
    float shotReach(const Seen& seen, float margin) const;

    MissionTarget m_goal;
    Game* m_game = nullptr;
    float m_reach = 0.0f;           // the aircraft's reach to a land tile's centre, with the margin
    float m_aircraftHalfWidth = 0.0f;
    float m_aircraftHalfHeight = 0.0f;
    float m_shotHalfWidth = 3.0f;
    float m_shotWidth = 16.0f;    // a shot's picture, updated from the first shot seen
    engine::Vec2 m_aircraftExtra; // the aircraft's picture beyond its collision box, each side
    std::map<const MapFragment*, Clearance> m_clearances;
    std::vector<MapFragmentView*> m_fragments;
    std::vector<engine::Vec2> m_origins; // the fragments' tile-map origins in layer space
    std::vector<Seen> m_seen;
    const MapObjectView* m_aimedAt = nullptr;
    int m_shotsAimed = 0;
    int m_decisions = 0;
    std::vector<std::string> m_recent;
    std::vector<const MapObjectView*> m_missed;
    std::map<const MapObjectView*, engine::Vec2> m_goalsInSight; // survivors and radars ahead, by their placing
};
