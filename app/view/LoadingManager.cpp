/*
 * Walks the steps in order, at most one loadNext() per next() call, and counts those calls for the
 * percentage.
 */
#include "LoadingManager.h"

#include <algorithm>

int LoadingManager::addStep(LoadingStep* step)
{
    if (step)
    {
        m_steps.emplace_back(step);
        m_total += step->getCount();
    }
    return m_total;
}

bool LoadingManager::isWaiting() const
{
    return m_currentStep && m_currentStep->isWaiting();
}

bool LoadingManager::isNext() const
{
    // The cast keeps the subtraction signed: with no steps, -1 < -1 is false, while an unsigned
    // size would wrap.
    return m_currentIndex < static_cast<int>(m_steps.size()) - 1;
}

void LoadingManager::next()
{
    if (m_currentIndex == -1)
    {
        if (m_steps.empty())
        {
            return;
        }
        m_currentIndex = 0;
        m_currentStep = m_steps.front().get();
        if (m_currentStep->isDone())
        {
            return;
        }
        m_currentStep->loadNext();
    }
    else
    {
        if (!m_currentStep)
        {
            return;
        }
        if (m_currentStep->isDone())
        {
            if (!isNext())
            {
                // Ends the run: later calls return at the null check above, uncounted.
                m_currentStep = nullptr;
                return;
            }
            ++m_currentIndex;
            m_currentStep = m_steps[static_cast<size_t>(m_currentIndex)].get();
        }
        // A change of step and the new step's first loadNext() share one call.
        m_currentStep->loadNext();
    }
    ++m_counted;
}

int LoadingManager::getProgress() const
{
    if (m_total == 0)
    {
        return 0;
    }
    return static_cast<int>(static_cast<float>(m_counted) / static_cast<float>(m_total) * 100.0f);
}

int LoadingManager::getShownProgress() const
{
    return std::min(getProgress(), 100);
}
