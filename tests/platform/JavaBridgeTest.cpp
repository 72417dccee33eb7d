/*
 * Checks how the bridge finds static methods and natives, vets arguments against a signature, and
 * records errors and calls. Nearly all of it runs against one process-wide instance, so the
 * fixture resets that instance on both sides of each test and a test registers whatever it needs
 * itself. Registered methods are lambdas returning a JavaValue, while natives are plain functions
 * reached by class and name alone.
 */
#include "platform/JavaBridge.h"

#include <gtest/gtest.h>

using platform::JavaBridge;
using platform::JavaValue;

namespace
{

// A native is registered as a plain function pointer, which can't capture, so the count lives in a
// global. The fixture doesn't clear it; the test that uses it must.
int g_nativeCalls = 0;
void countNative()
{
    ++g_nativeCalls;
}

class JavaBridgeTest : public ::testing::Test
{
protected:
    void SetUp() override { JavaBridge::getInstance().reset(); }
    void TearDown() override { JavaBridge::getInstance().reset(); }
};

} // namespace

TEST_F(JavaBridgeTest, MethodsAreFoundOnlyByExactNameAndSignature)
{
    JavaBridge& bridge = JavaBridge::getInstance();
    bridge.registerStaticMethod("a/B", "isReady", "()Z", [](const std::vector<JavaValue>&) { return JavaValue{true}; });
    bridge.registerStaticMethod("a/B", "height", "()I", [](const std::vector<JavaValue>&) { return JavaValue{50}; });
    EXPECT_TRUE(bridge.callStaticBooleanMethod("a/B", "isReady", "()Z"));
    EXPECT_FALSE(bridge.callStaticBooleanMethod("a/B", "isReady", "()I")) << "other signature";
    EXPECT_FALSE(bridge.callStaticBooleanMethod("a/C", "isReady", "()Z")) << "other class";
    EXPECT_FALSE(bridge.callStaticBooleanMethod("a/B", "height", "()I")) << "an int is not a boolean";
    EXPECT_EQ(bridge.callStaticIntMethod("a/B", "height", "()I"), 50);
    // A missing int method yields 0, the same as a real result of 0. The untyped call below can
    // tell the two apart, because its result has no value when nothing was found.
    EXPECT_EQ(bridge.callStaticIntMethod("a/B", "missing", "()I"), 0);
    EXPECT_FALSE(bridge.callStaticMethod("a/B", "missing", "()V").has_value());
    EXPECT_TRUE(bridge.getErrors().empty()) << "quiet look-ups keep no error";
    // The final true makes a failed look-up keep an error. The argument fits (I)V, so the missing
    // method is what gets reported.
    bridge.callStaticMethod("a/B", "logLevelStart", "(I)V", {JavaValue{3}}, true);
    ASSERT_EQ(bridge.getErrors().size(), 1u);
    EXPECT_NE(bridge.getErrors()[0].find("logLevelStart"), std::string::npos);
    EXPECT_NE(bridge.getErrors()[0].find("a/B"), std::string::npos);
    bridge.unregisterClass("a/B");
    EXPECT_FALSE(bridge.hasStaticMethod("a/B", "isReady", "()Z"));
}

TEST_F(JavaBridgeTest, ArgumentsMustFitTheSignature)
{
    struct Case
    {
        const char* signature;
        std::vector<JavaValue> args;
        bool fits;
    };
    // Both count and type must fit. J takes a long long, Z a bool and D a double, and a string is
    // refused for a parameter declared as Object. A signature without its opening parenthesis fits
    // nothing, even an empty list.
    const Case cases[] = {
        {"()V", {}, true},
        {"(I)V", {JavaValue{1}}, true},
        {"(II)V", {JavaValue{1}, JavaValue{0}}, true},
        {"(II)V", {JavaValue{1}}, false},
        {"(I)V", {JavaValue{std::string("x")}}, false},
        {"(Ljava/lang/String;)V", {JavaValue{std::string("hi")}}, true},
        {"(Ljava/lang/Object;)V", {JavaValue{std::string("hi")}}, false},
        {"(JZD)V", {JavaValue{5LL}, JavaValue{true}, JavaValue{0.5}}, true},
        {"()V", {JavaValue{1}}, false},
        {"I)V", {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JavaBridge::argumentsMatch(c.signature, c.args), c.fits) << c.signature;
}

TEST_F(JavaBridgeTest, NativesAreCalledByNameAndRecorded)
{
    JavaBridge& bridge = JavaBridge::getInstance();
    g_nativeCalls = 0;
    bridge.registerNatives("a/B", {{"callbackX", "()V", &countNative}});
    EXPECT_TRUE(bridge.callNative("a/B", "callbackX"));
    EXPECT_FALSE(bridge.callNative("a/B", "callbackY"));
    bridge.unregisterNatives("a/B");
    EXPECT_FALSE(bridge.callNative("a/B", "callbackX"));
    // One call out of three reached the function: the unknown name and the call after
    // unregistering both returned false without running it.
    EXPECT_EQ(g_nativeCalls, 1);
    // This method was not registered, yet the call is still recorded, with its string argument in
    // quotes after the signature.
    bridge.callStaticMethod("a/B", "share", "(Ljava/lang/String;)V", {JavaValue{std::string("hello")}});
    EXPECT_EQ(bridge.getCalls().back(), "a/B.share(Ljava/lang/String;)V \"hello\"");
}
