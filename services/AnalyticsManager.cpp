/*
 * Forwards play events to the static analytics helper; the tutorial and the numbered starts fill
 * in a constant level and are otherwise ordinary level events.
 */
#include "AnalyticsManager.h"

#include "AnalyticsHelper.h"

void AnalyticsManager::logLevelStart(int level)
{
    AnalyticsHelper::logLevelStart(level);
}

void AnalyticsManager::logLevelEnd(int level, int result)
{
    AnalyticsHelper::logLevelEnd(level, result);
}

void AnalyticsManager::logTutorialStart()
{
    // Sent as the start of level 1, so the receiver cannot tell it from logLevelStart(1).
    AnalyticsHelper::logLevelStart(1);
}

void AnalyticsManager::logTutorialEnd()
{
    AnalyticsHelper::logLevelEnd(1, 0);
}

void AnalyticsManager::logLevelStart2()
{
    AnalyticsHelper::logLevelStart(2);
}

void AnalyticsManager::logLevelStart3()
{
    AnalyticsHelper::logLevelStart(3);
}

void AnalyticsManager::logLevelStart8()
{
    AnalyticsHelper::logLevelStart(8);
}

void AnalyticsManager::logLevelStart9()
{
    AnalyticsHelper::logLevelStart(9);
}

void AnalyticsManager::logLevelStart15()
{
    AnalyticsHelper::logLevelStart(15);
}

void AnalyticsManager::logRate(int value)
{
    AnalyticsHelper::logRate(value);
}

void AnalyticsManager::logShare()
{
    AnalyticsHelper::logShare();
}

void AnalyticsManager::logPlaySelected()
{
    AnalyticsHelper::logPlaySelected();
}

void AnalyticsManager::logFirstOpen()
{
    AnalyticsHelper::logFirstOpen();
}
