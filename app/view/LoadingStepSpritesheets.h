// Loading step: the sprite sheet.
#pragma once

#include "LoadingStep.h"

/// Sub-step 0 adds the frames of "gfx/sheets/main_sheet.plist" to the engine's sprite-frame cache.
class LoadingStepSpritesheets : public LoadingStep
{
public:
    explicit LoadingStepSpritesheets(GameController* controller) : LoadingStep(controller) {}
    /// 1 sub-steps.
    void init() override { m_count = 1; }
    void load() override;
};
