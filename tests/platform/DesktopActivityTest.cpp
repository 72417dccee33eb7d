/*
 * Drives the desktop activity through static calls on JavaBridge and checks what comes back: ad
 * callbacks, ready flags, analytics, links and the clipboard. The fixture first registers native
 * callbacks that log their name and thread, then make() builds an activity on a manual clock. Each
 * test moves that clock with wait(), which runs the due calls on another thread, and then compares
 * the log with the expected order.
 */
#include "AudioFixtures.h"
#include "platform/DesktopActivity.h"
#include "platform/JavaBridge.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <thread>

using platform::DesktopActivity;
using platform::JavaBridge;
using platform::JavaValue;

namespace
{

const std::string kClass = DesktopActivity::kClassName;

// The callbacks are plain functions with no object to write to, so their log is global. The mutex
// is there because they run on the thread that pumps the queue, not on the test's.
std::mutex g_mutex;
std::vector<std::string> g_heard;
std::vector<std::thread::id> g_threads;

// One function per name: the text is a template argument, so each instance fits the "()V"
// signature and still knows which callback it stands for.
template <const char* Name>
void heard()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_heard.push_back(Name);
    g_threads.push_back(std::this_thread::get_id());
}

// Named arrays because a string literal cannot be a template argument.
constexpr char kGranted[] = "granted";
constexpr char kLoaded[] = "loaded";
constexpr char kRShown[] = "reward shown";
constexpr char kRDismissed[] = "reward dismissed";
constexpr char kIShown[] = "interstitial shown";
constexpr char kIDismissed[] = "interstitial dismissed";
constexpr char kPShown[] = "play shown";
constexpr char kPDismissed[] = "play dismissed";

class DesktopActivityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The bridge outlives each test, so earlier registrations are cleared before these go in.
        JavaBridge::getInstance().reset();
        JavaBridge::getInstance().registerNatives(kClass, {
                                                              {"callbackRewardVideoGranted", "()V", &heard<kGranted>},
                                                              {"callbackRewardVideoLoaded", "()V", &heard<kLoaded>},
                                                              {"callbackRewardVideoShown", "()V", &heard<kRShown>},
                                                              {"callbackRewardVideoDismissed", "()V", &heard<kRDismissed>},
                                                              {"callbackInterstitialShown", "()V", &heard<kIShown>},
                                                              {"callbackInterstitialDismissed", "()V", &heard<kIDismissed>},
                                                              {"callbackInterstitialPlayShown", "()V", &heard<kPShown>},
                                                              {"callbackInterstitialPlayDismissed", "()V", &heard<kPDismissed>},
                                                          });
        g_heard.clear();
        g_threads.clear();
    }
    void TearDown() override
    {
        // The activity goes first, since it unregisters its class from the bridge as it is
        // destroyed.
        activity.reset();
        JavaBridge::getInstance().reset();
    }

    // Builds the activity the test asks for, replacing the one before. The waits in the tests rest
    // on these delays: a load is answered after 1 second and a card stays up for 2. The link and
    // clipboard hooks store what they get and report success, so nothing reaches the real desktop.
    DesktopActivity& make(DesktopActivity::FakeAds ads)
    {
        DesktopActivity::Config c;
        c.ads = ads;
        c.mode = platform::CallbackQueue::Mode::Manual;
        c.fillDelay = 1.0;
        c.cardSeconds = 2.0;
        c.dataDir = dir.path();
        c.openUrl = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        c.setClipboard = [this](const std::string& text) {
            clipboard = text;
            return true;
        };
        c.notice = [](const std::string&) {};
        activity.reset(); // one activity per class at a time: the old one unregisters the class as it goes
        activity = std::make_unique<DesktopActivity>(c);
        return *activity;
    }

    void call(const char* name) { JavaBridge::getInstance().callStaticMethod(kClass, name, "()V"); }
    bool ask(const char* name) { return JavaBridge::getInstance().callStaticBooleanMethod(kClass, name, "()Z"); }
    // Moves the clock, then runs what is due. wait(0) leaves the time as it is and only delivers
    // calls that are due already.
    void wait(double seconds)
    {
        activity->getQueue().advance(seconds);
        activity->getQueue().pumpOnThread();
    }

    fixtures::TempDir dir;
    std::unique_ptr<DesktopActivity> activity;
    std::vector<std::string> opened;
    std::string clipboard;
};

} // namespace

