// The daily reward: a ladder of 32 steps walked on consecutive days, with a multiplier up to 5.
#pragma once

#include "RewardItem.h"

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// Evaluates once per launch whether a reward is due; the state lives in the settings store
/// ("ptSrewL..." time stamp, "rewId", "rewMul").
class RewardsManager
{
public:
    /// The source of the current calendar time; the default is the C library's `time`.
    using Clock = std::function<std::time_t()>;

    RewardsManager();
    virtual ~RewardsManager() = default;
    RewardsManager(RewardsManager&&) noexcept = default;
    RewardsManager& operator=(RewardsManager&&) noexcept = default;

    /// Builds the ladder and reads the stored state. A stored step outside the ladder, or a multiplier
    /// outside 1..5, is brought back into range.
    void load();
    /// Evaluates the day (once per launch, right after load).
    void update();
    /// True when today's reward can be taken.
    bool isRewardAvailable() const { return m_rewardAvailable; }
    /// The current step, or null when there is none.
    const RewardItem* getCurrentReward() const;
    /// The current step's coins times the multiplier, truncated; 0 without a current step.
    int getCurrentCoins() const;
    /// Marks the reward taken now and writes the settings file.
    void takeReward();
    /// Restarts the streak at step 0 with multiplier 1, available; writes the settings file.
    void reset();
    /// Stores the last take time, the step and the multiplier (the caller writes the file).
    void save();
    /// The local-time conversion of `time`.
    static std::tm getLocalTime(std::time_t time);

    /// Appends a step.
    void addItem(int coins);
    /// Deletes all steps.
    void clear() { m_steps.clear(); }
    /// Does nothing.
    void print() const {}
    /// Builds the 32-step ladder.
    void loadDefault();

    int getCurrentStep() const { return m_currentStep; }
    float getMultiplier() const { return m_multiplier; }
    int getStepCount() const { return static_cast<int>(m_steps.size()); }
    /// The step at `index`, or null.
    const RewardItem* getStep(int index) const
    {
        return index >= 0 && index < getStepCount() ? m_steps[static_cast<size_t>(index)].get() : nullptr;
    }
    /// Replaces the clock (tests).
    void setClock(Clock clock) { m_clock = std::move(clock); }

private:
    std::vector<std::unique_ptr<RewardItem>> m_steps;
    int m_currentStep = -1;
    float m_multiplier = 1.0f;
    std::optional<std::tm> m_lastTakeTime;
    std::optional<std::tm> m_currentTime;
    bool m_rewardAvailable = false;
    Clock m_clock;
};
