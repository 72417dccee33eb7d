/*
 * Checks the order in which CustomEventsManager calls its listeners, and what happens when they
 * change the list or send further events during a dispatch. Recorders that share one log write a
 * line for each event they hear, so a single comparison shows both who was called and when. Their
 * optional reactions run inside the dispatch, which is how the nested events and the list changes
 * come about.
 */
#include "CustomEventsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using Log = std::vector<std::string>;

// Records every event as "<name>:<type>" and runs an optional reaction.
struct Recorder : CustomEventListener
{
    Recorder(std::string n, Log& l) : name(std::move(n)), log(l) {}
    void onEvent(CustomEventType type, int value, float amount) override
    {
        log.push_back(name + ":" + std::to_string(static_cast<int>(type)));
        lastValue = value;
        lastAmount = amount;
        // The log line is written before the reaction runs, so an event appears ahead of those it
        // causes. The test for an empty function matters because calling one throws.
        if (react)
        {
            react(type);
        }
    }
    std::string name;
    Log& log;
    std::function<void(CustomEventType)> react;
    int lastValue = -1;
    float lastAmount = -1.0f;
};

TEST(CustomEventsManager, DeliversInOrderOfAddingWithArguments)
{
    Log log;
    Recorder a("a", log), b("b", log);
    CustomEventsManager m;
    m.dispatch(CustomEventType::ShotFired, 0, 0.0f); // nobody listens: nothing happens
    m.addListener(&a);
    m.addListener(&b);
    // A listener may be added twice. It then has two entries and hears each event twice, at both
    // positions.
    m.addListener(&a);
    m.dispatch(CustomEventType::EnemyDestroyed, 20, 0.5f);
    EXPECT_EQ(log, (Log{"a:8", "b:8", "a:8"}));
    EXPECT_EQ(b.lastValue, 20);
    EXPECT_FLOAT_EQ(b.lastAmount, 0.5f);

    m.removeListener(&a); // every entry equal to it
    log.clear();
    m.dispatch(CustomEventType::ShotFired, 0, 0.0f);
    EXPECT_EQ(log, (Log{"b:5"}));
    m.clean();
    EXPECT_EQ(m.getListenerCount(), 0);
}

TEST(CustomEventsManager, NestedEventReachesLaterListenersFirst)
{
    // The first listener answers 19 by sending 21: the later listeners hear 21 before 19.
    Log log;
    CustomEventsManager m;
    Recorder game("game", log), audio("audio", log);
    game.react = [&](CustomEventType t)
    {
        if (t == CustomEventType::RefuelZoneLeft)
        {
            // This runs while 19 is still with the first listener, so the whole dispatch of 21
            // ends before the second listener hears 19.
            m.dispatch(CustomEventType::RefuelStopped, 0, 0.0f);
        }
    };
    m.addListener(&game);
    m.addListener(&audio);
    m.dispatch(CustomEventType::RefuelZoneLeft, 0, 0.0f);
    EXPECT_EQ(log, (Log{"game:19", "game:21", "audio:21", "audio:19"}));
}

TEST(CustomEventsManager, ListenersChangedDuringDispatch)
{
    struct Case
    {
        const char* what;
        std::function<void(CustomEventsManager&, Recorder&, Recorder&, Recorder&)> reaction; // run by "a"
        Log first;  // the dispatch during which the change happens
        Log second; // the next dispatch
    };
    // Removing and cleaning take effect at once, while an addition waits for the next dispatch.
    // The third listener is already listed when it is added again, so the running dispatch logs
    // three lines and the next one four.
    const std::vector<Case> cases = {
        {"a removes a later listener",
         [](CustomEventsManager& m, Recorder&, Recorder& b, Recorder&) { m.removeListener(&b); },
         {"a:5", "c:5"},
         {"a:5", "c:5"}},
        {"a removes itself",
         [](CustomEventsManager& m, Recorder& a, Recorder&, Recorder&) { m.removeListener(&a); },
         {"a:5", "b:5", "c:5"},
         {"b:5", "c:5"}},
        {"a adds a new listener",
         [](CustomEventsManager& m, Recorder&, Recorder&, Recorder& c) { m.addListener(&c); },
         {"a:5", "b:5", "c:5"},
         {"a:5", "b:5", "c:5", "c:5"}},
        {"a cleans the list", [](CustomEventsManager& m, Recorder&, Recorder&, Recorder&) { m.clean(); }, {"a:5"}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Log log;
        CustomEventsManager m;
        Recorder a("a", log), b("b", log), rc("c", log);
        // The change is made in the first dispatch only, so the second one shows the list it left
        // behind.
        bool once = true;
        a.react = [&](CustomEventType)
        {
            if (once)
            {
                once = false;
                c.reaction(m, a, b, rc);
            }
        };
        m.addListener(&a);
        m.addListener(&b);
        m.addListener(&rc);
        m.dispatch(CustomEventType::ShotFired, 0, 0.0f);
        EXPECT_EQ(log, c.first);
        log.clear();
        m.dispatch(CustomEventType::ShotFired, 0, 0.0f);
        EXPECT_EQ(log, c.second);
    }
}

TEST(CustomEventsManager, RemovalInsideNestedDispatchHoldsForOuterDispatch)
{
    Log log;
    CustomEventsManager m;
    Recorder a("a", log), b("b", log), c("c", log);
    a.react = [&](CustomEventType t)
    {
        if (t == CustomEventType::RescueZoneLeft)
        {
            m.dispatch(CustomEventType::RescueStopped, 0, 0.0f);
        }
    };
    b.react = [&](CustomEventType t)
    {
        if (t == CustomEventType::RescueStopped)
        {
            // The last listener is removed during 27, before its turn for 27 and also before its
            // turn for 25. The outer dispatch must notice a removal made in the inner one, so the
            // log has no line from it.
            m.removeListener(&c);
        }
    };
    m.addListener(&a);
    m.addListener(&b);
    m.addListener(&c);
    m.dispatch(CustomEventType::RescueZoneLeft, 0, 0.0f);
    EXPECT_EQ(log, (Log{"a:25", "a:27", "b:27", "b:25"}));
    EXPECT_EQ(m.getListenerCount(), 2);
}

} // namespace
