// Records play events with the analytics service of the app's activity.
#pragma once

/// Stateless: every operation forwards to AnalyticsHelper with fixed or given arguments. Main thread.
class AnalyticsManager
{
public:
    virtual ~AnalyticsManager() = default;

    void logLevelStart(int level);
    /// `result`: 1 finished, 0 failed.
    void logLevelEnd(int level, int result);
    void logTutorialStart();
    void logTutorialEnd();
    void logLevelStart2();
    void logLevelStart3();
    void logLevelStart8();
    void logLevelStart9();
    void logLevelStart15();
    /// `value`: the rating prompt's step (0 from the settings).
    void logRate(int value);
    void logShare();
    void logPlaySelected();
    void logFirstOpen();
};
