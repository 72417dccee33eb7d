/*
 * Checks the local game services: answers that arrive later through a queue, the file that keeps
 * scores and achievements, recovery from a damaged file, and the screens. Most tests use a manual
 * clock: they send requests, advance past the latency, pump the queue and compare what a recording
 * listener heard. Tests of the file then open a second object on the same path to see what was
 * really saved.
 */
#include "AudioFixtures.h"
#include "platform/GameServices.h"

#include <gtest/gtest.h>

#include "engine/FileUtils.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

using platform::CallbackQueue;
using platform::GameServices;

namespace
{

// Turns each answer into one line of text, so a test can compare a whole conversation at once.
// `heard` and `threads` grow together: the same index gives an answer and the thread it came on.
// They have no lock, so a test reads them only when no answer can be arriving.
struct Recorder : platform::GameServicesListener
{
    std::vector<std::string> heard;
    std::vector<std::thread::id> threads;
    void note(std::string s)
    {
        heard.push_back(std::move(s));
        threads.push_back(std::this_thread::get_id());
    }
    void onConnectionStatusChanged(int status) override { note("connection " + std::to_string(status)); }
    // Only the first of the three flags is shown, as " best"; the other two are left out of the
    // text.
    void onScoreSubmitted(const std::string& name, long score, bool day, bool, bool) override
    {
        note("score " + name + " " + std::to_string(score) + (day ? " best" : ""));
    }
    void onAchievementUnlocked(const std::string& name, bool newly) override
    {
        note("unlocked " + name + (newly ? " new" : ""));
    }
    void onAchievementUnlockError(const std::string& name, int, const std::string&) override
    {
        note("unlock error " + name);
    }
    void onIncrementalAchievementStep(const std::string& name, double steps) override
    {
        note("step " + name + " " + std::to_string(static_cast<int>(steps)));
    }
    void onIncrementalAchievementUnlocked(const std::string& name) override { note("inc unlocked " + name); }
    void onMyScore(const std::string& name, int, int, long score) override
    {
        note("my " + name + " " + std::to_string(score));
    }
};

// Answers take half a second and an incremental achievement unlocks at 10 steps; the expected
// texts rest on both numbers. Tests that need no file pass an empty path.
GameServices::Config manual(const std::string& path)
{
    GameServices::Config c;
    c.storePath = path;
    c.mode = CallbackQueue::Mode::Manual;
    c.latency = 0.5;
    c.incrementTarget = 10;
    return c;
}

} // namespace

TEST(GameServices, AnswersLaterFromItsOwnThreadAndKeepsItsFile)
{
    fixtures::TempDir dir;
    const std::string file = dir.file("GameServices.dat");
    Recorder rec;
    {
        // The inner block destroys this object before a second one opens the same file.
        GameServices gs(manual(file));
        gs.setListener(&rec);
        gs.init();
        gs.signIn(true);
        EXPECT_FALSE(gs.isSignedIn()) << "signing in takes a while";
        // 0.4 is short of the 0.5 latency, so nothing runs; the next 0.1 makes the sign-in due.
        gs.getQueue().advance(0.4);
        EXPECT_EQ(gs.getQueue().pumpOnThread(), 0);
        gs.getQueue().advance(0.1);
        EXPECT_EQ(gs.getQueue().pumpOnThread(), 1);
        EXPECT_TRUE(gs.isSignedIn());
        EXPECT_EQ(gs.getPlayerId(), "local-player");
        gs.submitScore("Campaign 1", 1200);
        // Lower than the 1200 before it, so it is answered without " best" and the stored score
        // stays.
        gs.submitScore("Campaign 1", 900);
        gs.unlockAchievement("coins100");
        gs.unlockAchievement("coins100");
        gs.incrementAchievement("steps", 6);
        // 6 + 6 = 12 passes the target of 10, so this step is followed by the unlock. The steps
        // are kept as 12, not cut to 10.
        gs.incrementAchievement("steps", 6);
        gs.getMyScore("Campaign 1", 2, 0);
        // The requests were all made at the same clock time, so one latency makes them due
        // together and they are answered in the order made.
        gs.getQueue().advance(0.5);
        gs.getQueue().pumpOnThread();
        EXPECT_NE(rec.threads.back(), std::this_thread::get_id());
    }
    const std::vector<std::string> expected = {
        "connection 1000",   "score Campaign 1 1200 best", "score Campaign 1 900", "unlocked coins100 new",
        "unlocked coins100", "step steps 6",               "step steps 12",        "inc unlocked steps",
        "my Campaign 1 1200"};
    EXPECT_EQ(rec.heard, expected);

    // A new object on the same file stands for the next launch: scores, unlocks and steps come
    // back, the sign-in does not.
    GameServices again(manual(file));
    again.init();
    EXPECT_FALSE(again.isSignedIn()) << "each launch signs in anew";
    EXPECT_EQ(again.getBestScore("Campaign 1"), 1200);
    EXPECT_TRUE(again.isAchievementUnlocked("coins100"));
    EXPECT_DOUBLE_EQ(again.getAchievementSteps("steps"), 12);
    again.showAllLeaderboards();
    EXPECT_NE(again.getLastScreen().find("Campaign 1: 1200"), std::string::npos);
    again.showAchievements();
    EXPECT_NE(again.getLastScreen().find("coins100 unlocked"), std::string::npos);
}

