// The desktop stand-ins keep a bounded record of the calls they received, however long a session runs.
#include "platform/CallRecord.h"
#include "platform/GameServices.h"
#include "platform/JavaBridge.h"
#include "platform/SoundKit.h"

#include <gtest/gtest.h>

using platform::CallRecord;

// Five pushes into a record of three lose the two oldest, "a" and "b", and dropped() counts them.
// clear() sets that count back to zero along with the texts.
TEST(CallRecord, KeepsTheLatestTextsInOrder)
{
    CallRecord record(3);
    for (const char* text : {"a", "b", "c", "d", "e"})
        record.push(text);
    EXPECT_EQ(record.list(), (std::vector<std::string>{"c", "d", "e"}));
    EXPECT_EQ(record.dropped(), 2u);
    record.clear();
    EXPECT_EQ(record.size(), 0u);
    EXPECT_EQ(record.dropped(), 0u);
    record.push("f");
    EXPECT_EQ(record.list(), (std::vector<std::string>{"f"}));
}

TEST(CallRecord, StandInsStayWithinTheirBoundOverALongSession)
{
    // A hundred calls past the bound, so each record below has to drop some.
    const size_t many = CallRecord::kDefaultCapacity + 100;

    platform::JavaBridge& bridge = platform::JavaBridge::getInstance();
    // The bridge is one object for the whole process: it is reset before the count starts and
    // again afterwards, so no calls leak between tests.
    bridge.reset();
    for (size_t i = 0; i < many; ++i)
        bridge.callStaticMethod("org/example/Missing", "call" + std::to_string(i), "()V", {}, true);
    EXPECT_EQ(bridge.getCalls().size(), CallRecord::kDefaultCapacity);
    EXPECT_EQ(bridge.getCalls().back(), "org/example/Missing.call" + std::to_string(many - 1) + "()V");
    // Calls to this class also land in the error list, which keeps to the same bound.
    EXPECT_EQ(bridge.getErrors().size(), CallRecord::kDefaultCapacity);
    bridge.reset();

    platform::SoundKit kit;
    platform::SoundKitConfig config;
    config.output = platform::SoundOutput::Null;
    ASSERT_TRUE(kit.init(config));
    // Each round records two calls, so half the rounds are enough to overflow.
    for (size_t i = 0; i < many / 2; ++i)
    {
        kit.suspend();
        kit.resume();
    }
    EXPECT_EQ(kit.getCalls().size(), CallRecord::kDefaultCapacity);
    EXPECT_EQ(kit.getCalls().back(), "resume");

    platform::GameServices::Config services;
    services.mode = platform::CallbackQueue::Mode::Manual;
    platform::GameServices plugin(services);
    for (size_t i = 0; i < many; ++i)
        plugin.getMyScore("RAID", 0, 0);
    // Nothing pumps this manual queue, so answers still waiting are dropped; the record of calls
    // stays.
    plugin.getQueue().clear();
    EXPECT_EQ(plugin.getCalls().size(), CallRecord::kDefaultCapacity);
}