TEST_F(DesktopActivityTest, ByDefaultNoAdFillsAndAShowIsAnsweredAsDismissed)
{
    make(DesktopActivity::FakeAds::Off);
    for (const char* load : {"loadInterstitialAd", "loadInterstitialPlay", "loadRewardedVideo", "loadBannerAd"})
        call(load);
    // Far past the 1-second fill delay, so a load that was going to be answered would have been.
    // With ads off it neither fills nor counts as failed.
    wait(60);
    for (const char* q : {"isInterstitialReady", "isInterstitialFailed", "isInterstitialPlayReady",
                          "isRewardedVideoReady", "isBannerAdShown"})
        EXPECT_FALSE(ask(q)) << q;
    call("showInterstitialAd");
    call("showInterstitialPlay");
    call("showRewardedVideo");
    wait(0);
    // Dismissed comes without shown before it: a caller waiting for the end of an ad still gets
    // its answer.
    EXPECT_EQ(g_heard, (std::vector<std::string>{kIDismissed, kPDismissed, kRDismissed}));
    EXPECT_NE(g_threads[0], std::this_thread::get_id()) << "callbacks come from the activity's thread";
    EXPECT_EQ(activity->getCard(), DesktopActivity::AdCard::None);
}

TEST_F(DesktopActivityTest, FakeAdsFillShowACardAndGrantOrSkip)
{
    struct Case
    {
        DesktopActivity::FakeAds mode;
        std::vector<std::string> rewardFlow;
    };
    // The two modes differ only in the grant, which comes after the card is shown and before it is
    // dismissed.
    const Case cases[] = {
        {DesktopActivity::FakeAds::Grant, {kLoaded, kRShown, kGranted, kRDismissed}},
        {DesktopActivity::FakeAds::Skip, {kLoaded, kRShown, kRDismissed}},
    };
    for (const Case& c : cases)
    {
        make(c.mode);
        g_heard.clear();
        call("loadRewardedVideo");
        // Just short of the fill delay; the next 0.1 brings the clock to 1.0 and the ad is ready.
        wait(0.9);
        EXPECT_FALSE(ask("isRewardedVideoReady"));
        wait(0.1);
        EXPECT_TRUE(ask("isRewardedVideoReady"));
        call("showRewardedVideo");
        // Shown is due at once, the dismissal only when the card's 2 seconds are over.
        wait(0);
        EXPECT_EQ(activity->getCard(), DesktopActivity::AdCard::RewardedVideo);
        EXPECT_FALSE(ask("isRewardedVideoReady")) << "a shown ad is used up";
        wait(2.0);
        EXPECT_EQ(activity->getCard(), DesktopActivity::AdCard::None);
        EXPECT_EQ(g_heard, c.rewardFlow);
    }

    // The activity of the last case, in Skip mode, is still in use here.
    g_heard.clear();
    call("loadInterstitialAd");
    call("loadInterstitialPlay");
    wait(1.0);
    EXPECT_TRUE(ask("isInterstitialReady"));
    EXPECT_TRUE(ask("isInterstitialPlayReady"));
    // Both kinds are ready, and showing one leaves the other to be shown later.
    call("showInterstitialPlay");
    wait(0);
    EXPECT_EQ(activity->getCard(), DesktopActivity::AdCard::InterstitialPlay);
    wait(2.0);
    call("showInterstitialAd");
    // One wait covers the whole card: shown is due at the start of these 2 seconds and dismissed
    // at their end, and they run in that order.
    wait(2.0);
    // No loaded entries here: of the ads used in this test, only the rewarded video reports its
    // load.
    EXPECT_EQ(g_heard, (std::vector<std::string>{kPShown, kPDismissed, kIShown, kIDismissed}));
    call("loadInterstitialAd");
    // The load still has its full second to go when the reset comes, so the wait that follows
    // would have filled it.
    call("resetInterstitial");
    wait(1.0);
    EXPECT_FALSE(ask("isInterstitialReady")) << "a reset drops the load in flight";
}

