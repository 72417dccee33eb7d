/*
 * Ties an achievement to the wallet: each charge leads to `check`, which compares the whole
 * balance, not the amount added, with the threshold.
 */
#include "AchievementCoins.h"

#include "Game.h"
#include "ServicesHost.h"

AchievementCoins::AchievementCoins(ServicesHost* host, const std::string& id, float threshold)
    : Achievement(host, id), m_threshold(threshold)
{
}

AchievementCoins::~AchievementCoins()
{
    if (m_wallet)
        m_wallet->removeListener(this);
}

void AchievementCoins::init()
{
    Achievement::init();
    Game* game = m_host ? m_host->getGame() : nullptr;
    m_wallet = game ? game->getWalletManager() : nullptr;
    if (m_wallet)
        m_wallet->addListener(this);
}

void AchievementCoins::check()
{
    // With a threshold of 500, a balance of 499 does nothing and 500 marks it.
    if (!m_unlocked && m_host && m_host->getCoins() >= m_threshold)
        forceSubmit();
}
