// The one player: current campaign and mission, the numbers of the level in play and the aircraft's values.
#pragma once

#include "MapObjectType.h"
#include "MissionTarget.h"

#include <string>

/// The aircraft the player flies, numbered like HangarItemId.
enum class PlayerPlane : int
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

/// The player's state. Fields are public: the rules, the map layer, the cockpit and the dialogs read and
/// write them directly. The current campaign and mission live in the progress store (UserData.dat).
class Player
{
public:
    /// A player with the given number (the game uses 1); lives 0, fuel full, no campaign or mission yet.
    explicit Player(int id);
    virtual ~Player() = default;

    /// Reads the current campaign (default 1) and its current mission (default 0); sets the plane's values.
    void load();
    /// Reads the current mission of the current campaign from the store (default 0).
    void loadCurrentMissionId();
    /// The current mission id; read from the store first while it is -1.
    int getCurrentMissionId();
    /// Sets the current mission id, without saving.
    void setCurrentMissionId(int id);
    /// The current campaign id.
    CampaignId getCurrentCampaignId() const { return currentCampaignId; }
    /// Sets the campaign and forgets the mission, so the next getCurrentMissionId reads that campaign's.
    void setCurrentCampaignId(CampaignId id);
    /// Writes the current campaign to the store (marks it changed; the file is written by Game::save).
    void saveCurrentCampaign();
    /// Writes the current mission under the current campaign's key; the id is resolved first, so it is
    /// never written as -1.
    void saveCurrentMission();

    /// Values of a new level: 3 lives, no points, counters, stars, shots or hits, a full tank, no continues.
    /// The plane, its values and the steering flags stay.
    void reset();
    /// One life less (not below 0); the life-lost flag is set in every case.
    void decLifes();
    /// Adds points; the total never falls below 0.
    void incPoints(float n);
    /// Adds to the fuel, clamped to 0..1.
    void updateFuel(float d);
    /// Adds to the rescue progress, at most 1.
    void updateRescueStatus(float d);
    /// Sets the plane, then its flight values.
    void setPlane(PlayerPlane plane);
    /// Sets the six flight values of the current plane; an unknown plane leaves them as they are.
    void updatePlaneData();
    /// Hits over shots; 1 when no shot was fired.
    float getAccuracy() const;
    /// Continues used := 0.
    void resetContinues();
    /// One more continue used.
    void nextContinue();

    /// The goal counter that belongs to `goal` (bridges, survivors, coins, enemies, radars or magnetic
    /// mines); null for goals without one.
    int* getGoalCounter(MissionTarget goal);

    int id = 0;
    int currentMissionId = -1;
    CampaignId currentCampaignId = -1;
    std::string name = "Player";
    int lives = 0;
    float points = 0.0f;
    int bridges = 0;
    int survivors = 0;
    int enemies = 0;
    int radars = 0;
    int magneticMines = 0;
    int coins = 0;
    int stars = 0; ///< the stars (orders) earned by the level just finished
    float fuel = 1.0f;
    bool refuelling = false;
    float rescueProgress = 0.0f;
    bool rescuing = false;
    bool goingAway = false;   ///< the aircraft is flying off the end of the map
    bool slowingDown = false; ///< written every frame by the map layer
    bool speedingUp = false;  ///< written every frame by the map layer
    float horizontalSpeed = 0.0f;
    float forwardSpeed = 0.0f;
    float shotHorizontalSpeed = 0.0f;
    float shotSpeed = 0.0f;
    ShotType shotType = ShotType::Plain;
    int shots = 0;
    int hits = 0;
    PlayerPlane plane = PlayerPlane::Normal;
    MovingType movingType = MovingType::Aircraft;
    bool lifeLost = false;
    int continues = 0;

private:
    std::string campaignKey() const;
    std::string missionKey() const;
};
