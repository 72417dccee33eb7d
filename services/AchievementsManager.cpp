/*
 * Builds the set of achievements, passes synchronisation on to them and records confirmations. The
 * achievements watch the wallet or the game themselves and only mark themselves pending; `sync`
 * sends the requests, and the answer comes back through `onPlayAchievementUnlocked`, matched by
 * id.
 */
#include "AchievementsManager.h"

#include "AchievementCoins.h"
#include "AchievementPoints.h"
#include "Game.h"
#include "PlayManager.h"
#include "ServicesHost.h"
#include "StoragePlay.h"

AchievementsManager::AchievementsManager(ServicesHost* host) : m_host(host) {}

AchievementsManager::~AchievementsManager()
{
    if (m_play)
        m_play->removeListener(this);
    if (m_game)
        m_game->removeListener(this);
    // Each achievement leaves the wallet's or the game's listeners as it is deleted, so both must
    // still exist here.
    m_achievements.clear();
}

void AchievementsManager::init()
{
    m_play = m_host ? m_host->getPlayManager() : nullptr;
    m_game = m_host ? m_host->getGame() : nullptr;
    if (m_play)
        m_play->addListener(this);
    if (m_game)
        m_game->addListener(this);
}

void AchievementsManager::addAchievement(Achievement* achievement)
{
    if (achievement)
        m_achievements.emplace_back(achievement);
}

void AchievementsManager::createAchievements()
{
    struct Row
    {
        const char* id;
        bool coins;
        float threshold;
    };
    // `coins` picks the class: {"coins500", true, 500} becomes an `AchievementCoins` reached at a
    // balance of 500.
    static const Row rows[] = {
        {"points100", false, 100},  {"points1000", false, 1000}, {"points10000", false, 10000},
        {"points100000", false, 100000}, {"coins100", true, 100},    {"coins500", true, 500},
        {"coins1000", true, 1000},  {"coins5000", true, 5000},   {"coins10000", true, 10000},
    };
    for (const Row& row : rows)
    {
        // The two classes are siblings, so the conditional needs both pointers cast to their
        // common base.
        Achievement* a = row.coins ? static_cast<Achievement*>(new AchievementCoins(m_host, row.id, row.threshold))
                                   : static_cast<Achievement*>(new AchievementPoints(m_host, row.id, row.threshold));
        a->init();
        addAchievement(a);
    }
}

void AchievementsManager::sync()
{
    for (auto& a : m_achievements)
        a->sync();
}

void AchievementsManager::save()
{
    if (StoragePlay* store = StoragePlay::getInstance())
        store->save();
}

Achievement* AchievementsManager::find(const std::string& id) const
{
    for (const auto& a : m_achievements)
        if (a->getId() == id)
            return a.get();
    return nullptr;
}

void AchievementsManager::onPlayAchievementUnlocked(const std::string& name, bool)
{
    // A name that matches no id is ignored and nothing is written.
    if (Achievement* a = find(name))
    {
        a->setUnlock();
        save();
    }
}
