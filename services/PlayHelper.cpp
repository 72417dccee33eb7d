/*
 * Forwards game calls to the plug-in and brings the plug-in's callbacks back to the game's thread.
 * Every operation looks the plug-in up again through getInstance, so nothing here holds a pointer
 * to it and its absence is handled call by call. Each callback override packs its arguments into a
 * closure for relay, which queues it for the main thread and calls the listener from there. init
 * must run before callbacks can arrive.
 */
#include "PlayHelper.h"

#include "MainThread.h"

#include "platform/GameServices.h"

using platform::GameServices;

PlayHelper::PlayHelper() = default;

PlayHelper::~PlayHelper()
{
    // Detaching comes first so that no further callback can queue work. Dropping the token then
    // makes the closures already queued skip their call.
    term();
    m_alive.reset();
}

void PlayHelper::init()
{
    if (GameServices* plugin = GameServices::getInstance())
    {
        // The listener is in place before initialisation starts, so a callback raised during it
        // already has a receiver.
        plugin->setListener(this);
        plugin->init();
    }
}

void PlayHelper::term()
{
    // Waits for a callback being delivered: after this the plug-in never calls the helper again.
    if (GameServices* plugin = GameServices::getInstance())
        plugin->setListener(nullptr);
}

bool PlayHelper::signIn()
{
    GameServices* plugin = GameServices::getInstance();
    if (plugin)
        plugin->signIn(true);
    // Tells only that there was a plug-in to ask, not that the player is signed in.
    return plugin != nullptr;
}

bool PlayHelper::signOut()
{
    GameServices* plugin = GameServices::getInstance();
    if (plugin)
        plugin->signOut();
    return plugin != nullptr;
}

bool PlayHelper::isSignedIn() const
{
    GameServices* plugin = GameServices::getInstance();
    return plugin && plugin->isSignedIn();
}

std::string PlayHelper::getPlayerId() const
{
    GameServices* plugin = GameServices::getInstance();
    return plugin ? plugin->getPlayerId() : std::string();
}

void PlayHelper::submitScore(const std::string& name, long score)
{
    if (GameServices* plugin = GameServices::getInstance())
        plugin->submitScore(name, score);
}

void PlayHelper::showAllLeaderboards()
{
    if (GameServices* plugin = GameServices::getInstance())
        plugin->showAllLeaderboards();
}

void PlayHelper::showLeaderboard(const std::string& name)
{
    if (GameServices* plugin = GameServices::getInstance())
        plugin->showLeaderboard(name);
}

void PlayHelper::getMyScore(const std::string& name, int timeSpan, int collection)
{
    if (GameServices* plugin = GameServices::getInstance())
        plugin->getMyScore(name, timeSpan, collection);
}

void PlayHelper::loadAchievements(bool reload)
{
    if (GameServices* plugin = GameServices::getInstance())
        plugin->loadAchievements(reload);
}

void PlayHelper::unlockAchievement(const std::string& name)
{
    if (GameServices* plugin = GameServices::getInstance())
        plugin->unlockAchievement(name);
}

void PlayHelper::incrementAchievement(const std::string& name, double steps)
{
    if (GameServices* plugin = GameServices::getInstance())
        plugin->incrementAchievement(name, steps);
}

void PlayHelper::showAchievements()
{
    if (GameServices* plugin = GameServices::getInstance())
        plugin->showAchievements();
}

void PlayHelper::resetAchievements()
{
    if (GameServices* plugin = GameServices::getInstance())
        plugin->resetAchievements();
}

void PlayHelper::relay(std::function<void(PlayHelperListener&)> call)
{
    // A weak copy does not keep the token alive: m_alive is its only owner, so the reset in the
    // destructor is visible to every queued closure. m_listener is read when the closure runs, not
    // when it is queued, so a listener replaced or cleared in between takes effect for waiting
    // calls too.
    std::weak_ptr<bool> alive = m_alive;
    postToMainThread(
        [this, alive, call = std::move(call)]
        {
            // Main thread: the helper is destroyed only here, so a live token means a live helper.
            if (alive.lock() && m_listener)
                call(*m_listener);
        });
}

void PlayHelper::onConnectionStatusChanged(int status)
{
    // The code goes on unconverted; PlayManager::toConnectStatus gives it its meaning.
    relay([status](PlayHelperListener& l) { l.onPlayHelperConnectionChanged(status); });
}

void PlayHelper::onScoreSubmitted(const std::string& leaderboard, long score, bool bestOfDay, bool bestOfWeek,
                                  bool bestOfAllTime)
{
    // Capturing by value copies the string although the parameter is a reference, which is needed
    // because the closure runs after this callback has returned.
    relay([=](PlayHelperListener& l)
          { l.onPlayHelperScoreSubmitted(leaderboard, score, bestOfDay, bestOfWeek, bestOfAllTime); });
}

void PlayHelper::onIncrementalAchievementUnlocked(const std::string& achievement)
{
    relay([achievement](PlayHelperListener& l) { l.onPlayHelperIncAchievementUnlocked(achievement); });
}

void PlayHelper::onIncrementalAchievementStep(const std::string& achievement, double steps)
{
    relay([achievement, steps](PlayHelperListener& l) { l.onPlayHelperIncAchievementStep(achievement, steps); });
}

void PlayHelper::onAchievementUnlocked(const std::string& achievement, bool newlyUnlocked)
{
    relay([achievement, newlyUnlocked](PlayHelperListener& l)
          { l.onPlayHelperAchievementUnlocked(achievement, newlyUnlocked); });
}
