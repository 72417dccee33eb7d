/*
 * Answers the game's static Java calls on the desktop by registering C++ bodies with `JavaBridge`
 * for ads, analytics, rating and sharing. Ads are simulated: `load` and `show` change an ad's
 * flags and the visible card under `m_mutex`, then post the later steps to `m_queue`, which
 * reports to the game through `callNative`. Those native calls are made without `m_mutex` held,
 * because they may lead back into registered methods that lock it. `m_config` sets the delays and
 * whether ads fill, fail or grant a reward.
 */
#include "platform/DesktopActivity.h"

#include "platform/JavaBridge.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace platform
{

namespace
{

constexpr const char* kRewardGranted = "callbackRewardVideoGranted";
constexpr const char* kRewardLoaded = "callbackRewardVideoLoaded";
constexpr const char* kRewardShown = "callbackRewardVideoShown";
constexpr const char* kRewardDismissed = "callbackRewardVideoDismissed";
constexpr const char* kInterstitialShown = "callbackInterstitialShown";
constexpr const char* kInterstitialDismissed = "callbackInterstitialDismissed";
constexpr const char* kInterstitialPlayShown = "callbackInterstitialPlayShown";
constexpr const char* kInterstitialPlayDismissed = "callbackInterstitialPlayDismissed";

} // namespace

// The value is matched exactly and in lower case; unset, empty or anything else, such as "ON",
// gives Off.
DesktopActivity::FakeAds DesktopActivity::fakeAdsFromEnvironment()
{
    const char* value = std::getenv("HARROWFELL_FAKE_ADS");
    const std::string_view v = value ? value : "";
    if (v == "1" || v == "on" || v == "grant")
        return FakeAds::Grant;
    if (v == "skip")
        return FakeAds::Skip;
    if (v == "fail")
        return FakeAds::Fail;
    return FakeAds::Off;
}

// The queue takes its mode from `m_config` because `config` has been moved from by then, so the
// class must declare `m_config` before `m_queue`.
DesktopActivity::DesktopActivity(Config config) : m_config(std::move(config)), m_queue(m_config.mode)
{
    registerMethods();
}

DesktopActivity::~DesktopActivity()
{
    // Unregistered before the queue is cleared, so the bridge no longer leads new calls here to
    // post more work.
    JavaBridge::getInstance().unregisterClass(m_config.className);
    m_queue.clear();
}

DesktopActivity::AdCard DesktopActivity::getCard() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_card;
}

bool DesktopActivity::isBannerShown() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bannerShown;
}

std::vector<std::string> DesktopActivity::getAnalyticsEvents() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events.list();
}

std::vector<std::string> DesktopActivity::getNotices() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_notices.list();
}

void DesktopActivity::raise(double delay, const char* native)
{
    // The class name is copied so the queued function needs nothing from this object. `native`
    // stays a bare pointer and must outlive the delay, as the string constants above do.
    const std::string className = m_config.className;
    m_queue.post(delay, [className, native] { JavaBridge::getInstance().callNative(className, native); });
}

// Starts a simulated load that ends after `fillDelay`. With ads Off nothing changes, so the ad
// reads as neither ready nor failed. A repeated load does nothing while one is under way or an ad
// is waiting, but a failed ad may be loaded again. The queued function keeps a reference to `ad`,
// which must therefore be a member of this object.
void DesktopActivity::load(Ad& ad, const char* loadedCallback)
{
    if (m_config.ads == FakeAds::Off)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (ad.loading || ad.ready)
            return;
        ad.loading = true;
        ad.failed = false;
    }
    const bool fails = m_config.ads == FakeAds::Fail;
    m_queue.post(m_config.fillDelay, [this, &ad, loadedCallback, fails] {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!ad.loading)
                return; // reset while loading
            ad.loading = false;
            ad.ready = !fails;
            ad.failed = fails;
            // A banner asked for before it was loaded appears now: `showBannerAd` left
            // `m_bannerWanted` true and `m_bannerShown` false, and the fill completes the request.
            if (&ad == &m_banner && !fails && m_bannerWanted)
                m_bannerShown = true;
        }
        // A failed load raises no callback; the game learns of it by asking the "Failed" method of
        // that ad.
        if (loadedCallback && !fails)
            JavaBridge::getInstance().callNative(m_config.className, loadedCallback);
    });
}

