// An achievement for the points of a raid level.
#pragma once

#include "Achievement.h"
#include "GameListener.h"

class Game;

/// Reached when a level ends (finished or failed) while the raid is selected with at least the threshold
/// in points. Listens to the game model from `init` until destroyed.
class AchievementPoints : public Achievement, public GameListener
{
public:
    AchievementPoints(ServicesHost* host, const std::string& id, float threshold);
    ~AchievementPoints() override;

    /// Reads the flags, then joins the game's listeners.
    void init() override;
    void onLevelFinished() override { check(); }
    void onLevelFailed() override { check(); }
    /// Marks the achievement pending when it is reached.
    void check();
    float getThreshold() const { return m_threshold; }

private:
    float m_threshold = 0;
    Game* m_game = nullptr;
};
