// When the main menu may ask the player to share the game.
#pragma once

#include "PromptGate.h"
#include "SharingStep.h"

#include <string>

/// The sharing prompt's gate, with its counters under "sS", "sCS", "sGC", "sLC", "sT" and "sPC" of the
/// settings store. Main thread.
class SharingManager : public PromptGate
{
public:
    SharingManager() : PromptGate("s") {}

    /// Appends a step and owns it; null is ignored.
    void addStep(SharingStep* step) { addPromptStep(step); }
    /// True when the sharing prompt may appear now.
    bool isSharingReady() const { return isReady(); }
    /// Shares `text` through the activity.
    void showShare(const std::string& text);
};
