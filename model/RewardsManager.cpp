/*
 * Runs a ladder of daily rewards from the time of the last take. The order is load, then update,
 * which decides whether a reward is due and which step it is, then takeReward, which stamps the
 * time and saves. Call update once per take, since each call inside the time window moves one step
 * on. Current time is read through m_clock.
 */
#include "RewardsManager.h"

#include "StorageConfig.h"

#include <algorithm>

namespace
{
// Names of stored values; renaming one loses the progress saved under it.
const char* const kTimeStamp = "rewL";
const char* const kStep = "rewId";
const char* const kMultiplier = "rewMul";
constexpr float kMaxMultiplier = 5.0f;
} // namespace

RewardsManager::RewardsManager() : m_clock([] { return std::time(nullptr); }) {}

void RewardsManager::loadDefault()
{
    // Clearing first keeps a repeated load from doubling the ladder. It ends up with 4 + 17 + 10 +
    // 1 = 32 steps, numbered 0 to 31; the store keeps the number, so inserting a step shifts saved
    // progress.
    clear();
    for (int c : {10, 20, 30, 40})
    {
        addItem(c);
    }
    for (int c = 50; c <= 450; c += 25)
    {
        addItem(c);
    }
    for (int c = 500; c <= 950; c += 50)
    {
        addItem(c);
    }
    addItem(1000);
}

void RewardsManager::addItem(int coins)
{
    m_steps.push_back(std::make_unique<RewardItem>(coins));
}

void RewardsManager::load()
{
    // The ladder must exist before the stored step is checked against its length.
    loadDefault();
    const StorageConfig* store = StorageConfig::getInstance();
    m_lastTakeTime = store->getTimeStamp(kTimeStamp);
    m_currentStep = store->getIntegerForKey(kStep, -1);
    m_multiplier = store->getFloatForKey(kMultiplier, 1.0f);
    // A damaged or hand-edited store must not point past the ladder.
    if (m_currentStep < -1)
    {
        m_currentStep = -1;
    }
    else if (m_currentStep >= getStepCount())
    {
        m_currentStep = getStepCount() - 1;
    }
    // Written as a negation so that NaN, which fails every comparison, also becomes 1.
    if (!(m_multiplier >= 1.0f))
    {
        m_multiplier = 1.0f;
    }
    m_multiplier = std::min(m_multiplier, kMaxMultiplier);
    // Step -1 means nothing was taken yet; dropping the time makes update start at the first step.
    if (m_currentStep == -1)
    {
        m_lastTakeTime.reset();
    }
}

void RewardsManager::update()
{
    if (!m_lastTakeTime)
    {
        m_currentStep = 0;
        m_rewardAvailable = true;
        m_multiplier = 1.0f;
        return;
    }
    m_rewardAvailable = false;
    const std::time_t now = m_clock();
    m_currentTime = getLocalTime(now);
    // Copies, because mktime normalises the structure it is given.
    std::tm last = *m_lastTakeTime;
    std::tm current = *m_currentTime;
    // Counts elapsed spans of 24 hours, not calendar dates: after 23 hours nothing is due, from 24
    // to under 48 the next step is, and from 48 the ladder starts over.
    const double days = std::difftime(std::mktime(&current), std::mktime(&last)) / 86400.0;
    if (days < 1.0)
    {
        return; // too early, or the clock was set back
    }
    if (days >= 2.0)
    {
        reset();
        return;
    }
    m_rewardAvailable = true;
    ++m_currentStep;
    // Past the last step the ladder restarts with a higher multiplier: after 1000 coins at 1 comes
    // 10 at 2, which is 20.
    if (m_currentStep >= getStepCount())
    {
        m_currentStep = 0;
        m_multiplier = std::min(m_multiplier + 1.0f, kMaxMultiplier);
    }
}

const RewardItem* RewardsManager::getCurrentReward() const
{
    if (m_currentStep < 0 || m_currentStep >= getStepCount())
    {
        return nullptr;
    }
    return m_steps[static_cast<size_t>(m_currentStep)].get();
}

int RewardsManager::getCurrentCoins() const
{
    const RewardItem* item = getCurrentReward();
    // The fraction is cut off; step 4 (50 coins) at multiplier 3 gives 150.
    return item ? static_cast<int>(static_cast<float>(item->coins) * m_multiplier) : 0;
}

// Credits no coins itself and leaves the step alone, so getCurrentCoins still gives the amount
// afterwards.
void RewardsManager::takeReward()
{
    m_rewardAvailable = false;
    m_lastTakeTime = getLocalTime(m_clock());
    save();
    StorageConfig::getInstance()->save();
}

void RewardsManager::reset()
{
    m_currentStep = 0;
    m_rewardAvailable = true;
    m_multiplier = 1.0f;
    m_lastTakeTime = getLocalTime(m_clock());
    m_currentTime = m_lastTakeTime;
    save();
    StorageConfig::getInstance()->save();
}

void RewardsManager::save()
{
    StorageConfig* store = StorageConfig::getInstance();
    // Without a take time, the stored one is left untouched.
    if (m_lastTakeTime)
    {
        store->setTimeStamp(kTimeStamp, *m_lastTakeTime);
    }
    store->setIntegerForKey(kStep, m_currentStep);
    store->setFloatForKey(kMultiplier, m_multiplier);
}

std::tm RewardsManager::getLocalTime(std::time_t time)
{
    std::tm local{};
    // Fills the caller's own structure, unlike localtime, which shares a static one.
    localtime_r(&time, &local);
    return local;
}
