/*
 * Checks a bounded queue for one producer and one consumer, first on a single thread and then
 * across two. Push and pop never wait: they return false when the ring is full or empty, and the
 * caller retries.
 */
#include "platform/SpscRing.h"

#include <gtest/gtest.h>

#include <thread>

TEST(SpscRing, HoldsItsCapacityAndWrapsAround)
{
    platform::SpscRing<int> ring(3);
    EXPECT_EQ(ring.capacity(), 3u);
    // Fifteen items pass through three places, so the positions must wrap. The refused 99 must not
    // overwrite anything, which the ordered pops confirm.
    for (int round = 0; round < 5; ++round)
    {
        EXPECT_TRUE(ring.push(round * 10 + 1));
        EXPECT_TRUE(ring.push(round * 10 + 2));
        EXPECT_TRUE(ring.push(round * 10 + 3));
        EXPECT_FALSE(ring.push(99)) << "full";
        EXPECT_EQ(ring.freeSpace(), 0u);
        int v = 0;
        for (int k = 1; k <= 3; ++k)
        {
            ASSERT_TRUE(ring.pop(v));
            EXPECT_EQ(v, round * 10 + k);
        }
        EXPECT_FALSE(ring.pop(v)) << "empty";
    }
}

TEST(SpscRing, CarriesEveryItemInOrderBetweenTwoThreads)
{
    platform::SpscRing<int> ring(64);
    constexpr int kCount = 200000;
    std::thread producer([&] {
        // The counter advances only when a push is accepted, so a full ring delays a number but
        // never skips it.
        for (int i = 0; i < kCount;)
            if (ring.push(i))
                ++i;
    });
    int expected = 0;
    bool inOrder = true;
    while (expected < kCount)
    {
        int v = 0;
        if (ring.pop(v))
        {
            // Mismatches are gathered in a flag and checked once after the join, which avoids
            // 200000 separate expectations.
            inOrder = inOrder && v == expected;
            ++expected;
        }
    }
    producer.join();
    EXPECT_TRUE(inOrder);
    EXPECT_TRUE(ring.empty());
}
