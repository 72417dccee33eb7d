/*
 * Drives a PlayManager against an in-process GameServices plug-in whose callback queue is in
 * manual mode, so nothing is delivered until a test asks for it. A request travels from the
 * manager to the plug-in, answer() runs the due callbacks on another thread, and frame() runs what
 * those posted to the main thread, where the listeners hear it. The tests therefore keep the order
 * request, answer(), frame(), and look between the steps to see on which side something happened.
 * A recording listener turns what it hears into short strings, so content and order are compared
 * in one go.
 */
#include "PlayManager.h"
#include "ServicesFixture.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "platform/GameServices.h"

#include <thread>

using platform::GameServices;

namespace
{

// Keeps what it heard as text, in order of arrival, with the calling thread's id at the same
// index. The tests register locals by address, and these die before TearDown destroys the manager,
// so no callback may be delivered in between.
struct Heard : PlayListener
{
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
    void note(std::string s)
    {
        events.push_back(std::move(s));
        threads.push_back(std::this_thread::get_id());
    }
    void onPlayConnectionChanged(PlayConnectStatus s) override
    {
        // The status goes in as its enum number: CONNECTED reads "connection 0", DISCONNECTED 1,
        // CONNECTION_ERROR 2 and CANCELLED 3.
        note("connection " + std::to_string(static_cast<int>(s)));
    }
    void onPlayScoreSubmitted(const std::string& n, long score, bool, bool, bool) override
    {
        note("score " + n + " " + std::to_string(score));
    }
    void onPlayAchievementUnlocked(const std::string& n, bool) override { note("unlocked " + n); }
    void onPlayIncAchievementStep(const std::string& n, double) override { note("step " + n); }
    void onPlayIncAchievementUnlocked(const std::string& n) override { note("inc unlocked " + n); }
    // Would show as "my RAID", so a score answer that was relayed after all could not pass
    // unnoticed.
    void onPlayMyScore(const std::string& n, PlayTimeScope, PlayPlayerScope, long) override { note("my " + n); }
    void onPlayAchievementUnlockError(const std::string& n, int, const std::string&) override { note("error " + n); }
};

class PlayManagerTest : public ServicesTest
{
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        GameServices::Config c;
        c.mode = platform::CallbackQueue::Mode::Manual;
        // Must not exceed the time that answer() advances, or the callbacks would still be pending
        // when the queue is pumped.
        c.latency = 0.1;
        // The plug-in has to be there before the manager's init(); the last test shows what a
        // manager does without one.
        plugin = GameServices::install(c);
        play = std::make_unique<PlayManager>();
        play->init();
    }
    void TearDown() override
    {
        // The manager goes while the plug-in that calls it is still installed, the reverse of
        // SetUp.
        play.reset();
        GameServices::uninstall();
        engine::Director::getInstance()->reset();
        ServicesTest::TearDown();
    }

    /// The plug-in answers on its own thread; the engine's next frame runs what was posted to the main thread.
    void answer()
    {
        // Time moves first: a request with latency 0.1 is due only after this step, and pumping
        // earlier would find nothing to run. The checks that follow rely on the callbacks being
        // done when pumpOnThread() returns.
        plugin->getQueue().advance(0.1);
        plugin->getQueue().pumpOnThread();
    }
    void frame() { engine::Director::getInstance()->getScheduler()->update(0.0f); }

    GameServices* plugin = nullptr;
    std::unique_ptr<PlayManager> play;
};

} // namespace

TEST_F(PlayManagerTest, PluginCodesBecomeConnectStatuses)
{
    // 1000 to 1003 each have their own status; 0 and -1, which lie outside that range, come out as
    // CONNECTION_ERROR.
    const std::pair<int, PlayConnectStatus> cases[] = {
        {1000, PlayConnectStatus::CONNECTED},        {1001, PlayConnectStatus::DISCONNECTED},
        {1002, PlayConnectStatus::CONNECTION_ERROR}, {1003, PlayConnectStatus::CANCELLED},
        {0, PlayConnectStatus::CONNECTION_ERROR},    {-1, PlayConnectStatus::CONNECTION_ERROR},
    };
    for (auto [code, status] : cases)
        EXPECT_EQ(PlayManager::toConnectStatus(code), status) << code;
}

