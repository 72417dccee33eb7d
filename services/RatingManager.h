// When the main menu may ask the player to rate the game.
#pragma once

#include "PromptGate.h"
#include "RatingStep.h"

/// The rating prompt's gate, with its counters under "rS", "rCS", "rGC", "rLC", "rT" and "rPC" of the
/// settings store. Main thread.
class RatingManager : public PromptGate
{
public:
    RatingManager() : PromptGate("r") {}

    /// Appends a step and owns it; null is ignored.
    void addStep(RatingStep* step) { addPromptStep(step); }
    /// True when the rating prompt may appear now.
    bool isRatingReady() const { return isReady(); }
    /// As stop.
    void rate() { stop(); }
    /// Opens the game's rating page through the activity.
    void showRateMe();
};
