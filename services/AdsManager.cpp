/*
 * Runs a game counter and a one-shot timer side by side; the first to reach its limit requests the
 * interstitial, and showing an ad or finding the load failed begins a new round. Requests go
 * straight down to the static ad helper. Events come back through the listener overrides, which
 * all go through post to reach the registered listeners on the main thread. No event arrives
 * before init, because that is where the manager registers with the helper.
 */
#include "AdsManager.h"

#include "AdHelper.h"
#include "AdTimer.h"
#include "MainThread.h"

AdsManager::AdsManager(int games, float seconds) : m_delay(seconds), m_games(games)
{
    m_timer = new AdTimer(this, seconds);
}

AdsManager::~AdsManager()
{
    // First no new events (waits for one being told), then none of those already posted.
    AdHelper::clearListener(this);
    m_alive.reset();
    if (m_timer)
    {
        m_timer->stop();
        m_timer->release();
        m_timer = nullptr;
    }
}

void AdsManager::init()
{
    // Must come before setListener, because the helper's init clears the listener.
    AdHelper::init();
    AdHelper::setListener(this);
    AdHelper::initAds();
    reset();
}

void AdsManager::initInterstitial()
{
    AdHelper::initInterstitialAd();
}

void AdsManager::initInterstitialPlay()
{
    AdHelper::initInterstitialPlay();
}

void AdsManager::initBanner()
{
    AdHelper::initBannerAd();
}

void AdsManager::loadBanner()
{
    AdHelper::loadBannerAd();
}

void AdsManager::showBanner()
{
    AdHelper::showBannerAd();
}

void AdsManager::initRewardedVideo()
{
    AdHelper::initRewardedVideoAd();
}

void AdsManager::hideBanner()
{
    AdHelper::hideBannerAd();
}

bool AdsManager::isBannerShown() const
{
    return AdHelper::isBannerAdShown();
}

int AdsManager::getBannerHeight() const
{
    return AdHelper::getBannerHeight();
}

bool AdsManager::isInterstitialReady() const
{
    return AdHelper::isInterstitialReady();
}

bool AdsManager::isRewardedVideoReady() const
{
    return AdHelper::isRewardedVideoReady();
}

void AdsManager::loadRewardedVideo()
{
    AdHelper::loadRewardedVideo();
}

void AdsManager::showRewardedVideo()
{
    AdHelper::showRewardedVideo();
}

bool AdsManager::isInterstitialPlayReady() const
{
    return AdHelper::isInterstitialPlayReady();
}

bool AdsManager::isInterstitialPlayFailed() const
{
    return AdHelper::isInterstitialPlayFailed();
}

void AdsManager::loadInterstitialPlay()
{
    if (!AdHelper::isInterstitialPlayReady() || AdHelper::isInterstitialPlayFailed())
        AdHelper::loadInterstitialPlay();
}

void AdsManager::showInterstitialPlay()
{
    if (AdHelper::isInterstitialPlayReady())
        AdHelper::showInterstitialPlay();
}

void AdsManager::reset()
{
    m_counter = 0;
    // Runs before startTimer, which starts nothing while the helper still reports the interstitial
    // ready.
    AdHelper::resetInterstitial();
    // A timer that is already running is not restarted: it keeps its remaining time.
    startTimer();
}

void AdsManager::update()
{
    if (AdHelper::isInterstitialReady() || AdHelper::isInterstitialFailed())
        return;
    ++m_counter;
    // With m_games at 3, the third counted game loads. The counter is not cleared here, so a
    // fourth game that finds the ad neither ready nor failed requests it again.
    if (m_counter >= m_games)
    {
        AdHelper::loadInterstitialAd();
        stopTimer();
    }
}

void AdsManager::callback(float)
{
    // With m_games at 3, update raises this to 4 and the threshold is met however few games were
    // counted. A ready or failed interstitial still makes update return first.
    m_counter = m_games;
    update();
}

void AdsManager::showInterstitial()
{
    if (AdHelper::isInterstitialPlayReady())
    {
        reset();
        showInterstitialPlay();
    }
    else if (AdHelper::isInterstitialReady())
    {
        // The reset comes after the show here because it also resets the helper's normal
        // interstitial; the branch above shows a different ad and can reset first.
        AdHelper::showInterstitialAd();
        reset();
    }
    else if (AdHelper::isInterstitialFailed())
    {
        reset();
    }
}

void AdsManager::startTimer()
{
    if (AdHelper::isInterstitialReady() || !m_timer)
        return;
    m_timer->start();
}

void AdsManager::stopTimer()
{
    if (m_timer)
        m_timer->stop();
}

void AdsManager::post(void (AdsListener::*event)())
{
    // A weak pointer, so that a queued task does not keep the token alive; with a shared one the
    // destructor's reset would not stop the task from using a deleted manager.
    std::weak_ptr<bool> alive = m_alive;
    postToMainThread([this, alive, event] {
        // Main thread, where the manager is also destroyed: a live token means a live manager.
        if (alive.lock())
            m_listeners.notify([event](AdsListener& l) { (l.*event)(); });
    });
}

void AdsManager::onReward()
{
    post(&AdsListener::onRewardGranted);
}

void AdsManager::onRewardLoaded()
{
    post(&AdsListener::onRewardLoaded);
}

void AdsManager::onRewardShown()
{
    post(&AdsListener::onRewardShown);
}

void AdsManager::onRewardDismissed()
{
    post(&AdsListener::onRewardDismissed);
}

void AdsManager::onInterstitialShown()
{
    post(&AdsListener::onInterstitialShown);
}

void AdsManager::onInterstitialDismissed()
{
    post(&AdsListener::onInterstitialDismissed);
}

void AdsManager::onInterstitialPlayShown()
{
    post(&AdsListener::onInterstitialPlayShown);
}

void AdsManager::onInterstitialPlayDismissed()
{
    post(&AdsListener::onInterstitialPlayDismissed);
}
