/*
 * Checks the queue of delayed calls in its two modes: a manual clock that moves by advance() and
 * runs due calls when pumped, and a worker that runs them by real time on its own thread. The
 * posted calls log their order and thread, which the tests compare.
 */
#include "platform/CallbackQueue.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

using platform::CallbackQueue;

TEST(CallbackQueue, ManualClockRunsDueCallsInDueThenPostOrder)
{
    CallbackQueue queue(CallbackQueue::Mode::Manual);
    std::vector<std::string> ran;
    queue.post(2.0, [&] { ran.push_back("b@2"); });
    queue.post(1.0, [&] { ran.push_back("a@1"); });
    queue.post(2.0, [&] { ran.push_back("c@2"); });
    queue.post(0.0, [&] {
        ran.push_back("now");
        queue.post(0.0, [&] { ran.push_back("posted while pumping"); });
    });
    // The call posted from inside the pump is due at once and runs in the same pump, hence 2.
    EXPECT_EQ(queue.pump(), 2);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "posted while pumping"}));
    queue.advance(1.5);
    EXPECT_EQ(queue.pump(), 1);
    queue.advance(0.5);
    // The clock now reads 1.5 + 0.5 = 2.0, and the two calls due then run in the order they were
    // posted.
    EXPECT_EQ(queue.pump(), 2);
    EXPECT_EQ(ran.back(), "c@2");
    EXPECT_EQ(ran[3], "b@2");
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(CallbackQueue, PumpOnThreadRunsElsewhereAndClearDrops)
{
    CallbackQueue queue(CallbackQueue::Mode::Manual);
    std::thread::id where;
    queue.post(0.0, [&] { where = std::this_thread::get_id(); });
    queue.post(5.0, [] { FAIL() << "cleared calls never run"; });
    EXPECT_EQ(queue.pumpOnThread(), 1);
    EXPECT_NE(where, std::this_thread::get_id());
    queue.clear();
    queue.advance(10);
    EXPECT_EQ(queue.pump(), 0);
}

TEST(CallbackQueue, WorkerRunsCallsOnItsOwnThreadAndStopsCleanly)
{
    std::mutex m;
    std::condition_variable cv;
    std::vector<int> order;
    std::thread::id where;
    {
        CallbackQueue queue(CallbackQueue::Mode::Worker);
        // Posted first but due later, so the order {1, 2} shows that due time decides.
        queue.post(0.02, [&] {
            std::lock_guard<std::mutex> lock(m);
            order.push_back(2);
            cv.notify_all();
        });
        queue.post(0.0, [&] {
            std::lock_guard<std::mutex> lock(m);
            order.push_back(1);
            where = std::this_thread::get_id();
        });
        // Declared after the queue, so the lock is released before the queue is destroyed.
        std::unique_lock<std::mutex> lock(m);
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return order.size() == 2; }));
        queue.post(3600.0, [] {}); // still pending at destruction: dropped, not waited for
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_NE(where, std::this_thread::get_id());
}
