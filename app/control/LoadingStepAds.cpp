/*
 * Spreads the ad set-up over successive calls by switching on the sub-step index; a missing
 * controller or ads manager turns every sub-step into a no-op.
 */
#include "LoadingStepAds.h"

#include "AdsManager.h"
#include "GameController.h"

void LoadingStepAds::load()
{
    AdsManager* ads = m_controller ? m_controller->getAdsManager() : nullptr;
    if (!ads)
    {
        return;
    }
    switch (m_current)
    {
    case 0:
        ads->init();
        ads->initInterstitialPlay();
        if (!m_controller->isVeryFirstTime())
        {
            ads->loadInterstitialPlay();
        }
        break;
    case 1:
        ads->initInterstitial();
        break;
    case 2:
        ads->initRewardedVideo();
        break;
    default:
        break;
    }
}
