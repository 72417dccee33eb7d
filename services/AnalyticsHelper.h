// Static calls of the app's Java activity for analytics.
#pragma once

/// One function per analytics method of the activity; missing methods with arguments leave an error in the
/// Java bridge's record, the others do nothing.
class AnalyticsHelper
{
public:
    static void logLevelStart(int level);
    static void logLevelEnd(int level, int result);
    static void logRate(int value);
    static void logShare();
    static void logPlaySelected();
    static void logFirstOpen();
};