TEST(GameServices, SignedOutRequestsAndInjectedFailures)
{
    Recorder rec;
    GameServices gs(manual(""));
    gs.setListener(&rec);
    // Signed out, a score is dropped without an answer while an achievement is answered with an
    // error. Both still appear in the record of calls.
    gs.submitScore("RAID", 5);
    gs.unlockAchievement("points100");
    gs.setSignInOutcome(GameServices::kSignInCancelled);
    gs.signIn(false);
    gs.getQueue().advance(1);
    gs.getQueue().pump();
    EXPECT_FALSE(gs.isSignedIn());
    // -1 means that no score is held, which keeps it apart from a score of 0.
    EXPECT_EQ(gs.getBestScore("RAID"), -1);
    EXPECT_EQ(rec.heard, (std::vector<std::string>{"unlock error points100", "connection 1003"}));
    EXPECT_EQ(gs.getCalls(), (std::vector<std::string>{"submitScore RAID 5", "unlockAchievement points100", "signIn"}));
}

// The store lives in the writable directory, where a damaged file may be set aside.
class GameServicesStore : public ::testing::Test
{
protected:
    void SetUp() override { engine::FileUtils::getInstance()->setWritablePath(dir.path()); }
    // FileUtils is shared by the process, so the writable path must not stay on a folder that is
    // about to be removed.
    void TearDown() override { engine::FileUtils::getInstance()->reset(); }

    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before the store reads it.
    void write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    std::string read(const std::string& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // One second is well past the 0.5 latency, so the sign-in is complete on return.
    void signIn(GameServices& gs)
    {
        gs.signIn(false);
        gs.getQueue().advance(1);
        gs.getQueue().pump();
    }

    fixtures::TempDir dir;
    // Built from `dir`, so it has to be declared after it.
    const std::string file = dir.file("GameServices.dat");
};

TEST_F(GameServicesStore, DamagedFileIsSetAsideAndWhatReadsStaysInUse)
{
    // Three bad lines, each in its own way: a score that is no number, a broken percent escape and
    // an achievement without a name. The last line is good, and its %20 reads back as the space in
    // "Campaign 1".
    const std::string damaged =
        "harrowfell-game-services 1\nscore RAID notanumber\nscore %ZZ 5\nachievement\nscore Campaign%201 77\n";
    write(damaged);
    ::testing::internal::CaptureStderr();
    GameServices gs(manual(file));
    gs.init();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(file + ".damaged-1"), std::string::npos);
    EXPECT_EQ(gs.getBestScore("RAID"), -1);
    EXPECT_EQ(gs.getBestScore("Campaign 1"), 77) << "good lines survive bad ones";
    EXPECT_EQ(read(file + ".damaged-1"), damaged) << "the bytes are kept for the player";

