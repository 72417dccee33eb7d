// Loading step: game services, leaderboards and achievements.
#pragma once

#include "LoadingStep.h"

/// Sub-step 0 loads the game-service store, initialises the game services, leaderboards and achievements, creates the
/// nine achievements and signs in when the player was signed in before.
class LoadingStepPlay : public LoadingStep
{
public:
    explicit LoadingStepPlay(GameController* controller) : LoadingStep(controller) {}
    /// 1 sub-steps.
    void init() override { m_count = 1; }
    void load() override;
};
