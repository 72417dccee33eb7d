// Loading step: the sounds.
#pragma once

#include "LoadingStep.h"

/// Sub-step 0 loads the sound bank; sub-step 1 does nothing.
class LoadingStepSounds : public LoadingStep
{
public:
    explicit LoadingStepSounds(GameController* controller) : LoadingStep(controller) {}
    /// 2 sub-steps.
    void init() override { m_count = 2; }
    void load() override;
};
