/*
 * Holds a campaign's missions, adds up their results and keeps its unlocked flag in Storage under
 * a key ending in the campaign id. load reads the flag first, since it decides whether the
 * missions are read and totalled. The totals change only in calculateAll.
 */
#include "Campaign.h"

#include "Storage.h"

Campaign::Campaign(CampaignId id, const std::string&, bool) : m_id(id) {}

int Campaign::addMission(const std::string& title, const std::string& file, MissionTarget goal)
{
    // The counter starts at -1 and clear puts it back there, so the first id is 0.
    const int id = m_lastMissionId + 1;
    m_missions.push_back(std::make_unique<Mission>(id, m_id, title, file, goal));
    m_lastMissionId = id;
    return id;
}

Mission* Campaign::getMission(int id) const
{
    for (const auto& mission : m_missions)
    {
        if (mission->getId() == id)
        {
            return mission.get();
        }
    }
    return nullptr;
}

std::string Campaign::getIdRoman() const
{
    static const char* const kNumerals[] = {"I", "II", "III", "IV", "V"};
    return m_id >= 1 && m_id <= 5 ? kNumerals[m_id - 1] : "S";
}

void Campaign::calculateAll()
{
    // The sums restart at zero, so repeated calls do not add up twice.
    m_orders = 0;
    m_points = 0.0f;
    int finished = 0;
    for (const auto& mission : m_missions)
    {
        m_orders += mission->getOrders();
        m_points += mission->getPoints();
        finished += mission->isFinished() ? 1 : 0;
    }
    const int count = getMissionCount();
    // Three finished of four give 0.75; an empty campaign gives 0 instead of dividing by zero.
    m_completion = count > 0 ? static_cast<float>(finished) / static_cast<float>(count) : 0.0f;
}

void Campaign::loadUnlocked()
{
    m_unlocked = Storage::getInstance()->getBoolForKey("prefCampaignUnlocked_" + std::to_string(m_id), false);
}

void Campaign::saveUnlocked()
{
    Storage::getInstance()->setBoolForKey("prefCampaignUnlocked_" + std::to_string(m_id), m_unlocked);
}

void Campaign::load()
{
    loadUnlocked();
    if (!m_unlocked)
    {
        return;
    }
    for (const auto& mission : m_missions)
    {
        mission->load();
    }
    calculateAll();
}

void Campaign::save()
{
    saveUnlocked();
    if (!m_unlocked)
    {
        return;
    }
    for (const auto& mission : m_missions)
    {
        mission->save();
    }
}

void Campaign::setUnlocked(bool unlocked)
{
    // An unchanged flag costs no write.
    if (m_unlocked == unlocked)
    {
        return;
    }
    m_unlocked = unlocked;
    saveUnlocked();
}

void Campaign::clear()
{
    m_missions.clear();
    m_lastMissionId = -1;
}
