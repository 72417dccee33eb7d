// Receiver of ad events on the main thread.
#pragma once

/// Told of ad events on the engine's main thread; `GameController` implements it.
class AdsListener
{
public:
    virtual ~AdsListener() = default;
    virtual void onRewardGranted() = 0;
    virtual void onRewardLoaded() = 0;
    virtual void onRewardShown() = 0;
    virtual void onRewardDismissed() = 0;
    virtual void onInterstitialShown() = 0;
    virtual void onInterstitialDismissed() = 0;
    virtual void onInterstitialPlayShown() = 0;
    virtual void onInterstitialPlayDismissed() = 0;
};
