// The ad methods of the app's Java activity, and the native entry points through which it reports ad events.
#pragma once

#include "AdHelperListener.h"

/// Static members only. Each call looks up the activity's static method by name and signature; a missing
/// method does nothing, answers false, or 0 for the banner height. The eight event functions are what the
/// activity's native methods call (on its thread); each tells the one listener, when set. Setting or clearing
/// the listener waits for an event being told, so once `setListener(nullptr)` returns the old listener is
/// never called again.
class AdHelper
{
public:
    /// Clears the listener and registers the activity's native methods.
    static void init();
    static void setListener(AdHelperListener* listener);
    static AdHelperListener* getListener();
    /// Clears the listener only when it is `listener`.
    static void clearListener(AdHelperListener* listener);
    /// Registers the eight native methods under the activity class (done by init).
    static void registerNatives();

    static void initAds();
    static void initBannerAd();
    static void loadBannerAd();
    static void showBannerAd();
    static void hideBannerAd();
    static bool isBannerAdShown();
    static int getBannerHeight();
    static void initInterstitialAd();
    static void loadInterstitialAd();
    static void showInterstitialAd();
    static void resetInterstitial();
    static bool isInterstitialReady();
    static bool isInterstitialFailed();
    static void initInterstitialPlay();
    static void loadInterstitialPlay();
    static void showInterstitialPlay();
    static bool isInterstitialPlayReady();
    static bool isInterstitialPlayFailed();
    static void initRewardedVideoAd();
    static void loadRewardedVideo();
    static void showRewardedVideo();
    static bool isRewardedVideoReady();
    static bool isRewardedVideoFailed();

    // What the native methods call.
    static void rewardVideoGranted();
    static void rewardVideoLoaded();
    static void rewardVideoShown();
    static void rewardVideoDismissed();
    static void interstitialShown();
    static void interstitialDismissed();
    static void interstitialPlayShown();
    static void interstitialPlayDismissed();
};
