/*
 * Runs AdsManager and AdHelper against a desktop activity that fakes ad loading and showing, with
 * the Java bridge recording the calls between them. Requests travel from the manager through
 * AdHelper and the bridge to the activity; events come back on the activity's thread and are
 * posted to the engine scheduler, so listeners hear them on the next frame. The bridge and the
 * Director are shared by all the tests and are reset around each one. Time moves when a test calls
 * wait or frame, which makes fill delays, card times and the load timer exact.
 */
#include "ActivityClass.h"
#include "AdHelper.h"
#include "AdTimer.h"
#include "AdsManager.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "platform/DesktopActivity.h"
#include "platform/JavaBridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

using platform::DesktopActivity;
using platform::JavaBridge;

namespace
{

// Keeps the events in arrival order together with the thread each came on, so a test can check
// both the sequence and that delivery happened on the main thread.
struct Heard : AdsListener
{
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
    void note(const char* s)
    {
        events.emplace_back(s);
        threads.push_back(std::this_thread::get_id());
    }
    void onRewardGranted() override { note("granted"); }
    void onRewardLoaded() override { note("loaded"); }
    void onRewardShown() override { note("reward shown"); }
    void onRewardDismissed() override { note("reward dismissed"); }
    void onInterstitialShown() override { note("interstitial shown"); }
    void onInterstitialDismissed() override { note("interstitial dismissed"); }
    void onInterstitialPlayShown() override { note("play shown"); }
    void onInterstitialPlayDismissed() override { note("play dismissed"); }
};

class AdsManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { JavaBridge::getInstance().reset(); }
    void TearDown() override
    {
        // The manager goes before the activity it calls, and the Director and bridge are cleared
        // once neither can add to them.
        ads.reset();
        activity.reset();
        engine::Director::getInstance()->reset();
        JavaBridge::getInstance().reset();
    }

    void make(DesktopActivity::FakeAds mode)
    {
        DesktopActivity::Config c;
        c.ads = mode;
        c.mode = platform::CallbackQueue::Mode::Manual;
        // The tests lean on these two times: wait(1.0) completes a load, and wait(2.0) runs a
        // shown card to its end.
        c.fillDelay = 1.0;
        c.cardSeconds = 2.0;
        c.notice = [](const std::string&) {};
        ads.reset();
        activity.reset(); // one activity at a time: the old one unregisters the class as it goes
        activity = std::make_unique<DesktopActivity>(c);
        // The first argument is the number of games between load requests, the second the seconds
        // the timer runs before it loads an interstitial by itself.
        ads = std::make_unique<AdsManager>(1, 120.0f);
        // Registered before init, so an event raised from init onwards has a listener.
        ads->addListener(&heard);
        ads->init();
    }

    /// The activity's time passes and its callbacks fire on its own thread; then one engine frame.
    void wait(double seconds)
    {
        // With 0 seconds the clock stands still and callbacks already due are delivered, which is
        // how tests see a card while it is still up.
        activity->getQueue().advance(seconds);
        activity->getQueue().pumpOnThread();
        frame();
    }
    void frame(float dt = 0.0f) { engine::Director::getInstance()->getScheduler()->update(dt); }
    size_t javaCalls(const std::string& method)
    {
        const auto calls = JavaBridge::getInstance().getCalls();
        // The key ends in the JNI signature for no arguments and no result, so a Java method with
        // any other signature would count as 0 here.
        const std::string key = std::string(AdHelperAppActivityClassName) + "." + method + "()V";
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), key));
    }

    std::unique_ptr<DesktopActivity> activity;
    std::unique_ptr<AdsManager> ads;
    // Declared after ads and therefore destroyed before it; TearDown resets ads first, so the
    // manager does not outlive the listener it points to.
    Heard heard;
};

} // namespace

