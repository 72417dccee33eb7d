// Loading step: the ads.
#pragma once

#include "LoadingStep.h"

/// Sub-steps: 0 the ads and the in-play interstitial (loaded unless this is the very first launch), 1 the interstitial,
/// 2 the rewarded video.
class LoadingStepAds : public LoadingStep
{
public:
    explicit LoadingStepAds(GameController* controller) : LoadingStep(controller) {}
    /// 3 sub-steps.
    void init() override { m_count = 3; }
    void load() override;
};
