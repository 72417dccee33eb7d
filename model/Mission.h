// A mission: its goal, its best result in the progress store, and the map data of its mission file.
#pragma once

#include "MapWeather.h"
#include "MissionTarget.h"

#include <memory>
#include <string>
#include <vector>

/// One level to play: a campaign mission, or the raid, tutorial or demo level.
///
/// The stored state (best stars, best points, unlocked, finished) lives in the progress store under keys
/// that end in "_<campaign id>_<mission id>". The map data comes from the mission file (`loadData`).
class Mission
{
public:
    /// Locked, not finished, not loaded, no stars or points, no map data, one weather for all.
    Mission(int id, int campaignId, std::string title, std::string file, MissionTarget goal);
    virtual ~Mission();
    Mission(Mission&&) noexcept = default;
    Mission& operator=(Mission&&) noexcept = default;
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

    /// Reads stars, points, unlocked and finished from the store, the first time only.
    void load();
    /// Writes stars, unlocked and finished (points are written by setPoints).
    void save();

    /// Stores and writes the stars when they beat the stored ones.
    void setOrders(int orders);
    /// Stores and writes the points when they beat the stored ones.
    void setPoints(float points);
    /// Stores and writes the flag.
    void setUnlocked(bool unlocked);
    /// Stores and writes the flag.
    void setFinished(bool finished);

    void loadOrders();
    void saveOrders();
    void loadPoints();
    void savePoints();
    void loadUnlocked();
    void saveUnlocked();
    void loadFinished();
    void saveFinished();

    /// Sets the goal from its word (UNKNOWN for any other word) and answers it.
    MissionTarget parseStringTarget(const std::string& word);

    /// Reads the mission file through the engine's file utilities; false (nothing changed) when the file
    /// is missing or empty. Names and weathers are appended: free the data of an earlier load first.
    bool loadData();
    /// Fills the map data from the text of a mission file; false when the text is empty.
    bool loadDataFromText(const std::string& text);
    /// Deletes the map data: no weathers, no names, looping, dynamic and one weather cleared, counts 0.
    void freeData();
    /// The weather of fragment k; null when the fragments share one weather or k is out of range.
    const MapWeather* getFragmentWeather(int k) const;

    /// "DAY" gives day, "NIGHT" night, other words are skipped; no known word gives day, night.
    static std::vector<WeatherTimeOfDay> parseStringWeatherTimeOfDay(const std::string& text);
    /// "SUNNY", "RAIN", "STORM", "SNOW", "SNOWSTORM", "BLIZZARD"; no known word gives all six.
    static std::vector<WeatherCondition> parseStringWeatherCondition(const std::string& text);
    /// The number of goal lines after the goal word's line: B = 2 for counted goals and the timed raid.
    static int getHeaderLines(MissionTarget goal);

    const std::string& getTitle() const { return m_title; }
    const std::string& getFile() const { return m_file; }
    int getId() const { return m_id; }
    int getCampaignId() const { return m_campaignId; }
    int getOrders() const { return m_orders; }
    MissionTarget getGoal() const { return m_goal; }
    int getGoalCount() const { return m_goalCount; }
    bool isLooping() const { return m_looping; }
    bool isDynamic() const { return m_dynamic; }
    bool isOneWeather() const { return m_oneWeather; }
    const MapWeather* getSharedWeather() const { return m_sharedWeather.get(); }
    const std::vector<std::string>& getFragmentNames() const { return m_fragmentNames; }
    int getFragmentCount() const { return m_fragmentCount; }
    float getTimeLimit() const { return m_timeLimit; }
    bool isUnlocked() const { return m_unlocked; }
    bool isFinished() const { return m_finished; }
    bool isLoaded() const { return m_loaded; }
    float getPoints() const { return m_points; }

private:
    std::string key(const char* prefix) const;

    std::string m_title;
    std::string m_file;
    int m_id = 0;
    int m_campaignId = 0;
    int m_orders = 0;
    MissionTarget m_goal = MissionTarget::NONE;
    int m_goalCount = 0;
    bool m_looping = false;
    bool m_dynamic = false;
    bool m_oneWeather = true;
    std::unique_ptr<MapWeather> m_sharedWeather;
    std::vector<std::string> m_fragmentNames;
    std::vector<std::unique_ptr<MapWeather>> m_fragmentWeathers;
    int m_fragmentCount = 0;
    float m_timeLimit = 0.0f;
    bool m_unlocked = false;
    bool m_finished = false;
    bool m_loaded = false;
    float m_points = 0.0f;
};
