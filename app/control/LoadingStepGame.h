// Loading step: the game model and the managers.
#pragma once

#include "LoadingStep.h"

/// Sub-steps: 0 nothing, 1 the progress store, 2 the game model, 3 audio, 4 skins, 5 language, 6 the other managers, 7
/// the game data.
class LoadingStepGame : public LoadingStep
{
public:
    explicit LoadingStepGame(GameController* controller) : LoadingStep(controller) {}
    /// 8 sub-steps.
    void init() override { m_count = 8; }
    void load() override;
};
