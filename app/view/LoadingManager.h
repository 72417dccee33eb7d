// The ordered steps of the staged loading and its progress.
#pragma once

#include "LoadingStep.h"

#include <memory>
#include <vector>

/// Owns the loading steps and runs one unit of work per call of next(): a sub-step of the current step, or
/// the call that notices a step is done (counted too). The loader calls next() once per scheduled tick while
/// isNext() holds and shows the progress between ticks.
class LoadingManager
{
public:
    LoadingManager() = default;
    LoadingManager(const LoadingManager&) = delete;
    LoadingManager& operator=(const LoadingManager&) = delete;

    /// Appends `step` (owned; null is ignored) and adds its sub-step count to the total; the new total.
    int addStep(LoadingStep* step);
    /// The current step waits for an answer; false without a current step.
    bool isWaiting() const;
    /// The current position is before the last step (also before the first next()).
    bool isNext() const;
    /// One unit of work (see the class comment).
    void next();
    /// Counted calls over the total in whole percent (truncated); 0 while the total is 0. It passes 100 in
    /// the last ticks, since each step's closing call is counted.
    int getProgress() const;
    /// The progress to show: getProgress() limited to 100.
    int getShownProgress() const;

    int getCurrentIndex() const { return m_currentIndex; }
    LoadingStep* getCurrentStep() const { return m_currentStep; }
    int getTotal() const { return m_total; }
    int getCountedCalls() const { return m_counted; }
    size_t getStepCount() const { return m_steps.size(); }

private:
    int m_currentIndex = -1;
    LoadingStep* m_currentStep = nullptr;
    std::vector<std::unique_ptr<LoadingStep>> m_steps;
    int m_counted = 0;
    int m_total = 0;
};
