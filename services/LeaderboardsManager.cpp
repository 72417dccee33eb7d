/*
 * Hands raid and campaign scores to the play manager, or keeps them for later while the player is
 * signed out. Each board holds its latest score and a pending flag, mirrored in the play storage
 * so that init() can pick them up again. submitLevel() chooses the board from the game mode, and
 * sync() resends what is pending.
 */
#include "LeaderboardsManager.h"

#include "Game.h"
#include "PlayManager.h"
#include "ServicesHost.h"
#include "StoragePlay.h"

#include <climits>
#include <cmath>

namespace
{

// The three arrays run in parallel: campaign id 1 to 3 uses index 0 to 2 in each.
const char* const kCampaignNames[] = {"Campaign 1", "Campaign 2", "Campaign 3"};
const char* const kCampaignPendingKeys[] = {"pLeaderSC1", "pLeaderSC2", "pLeaderSC3"};
const char* const kCampaignScoreKeys[] = {"pLeaderC1", "pLeaderC2", "pLeaderC3"};

// For example, 1234.9 becomes 1234, while negative, infinite and NaN scores become 0.
long wholeScore(float score)
{
    // Truncation; out-of-range or non-finite values (never produced by play) are kept within long.
    if (!std::isfinite(score) || score <= 0)
        return 0;
    // As a float, LONG_MAX rounds up to a power of two that no longer fits in long, hence >=
    // rather than >.
    if (score >= static_cast<float>(LONG_MAX))
        return LONG_MAX;
    return static_cast<long>(score);
}

} // namespace

LeaderboardsManager::LeaderboardsManager(ServicesHost* host) : m_host(host) {}

LeaderboardsManager::~LeaderboardsManager()
{
    if (m_play)
        m_play->removeListener(this);
    if (m_game)
        m_game->removeListener(this);
}

void LeaderboardsManager::init()
{
    m_play = m_host ? m_host->getPlayManager() : nullptr;
    m_game = m_host ? m_host->getGame() : nullptr;
    if (m_play)
        m_play->addListener(this);
    if (m_game)
        m_game->addListener(this);
    StoragePlay* store = StoragePlay::getInstance();
    if (!store)
        return;
    m_raid.pending = store->getBoolForKey("pLeaderSR", false);
    // The stored score is read only when its flag is set, since submit() leaves the old score in
    // place after sending.
    if (m_raid.pending)
        m_raid.score = store->getFloatForKey("pLeaderR", 0);
    for (int i = 0; i < 3; ++i)
    {
        m_campaigns[i].pending = store->getBoolForKey(kCampaignPendingKeys[i], false);
        if (m_campaigns[i].pending)
            m_campaigns[i].score = store->getFloatForKey(kCampaignScoreKeys[i], 0);
    }
}

void LeaderboardsManager::submit(Board& board, const char* name, const char* pendingKey, const char* scoreKey,
                                 float score)
{
    board.score = score;
    StoragePlay* store = StoragePlay::getInstance();
    if (m_play && m_play->isSignedIn())
    {
        board.pending = false;
        m_play->submitScore(name, wholeScore(score));
    }
    else
    {
        // Without a store the score still waits in the board, but only as long as this object
        // lives.
        board.pending = true;
        if (store)
            store->setFloatForKey(scoreKey, score);
    }
    if (store)
        store->setBoolForKey(pendingKey, board.pending);
}

void LeaderboardsManager::submitRaid(float score)
{
    submit(m_raid, "RAID", "pLeaderSR", "pLeaderR", score);
}

void LeaderboardsManager::submitCampaign(CampaignId id, float score)
{
    if (id < 1 || id > 3)
        return;
    submit(m_campaigns[id - 1], kCampaignNames[id - 1], kCampaignPendingKeys[id - 1], kCampaignScoreKeys[id - 1],
           score);
}

bool LeaderboardsManager::isCampaignPending(CampaignId id) const
{
    return id >= 1 && id <= 3 && m_campaigns[id - 1].pending;
}

void LeaderboardsManager::sync()
{
    // Goes back through submit(), so if the player is still signed out the score simply stays
    // pending.
    if (m_raid.pending)
        submitRaid(m_raid.score);
    for (CampaignId id = 1; id <= 3; ++id)
        if (m_campaigns[id - 1].pending)
            submitCampaign(id, m_campaigns[id - 1].score);
}

void LeaderboardsManager::save()
{
    if (StoragePlay* store = StoragePlay::getInstance())
        store->save();
}

void LeaderboardsManager::submitLevel()
{
    if (!m_game)
        return;
    // Raid mode is tested first and sends the mission's points; stage mode sends the current
    // campaign's points. In neither mode is anything sent.
    if (m_game->isRaidMode())
    {
        if (const Mission* raid = m_game->getRaidMission())
            submitRaid(raid->getPoints());
    }
    else if (m_game->isStageMode())
    {
        if (const Campaign* campaign = m_game->getCurrentCampaign())
            submitCampaign(campaign->getId(), campaign->getPoints());
    }
}
