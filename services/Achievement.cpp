/*
 * Carries an achievement from earned to confirmed through two flags held in memory and mirrored in
 * the play store. `forceSubmit` raises pending, `sync` turns it into a request, and `setUnlock`
 * closes the cycle.
 */
#include "Achievement.h"

#include "PlayManager.h"
#include "ServicesHost.h"
#include "StoragePlay.h"

Achievement::Achievement(ServicesHost* host, const std::string& id) : m_host(host), m_id(id) {}

void Achievement::init()
{
    if (StoragePlay* store = StoragePlay::getInstance())
    {
        m_submitPending = store->getBoolForKey("pAchS" + m_id, false);
        m_unlocked = store->getBoolForKey("pAchU" + m_id, false);
    }
}

void Achievement::forceSubmit()
{
    m_submitPending = true;
    if (StoragePlay* store = StoragePlay::getInstance())
        store->setBoolForKey("pAchS" + m_id, true);
}

void Achievement::sync()
{
    PlayManager* play = m_host ? m_host->getPlayManager() : nullptr;
    if (!m_submitPending || m_unlocked || !play || !play->isSignedIn())
        return;
    // Lowered in memory only, so later synchronisations of this run don't ask again until
    // `forceSubmit` raises it.
    m_submitPending = false;
    play->unlockAchievement(m_id);
}

void Achievement::setUnlock()
{
    m_unlocked = true;
    m_submitPending = false;
    if (StoragePlay* store = StoragePlay::getInstance())
    {
        store->setBoolForKey("pAchU" + m_id, true);
        store->setBoolForKey("pAchS" + m_id, false);
    }
}
