// A campaign: numbered missions, its unlocked flag in the progress store and its totals.
#pragma once

#include "Mission.h"

#include <memory>
#include <string>
#include <vector>

/// One campaign of the campaign table; owns its missions in order of adding.
class Campaign
{
public:
    /// A locked campaign without missions; the title and flag arguments are not kept (use `unlock`).
    Campaign(CampaignId id, const std::string& title, bool unlocked);
    virtual ~Campaign() = default;

    /// Adds a mission with the next id (from 0) and answers that id.
    int addMission(const std::string& title, const std::string& file, MissionTarget goal);
    /// The mission with that id, or null.
    Mission* getMission(int id) const;
    /// The missions in order.
    const std::vector<std::unique_ptr<Mission>>& getMissions() const { return m_missions; }
    /// "I" to "V" for ids 1 to 5, "S" otherwise.
    std::string getIdRoman() const;
    /// Stars and points totals, and completion = finished missions / missions.
    void calculateAll();

    void loadUnlocked();
    void saveUnlocked();
    /// Reads the unlocked flag; when unlocked, the missions' states, then the totals.
    void load();
    /// Writes the unlocked flag; when unlocked, the missions' states.
    void save();
    /// Stores and writes the flag when it changes.
    void setUnlocked(bool unlocked);
    void unlock() { setUnlocked(true); }
    void lock() { setUnlocked(false); }
    /// Deletes all missions.
    void clear();

    CampaignId getId() const { return m_id; }
    const std::string& getTitle() const { return m_title; }
    const std::string& getImage() const { return m_image; }
    void setImage(const std::string& image) { m_image = image; }
    /// The sum of the missions' best stars (from calculateAll).
    int getOrders() const { return m_orders; }
    /// Finished missions over missions, 0 to 1 (from calculateAll).
    float getCompletion() const { return m_completion; }
    int getMissionCount() const { return static_cast<int>(m_missions.size()); }
    int getLastMissionId() const { return m_lastMissionId; }
    bool isUnlocked() const { return m_unlocked; }
    /// The sum of the missions' best points (from calculateAll).
    float getPoints() const { return m_points; }

private:
    std::string m_title;
    CampaignId m_id = 0;
    std::string m_image;
    int m_orders = 0;
    float m_completion = 0.0f;
    int m_lastMissionId = -1;
    bool m_unlocked = false;
    float m_points = 0.0f;
    std::vector<std::unique_ptr<Mission>> m_missions;
};
