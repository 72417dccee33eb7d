// A step of the sharing prompt.
#pragma once

#include "PromptStep.h"

/// Launches, games and time that must pass in this step before the sharing prompt may appear.
class SharingStep : public PromptStep
{
public:
    SharingStep(int launches, int games, int time) : PromptStep(launches, games, time) {}
};
