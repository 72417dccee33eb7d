// The game's access to the game services: sign-in, leaderboards and achievements.
#pragma once

#include "ListenerList.h"
#include "PlayHelper.h"
#include "PlayHelperListener.h"
#include "PlayListener.h"

#include <memory>
#include <string>

/// Owns the adapter to the plug-in, passes calls through, converts the plug-in's codes and tells its
/// listeners, in the order of adding, on the main thread. Owned by the application core.
class PlayManager : public PlayHelperListener
{
public:
    /// Creates the adapter.
    PlayManager();
    /// term.
    ~PlayManager() override;

    PlayManager(const PlayManager&) = delete;
    PlayManager& operator=(const PlayManager&) = delete;

    /// Becomes the adapter's listener and initialises it (and the plug-in).
    void init();
    /// Removes every listener, detaches from the plug-in and deletes the adapter.
    void term();

    /// Starts signing in; every listener then hears onPlayConnectionChanged. True when the request reached the
    /// plug-in (false when it is absent: then no answer comes).
    bool signIn();
    /// Starts signing out, answered the same way; true when the request reached the plug-in.
    bool signOut();
    /// False when the plug-in is absent.
    bool isSignedIn() const;
    /// Empty when the plug-in is absent or nobody is signed in.
    std::string getPlayerId() const;
    void submitScore(const std::string& name, long score);
    void showAllLeaderboards();
    void showLeaderboard(const std::string& name);
    /// Spans 1 and 2 pass as they are, anything else as 0; collection 1 for the social scope, else 0.
    void getMyScore(const std::string& name, PlayTimeScope time, PlayPlayerScope players);
    void loadAchievements(bool reload);
    void unlockAchievement(const std::string& name);
    void incrementAchievement(const std::string& name, double steps);
    void showAchievements();
    void resetAchievements();

    void addListener(PlayListener* listener) { m_listeners.add(listener); }
    void removeListener(PlayListener* listener) { m_listeners.remove(listener); }
    void removeAllListeners() { m_listeners.clear(); }

    /// 1000 CONNECTED, 1001 DISCONNECTED, 1003 CANCELLED, anything else CONNECTION_ERROR.
    static PlayConnectStatus toConnectStatus(int code);

    void onPlayHelperConnectionChanged(int code) override;
    void onPlayHelperScoreSubmitted(const std::string& name, long score, bool bestOfDay, bool bestOfWeek,
                                    bool bestOfAllTime) override;
    void onPlayHelperMyScore(const std::string& name, int timeSpan, int collection, long score) override;
    void onPlayHelperMyScoreError(const std::string& name, int timeSpan, int collection, int error,
                                  const std::string& text) override;
    void onPlayHelperIncAchievementUnlocked(const std::string& name) override;
    void onPlayHelperIncAchievementStep(const std::string& name, double steps) override;
    void onPlayHelperIncAchievementStepError(const std::string& name, double steps, int error,
                                             const std::string& text) override;
    void onPlayHelperAchievementUnlocked(const std::string& name, bool newlyUnlocked) override;
    void onPlayHelperAchievementUnlockError(const std::string& name, int error, const std::string& text) override;
    void onPlayHelperAchievementsLoaded(bool reload, const std::string& data) override;

private:
    static PlayTimeScope toTimeScope(int span);
    static PlayPlayerScope toPlayerScope(int collection);

    ListenerList<PlayListener> m_listeners;
    std::unique_ptr<PlayHelper> m_helper;
};
