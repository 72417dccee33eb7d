// Receiver of the game model's events.
#pragma once

#include "MissionTarget.h"

/// Told of the course of a level; every operation does nothing by default.
class GameListener
{
public:
    virtual ~GameListener() = default;

    virtual void onCampaignChanged() {}
    virtual void onCampaignFinished(CampaignId id) {}
    virtual void onCampaignUnlocked(CampaignId id) {}
    virtual void onPlayerChanged() {}
    virtual void onPlayerCrashed() {}
    virtual void onGameLoaded() {}
    virtual void onGameStarted() {}
    virtual void onGamePaused() {}
    virtual void onGameResumed() {}
    virtual void onGameStopped() {}
    virtual void onLevelLoaded() {}
    virtual void onLevelStarted() {}
    virtual void onLevelFinished() {}
    virtual void onLevelFailed() {}
    virtual void onLevelContinue() {}
    virtual void onLevelRestarted() {}
};
