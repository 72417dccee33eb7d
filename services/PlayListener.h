// Receiver of the game services' notifications; every operation does nothing by default.
#pragma once

#include "PlayTypes.h"

#include <string>

/// Told of sign-in changes and of score and achievement answers, on the main thread.
class PlayListener
{
public:
    virtual ~PlayListener() = default;
    virtual void onPlayConnectionChanged(PlayConnectStatus status) {}
    virtual void onPlayScoreSubmitted(const std::string& name, long score, bool bestOfDay, bool bestOfWeek,
                                      bool bestOfAllTime)
    {
    }
    virtual void onPlayMyScore(const std::string& name, PlayTimeScope time, PlayPlayerScope players, long score) {}
    virtual void onPlayMyScoreError(const std::string& name, PlayTimeScope time, PlayPlayerScope players, int error,
                                    const std::string& text)
    {
    }
    virtual void onPlayIncAchievementUnlocked(const std::string& name) {}
    virtual void onPlayIncAchievementStep(const std::string& name, double steps) {}
    virtual void onPlayIncAchievementStepError(const std::string& name, double steps, int error,
                                               const std::string& text)
    {
    }
    virtual void onPlayAchievementUnlocked(const std::string& name, bool newlyUnlocked) {}
    virtual void onPlayAchievementUnlockError(const std::string& name, int error, const std::string& text) {}
    virtual void onPlayAchievementsLoaded(bool reload, const std::string& data) {}
};