// Shows a loaded ad as a card for `cardSeconds`. The game gets `shown` at once, then the reward if
// one is granted, then `dismissed`; an ad that is not ready gives `dismissed` alone.
void DesktopActivity::show(Ad& ad, AdCard card, const char* shown, const char* dismissed, bool rewarded)
{
    unsigned serial = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!ad.ready)
        {
            // Nothing to show: answer as a dismissal at once, so the caller's flow goes on.
            raise(0, dismissed);
            return;
        }
        // Showing uses the ad up, so it must be loaded again before the next show.
        ad.ready = false;
        m_card = card;
        // Lets each timer clear only its own card: if card 1 is still up when card 2 opens, the
        // timer of card 1 finds serial 2 and leaves the newer card in place.
        serial = ++m_cardSerial;
    }
    raise(0, shown);
    // In Skip mode the rewarded video plays and is dismissed, but no reward callback comes.
    const bool grants = rewarded && m_config.ads == FakeAds::Grant;
    m_queue.post(m_config.cardSeconds, [this, serial, dismissed, grants] {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_cardSerial == serial)
                m_card = AdCard::None;
        }
        if (grants)
            JavaBridge::getInstance().callNative(m_config.className, kRewardGranted);
        JavaBridge::getInstance().callNative(m_config.className, dismissed);
    });
}

void DesktopActivity::logEvent(const std::string& text)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push(text);
    }
    if (m_config.dataDir.empty())
        return;
    // The directory is joined without a separator, so it must end with one: "logs/" gives
    // "logs/analytics.log".
    std::ofstream out(m_config.dataDir + "analytics.log", std::ios::app);
    out << text << "\n";
}

void DesktopActivity::tell(const std::string& text)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_notices.push(text);
    }
    // Called after the lock is released, so the notice handler may itself call `getNotices`.
    if (m_config.notice)
        m_config.notice(text);
    else
        std::fprintf(stderr, "harrowfell: %s\n", text.c_str());
}

