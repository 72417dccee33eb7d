// The counting shared by the rating and sharing prompts: steps, launches and games in the settings store.
#pragma once

#include "PromptStep.h"

#include <memory>
#include <string>
#include <vector>

/// Counts launches and games in the settings store and walks an ordered list of steps; postponing moves to
/// the next step and counts from zero, postponing the last step (or a stored step at or past it) stops the
/// prompt for good. The keys are the prefix followed by "S" (stopped), "CS" (step), "GC" (games), "LC"
/// (launches), "T" (time) and "PC" (postponements). The store file itself is written by its owner.
class PromptGate
{
public:
    virtual ~PromptGate() = default;

    PromptGate(const PromptGate&) = delete;
    PromptGate& operator=(const PromptGate&) = delete;

    /// Reads the stopped flag and, when not stopped, the step and the counters. Called before the steps
    /// are added.
    void init();
    /// One more app launch; saved.
    void updateLaunches();
    /// One more game; saved.
    void updateGames();
    /// Saves only: nothing advances the time counter.
    void updateTime();
    /// Next step with counters at zero, or stopped for good after the last step.
    void postpone();
    /// Stops the prompt for good.
    void stop();
    /// Writes the games, launches, time, step and stopped keys from the fields.
    void save();

    bool isStopped() const { return m_stopped; }
    /// The index of the step in force; -1 while stopped from the start.
    int getCurrentStep() const { return m_currentStep; }
    int getGamesCounter() const { return m_gamesCounter; }
    int getLaunchesCounter() const { return m_launchesCounter; }
    int getPostponeCounter() const { return m_postponeCounter; }
    size_t getStepCount() const { return m_steps.size(); }

protected:
    /// `prefix` is "r" for rating, "s" for sharing.
    explicit PromptGate(std::string prefix) : m_prefix(std::move(prefix)) {}
    /// Appends and owns; null is ignored.
    void addPromptStep(PromptStep* step);
    /// True when the prompt may appear now.
    bool isReady() const;

private:
    std::string key(const char* suffix) const { return m_prefix + suffix; }

    std::string m_prefix;
    bool m_stopped = false;
    int m_currentStep = -1;
    int m_gamesCounter = -1;
    int m_launchesCounter = -1;
    int m_timeCounter = -1;
    int m_postponeCounter = -1;
    std::vector<std::unique_ptr<PromptStep>> m_steps;
};
