// Receiver of what the game-services adapter relays, with the plug-in's own codes.
#pragma once

#include <string>

/// The ten notifications of the game-services adapter; `PlayManager` implements them. Main thread.
class PlayHelperListener
{
public:
    virtual ~PlayHelperListener() = default;
    // The raw plug-in code, not a PlayConnectStatus value: 1001 means disconnected here, while the
    // enumeration uses 1.
    virtual void onPlayHelperConnectionChanged(int code) = 0;
    // When PlayHelper relays this, `name` lives in the queued closure, so an implementation that
    // needs it after the call must copy it.
    virtual void onPlayHelperScoreSubmitted(const std::string& name, long score, bool bestOfDay, bool bestOfWeek,
                                            bool bestOfAllTime) = 0;
    // Both scopes are plain plug-in numbers. PlayManager reads 0 and 1 as the daily and weekly
    // spans, and collection 1 as social.
    virtual void onPlayHelperMyScore(const std::string& name, int timeSpan, int collection, long score) = 0;
    virtual void onPlayHelperMyScoreError(const std::string& name, int timeSpan, int collection, int error,
                                          const std::string& text) = 0;
    virtual void onPlayHelperIncAchievementUnlocked(const std::string& name) = 0;
    virtual void onPlayHelperIncAchievementStep(const std::string& name, double steps) = 0;
    virtual void onPlayHelperIncAchievementStepError(const std::string& name, double steps, int error,
                                                     const std::string& text) = 0;
    virtual void onPlayHelperAchievementUnlocked(const std::string& name, bool newlyUnlocked) = 0;
    virtual void onPlayHelperAchievementUnlockError(const std::string& name, int error, const std::string& text) = 0;
    // PlayManager hands `data` to its listeners without parsing it.
    virtual void onPlayHelperAchievementsLoaded(bool reload, const std::string& data) = 0;
};