    // The next save writes a sound file beside the copy set aside; a failed one leaves it as it was.
    signIn(gs);
    gs.submitScore("RAID", 10);
    gs.getQueue().advance(1);
    gs.getQueue().pump();
    // From here saves fail: the new score of 20 counts in memory, while the file keeps the 10
    // saved before.
    gs.setFailSaves(true);
    gs.submitScore("RAID", 20);
    gs.getQueue().advance(1);
    gs.getQueue().pump();
    EXPECT_EQ(gs.getBestScore("RAID"), 20);
    GameServices reread(manual(file));
    reread.init();
    EXPECT_EQ(reread.getBestScore("RAID"), 10);
    EXPECT_EQ(reread.getBestScore("Campaign 1"), 77);
    EXPECT_EQ(read(file + ".damaged-1"), damaged);

    // Neither text begins with the store's header line, so no scores come from it. After init the
    // path is free again, and the next save has nothing to write over.
    for (const std::string& junk : {std::string("\x01\x02 garbage"), std::string()})
    {
        write(junk);
        ::testing::internal::CaptureStderr();
        GameServices garbage(manual(file));
        garbage.init();
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(garbage.getBestScore("Campaign 1"), -1);
        EXPECT_FALSE(std::filesystem::exists(file)) << "nothing of a file not ours is overwritten";
    }
}

TEST_F(GameServicesStore, WindowsLineEndsAndEndlessStepsReadBackWhole)
{
    // Each line ends in \r\n and a blank one closes the file. The steps of "old" are given as inf,
    // which reads as the largest double rather than as damage.
    write("harrowfell-game-services 1\r\nplayer 1\r\nscore RAID 1234\r\nachievement coins100 1 0\r\n"
          "achievement old 1 inf\r\n\r\n");
    GameServices gs(manual(file));
    gs.init();
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged-1")) << "line ends of another system are no damage";
    EXPECT_EQ(gs.getBestScore("RAID"), 1234);
    EXPECT_TRUE(gs.isAchievementUnlocked("coins100"));
    EXPECT_TRUE(gs.isAchievementUnlocked("old")) << "a step written as inf keeps its unlocked flag";
    EXPECT_EQ(gs.getAchievementSteps("old"), std::numeric_limits<double>::max());

    signIn(gs);
    // Infinity is held as the largest double, a number that can be written and read back. The NaN
    // two lines down adds nothing, and its steps stay at 0.
    gs.incrementAchievement("endless", std::numeric_limits<double>::infinity());
    // Needs nine digits: at a stream's default precision of six it would come back as 1234570.
    gs.incrementAchievement("precise", 1234567.25);
    gs.incrementAchievement("ignored", std::nan(""));
    gs.getQueue().advance(1);
    gs.getQueue().pump();
    GameServices again(manual(file));
    again.init();
    EXPECT_EQ(again.getBestScore("RAID"), 1234);
    EXPECT_TRUE(again.isAchievementUnlocked("endless"));
    EXPECT_EQ(again.getAchievementSteps("endless"), std::numeric_limits<double>::max());
    EXPECT_EQ(again.getAchievementSteps("precise"), 1234567.25) << "every digit of the steps is kept";
    EXPECT_EQ(again.getAchievementSteps("ignored"), 0.0);
    EXPECT_TRUE(again.isAchievementUnlocked("old"));
    // Written through the atomic writer: nothing is left beside the store.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    // The one entry is the store itself, with no temporary file and no damaged copy.
    EXPECT_EQ(entries, 1u);
}

