/*
 * Brings up the game services in a single sub-step: the store first, then the services,
 * leaderboards and achievements, with sign-in last. A missing part is skipped without stopping the
 * rest.
 */
#include "LoadingStepPlay.h"

#include "AchievementsManager.h"
#include "GameController.h"
#include "LeaderboardsManager.h"
#include "PlayManager.h"
#include "StorageConfig.h"
#include "StoragePlay.h"

void LoadingStepPlay::load()
{
    if (m_current != 0 || !m_controller)
    {
        return;
    }
    if (StoragePlay* store = StoragePlay::getInstance())
    {
        store->load();
    }
    PlayManager* play = m_controller->getPlayManager();
    if (play)
    {
        play->init();
    }
    if (LeaderboardsManager* leaderboards = m_controller->getLeaderboardsManager())
    {
        leaderboards->init();
    }
    if (AchievementsManager* achievements = m_controller->getAchievementsManager())
    {
        achievements->init();
        // points100 ... points100000, then coins100 ... coins10000, each initialised as it is added.
        achievements->createAchievements();
    }
    StorageConfig* config = StorageConfig::getInstance();
    // Sign-in needs the manager initialised above as well as a configuration that reports play as
    // active.
    if (play && config && config->isPlayActive())
    {
        play->signIn();
    }
}
