// The game's achievements: offline first, synchronised when the main menu or a result appears.
#pragma once

#include "Achievement.h"
#include "GameListener.h"
#include "PlayListener.h"

#include <memory>
#include <vector>

class Game;
class PlayManager;

/// Owns the achievements, synchronises them and stores what the game services confirm. Main thread.
class AchievementsManager : public PlayListener, public GameListener
{
public:
    explicit AchievementsManager(ServicesHost* host);
    /// Leaves the game-services and game listeners and deletes the achievements.
    ~AchievementsManager() override;

    AchievementsManager(const AchievementsManager&) = delete;
    AchievementsManager& operator=(const AchievementsManager&) = delete;

    /// Joins the listeners of the game services and of the game.
    void init();
    /// Appends and takes ownership; null is ignored.
    void addAchievement(Achievement* achievement);
    /// Synchronises every achievement in order.
    void sync();
    /// Writes the play store file.
    void save();
    /// Creates, initialises and adds the nine achievements of the game (points100 … coins10000).
    void createAchievements();

    /// The confirmed achievement is stored unlocked and the play store written.
    void onPlayAchievementUnlocked(const std::string& name, bool newlyUnlocked) override;
    void onPlayAchievementUnlockError(const std::string& name, int error, const std::string& text) override {}

    const std::vector<std::unique_ptr<Achievement>>& getAchievements() const { return m_achievements; }
    /// The achievement with that id, or null.
    Achievement* find(const std::string& id) const;

private:
    ServicesHost* m_host = nullptr;
    std::vector<std::unique_ptr<Achievement>> m_achievements;
    PlayManager* m_play = nullptr;
    Game* m_game = nullptr;
};
