/*
 * Checks that each analytics operation makes one bridge call with the right Java signature and
 * arguments, first with no activity present and then with a desktop activity that turns the calls
 * into events. Both halves use the shared JavaBridge, whose records are cleared between steps and
 * which is reset at the start and the end.
 */
#include "ActivityClass.h"
#include "AnalyticsManager.h"
#include "platform/DesktopActivity.h"
#include "platform/JavaBridge.h"

#include <gtest/gtest.h>

#include <functional>

using platform::JavaBridge;

TEST(AnalyticsManager, EachOperationCallsItsJavaMethodWithItsArguments)
{
    JavaBridge::getInstance().reset();
    const std::string cls = AnalyticsAppActivityClassName;
    AnalyticsManager analytics;
    struct Case
    {
        std::function<void()> call;
        std::string expected;
    };
    // Expected text is the class, the method, its JNI signature and then the arguments, so (II)V
    // takes two ints and returns nothing. The tutorial is logged as level 1: its end gives "1 0",
    // the same form as logLevelEnd(1, 0).
    const std::vector<Case> cases = {
        {[&] { analytics.logLevelStart(12); }, cls + ".logLevelStart(I)V 12"},
        {[&] { analytics.logLevelEnd(12, 1); }, cls + ".logLevelEnd(II)V 12 1"},
        {[&] { analytics.logTutorialStart(); }, cls + ".logLevelStart(I)V 1"},
        {[&] { analytics.logTutorialEnd(); }, cls + ".logLevelEnd(II)V 1 0"},
        {[&] { analytics.logLevelStart2(); }, cls + ".logLevelStart(I)V 2"},
        {[&] { analytics.logLevelStart3(); }, cls + ".logLevelStart(I)V 3"},
        {[&] { analytics.logLevelStart8(); }, cls + ".logLevelStart(I)V 8"},
        {[&] { analytics.logLevelStart9(); }, cls + ".logLevelStart(I)V 9"},
        {[&] { analytics.logLevelStart15(); }, cls + ".logLevelStart(I)V 15"},
        {[&] { analytics.logRate(2); }, cls + ".logRate(I)V 2"},
        {[&] { analytics.logShare(); }, cls + ".logShare()V"},
        {[&] { analytics.logPlaySelected(); }, cls + ".logPlaySelected()V"},
        {[&] { analytics.logFirstOpen(); }, cls + ".logFirstOpen()V"},
    };
    for (const Case& c : cases)
    {
        JavaBridge::getInstance().clearRecords();
        c.call();
        // An ASSERT, because the next line indexes the first record and would read past an empty
        // list.
        ASSERT_EQ(JavaBridge::getInstance().getCalls().size(), 1u);
        EXPECT_EQ(JavaBridge::getInstance().getCalls()[0], c.expected);
    }
    // No activity: the calls with arguments leave an error naming the method, the others nothing.
    JavaBridge::getInstance().clearRecords();
    analytics.logRate(1);
    analytics.logShare();
    // Two calls but one error: logRate has an argument and reports the missing activity, logShare
    // has none and stays silent.
    ASSERT_EQ(JavaBridge::getInstance().getErrors().size(), 1u);
    EXPECT_NE(JavaBridge::getInstance().getErrors()[0].find("logRate"), std::string::npos);

    platform::DesktopActivity::Config config;
    config.mode = platform::CallbackQueue::Mode::Manual;
    platform::DesktopActivity activity(config);
    analytics.logLevelStart(4);
    analytics.logLevelEnd(4, 0);
    EXPECT_EQ(activity.getAnalyticsEvents(), (std::vector<std::string>{"logLevelStart 4", "logLevelEnd 4 0"}));
    JavaBridge::getInstance().reset();
}