TEST(GameServices, DetachedListenerIsNeverCalledAgain)
{
    Recorder rec;
    GameServices::Config c = manual("");
    // A real worker thread and no latency, so answers are being delivered while the test detaches
    // the listener.
    c.mode = CallbackQueue::Mode::Worker;
    c.latency = 0;
    GameServices gs(c);
    gs.signIn(false);
    // Polls for up to about two seconds, as the worker signs in at its own time.
    for (int i = 0; i < 2000 && !gs.isSignedIn(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(gs.isSignedIn());
    gs.setListener(&rec);
    for (int i = 0; i < 200; ++i)
        gs.submitScore("RAID", i);
    gs.setListener(nullptr); // returns only once no answer is being delivered
    const size_t heardAtDetach = rec.heard.size();
    // Lets the worker finish what was queued before the detach. Only then does an unchanged count
    // show that the later answers went past the listener.
    for (int i = 0; i < 2000 && gs.getQueue().pending() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(gs.getQueue().pending(), 0u);
    EXPECT_EQ(rec.heard.size(), heardAtDetach);
}

TEST(GameServices, InstalledInstanceIsTheProcessPlugin)
{
    // Holds only while no other test in the process leaves an instance installed, so this one
    // uninstalls its own.
    EXPECT_EQ(GameServices::getInstance(), nullptr);
    GameServices* gs = GameServices::install(manual(""));
    EXPECT_EQ(GameServices::getInstance(), gs);
    GameServices::uninstall();
    EXPECT_EQ(GameServices::getInstance(), nullptr);
}

TEST(GameServices, ScreensListWhatTheServiceHeldWhenAskedForUntilClosed)
{
    using Kind = GameServices::ScreenKind;
    GameServices gs(manual(""));
    EXPECT_FALSE(gs.isScreenShowing());
    EXPECT_EQ(gs.getScreen().kind, Kind::None);
    // The count tells how many screens were ever opened, so closing when none is up must leave it
    // alone.
    EXPECT_EQ(gs.getScreenCount(), 0u);
    gs.closeScreen(); // nothing up: nothing happens
    EXPECT_EQ(gs.getScreenCount(), 0u);

    gs.signIn(false);
    gs.submitScore("RAID", 40);
    gs.submitScore("Campaign 2", 7);
    gs.unlockAchievement("coins100");
    gs.incrementAchievement("points100", 3);
    gs.getQueue().advance(1);
    gs.getQueue().pumpOnThread();

    gs.showAllLeaderboards();
    ASSERT_TRUE(gs.isScreenShowing());
    GameServices::Screen screen = gs.getScreen();
    EXPECT_EQ(screen.kind, Kind::Leaderboards);
    EXPECT_EQ(screen.serial, 1u);
    // Listed by name: "Campaign 2" comes before "RAID" although RAID was submitted first.
    EXPECT_EQ(screen.leaderboards,
              (std::vector<GameServices::LeaderboardEntry>{{"Campaign 2", 7}, {"RAID", 40}}));
    EXPECT_TRUE(screen.achievements.empty());

    // A score arriving while the screen is up does not change the list it shows.
    gs.submitScore("RAID", 90);
    gs.getQueue().advance(1);
    gs.getQueue().pumpOnThread();
    // Asked for again rather than read from `screen`, which is the test's own copy and could not
    // show a change.
    EXPECT_EQ(gs.getScreen().leaderboards.back().score, 40);

    gs.showLeaderboard("Campaign 3");
    screen = gs.getScreen();
    EXPECT_EQ(screen.serial, 2u) << "a new screen replaces the one up";
    // A leaderboard without a score still gets its row, with -1 in it.
    EXPECT_EQ(screen.leaderboards, (std::vector<GameServices::LeaderboardEntry>{{"Campaign 3", -1}}));
    gs.showLeaderboard("RAID");
    EXPECT_EQ(gs.getScreen().leaderboards, (std::vector<GameServices::LeaderboardEntry>{{"RAID", 90}}));

    gs.showAchievements();
    screen = gs.getScreen();
    EXPECT_EQ(screen.kind, Kind::Achievements);
    // Each request counts: all leaderboards 1, Campaign 3 2, RAID 3, achievements 4.
    EXPECT_EQ(screen.serial, 4u);
    EXPECT_TRUE(screen.leaderboards.empty());
    // An outright unlock has no steps, while 3 steps of the 10 needed leave the other one locked.
    EXPECT_EQ(screen.achievements, (std::vector<GameServices::AchievementEntry>{{"coins100", true, 0},
                                                                                {"points100", false, 3}}));

    gs.closeScreen();
    EXPECT_FALSE(gs.isScreenShowing());
    EXPECT_EQ(gs.getScreen().kind, Kind::None);
    // Closing clears the kind but keeps the serial, so the next screen gets a number not used
    // before.
    EXPECT_EQ(gs.getScreen().serial, 4u);
    EXPECT_EQ(gs.getScreenCount(), 4u);
    EXPECT_EQ(gs.getCalls().back(), "showAchievements") << "closing is the player's doing, not a request";

    // The same screen asked for again is a new one.
    gs.showAchievements();
    // The kind is the same as last time, so only the serial tells that this is another screen.
    EXPECT_EQ(gs.getScreen().serial, 5u);
    EXPECT_TRUE(gs.isScreenShowing());
}
