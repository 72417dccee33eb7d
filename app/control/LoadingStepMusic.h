// Loading step: the music.
#pragma once

#include "LoadingStep.h"

/// Sub-step 0 preloads the first track.
class LoadingStepMusic : public LoadingStep
{
public:
    explicit LoadingStepMusic(GameController* controller) : LoadingStep(controller) {}
    /// 1 sub-steps.
    void init() override { m_count = 1; }
    void load() override;
};
