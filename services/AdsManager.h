// The ads facade: the interstitial schedule, the in-play interstitial, the rewarded video and the banner.
#pragma once

#include "AdHelperListener.h"
#include "AdTimerCallback.h"
#include "AdsListener.h"
#include "ListenerList.h"

#include <memory>

class AdTimer;

/// Loads an interstitial after a number of counted games or after a timer, shows the in-play or the normal
/// interstitial, and hands every ad event from the activity's thread over to the engine's main thread before
/// telling its listeners there. When the manager is destroyed it leaves the ad helper (waiting for an event
/// being told) and every event already on its way to the main thread is dropped.
class AdsManager : public AdTimerCallback, public AdHelperListener
{
public:
    /// `games`: counted games before an interstitial is loaded; `seconds`: the timer's delay.
    AdsManager(int games, float seconds);
    ~AdsManager() override;

    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    /// The timer fired: load now, as if enough games were counted.
    void callback(float dt) override;

    /// Resets the ad helper, becomes its listener, initialises the ads and resets the schedule.
    void init();
    void initInterstitial();
    void initInterstitialPlay();
    void initBanner();
    void loadBanner();
    void showBanner();
    void initRewardedVideo();
    void hideBanner();
    bool isBannerShown() const;
    int getBannerHeight() const;
    bool isInterstitialReady() const;
    bool isRewardedVideoReady() const;
    void loadRewardedVideo();
    void showRewardedVideo();
    bool isInterstitialPlayReady() const;
    bool isInterstitialPlayFailed() const;
    /// Loads the in-play interstitial when it is not ready or has failed.
    void loadInterstitialPlay();
    /// Shows the in-play interstitial when it is ready.
    void showInterstitialPlay();

    /// Counter to zero, the interstitial reset, the timer started.
    void reset();
    /// One counted game: loads the interstitial once enough were counted (nothing while it is ready or failed).
    void update();
    /// Shows the in-play interstitial, else the normal one, else restarts the schedule after a failure.
    void showInterstitial();
    /// Starts the timer unless the interstitial is ready or the timer runs.
    void startTimer();
    void stopTimer();

    void addListener(AdsListener* listener) { m_listeners.add(listener); }
    void removeListener(AdsListener* listener) { m_listeners.remove(listener); }
    void removeAllListeners() { m_listeners.clear(); }

    void onReward() override;
    void onRewardLoaded() override;
    void onRewardShown() override;
    void onRewardDismissed() override;
    void onInterstitialShown() override;
    void onInterstitialDismissed() override;
    void onInterstitialPlayShown() override;
    void onInterstitialPlayDismissed() override;

    int getCounter() const { return m_counter; }
    AdTimer* getTimer() const { return m_timer; }

private:
    /// Posts `event` for every listener to the main thread, unless the manager is gone by then.
    void post(void (AdsListener::*event)());

    AdTimer* m_timer = nullptr;
    float m_delay = 0;
    int m_games = 0;
    int m_counter = 0;
    ListenerList<AdsListener> m_listeners;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