TEST_F(AdsManagerTest, EveryNativeCallbackReachesItsListenerOnTheMainThread)
{
    make(DesktopActivity::FakeAds::Off);
    const std::pair<const char*, const char*> cases[] = {
        {"callbackRewardVideoGranted", "granted"},
        {"callbackRewardVideoLoaded", "loaded"},
        {"callbackRewardVideoShown", "reward shown"},
        {"callbackRewardVideoDismissed", "reward dismissed"},
        {"callbackInterstitialShown", "interstitial shown"},
        {"callbackInterstitialDismissed", "interstitial dismissed"},
        {"callbackInterstitialPlayShown", "play shown"},
        {"callbackInterstitialPlayDismissed", "play dismissed"},
    };
    for (auto [native, event] : cases)
    {
        heard.events.clear();
        std::thread javaThread([native] { JavaBridge::getInstance().callNative(AdHelperAppActivityClassName, native); });
        // Joined before the check, so the events are not read while another thread may write them,
        // and an event told directly on that thread would already be visible.
        javaThread.join();
        EXPECT_TRUE(heard.events.empty()) << native << " is not told on the activity's thread";
        frame();
        ASSERT_EQ(heard.events, std::vector<std::string>{event}) << native;
        EXPECT_EQ(heard.threads.back(), std::this_thread::get_id());
    }
}

TEST_F(AdsManagerTest, EventsBeforeInitAndAfterTheManagerGoesAreDropped)
{
    AdHelper::registerNatives();
    // With natives registered but no listener set, the event has nobody to go to, and the frame
    // after it must pass without trouble.
    AdHelper::setListener(nullptr);
    JavaBridge::getInstance().callNative(AdHelperAppActivityClassName, "callbackRewardVideoGranted");
    frame();

    make(DesktopActivity::FakeAds::Off);
    std::thread javaThread([] {
        JavaBridge::getInstance().callNative(AdHelperAppActivityClassName, "callbackInterstitialDismissed");
    });
    javaThread.join();
    // Destroying the manager between the post and the frame is the point: the posted work has to
    // notice that its listener has gone. The call after it covers an event that arrives when no
    // listener is left at all.
    ads.reset(); // posted, not yet run: dropped with the manager
    frame();
    JavaBridge::getInstance().callNative(AdHelperAppActivityClassName, "callbackInterstitialDismissed");
    frame();
    EXPECT_TRUE(heard.events.empty());
    EXPECT_EQ(AdHelper::getListener(), nullptr);
}

TEST_F(AdsManagerTest, WithoutFillTheScheduleKeepsAskingAndNothingIsShown)
{
    make(DesktopActivity::FakeAds::Off);
    // Both calls come from init, so later counts of resetInterstitial start from 1, not 0.
    EXPECT_EQ(javaCalls("initAds"), 1u);
    EXPECT_EQ(javaCalls("resetInterstitial"), 1u);
    ads->update();
    ads->update();
    EXPECT_EQ(javaCalls("loadInterstitialAd"), 2u) << "threshold 1: every game asks again";
    EXPECT_FALSE(ads->isInterstitialReady());
    ads->showInterstitial();
    EXPECT_EQ(javaCalls("showInterstitialAd"), 0u);
    EXPECT_EQ(javaCalls("showInterstitialPlay"), 0u);
    EXPECT_FALSE(ads->isRewardedVideoReady());
    EXPECT_EQ(ads->getBannerHeight(), 0);
}

TEST_F(AdsManagerTest, TheTimerLoadsAnInterstitialWithoutGames)
{
    make(DesktopActivity::FakeAds::Grant);
    ASSERT_TRUE(ads->getTimer()->isTimerRunning());
    frame(60.0f);
    EXPECT_EQ(javaCalls("loadInterstitialAd"), 0u);
    // 60 and 60.5 seconds add up to 120.5, just past the 120 given to the manager; after the first
    // 60 nothing has been requested. Firing also stops the timer.
    frame(60.5f);
    EXPECT_EQ(javaCalls("loadInterstitialAd"), 1u);
    EXPECT_FALSE(ads->getTimer()->isTimerRunning());
    // The fill takes 1.0 second, so the load requested above becomes ready here.
    wait(1.0);
    ASSERT_TRUE(ads->isInterstitialReady());
    ads->update();
    EXPECT_EQ(javaCalls("loadInterstitialAd"), 1u) << "a ready interstitial is not loaded again";
    ads->startTimer();
    EXPECT_FALSE(ads->getTimer()->isTimerRunning()) << "no timer while one is ready";
}

