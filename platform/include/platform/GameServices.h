// The game-services plug-in stand-in: sign-in, leaderboards and achievements kept in a local file.
#pragma once

#include "platform/CallRecord.h"

#include "platform/CallbackQueue.h"
#include "platform/GameServicesListener.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform
{

/// A local game service. It keeps the player's account, the best score of each leaderboard and each
/// achievement's state in its own file and answers every request later through its listener, from its
/// queue's thread, as a network service would. The leaderboard and achievement screens it is asked for stay
/// up, holding a list of what the service held at that moment, until `closeScreen` (the desktop draws them
/// over the game); the game is never told whether one is up. Thread-safe.
///
/// One process-wide instance is reached through `getInstance` once `install` made it; with none installed
/// the game sees the plug-in as absent.
class GameServices
{
public:
    /// Connection status codes of `onConnectionStatusChanged`.
    static constexpr int kConnected = 1000;
    static constexpr int kDisconnected = 1001;
    static constexpr int kConnectionFailed = 1002;
    static constexpr int kSignInCancelled = 1003;
    /// Error code of the error callbacks when a request needs a signed-in player.
    static constexpr int kErrorNotSignedIn = 4;

    /// Which list a screen shows.
    enum class ScreenKind
    {
        None,
        Leaderboards,
        Achievements,
    };
    /// A leaderboard on a screen and its best score (-1 when it has none).
    struct LeaderboardEntry
    {
        std::string name;
        long score = -1;
        bool operator==(const LeaderboardEntry&) const = default;
    };
    /// An achievement on a screen: unlocked, or the steps it has made so far.
    struct AchievementEntry
    {
        std::string name;
        bool unlocked = false;
        double steps = 0;
        bool operator==(const AchievementEntry&) const = default;
    };
    /// The screen on show, with what it lists in name order.
    struct Screen
    {
        ScreenKind kind = ScreenKind::None; ///< None when no screen is up
        unsigned serial = 0;                ///< the `getScreenCount` value when it was asked for
        std::vector<LeaderboardEntry> leaderboards; ///< Leaderboards only
        std::vector<AchievementEntry> achievements; ///< Achievements only
    };

    /// Settings of the stand-in.
    struct Config
    {
        std::string storePath;  ///< its file; empty keeps everything in memory only
        CallbackQueue::Mode mode = CallbackQueue::Mode::Worker;
        double latency = 0.25;  ///< seconds before each answer
        double incrementTarget = 100; ///< steps that unlock an incremental achievement
    };

    explicit GameServices(Config config);
    /// Drops pending answers; an answer being delivered finishes first.
    ~GameServices();

    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    /// Makes the process-wide instance (replacing any) and returns it.
    static GameServices* install(Config config);
    /// Destroys the process-wide instance.
    static void uninstall();
    /// The process-wide instance, or null when none is installed.
    static GameServices* getInstance();

    /// Sets the listener; null detaches. Waits for an answer being delivered, so after it returns the old
    /// listener is never called again.
    void setListener(GameServicesListener* listener);
    /// Reads the store file. Called by the game before anything else.
    void init();

    /// Starts signing in; answered by kConnected (or the outcome set by `setSignInOutcome`).
    void signIn(bool showUi);
    /// Signs out; answered by kDisconnected.
    void signOut();
    bool isSignedIn() const;
    /// The signed-in player's id; empty when signed out.
    std::string getPlayerId() const;
    /// Submits a score; answered by onScoreSubmitted, or by nothing the game listens to when signed out.
    void submitScore(const std::string& leaderboard, long score);
    /// Puts up the leaderboard screen listing every leaderboard with a score.
    void showAllLeaderboards();
    /// Puts up the leaderboard screen listing `leaderboard` alone (with no score when it has none).
    void showLeaderboard(const std::string& leaderboard);
    /// Answered by onMyScore with the best score, or onMyScoreError when there is none or no player.
    void getMyScore(const std::string& leaderboard, int timeSpan, int collection);
    void loadAchievements(bool reload);
    /// Answered by onAchievementUnlocked, or onAchievementUnlockError when signed out.
    void unlockAchievement(const std::string& achievement);
    /// Answered by onIncrementalAchievementStep, and onIncrementalAchievementUnlocked on reaching the target.
    void incrementAchievement(const std::string& achievement, double steps);
    /// Puts up the achievement screen listing every achievement unlocked or stepped.
    void showAchievements();
    void resetAchievements();

    /// True while a screen asked for is up.
    bool isScreenShowing() const;
    /// The screen on show (kind None, the serial of the last one, when none is up).
    Screen getScreen() const;
    /// How many screens were asked for so far; it changes with every new screen.
    unsigned getScreenCount() const;
    /// Takes the screen down (the player closed it); nothing when none is up.
    void closeScreen();

    /// Tests: the queue that carries the answers (pump it in Manual mode).
    CallbackQueue& getQueue() { return m_queue; }
    /// Tests: the code the next sign-ins answer with (kConnected by default).
    void setSignInOutcome(int code);
    /// Tests: makes the store file unwritable (saves fail, the state in memory stays).
    void setFailSaves(bool fail);
    /// The requests received, in order ("signIn", "submitScore RAID 1234", ...): the latest
    /// CallRecord::kDefaultCapacity of them.
    std::vector<std::string> getCalls() const;
    void clearCalls();
    /// The best score of a leaderboard, -1 when none.
    long getBestScore(const std::string& leaderboard) const;
    bool isAchievementUnlocked(const std::string& achievement) const;
    double getAchievementSteps(const std::string& achievement) const;
    /// The text of the last screen asked for ("" when none): a list of what the service holds.
    std::string getLastScreen() const;

private:
    struct Achievement
    {
        bool unlocked = false;
        double steps = 0;
    };

    void record(std::string call);
    void answer(std::function<void(GameServicesListener&)> call);
    bool saveLocked() const;
    void loadLocked();
    std::string describeLeaderboardsLocked() const;
    std::string describeAchievementsLocked() const;
    void openScreenLocked(ScreenKind kind);

    const Config m_config;
    mutable std::mutex m_state;
    std::recursive_mutex m_delivery;
    GameServicesListener* m_listener = nullptr;
    bool m_signedIn = false;
    bool m_knownPlayer = false;
    int m_signInOutcome = kConnected;
    bool m_failSaves = false;
    std::map<std::string, long> m_scores;
    std::map<std::string, Achievement> m_achievements;
    CallRecord m_calls;
    std::string m_lastScreen;
    Screen m_screen;
    unsigned m_screenCount = 0;
    // Declared last: destroyed first, so no answer runs while the members above are going.
    CallbackQueue m_queue;
};

} // namespace platform
