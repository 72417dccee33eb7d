// Callbacks of the game-services plug-in; each has an empty default.
#pragma once

#include <string>

namespace platform
{

/// What the game-services plug-in reports. Called on the plug-in's own thread (its worker thread, or the
/// thread that pumps its queue in tests), never while the plug-in holds its state lock.
class GameServicesListener
{
public:
    virtual ~GameServicesListener() = default;
    /// A connection change; one of the `GameServices` status codes.
    virtual void onConnectionStatusChanged(int status) {}
    /// A score reached the leaderboard; the flags say whether it is a new best of the day, week and all time.
    virtual void onScoreSubmitted(const std::string& leaderboard, long score, bool bestOfDay, bool bestOfWeek,
                                  bool bestOfAllTime)
    {
    }
    virtual void onMyScore(const std::string& leaderboard, int timeSpan, int collection, long score) {}
    virtual void onMyScoreError(const std::string& leaderboard, int timeSpan, int collection, int error,
                                const std::string& text)
    {
    }
    virtual void onIncrementalAchievementUnlocked(const std::string& achievement) {}
    virtual void onIncrementalAchievementStep(const std::string& achievement, double steps) {}
    virtual void onIncrementalAchievementStepError(const std::string& achievement, double steps, int error,
                                                   const std::string& text)
    {
    }
    /// An unlock was confirmed; `newlyUnlocked` is false when it was unlocked before.
    virtual void onAchievementUnlocked(const std::string& achievement, bool newlyUnlocked) {}
    virtual void onAchievementUnlockError(const std::string& achievement, int error, const std::string& text) {}
    /// The achievement list as text, one "name unlocked steps" line each.
    virtual void onAchievementsLoaded(bool reload, const std::string& data) {}
};

} // namespace platform
