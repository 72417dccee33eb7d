// The desktop's stand-in for the app's Java activity: ads, analytics, rating and sharing as static methods.
#pragma once

#include "platform/CallRecord.h"

#include "platform/CallbackQueue.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform
{

/// One per class name at a time. Registers, while it lives, the static methods that the game calls on the app's Java activity class
/// (`kClassName`) in the `JavaBridge`, and raises the eight native ad callbacks from its queue's thread.
///
/// Ads: by default no ad ever fills, so nothing is ever ready and every flow of the game goes straight on.
/// The fake-ads setting (environment variable HARROWFELL_FAKE_ADS, see `fakeAdsFromEnvironment`) makes every
/// load fill after `fillDelay` seconds; showing an ad raises its "shown" callback, shows a full-window card
/// for `cardSeconds` (a flag the app draws, see `getCard`) and then raises "dismissed", with "granted" first
/// for a rewarded video in Grant mode. A show while nothing is ready answers at once with the dismissed
/// callback, so a caller waiting for the dismissal never waits forever.
///
/// Analytics events are appended to "analytics.log" in `dataDir`. Rating opens `rateUrl`; sharing puts the
/// text on the clipboard and says so through `notice`.
class DesktopActivity
{
public:
    /// The Java class path of the app's activity.
    static constexpr const char* kClassName = "org/harrowfell/app/AppActivity";

    /// What the fake ads do.
    enum class FakeAds
    {
        Off,   ///< nothing ever fills (the default)
        Grant, ///< every ad fills; rewarded videos grant their reward
        Skip,  ///< every ad fills; rewarded videos are closed before the reward
        Fail,  ///< every load fails
    };

    /// The full-window ad card on show.
    enum class AdCard
    {
        None,
        Interstitial,
        InterstitialPlay,
        RewardedVideo,
    };

    /// Settings of the stand-in.
    struct Config
    {
        std::string className = kClassName;
        std::string dataDir; ///< with a trailing '/'; empty: analytics are kept in memory only
        FakeAds ads = FakeAds::Off;
        double fillDelay = 1.5;
        double cardSeconds = 2.0;
        CallbackQueue::Mode mode = CallbackQueue::Mode::Worker;
        std::string rateUrl = "https://harrowfell.example/rate";
        int bannerHeight = 50;
        /// Opens a web page; false when it could not. Empty: the page is only named in a notice.
        std::function<bool(const std::string&)> openUrl;
        /// Puts text on the clipboard; false when it could not. Empty: SDL's clipboard when SDL video is up.
        std::function<bool(const std::string&)> setClipboard;
        /// Tells the player something (sharing, rating). Empty: one line on standard error.
        std::function<void(const std::string&)> notice;
    };

    /// Registers the activity's static methods.
    explicit DesktopActivity(Config config);
    /// Unregisters them and drops callbacks not yet raised.
    ~DesktopActivity();

    DesktopActivity(const DesktopActivity&) = delete;
    DesktopActivity& operator=(const DesktopActivity&) = delete;

    /// HARROWFELL_FAKE_ADS: unset, empty or "0" Off; "1", "on" or "grant" Grant; "skip" Skip; "fail" Fail.
    static FakeAds fakeAdsFromEnvironment();

    /// The card on show now.
    AdCard getCard() const;
    /// True while a banner is on show.
    bool isBannerShown() const;
    /// Tests: the queue that raises the callbacks (pump it in Manual mode).
    CallbackQueue& getQueue() { return m_queue; }
    /// The analytics events logged so far, one "name args" text each (the latest CallRecord::kDefaultCapacity).
    std::vector<std::string> getAnalyticsEvents() const;
    /// The notices given so far (the latest CallRecord::kDefaultCapacity).
    std::vector<std::string> getNotices() const;

private:
    struct Ad
    {
        bool loading = false;
        bool ready = false;
        bool failed = false;
    };

    void registerMethods();
    void load(Ad& ad, const char* loadedCallback);
    void show(Ad& ad, AdCard card, const char* shown, const char* dismissed, bool rewarded);
    void raise(double delay, const char* native);
    void logEvent(const std::string& text);
    void tell(const std::string& text);

    const Config m_config;
    mutable std::mutex m_mutex;
    Ad m_banner;
    Ad m_interstitial;
    Ad m_interstitialPlay;
    Ad m_reward;
    bool m_bannerShown = false;
    bool m_bannerWanted = false;
    AdCard m_card = AdCard::None;
    unsigned m_cardSerial = 0;
    CallRecord m_events;
    CallRecord m_notices;
    // Declared last: destroyed first, so no callback runs while the members above are going.
    CallbackQueue m_queue;
};

} // namespace platform