void DesktopActivity::registerMethods()
{
    JavaBridge& bridge = JavaBridge::getInstance();
    const std::string& cls = m_config.className;
    // The signatures are JNI descriptors: "(II)V" takes two ints and returns nothing, "()Z"
    // returns a boolean. Each body must return a `JavaValue` of the matching kind.
    auto method = [&](const char* name, const char* signature, JavaBridge::StaticMethod body) {
        bridge.registerStaticMethod(cls, name, signature, std::move(body));
    };
    auto nothing = [](const std::vector<JavaValue>&) { return JavaValue{}; };
    // Builds a getter for one flag of one ad. It keeps a reference to the ad and reads the field
    // at call time, so it follows later loads and resets.
    auto flag = [this](const Ad& ad, bool Ad::*field) {
        return [this, &ad, field](const std::vector<JavaValue>&) {
            std::lock_guard<std::mutex> lock(m_mutex);
            return JavaValue{ad.*field};
        };
    };

    // Ads.
    method("initAds", "()V", nothing);
    method("initBannerAd", "()V", nothing);
    method("loadBannerAd", "()V", [this](const std::vector<JavaValue>&) {
        load(m_banner, nullptr);
        return JavaValue{};
    });
    method("showBannerAd", "()V", [this](const std::vector<JavaValue>&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bannerWanted = true;
        // Without a filled banner this stays false, and `load` shows the banner when the fill
        // arrives.
        m_bannerShown = m_banner.ready;
        return JavaValue{};
    });
    method("hideBannerAd", "()V", [this](const std::vector<JavaValue>&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bannerWanted = false;
        m_bannerShown = false;
        return JavaValue{};
    });
    method("isBannerAdShown", "()Z", [this](const std::vector<JavaValue>&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return JavaValue{m_bannerShown};
    });
    method("getBannerHeight", "()I", [this](const std::vector<JavaValue>&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The height depends on the banner being loaded, not shown, so a hidden but loaded banner
        // still reports its full height.
        return JavaValue{m_banner.ready ? m_config.bannerHeight : 0};
    });

    method("initInterstitialAd", "()V", nothing);
    method("loadInterstitialAd", "()V", [this](const std::vector<JavaValue>&) {
        load(m_interstitial, nullptr);
        return JavaValue{};
    });
    method("showInterstitialAd", "()V", [this](const std::vector<JavaValue>&) {
        show(m_interstitial, AdCard::Interstitial, kInterstitialShown, kInterstitialDismissed, false);
        return JavaValue{};
    });
    method("resetInterstitial", "()V", [this](const std::vector<JavaValue>&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Clears the loading flag too, so a fill that arrives after this finds nothing under way
        // and leaves the ad empty.
        m_interstitial = Ad{};
        return JavaValue{};
    });
    method("isInterstitialReady", "()Z", flag(m_interstitial, &Ad::ready));
    method("isInterstitialFailed", "()Z", flag(m_interstitial, &Ad::failed));

    method("initInterstitialPlay", "()V", nothing);
    method("loadInterstitialPlay", "()V", [this](const std::vector<JavaValue>&) {
        load(m_interstitialPlay, nullptr);
        return JavaValue{};
    });
    method("showInterstitialPlay", "()V", [this](const std::vector<JavaValue>&) {
        show(m_interstitialPlay, AdCard::InterstitialPlay, kInterstitialPlayShown, kInterstitialPlayDismissed,
             false);
        return JavaValue{};
    });
    method("isInterstitialPlayReady", "()Z", flag(m_interstitialPlay, &Ad::ready));
    method("isInterstitialPlayFailed", "()Z", flag(m_interstitialPlay, &Ad::failed));

    method("initRewardedVideoAd", "()V", nothing);
    method("loadRewardedVideo", "()V", [this](const std::vector<JavaValue>&) {
        load(m_reward, kRewardLoaded);
        return JavaValue{};
    });
    method("showRewardedVideo", "()V", [this](const std::vector<JavaValue>&) {
        show(m_reward, AdCard::RewardedVideo, kRewardShown, kRewardDismissed, true);
        return JavaValue{};
    });
    method("isRewardedVideoReady", "()Z", flag(m_reward, &Ad::ready));
    method("isRewardedVideoFailed", "()Z", flag(m_reward, &Ad::failed));

    // Analytics.
    auto intArg = [](const std::vector<JavaValue>& args, size_t i) {
        // A missing argument or one of another type counts as 0, so the event is still logged.
        return i < args.size() && std::holds_alternative<int>(args[i]) ? std::get<int>(args[i]) : 0;
    };
    method("logLevelStart", "(I)V", [this, intArg](const std::vector<JavaValue>& args) {
        logEvent("logLevelStart " + std::to_string(intArg(args, 0)));
        return JavaValue{};
    });
    method("logLevelEnd", "(II)V", [this, intArg](const std::vector<JavaValue>& args) {
        logEvent("logLevelEnd " + std::to_string(intArg(args, 0)) + " " + std::to_string(intArg(args, 1)));
        return JavaValue{};
    });
    method("logRate", "(I)V", [this, intArg](const std::vector<JavaValue>& args) {
        logEvent("logRate " + std::to_string(intArg(args, 0)));
        return JavaValue{};
    });
    // `name` is captured by value because the loop variable is gone when the body runs; the
    // literal it points to lasts for the whole program.
    for (const char* name : {"logShare", "logPlaySelected", "logFirstOpen"})
        method(name, "()V", [this, name](const std::vector<JavaValue>&) {
            logEvent(name);
            return JavaValue{};
        });

    // Rating and sharing.
    method("showRateMe", "()V", [this](const std::vector<JavaValue>&) {
        const std::string& url = m_config.rateUrl;
        // With no `openUrl` handler, or one that reports failure, the player is given the address
        // to open by hand.
        if (m_config.openUrl && m_config.openUrl(url))
            tell("Opened the game's page: " + url);
        else
            tell("Rate the game at " + url);
        return JavaValue{};
    });
    method("share", "(Ljava/lang/String;)V", [this](const std::vector<JavaValue>& args) {
        const std::string text = !args.empty() && std::holds_alternative<std::string>(args[0])
                                     ? std::get<std::string>(args[0])
                                     : std::string();
        bool copied = false;
        // A configured clipboard handler takes the place of SDL's. SDL is used only once its video
        // part is running, which its clipboard needs, and it returns 0 on success. When nothing
        // was copied, the notice carries the text instead.
        if (m_config.setClipboard)
            copied = m_config.setClipboard(text);
        else if (SDL_WasInit(SDL_INIT_VIDEO))
            copied = SDL_SetClipboardText(text.c_str()) == 0;
        tell(copied ? "Share text copied to the clipboard: " + text : "Share this: " + text);
        return JavaValue{};
    });
}

} // namespace platform
