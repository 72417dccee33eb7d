/*
 * Keeps the campaigns in one owning vector whose order decides which campaign follows which.
 * Lookups by id or by successor scan it from the front and hand out raw pointers, which stay valid
 * until the list is cleared or the manager goes.
 */
#include "CampaignsManager.h"

void CampaignsManager::addCampaign(std::unique_ptr<Campaign> campaign)
{
    if (campaign)
    {
        m_campaigns.push_back(std::move(campaign));
    }
}

Campaign* CampaignsManager::getCampaign(CampaignId id) const
{
    for (const auto& campaign : m_campaigns)
    {
        if (campaign->getId() == id)
        {
            return campaign.get();
        }
    }
    return nullptr;
}

void CampaignsManager::removeAllCampaigns()
{
    m_campaigns.clear();
}

Campaign* CampaignsManager::getNextCampaign(const Campaign* campaign) const
{
    // Writing i + 1 < size() avoids size() - 1, which would wrap round on an empty list. With 3
    // campaigns i takes 0 and 1.
    for (size_t i = 0; i + 1 < m_campaigns.size(); ++i)
    {
        if (m_campaigns[i].get() == campaign)
        {
            return m_campaigns[i + 1].get();
        }
    }
    return nullptr;
}

Mission* CampaignsManager::getNextMission(const Campaign* campaign, const Mission* mission) const
{
    if (!campaign)
    {
        return nullptr;
    }
    const auto& missions = campaign->getMissions();
    // The last mission is not compared, so it ends in null.
    for (size_t i = 0; i + 1 < missions.size(); ++i)
    {
        if (missions[i].get() == mission)
        {
            return missions[i + 1].get();
        }
    }
    return nullptr;
}

void CampaignsManager::load()
{
    for (const auto& campaign : m_campaigns)
    {
        campaign->load();
    }
}

void CampaignsManager::save()
{
    for (const auto& campaign : m_campaigns)
    {
        campaign->save();
    }
}
