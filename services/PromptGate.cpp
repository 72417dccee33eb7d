#include "PromptGate.h"

#include "StorageConfig.h"

#include <limits>

namespace
{

// A counter stops at the top of its range: a store edited to hold the largest int must not wrap it around
// to a negative count that would never reach a step again.
void countOne(int& counter)
{
    if (counter < std::numeric_limits<int>::max())
    {
        ++counter;
    }
}

} // namespace

void PromptGate::init()
{
    StorageConfig* config = StorageConfig::getInstance();
    if (!config)
        return;
    m_stopped = config->getBoolForKey(key("S"), false);
    if (m_stopped)
        return;
    m_currentStep = config->getIntegerForKey(key("CS"), 0);
    m_gamesCounter = config->getIntegerForKey(key("GC"), 0);
    m_launchesCounter = config->getIntegerForKey(key("LC"), 0);
    m_timeCounter = config->getIntegerForKey(key("T"), 0);
    m_postponeCounter = config->getIntegerForKey(key("PC"), 0);
}

void PromptGate::addPromptStep(PromptStep* step)
{
    if (step)
        m_steps.emplace_back(step);
}

bool PromptGate::isReady() const
{
    if (m_stopped || m_currentStep < 0 || m_currentStep >= static_cast<int>(m_steps.size()))
        return false;
    const PromptStep& step = *m_steps[static_cast<size_t>(m_currentStep)];
    if (m_launchesCounter < step.getLaunches() || m_gamesCounter < step.getGames())
        return false;
    return m_timeCounter >= step.getTime();
}

void PromptGate::updateLaunches()
{
    if (m_stopped)
        return;
    countOne(m_launchesCounter);
    save();
}

void PromptGate::updateGames()
{
    if (m_stopped)
        return;
    countOne(m_gamesCounter);
    save();
}

void PromptGate::updateTime()
{
    if (!m_stopped)
        save();
}

void PromptGate::postpone()
{
    if (m_stopped)
        return;
    countOne(m_postponeCounter);
    // At the last step, or at a stored step beyond it, there is nowhere to move on to.
    if (m_currentStep >= static_cast<int>(m_steps.size()) - 1)
    {
        stop();
        return;
    }
    ++m_currentStep;
    m_gamesCounter = 0;
    m_launchesCounter = 0;
    m_timeCounter = 0;
    save();
}

void PromptGate::stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    save();
}

void PromptGate::save()
{
    StorageConfig* config = StorageConfig::getInstance();
    if (!config)
        return;
    config->setIntegerForKey(key("GC"), m_gamesCounter);
    config->setIntegerForKey(key("LC"), m_launchesCounter);
    config->setIntegerForKey(key("T"), m_timeCounter);
    config->setIntegerForKey(key("CS"), m_currentStep);
    config->setBoolForKey(key("S"), m_stopped);
}