TEST_F(DesktopActivityTest, FailingLoadsAndTheBanner)
{
    make(DesktopActivity::FakeAds::Fail);
    call("loadInterstitialAd");
    call("loadRewardedVideo");
    wait(1.0);
    EXPECT_TRUE(ask("isInterstitialFailed"));
    EXPECT_TRUE(ask("isRewardedVideoFailed"));
    EXPECT_FALSE(ask("isRewardedVideoReady"));
    EXPECT_TRUE(g_heard.empty()) << "a failed load raises no loaded callback";

    make(DesktopActivity::FakeAds::Grant);
    // Show is asked for before load on purpose: the request is remembered, and the height stays 0
    // until the banner is up.
    call("showBannerAd");
    call("loadBannerAd");
    EXPECT_EQ(JavaBridge::getInstance().callStaticIntMethod(kClass, "getBannerHeight", "()I"), 0);
    wait(1.0);
    EXPECT_TRUE(ask("isBannerAdShown")) << "a banner asked for before it filled shows once it fills";
    EXPECT_EQ(JavaBridge::getInstance().callStaticIntMethod(kClass, "getBannerHeight", "()I"), 50);
    // Hiding takes effect at once, with no wait in between.
    call("hideBannerAd");
    EXPECT_FALSE(ask("isBannerAdShown"));
}

TEST_F(DesktopActivityTest, AnalyticsRatingAndSharing)
{
    make(DesktopActivity::FakeAds::Off);
    JavaBridge& bridge = JavaBridge::getInstance();
    bridge.callStaticMethod(kClass, "logLevelStart", "(I)V", {JavaValue{7}});
    bridge.callStaticMethod(kClass, "logLevelEnd", "(II)V", {JavaValue{7}, JavaValue{1}});
    bridge.callStaticMethod(kClass, "logShare", "()V");
    bridge.callStaticMethod(kClass, "showRateMe", "()V");
    bridge.callStaticMethod(kClass, "share", "(Ljava/lang/String;)V", {JavaValue{std::string("Play Harrowfell!")}});
    // An event is its method's name followed by the arguments, parted by spaces: 7 and 1 give
    // "logLevelEnd 7 1".
    const std::vector<std::string> events = {"logLevelStart 7", "logLevelEnd 7 1", "logShare"};
    EXPECT_EQ(activity->getAnalyticsEvents(), events);
    // The activity is still alive here, so each event has to reach the file as it is logged, not
    // when the activity closes.
    std::ifstream log(dir.file("analytics.log"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    EXPECT_EQ(lines, events);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://harrowfell.example/rate"}));
    EXPECT_EQ(clipboard, "Play Harrowfell!");
    // One notice for the rating and one for the share; the second tells the player that the text
    // is on the clipboard.
    ASSERT_EQ(activity->getNotices().size(), 2u);
    EXPECT_NE(activity->getNotices()[1].find("clipboard"), std::string::npos);

    activity.reset();
    EXPECT_FALSE(bridge.hasStaticMethod(kClass, "showRateMe", "()V")) << "methods go with the activity";
}

TEST(DesktopActivitySetting, FakeAdsComeFromTheEnvironment)
{
    struct Case
    {
        const char* value;
        DesktopActivity::FakeAds mode;
    };
    // A null value stands for the variable not being set, which means the same as "0"; "1" is a
    // short form of "grant".
    const Case cases[] = {{nullptr, DesktopActivity::FakeAds::Off}, {"0", DesktopActivity::FakeAds::Off},
                          {"1", DesktopActivity::FakeAds::Grant},   {"grant", DesktopActivity::FakeAds::Grant},
                          {"skip", DesktopActivity::FakeAds::Skip}, {"fail", DesktopActivity::FakeAds::Fail}};
    for (const Case& c : cases)
    {
        if (c.value)
            setenv("HARROWFELL_FAKE_ADS", c.value, 1);
        else
            unsetenv("HARROWFELL_FAKE_ADS");
        EXPECT_EQ(DesktopActivity::fakeAdsFromEnvironment(), c.mode) << (c.value ? c.value : "unset");
    }
    // The environment belongs to the whole process, so the last case's value is taken out again
    // for the tests that follow.
    unsetenv("HARROWFELL_FAKE_ADS");
}