TEST_F(AdsManagerTest, ShowInterstitialPrefersThePlayOneAndEveryShowEndsInADismissal)
{
    make(DesktopActivity::FakeAds::Grant);
    // Both kinds are loaded on purpose, the play one directly and the normal one through update,
    // so that showInterstitial has a choice to make.
    ads->loadInterstitialPlay();
    ads->update();
    wait(1.0);
    ASSERT_TRUE(ads->isInterstitialPlayReady());
    ASSERT_TRUE(ads->isInterstitialReady());
    ads->showInterstitial();
    wait(0);
    EXPECT_EQ(activity->getCard(), DesktopActivity::AdCard::InterstitialPlay);
    wait(2.0);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"play shown", "play dismissed"}));
    EXPECT_FALSE(ads->isInterstitialReady()) << "the reset before it dropped the normal one";

    heard.events.clear();
    ads->update();
    wait(1.0);
    ads->showInterstitial();
    // One wait covers the whole life of the card: the shown callback and the one due 2.0 seconds
    // later are delivered in the same pump, in order.
    wait(2.0);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"interstitial shown", "interstitial dismissed"}));

    // Shown while nothing is ready (it went stale between the question and the show): still dismissed.
    heard.events.clear();
    // Called on AdHelper directly, since the manager's own showInterstitial asks for readiness
    // first and would not get this far.
    AdHelper::showInterstitialAd();
    wait(0);
    EXPECT_EQ(heard.events, std::vector<std::string>{"interstitial dismissed"});
}

TEST_F(AdsManagerTest, AFailedInterstitialWaitsForTheNextShowToRestart)
{
    make(DesktopActivity::FakeAds::Fail);
    ads->update();
    wait(1.0);
    ASSERT_TRUE(AdHelper::isInterstitialFailed());
    ads->update();
    EXPECT_EQ(javaCalls("loadInterstitialAd"), 1u) << "a failed interstitial is not reloaded by update";
    ads->showInterstitial();
    // One reset came from init and the second from this show. It clears the failure and sets the
    // game counter back to 0, so the next update requests the second load.
    EXPECT_EQ(javaCalls("resetInterstitial"), 2u);
    EXPECT_EQ(ads->getCounter(), 0);
    ads->update();
    EXPECT_EQ(javaCalls("loadInterstitialAd"), 2u);
}

TEST_F(AdsManagerTest, RewardedVideoGrantsOrIsSkipped)
{
    for (auto [mode, flow] :
         {std::pair{DesktopActivity::FakeAds::Grant,
                    std::vector<std::string>{"loaded", "reward shown", "granted", "reward dismissed"}},
          std::pair{DesktopActivity::FakeAds::Skip, std::vector<std::string>{"loaded", "reward shown", "reward dismissed"}}})
    {
        // The manager of the previous round goes before the events are cleared, so nothing of its
        // own can slip into the next round's list.
        ads.reset();
        heard.events.clear();
        make(mode);
        ads->loadRewardedVideo();
        wait(1.0);
        ASSERT_TRUE(ads->isRewardedVideoReady());
        ads->showRewardedVideo();
        wait(0);
        wait(2.0);
        // The two flows differ in "granted" alone, which comes before the dismissal; in Skip mode
        // the video closes without it.
        EXPECT_EQ(heard.events, flow);
    }
}

TEST_F(AdsManagerTest, BannerCalls)
{
    make(DesktopActivity::FakeAds::Grant);
    ads->initBanner();
    ads->loadBanner();
    ads->showBanner();
    // Asking to show a banner before its fill arrives is accepted but has no visible effect until
    // the 1.0 second passes. Hiding works at once, without a wait.
    EXPECT_FALSE(ads->isBannerShown());
    wait(1.0);
    EXPECT_TRUE(ads->isBannerShown());
    EXPECT_EQ(ads->getBannerHeight(), 50);
    ads->hideBanner();
    EXPECT_FALSE(ads->isBannerShown());
}
