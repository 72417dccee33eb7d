// Lifetime statistics, kept in "UserStats.dat".
#pragma once

#include "MapObjectType.h"

#include <map>

/// Counters of everything the player did over all games. The statistics page reads the fields directly.
class StatisticsManager
{
public:
    StatisticsManager() = default;
    virtual ~StatisticsManager() = default;

    void updateShots(float amount) { shots += amount; }
    void updateHits(float amount) { hits += amount; }
    void updateLifeLosts(float amount) { lifeLosts += amount; }
    void updateResqued(float amount) { resqued += amount; }
    void updateMissionsStarted(float amount) { missionsStarted += amount; }
    void updateMissionsCompleted(float amount) { missionsCompleted += amount; }
    void updateMissionsFailed(float amount) { missionsFailed += amount; }
    void updateRaidsStarted(float amount) { raidsStarted += amount; }
    void updateRaidsCompleted(float amount) { raidsCompleted += amount; }
    void updateRaidsFailed(float amount) { raidsFailed += amount; }
    void updateAircrafts(float amount) { aircrafts += amount; }
    void updateBridges(float amount) { bridges += amount; }
    void updateCoins(float amount) { coins += amount; }
    void updateRadars(float amount) { radars += amount; }
    /// Adds the amount to the kind's counter and, for an enemy kind, 1 to the destroyed enemies; answers
    /// whether the kind is an enemy.
    bool updateDestroys(MapObjectType kind, float amount);

    /// The kind's counter (0 for a kind never seen).
    float getDestroys(MapObjectType kind);
    /// All enemies destroyed.
    float getDestroysAll() const { return destroysAll; }
    /// Hits over shots; 1 when no shot was fired.
    float getAccuracy() const;
    /// Every kind except none, player, shot, radar, bridges, survivor, cloud, rock and coin.
    static bool isEnemy(MapObjectType kind);
    /// True for the kinds whose counters are stored.
    static bool isPersisted(MapObjectType kind);

    /// Loads the store and reads every counter (default 0).
    void load();
    /// Stores every counter and writes the store to its file.
    void save();
    /// Does nothing.
    void init() {}

    float shots = 0.0f;
    float hits = 0.0f;
    float lifeLosts = 0.0f;
    float bridges = 0.0f;
    float aircrafts = 0.0f;
    float coins = 0.0f;
    float radars = 0.0f;
    float destroysAll = 0.0f;
    std::map<int, float> destroys; ///< per MapObjectType number
    float resqued = 0.0f;
    float missionsCompleted = 0.0f;
    float missionsFailed = 0.0f;
    float missionsStarted = 0.0f;
    float raidsCompleted = 0.0f;
    float raidsFailed = 0.0f;
    float raidsStarted = 0.0f;
};
