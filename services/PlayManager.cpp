/*
 * Stands between the game and PlayHelper in both directions. Requests go down to the helper, with
 * the score-query scopes turned into plug-in numbers; notifications come up from it, have their
 * numbers turned back into enumerations and go out to the listeners in m_listeners. The helper
 * exists from construction until term, and every request tests for it, so calls made after term do
 * nothing or return false or empty.
 */
#include "PlayManager.h"

// The helper exists at once but is connected to nothing until init.
PlayManager::PlayManager() : m_helper(std::make_unique<PlayHelper>()) {}

PlayManager::~PlayManager()
{
    // Harmless after an explicit term: the list is already empty and the missing helper ends the
    // call early.
    term();
}

void PlayManager::init()
{
    // term deletes the helper and nothing creates another, so a terminated manager cannot be
    // initialised again.
    if (!m_helper)
        return;
    // Set before the helper starts the plug-in, so that no relayed notification finds the listener
    // missing.
    m_helper->setListener(this);
    m_helper->init();
}

void PlayManager::term()
{
    removeAllListeners();
    if (!m_helper)
        return;
    // The plug-in is detached while the helper still exists, then the helper loses its pointer to
    // this manager. Deleting it last also drops the calls it still has queued; its destructor
    // repeats the detaching, which changes nothing.
    m_helper->term();
    m_helper->setListener(nullptr);
    m_helper.reset();
}

bool PlayManager::signIn()
{
    return m_helper && m_helper->signIn();
}

bool PlayManager::signOut()
{
    return m_helper && m_helper->signOut();
}

bool PlayManager::isSignedIn() const
{
    return m_helper && m_helper->isSignedIn();
}

std::string PlayManager::getPlayerId() const
{
    return m_helper ? m_helper->getPlayerId() : std::string();
}

void PlayManager::submitScore(const std::string& name, long score)
{
    if (m_helper)
        m_helper->submitScore(name, score);
}

void PlayManager::showAllLeaderboards()
{
    if (m_helper)
        m_helper->showAllLeaderboards();
}

void PlayManager::showLeaderboard(const std::string& name)
{
    if (m_helper)
        m_helper->showLeaderboard(name);
}

void PlayManager::getMyScore(const std::string& name, PlayTimeScope time, PlayPlayerScope players)
{
    if (!m_helper)
        return;
    const int span = static_cast<int>(time);
    // WEEKLY (1) and ALL_TIME (2) pass unchanged, and DAILY gives 0. A value outside the
    // enumeration, such as 7, would also be sent as 0.
    m_helper->getMyScore(name, span == 1 || span == 2 ? span : 0, players == PlayPlayerScope::SOCIAL ? 1 : 0);
}

void PlayManager::loadAchievements(bool reload)
{
    if (m_helper)
        m_helper->loadAchievements(reload);
}

void PlayManager::unlockAchievement(const std::string& name)
{
    if (m_helper)
        m_helper->unlockAchievement(name);
}

void PlayManager::incrementAchievement(const std::string& name, double steps)
{
    if (m_helper)
        m_helper->incrementAchievement(name, steps);
}

void PlayManager::showAchievements()
{
    if (m_helper)
        m_helper->showAchievements();
}

void PlayManager::resetAchievements()
{
    if (m_helper)
        m_helper->resetAchievements();
}

PlayConnectStatus PlayManager::toConnectStatus(int code)
{
    switch (code)
    {
    case 1000:
        return PlayConnectStatus::CONNECTED;
    case 1001:
        return PlayConnectStatus::DISCONNECTED;
    case 1003:
        return PlayConnectStatus::CANCELLED;
    // Any unlisted code lands here, 1002 for example, so listeners never see a raw number.
    default:
        return PlayConnectStatus::CONNECTION_ERROR;
    }
}

PlayTimeScope PlayManager::toTimeScope(int span)
{
    // The fallback differs from the one in getMyScore: an unknown span coming in, such as 7, is
    // read as ALL_TIME, whereas one going out becomes 0, the daily span.
    return span == 0 || span == 1 ? static_cast<PlayTimeScope>(span) : PlayTimeScope::ALL_TIME;
}

PlayPlayerScope PlayManager::toPlayerScope(int collection)
{
    // Anything but 1 counts as public, so an unknown collection is never reported as social.
    return collection == 1 ? PlayPlayerScope::SOCIAL : PlayPlayerScope::PUBLIC;
}

void PlayManager::onPlayHelperConnectionChanged(int code)
{
    const PlayConnectStatus status = toConnectStatus(code);
    m_listeners.notify([status](PlayListener& l) { l.onPlayConnectionChanged(status); });
}

void PlayManager::onPlayHelperScoreSubmitted(const std::string& name, long score, bool bestOfDay, bool bestOfWeek,
                                             bool bestOfAllTime)
{
    // The arguments are captured by reference, so this relies on notify calling the listeners
    // before it returns. The same holds for the notifications below.
    m_listeners.notify([&](PlayListener& l)
                       { l.onPlayScoreSubmitted(name, score, bestOfDay, bestOfWeek, bestOfAllTime); });
}

void PlayManager::onPlayHelperMyScore(const std::string& name, int timeSpan, int collection, long score)
{
    // The numbers are converted back here, so span 2 with collection 1 reaches the listeners as
    // ALL_TIME and SOCIAL.
    m_listeners.notify([&](PlayListener& l)
                       { l.onPlayMyScore(name, toTimeScope(timeSpan), toPlayerScope(collection), score); });
}

void PlayManager::onPlayHelperMyScoreError(const std::string& name, int timeSpan, int collection, int error,
                                           const std::string& text)
{
    m_listeners.notify([&](PlayListener& l)
                       { l.onPlayMyScoreError(name, toTimeScope(timeSpan), toPlayerScope(collection), error, text); });
}

void PlayManager::onPlayHelperIncAchievementUnlocked(const std::string& name)
{
    m_listeners.notify([&](PlayListener& l) { l.onPlayIncAchievementUnlocked(name); });
}

void PlayManager::onPlayHelperIncAchievementStep(const std::string& name, double steps)
{
    m_listeners.notify([&](PlayListener& l) { l.onPlayIncAchievementStep(name, steps); });
}

void PlayManager::onPlayHelperIncAchievementStepError(const std::string& name, double steps, int error,
                                                      const std::string& text)
{
    m_listeners.notify([&](PlayListener& l) { l.onPlayIncAchievementStepError(name, steps, error, text); });
}

void PlayManager::onPlayHelperAchievementUnlocked(const std::string& name, bool newlyUnlocked)
{
    m_listeners.notify([&](PlayListener& l) { l.onPlayAchievementUnlocked(name, newlyUnlocked); });
}

void PlayManager::onPlayHelperAchievementUnlockError(const std::string& name, int error, const std::string& text)
{
    m_listeners.notify([&](PlayListener& l) { l.onPlayAchievementUnlockError(name, error, text); });
}

void PlayManager::onPlayHelperAchievementsLoaded(bool reload, const std::string& data)
{
    m_listeners.notify([&](PlayListener& l) { l.onPlayAchievementsLoaded(reload, data); });
}
