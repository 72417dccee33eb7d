/*
 * Drives the scheduler through whole frames and checks which callbacks ran, how often and in what
 * order. Nodes register per-frame updates or keyed timers, and these tick just while the node is
 * in the running scene and not paused. Several tests change the schedule, or free nodes, from
 * inside a callback, where the list being walked changes under the scheduler. As each frame also
 * empties the autorelease pool, a node must be in the scene or held by a handle to survive one.
 */
#include "CoreFixture.h"

#include "engine/Node.h"
#include "engine/Scheduler.h"

#include <string>
#include <thread>
#include <vector>

namespace engine::test
{
namespace
{

using SchedulerTest = CoreTest;

struct Updater : Node
{
    static Updater* make(std::vector<std::string>* log, std::string name)
    {
        auto* u = createAutoreleased<Updater>();
        u->log = log;
        u->setName(name);
        return u;
    }
    void update(float dt) override
    {
        log->push_back(getName());
        lastDt = dt;
        // Runs after the log entry and dt are stored, since it may remove this very node.
        if (onUpdate)
            onUpdate();
    }
    std::vector<std::string>* log = nullptr;
    std::function<void()> onUpdate;
    float lastDt = 0.0f;
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenOrderOnlyWhileRunning)
{
    std::vector<std::string> log;
    Updater* late = Updater::make(&log, "late");
    Updater* early = Updater::make(&log, "early");
    Updater* mid1 = Updater::make(&log, "mid1");
    Updater* mid2 = Updater::make(&log, "mid2");
    // These nodes have no parent during the first frame, which would otherwise free them when the
    // pool drains.
    std::vector<RefPtr<Node>> keep{late, early, mid1, mid2};
    late->scheduleUpdateWithPriority(5);
    early->scheduleUpdateWithPriority(-5);
    mid1->scheduleUpdate();
    mid2->scheduleUpdate();
    frames(1);
    EXPECT_TRUE(log.empty()) << "nodes outside the running scene do not tick";

    for (Node* n : {late, early, mid1, mid2})
        scene->addChild(n);
    frames(1);
    // Lower priorities run first: -5, then the two at the default in the order they were
    // scheduled, then 5. The order of adding to the scene, where late comes first, plays no part.
    EXPECT_EQ(log, (std::vector<std::string>{"early", "mid1", "mid2", "late"}));
    EXPECT_FLOAT_EQ(early->lastDt, kFrame);

    log.clear();
    // A pause keeps the registration and its place, so mid1 runs ahead of mid2 again after resume.
    // Unscheduling late removes it for good.
    mid1->pause();
    late->unscheduleUpdate();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "mid2"}));
    mid1->resume();
    log.clear();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "mid1", "mid2"}));
}

struct TimerCase
{
    const char* name;
    float interval;
    // Counts the calls after the first one: 0 fires once, and 2 fires three times.
    unsigned repeat;
    // When set, the first call comes once the delay has passed, without a further interval on top.
    float delay;
    int frames;
    int expectedCalls;
};

class TimerTest : public CoreTest, public ::testing::WithParamInterface<TimerCase>
{
};

TEST_P(TimerTest, FiresTheExpectedNumberOfTimes)
{
    const TimerCase& c = GetParam();
    Node* n = Node::create();
    scene->addChild(n);
    int calls = 0;
    n->schedule([&](float) { ++calls; }, c.interval, c.repeat, c.delay, "t");
    frames(c.frames);
    EXPECT_EQ(calls, c.expectedCalls);
}

