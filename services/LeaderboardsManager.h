// The game's four leaderboards: scores submitted at every level end, kept pending while signed out.
#pragma once

#include "GameListener.h"
#include "MissionTarget.h"
#include "PlayListener.h"

class Game;
class PlayManager;
class ServicesHost;

/// Submits the raid's best points to "RAID" and a campaign's total to "Campaign 1" … "Campaign 3". Signed
/// out, only the last score per leaderboard is kept in the play store ("pLeaderSR"/"pLeaderR",
/// "pLeaderSC1"/"pLeaderC1", …) and sent by a later `sync`. Main thread.
class LeaderboardsManager : public PlayListener, public GameListener
{
public:
    explicit LeaderboardsManager(ServicesHost* host);
    /// Leaves the game-services and game listeners.
    ~LeaderboardsManager() override;

    LeaderboardsManager(const LeaderboardsManager&) = delete;
    LeaderboardsManager& operator=(const LeaderboardsManager&) = delete;

    /// Joins the listeners, then reads each pending flag and, when set, its score.
    void init();
    /// Submits (signed in, truncated to a whole number) or stores as pending.
    void submitRaid(float score);
    /// The same for campaign 1, 2 or 3; other ids do nothing.
    void submitCampaign(CampaignId id, float score);
    /// Resubmits the pending raid score, then each pending campaign score.
    void sync();
    /// Writes the play store file.
    void save();

    void onLevelFinished() override { submitLevel(); }
    void onLevelFailed() override { submitLevel(); }

    bool isRaidPending() const { return m_raid.pending; }
    bool isCampaignPending(CampaignId id) const;
    float getRaidScore() const { return m_raid.score; }

private:
    struct Board
    {
        float score = 0;
        bool pending = false;
    };

    void submit(Board& board, const char* name, const char* pendingKey, const char* scoreKey, float score);
    void submitLevel();

    ServicesHost* m_host = nullptr;
    Board m_raid;
    Board m_campaigns[3];
    PlayManager* m_play = nullptr;
    Game* m_game = nullptr;
};
