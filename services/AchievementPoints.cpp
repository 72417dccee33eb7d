/*
 * Ties an achievement to the end of a level: both outcomes lead to `check`, which reads the
 * player's points from the game joined in `init`.
 */
#include "AchievementPoints.h"

#include "Game.h"
#include "ServicesHost.h"

AchievementPoints::AchievementPoints(ServicesHost* host, const std::string& id, float threshold)
    : Achievement(host, id), m_threshold(threshold)
{
}

AchievementPoints::~AchievementPoints()
{
    if (m_game)
        m_game->removeListener(this);
}

void AchievementPoints::init()
{
    Achievement::init();
    m_game = m_host ? m_host->getGame() : nullptr;
    if (m_game)
        m_game->addListener(this);
}

void AchievementPoints::check()
{
    // Points of levels outside the raid don't count, however high they are.
    if (m_unlocked || !m_host || !m_host->isRaidSelected())
        return;
    const Player* player = m_game ? m_game->getPlayer() : nullptr;
    if (player && player->points >= m_threshold)
        forceSubmit();
}