// Sixty frames make one second here. With a delay of 1 s and an interval of 0.5 s, calls fall at
// 1.0, 1.5 and 2.0 s, so 60 frames give one and 120 give three. The pairs 29 / 30 and 14 / 600
// check that a timer fires neither early nor more often than asked, with the 0.25 s delay ending
// at frame 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimerTest,
    ::testing::Values(TimerCase{"every_frame", 0.0f, kRepeatForever, 0.0f, 10, 10},
                      TimerCase{"every_tenth_over_one_second", 0.1f, kRepeatForever, 0.0f, 60, 10},
                      TimerCase{"just_before_first_interval", 0.5f, kRepeatForever, 0.0f, 29, 0},
                      TimerCase{"at_first_interval", 0.5f, kRepeatForever, 0.0f, 30, 1},
                      TimerCase{"repeat_two_means_three_calls", 0.1f, 2, 0.0f, 600, 3},
                      TimerCase{"delay_then_interval", 0.5f, kRepeatForever, 1.0f, 60, 1},
                      TimerCase{"delay_then_two_intervals", 0.5f, kRepeatForever, 1.0f, 120, 3},
                      TimerCase{"once_after_delay_not_yet", 0.0f, 0, 0.25f, 14, 0},
                      TimerCase{"once_after_delay", 0.0f, 0, 0.25f, 600, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, CallbacksMayUnscheduleRescheduleAndFreeNodes)
{
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    int aCalls = 0, bCalls = 0, addedCalls = 0;
    WeakPtr<Node> weakB(b);

    // a's first callback frees b (whose callback would run later in the same tick) and adds a new callback.
    a->schedule(
        [&](float) {
            ++aCalls;
            // Looked up through the weak pointer, so the callback does nothing to b if it has
            // already been freed.
            if (Node* victim = weakB.get())
                victim->removeFromParent();
            a->schedule([&](float) { ++addedCalls; }, "added");
            // Removes the entry that is running at this moment. The rest of the tick must go on,
            // and aCalls has to stay at 1 through all three frames.
            a->unschedule("first");
        },
        "first");
    b->schedule([&](float) { ++bCalls; }, "b");
    frames(1); // b is freed by the pool at the end of this frame
    EXPECT_EQ(aCalls, 1);
    // Leaving the tree is enough to silence b within the same tick, even though the pool frees it
    // later.
    EXPECT_EQ(bCalls, 0);
    EXPECT_EQ(addedCalls, 0) << "added during a tick: first runs in the next tick";
    EXPECT_EQ(weakB.get(), nullptr);
    frames(2);
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(addedCalls, 2);
}

TEST_F(SchedulerTest, OnceCallbackMayRescheduleItsOwnKey)
{
    Node* n = Node::create();
    scene->addChild(n);
    int calls = 0;
    // The lambda refers to itself by reference, so this variable has to stay in scope while the
    // frames run.
    std::function<void(float)> again = [&](float) {
        ++calls;
        // Schedules under the key whose one-shot is still running. If the scheduler cleared the
        // key after the callback, it would wipe out the new entry and calls would stop at 1.
        if (calls < 3)
            n->scheduleOnce(again, 0.0f, "k");
    };
    n->scheduleOnce(again, 0.0f, "k");
    frames(10);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(n->isScheduled("k"));
}

TEST_F(SchedulerTest, UpdateMayRemoveAndFreeItsOwnNode)
{
    std::vector<std::string> log;
    Updater* self = Updater::make(&log, "self");
    Updater* after = Updater::make(&log, "after");
    scene->addChild(self);
    scene->addChild(after);
    self->scheduleUpdate();
    after->scheduleUpdate();
    frames(1); // the pool no longer holds them
    log.clear();
    self->onUpdate = [self] { self->removeFromParent(); };
    frames(2);
    // self logs in the first frame and is gone in the second, while after runs in both. Freeing a
    // node during its own update must not skip the one behind it.
    EXPECT_EQ(log, (std::vector<std::string>{"self", "after", "after"}));
}

TEST_F(SchedulerTest, MainThreadQueueRunsAtTheStartOfTheNextTickInOrder)
{
    Scheduler* scheduler = director->getScheduler();
    std::vector<int> seen;
    std::thread worker([&] {
        // The index is captured by value because the queued functions run long after the loop has
        // ended. The worker just queues; seen is written on the main thread alone, so it needs no
        // lock.
        for (int i = 0; i < 3; ++i)
            scheduler->runOnMainThread([&seen, i] { seen.push_back(i); });
    });
    // Joining first makes sure all three entries are queued before the frame, and gives the empty
    // check below a meaning.
    worker.join();
    EXPECT_TRUE(seen.empty());
    frames(1);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST_F(SchedulerTest, TimeScaleMultipliesDt)
{
    std::vector<std::string> log;
    Updater* u = Updater::make(&log, "u");
    scene->addChild(u);
    u->scheduleUpdate();
    director->getScheduler()->setTimeScale(0.5f);
    frames(1);
    EXPECT_FLOAT_EQ(u->lastDt, kFrame * 0.5f);
}

TEST_F(SchedulerTest, CleanupAndDestructionUnscheduleEverything)
{
    int calls = 0;
    {
        Node* n = Node::create();
        scene->addChild(n);
        n->schedule([&](float) { ++calls; }, "t");
        n->removeFromParent(); // cleanup
        // The pool still owns the node here. This count must be taken before the frame drains the
        // pool, or n would dangle in the lines that follow.
        n->retain();
        frames(1);
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(n->isScheduled("t"));
        n->schedule([&](float) { ++calls; }, "t2");
        // Gives back the last count, so the node dies with "t2" still registered. The two frames
        // after this would call into a dead node if destruction did not unschedule.
        n->release(); // freed with a live callback
    }
    frames(2);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace engine::test
