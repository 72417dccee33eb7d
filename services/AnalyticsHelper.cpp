/*
 * Turns each analytics event into a static void call on the activity class, made through the Java
 * bridge with a JNI signature. Events with numbers share one builder that derives the signature
 * from the argument count, and the others use the fixed form without arguments.
 */
#include "AnalyticsHelper.h"

#include "ActivityClass.h"
#include "platform/JavaBridge.h"

namespace
{

void callWithInts(const char* method, std::initializer_list<int> ints)
{
    std::string signature = "(";
    std::vector<platform::JavaValue> args;
    for (int v : ints)
    {
        signature += "I";
        args.emplace_back(v);
    }
    signature += ")V";
    platform::JavaBridge::getInstance().callStaticMethod(AnalyticsAppActivityClassName, method, signature, args, true);
}

void callPlain(const char* method)
{
    platform::JavaBridge::getInstance().callStaticMethod(AnalyticsAppActivityClassName, method, "()V");
}

} // namespace

void AnalyticsHelper::logLevelStart(int level)
{
    callWithInts("logLevelStart", {level});
}

void AnalyticsHelper::logLevelEnd(int level, int result)
{
    callWithInts("logLevelEnd", {level, result});
}

void AnalyticsHelper::logRate(int value)
{
    callWithInts("logRate", {value});
}

void AnalyticsHelper::logShare()
{
    callPlain("logShare");
}

void AnalyticsHelper::logPlaySelected()
{
    callPlain("logPlaySelected");
}

void AnalyticsHelper::logFirstOpen()
{
    callPlain("logFirstOpen");
}
