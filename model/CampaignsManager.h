// The campaigns of the game in their order.
#pragma once

#include "Campaign.h"

#include <memory>
#include <vector>

/// Owns the campaigns in order of adding.
class CampaignsManager
{
public:
    CampaignsManager() = default;
    virtual ~CampaignsManager() = default;

    /// Appends a campaign; the manager owns it.
    void addCampaign(std::unique_ptr<Campaign> campaign);
    /// The first campaign with that id, or null.
    Campaign* getCampaign(CampaignId id) const;
    /// Deletes every campaign.
    void removeAllCampaigns();
    /// The campaign after the given one; null at the end or when it is not in the list.
    Campaign* getNextCampaign(const Campaign* campaign) const;
    /// The mission after the given one in that campaign; null at the end or when not found.
    Mission* getNextMission(const Campaign* campaign, const Mission* mission) const;
    /// The campaigns in order.
    const std::vector<std::unique_ptr<Campaign>>& getCampaigns() const { return m_campaigns; }
    /// Campaign::load of each.
    void load();
    /// Campaign::save of each.
    void save();

private:
    std::vector<std::unique_ptr<Campaign>> m_campaigns;
};
