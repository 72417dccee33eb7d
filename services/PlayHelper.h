// The thin adapter between the game and the game-services plug-in.
#pragma once

#include "PlayHelperListener.h"

#include "platform/GameServicesListener.h"

#include <functional>
#include <memory>
#include <string>

/// Each operation is one call of the installed game-services plug-in (nothing, false or empty when none is
/// installed). Of the plug-in's callbacks it relays five (connection, score submitted, incremental unlocked,
/// incremental step, unlocked) to its listener; they arrive on the plug-in's thread and are handed to the
/// engine's main thread first, so the listener always hears them there. Calls still queued for the main
/// thread are dropped when the helper is destroyed.
class PlayHelper : public platform::GameServicesListener
{
public:
    PlayHelper();
    /// Detaches from the plug-in.
    ~PlayHelper() override;

    PlayHelper(const PlayHelper&) = delete;
    PlayHelper& operator=(const PlayHelper&) = delete;

    /// Becomes the plug-in's listener, then initialises the plug-in.
    void init();
    /// Stops being the plug-in's listener.
    void term();
    /// True when the request reached the plug-in.
    bool signIn();
    bool signOut();
    bool isSignedIn() const;
    std::string getPlayerId() const;
    void submitScore(const std::string& name, long score);
    void showAllLeaderboards();
    void showLeaderboard(const std::string& name);
    void getMyScore(const std::string& name, int timeSpan, int collection);
    void loadAchievements(bool reload);
    void unlockAchievement(const std::string& name);
    void incrementAchievement(const std::string& name, double steps);
    void showAchievements();
    void resetAchievements();
    /// Sets the listener (not owned); null detaches.
    void setListener(PlayHelperListener* listener) { m_listener = listener; }

    void onConnectionStatusChanged(int status) override;
    void onScoreSubmitted(const std::string& leaderboard, long score, bool bestOfDay, bool bestOfWeek,
                          bool bestOfAllTime) override;
    void onIncrementalAchievementUnlocked(const std::string& achievement) override;
    void onIncrementalAchievementStep(const std::string& achievement, double steps) override;
    void onAchievementUnlocked(const std::string& achievement, bool newlyUnlocked) override;

private:
    /// Runs `call` with the listener on the main thread, unless the helper or its listener is gone by then.
    void relay(std::function<void(PlayHelperListener&)> call);

    PlayHelperListener* m_listener = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
