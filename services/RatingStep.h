// A step of the rating prompt.
#pragma once

#include "PromptStep.h"

/// Launches, games and time that must pass in this step before the rating prompt may appear.
class RatingStep : public PromptStep
{
public:
    RatingStep(int launches, int games, int time) : PromptStep(launches, games, time) {}
};
