// Receiver of the ad events that the app's activity reports.
#pragma once

/// The eight ad events, as they arrive on the activity's thread.
class AdHelperListener
{
public:
    virtual ~AdHelperListener() = default;
    virtual void onReward() = 0;
    virtual void onRewardLoaded() = 0;
    virtual void onRewardShown() = 0;
    virtual void onRewardDismissed() = 0;
    virtual void onInterstitialShown() = 0;
    virtual void onInterstitialDismissed() = 0;
    virtual void onInterstitialPlayShown() = 0;
    virtual void onInterstitialPlayDismissed() = 0;
};