TEST_F(PlayManagerTest, CallbacksReachListenersOnTheMainThreadOnly)
{
    Heard heard;
    play->addListener(&heard);
    play->signIn();
    answer();
    EXPECT_TRUE(heard.events.empty()) << "nothing is told on the plug-in's thread";
    // The signed-in state is already visible here, one step before the listeners are told of it.
    EXPECT_TRUE(play->isSignedIn());
    frame();
    // Fatal on a mismatch, because the next check reads threads[0], which does not exist when
    // nothing was heard.
    ASSERT_EQ(heard.events, std::vector<std::string>{"connection 0"});
    EXPECT_EQ(heard.threads[0], std::this_thread::get_id());

    // Four requests share one answer() and one frame(), and the events come out in the order of
    // the requests.
    play->submitScore("RAID", 1234);
    play->unlockAchievement("coins100");
    play->incrementAchievement("x", 1);
    play->getMyScore("RAID", PlayTimeScope::ALL_TIME, PlayPlayerScope::PUBLIC);
    answer();
    frame();
    // The adapter relays five of the plug-in's callbacks; the score query's answer is not among them.
    EXPECT_EQ(heard.events,
              (std::vector<std::string>{"connection 0", "score RAID 1234", "unlocked coins100", "step x"}));
    EXPECT_EQ(play->getPlayerId(), "local-player");
}

TEST_F(PlayManagerTest, ListenersInOrderDuplicatesAndScoreQueryScopes)
{
    Heard a;
    Heard b;
    play->addListener(&a);
    play->addListener(&b);
    play->addListener(&a);
    // Called directly, the handler reaches the listeners at once, without answer() or frame().
    // With the entries a, b, a, one call gives a two events and b one.
    play->onPlayHelperConnectionChanged(1002);
    EXPECT_EQ(a.events, (std::vector<std::string>{"connection 2", "connection 2"}));
    play->removeListener(&a);
    play->onPlayHelperConnectionChanged(1001);
    EXPECT_EQ(a.events.size(), 2u) << "both entries removed";
    EXPECT_EQ(b.events, (std::vector<std::string>{"connection 2", "connection 1"}));

    // Drops the calls recorded so far, so that the comparison below sees the three queries alone.
    plugin->clearCalls();
    // A scope outside its enum is sent as 0 while the valid argument beside it is kept: time scope
    // 5 becomes 0, and player scope 7 becomes 0 next to ALL_TIME, which is 2.
    play->getMyScore("RAID", static_cast<PlayTimeScope>(5), PlayPlayerScope::PUBLIC);
    play->getMyScore("RAID", PlayTimeScope::WEEKLY, PlayPlayerScope::SOCIAL);
    play->getMyScore("RAID", PlayTimeScope::ALL_TIME, static_cast<PlayPlayerScope>(7));
    EXPECT_EQ(plugin->getCalls(),
              (std::vector<std::string>{"getMyScore RAID 0 0", "getMyScore RAID 1 1", "getMyScore RAID 2 0"}));
}

TEST_F(PlayManagerTest, CallbacksPostedBeforeTheManagerGoesAreDropped)
{
    Heard heard;
    play->addListener(&heard);
    play->signIn();
    answer(); // posted to the main thread, not yet run
    // The posted callback is now waiting for a manager that no longer exists; running it must not
    // touch the manager's freed memory.
    play.reset();
    frame();
    EXPECT_TRUE(heard.events.empty());
    plugin->signOut();
    answer();
    frame();
    EXPECT_TRUE(heard.events.empty()) << "the plug-in no longer calls the adapter";
}

TEST_F(PlayManagerTest, EverySignInAndSignOutIsAnswered)
{
    // The settings page locks its check box until the answer: each request must get one, whatever the outcome.
    Heard heard;
    play->addListener(&heard);
    // kConnected comes last, so that the sign-in after the loop meets a player who is already
    // signed in.
    const int outcomes[] = {GameServices::kConnectionFailed, GameServices::kSignInCancelled, GameServices::kConnected};
    for (int outcome : outcomes)
    {
        plugin->setSignInOutcome(outcome);
        EXPECT_TRUE(play->signIn());
        answer();
        frame();
    }
    EXPECT_TRUE(play->signIn()) << "already signed in";
    answer();
    frame();
    EXPECT_TRUE(play->signOut());
    // Sent before the first sign-out is answered: two requests are pending together, and each
    // yields its own "connection 1".
    EXPECT_TRUE(play->signOut()) << "already signed out";
    answer();
    frame();
    EXPECT_EQ(heard.events, (std::vector<std::string>{"connection 2", "connection 3", "connection 0", "connection 0",
                                                      "connection 1", "connection 1"}));
}

TEST_F(PlayManagerTest, WithoutThePluginEverythingIsQuiet)
{
    // TearDown repeats this reset and the uninstall, so both must accept being run a second time.
    play.reset();
    GameServices::uninstall();
    PlayManager absent;
    absent.init();
    EXPECT_FALSE(absent.isSignedIn());
    EXPECT_EQ(absent.getPlayerId(), "");
    EXPECT_FALSE(absent.signIn()) << "no request goes out, so no answer will come";
    EXPECT_FALSE(absent.signOut());
    // These calls return nothing to check; the test asks only that they and the next frame run
    // through.
    absent.submitScore("RAID", 5);
    absent.showAchievements();
    absent.showAllLeaderboards();
    frame();
}
