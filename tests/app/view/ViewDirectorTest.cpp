// View layers and the view director: animation callbacks, delays, holding and waiting, refresh.
#include "AppFixture.h"

#include "ViewDirector.h"
#include "ViewLayer.h"

#include "engine/ActionInterval.h"

#include <string>

namespace
{

using Log = std::vector<std::string>;

// A layer whose in and out animations are plain waits of the given lengths (0: no actions at all), and
// which logs its hooks.
class TestLayer : public ViewLayer
{
public:
    // The layer is handed out autoreleased, so the caller owns nothing: the parent it is added to
    // keeps it alive. A test that looks at a layer after its removal must hold its own RefPtr.
    static TestLayer* make(const std::string& name, Log& log, float in, float out)
    {
        auto* layer = new TestLayer(name, log, in, out);
        layer->init();
        layer->autorelease();
        return layer;
    }
    void onInitAnimationIn() override
    {
        // A length of 0 leaves the animation without a single action, which is a case of its own:
        // it ends inside the start call instead of on a later frame.
        if (m_in > 0)
            addActionIn(engine::TargetedAction::create(this, engine::DelayTime::create(m_in)));
        // The duration is told to the layer separately from the action and must match it, since
        // the director works out its delays from these figures and not from the actions.
        setInDuration(m_in);
    }
    void onInitAnimationOut() override
    {
        if (m_out > 0)
            addActionOut(engine::TargetedAction::create(this, engine::DelayTime::create(m_out)));
        setOutDuration(m_out);
    }
    void onInit() override { note("init"); }
    void onTerm() override
    {
        // The note comes before the base class's own work, so the log shows when the termination
        // began.
        note("term");
        ViewLayer::onTerm();
    }
    void onFocus() override { note("focus"); }
    void onLostFocus() override { note("lost"); }
    void onAnimationInStart() override { note("in-start"); }
    void onAnimationInEnd() override { note("in-end"); }
    void onAnimationInStopped() override { note("in-stopped"); }
    void onAnimationOutStart() override { note("out-start"); }
    void onAnimationOutEnd() override { note("out-end"); }
    void refresh(float) override { note("refresh"); }
    void note(const std::string& what) { m_log.push_back(m_name + " " + what); }

private:
    // The log is held by reference and has to outlive every layer that may still write to it.
    TestLayer(std::string name, Log& log, float in, float out)
        : m_name(std::move(name)), m_log(log), m_in(in), m_out(out)
    {
    }
    std::string m_name;
    Log& m_log;
    float m_in, m_out;
};

class TestDirector : public ViewDirector
{
public:
    static TestDirector* make()
    {
        auto* director = new TestDirector();
        director->init();
        director->autorelease();
        return director;
    }
};

// Logs a layer's listener calls as "<tag> <call>".
struct ListenerLog : ViewLayerListener
{
    // Tests give the listener the same log as the layer, so one comparison fixes the order between
    // the layer's own hooks and the listener's calls.
    ListenerLog(Log& l, std::string t) : log(l), tag(std::move(t)) {}
    void onAnimationStart(ViewLayer*) override { log.push_back(tag + " start"); }
    void onAnimationEnd(ViewLayer*) override { log.push_back(tag + " end"); }
    void onAnimationInStart(ViewLayer*) override { log.push_back(tag + " in-start"); }
    void onAnimationInEnd(ViewLayer*) override { log.push_back(tag + " in-end"); }
    void onAnimationInStopped(ViewLayer*) override { log.push_back(tag + " in-stopped"); }
    void onAnimationOutStart(ViewLayer*) override { log.push_back(tag + " out-start"); }
    void onAnimationOutEnd(ViewLayer*) override { log.push_back(tag + " out-end"); }
    Log& log;
    std::string tag;
};

class DirectorTest : public EngineTest
{
protected:
    // The base set-up has to come first because it provides the scene. The director is
    // autoreleased, so adding it to the scene is what keeps it alive over the frames of a test.
    void SetUp() override
    {
        EngineTest::SetUp();
        views = TestDirector::make();
        scene->addChild(views);
    }
    // This reads the layer itself, so a layer that may already have been removed must be held by a
    // RefPtr before asking.
    bool isChild(ViewLayer* layer) const { return layer->getParent() == views; }
    Log log;
    TestDirector* views = nullptr;
};

} // namespace

TEST_F(DirectorTest, InAnimationWithoutActionsEndsInsideTheStartCall)
{
    engine::RefPtr<TestLayer> layer(TestLayer::make("a", log, 0, 0));
    ListenerLog listener(log, "l");
    layer->addListener(&listener);
    scene->addChild(layer.get());
    layer->startAnimationIn(0.5f);
    // No start call is logged at all, only the ends, and they come without a frame having run. The
    // delay of 0.5 is stored but not waited for.
    EXPECT_EQ(log, (Log{"a in-end", "l end", "l in-end"}));
    EXPECT_FLOAT_EQ(layer->getInDelay(), 0.5f);
    layer->removeListener(&listener);
}

TEST_F(DirectorTest, AnimationCallbacksComeInTheirOrder)
{
    engine::RefPtr<TestLayer> layer(TestLayer::make("a", log, 0.2f, 0.3f));
    ListenerLog listener(log, "l");
    layer->addListener(&listener);
    scene->addChild(layer.get());
    layer->startAnimationIn(0.1f);
    // On a start the listener hears first and the layer's hook last; on an end the layer's hook
    // comes first.
    EXPECT_EQ(log, (Log{"l start", "l in-start", "a in-start"}));
    log.clear();
    // The end is due after 0.1 s of delay and 0.2 s of animation, at 0.3 s. At 60 frames a second,
    // 17 frames make 0.28 s and the 2 further ones 0.32 s.
    frames(17); // 0.28 s: not yet
    EXPECT_TRUE(log.empty());
    frames(2);
    EXPECT_EQ(log, (Log{"a in-end", "l end", "l in-end"}));
    log.clear();
    layer->startAnimationOut(0.0f);
    frames(19);
    EXPECT_EQ(log, (Log{"l start", "l out-start", "a out-start", "a out-end", "l end", "l out-end"}));
    layer->removeListener(&listener);
}

TEST_F(DirectorTest, OutAnimationCutsARunningInAnimationShort)
{
    engine::RefPtr<TestLayer> layer(TestLayer::make("a", log, 1.0f, 0.2f));
    ListenerLog listener(log, "l");
    layer->addListener(&listener);
    scene->addChild(layer.get());
    layer->startAnimationIn(0.0f);
    frames(10);
    log.clear();
    // Only 10 frames, about 0.17 s, of the 1 s in-animation have run. It must be closed with the
    // stopped calls before the out-animation announces its start, so that a listener sees each
    // start paired with an end.
    layer->startAnimationOut(0.0f);
    EXPECT_EQ(log, (Log{"a in-stopped", "l end", "l in-stopped", "l start", "l out-start", "a out-start"}));
    // 90 frames are 1.5 s, longer than the in-animation would have taken, so an action left
    // running would have logged its in-end by now.
    frames(90);
    for (const std::string& entry : log)
        EXPECT_EQ(entry.find("in-end"), std::string::npos) << entry;
    EXPECT_EQ(log.back(), "l out-end");
    layer->removeListener(&listener);
}

TEST_F(DirectorTest, ChangeDelaysEachOutgoingLayerByTheOnesAboveItAndTheIncomingByAll)
{
    TestLayer* screen = TestLayer::make("screen", log, 0, 0.5f);
    TestLayer* first = TestLayer::make("first", log, 0, 0.3f);
    TestLayer* second = TestLayer::make("second", log, 0, 0.2f);
    views->pushView(screen, false);
    views->pushView(first, false);
    views->pushView(second, false);
    TestLayer* next = TestLayer::make("next", log, 0.1f, 0);
    views->changeView(next, true);
    // Layers leave from the top down, each waiting for the sum of the out-durations above it:
    // second 0, first 0.2, screen 0.2 + 0.3 = 0.5. The incoming layer waits for all three, 0.5 +
    // 0.5 = 1.0.
    EXPECT_FLOAT_EQ(second->getOutDelay(), 0.0f);
    EXPECT_FLOAT_EQ(first->getOutDelay(), 0.2f);
    EXPECT_FLOAT_EQ(screen->getOutDelay(), 0.5f);
    EXPECT_FLOAT_EQ(next->getInDelay(), 1.0f);
    // Current view and focus change at the call, long before the first frame of the new layer's
    // animation.
    EXPECT_EQ(views->getCurrentView(), next);
    EXPECT_TRUE(next->isFocused());
    EXPECT_FALSE(screen->isFocused());
    // The last out-animation ends at 1.0 s and the new layer is in at 1.1 s; 70 frames are about
    // 1.17 s.
    frames(70); // every out-animation has ended; the replaced layers are gone
    EXPECT_EQ(views->getChildrenCount(), 1u);
    EXPECT_EQ(log.back(), "next in-end");
}

TEST_F(DirectorTest, AnIncomingLayerWithoutAddOnTopGoesJustBelowTheOutgoing)
{
    TestLayer* screen = TestLayer::make("screen", log, 0, 0.2f);
    views->pushView(screen, false);
    TestLayer* under = TestLayer::make("under", log, 0, 0);
    under->setAddOnTop(false);
    views->changeView(under, true);
    // The outgoing screen lies at 0, so one below it is -1. The next layer keeps the default and
    // ends up one above that, at 0.
    EXPECT_EQ(under->getLocalZOrder(), -1);
    TestLayer* over = TestLayer::make("over", log, 0, 0);
    views->changeView(over, true);
    EXPECT_EQ(over->getLocalZOrder(), 0);
}

TEST_F(DirectorTest, PushAndPopMoveTheFocusAndAPoppedLayerStaysDrawnUntilItHasSlidOut)
{
    TestLayer* screen = TestLayer::make("screen", log, 0, 0);
    TestLayer* dialog = TestLayer::make("dialog", log, 0.1f, 0.2f);
    views->pushView(screen, true);
    views->pushView(dialog, true);
    EXPECT_FALSE(screen->isFocused());
    EXPECT_TRUE(dialog->isFocused());
    frames(10);
    // The pop takes the dialog out of the director once it has slid out, and the checks below
    // still read it then.
    engine::RefPtr<TestLayer> keep(dialog);
    views->popView(true);
    EXPECT_EQ(views->getCurrentView(), screen);
    EXPECT_TRUE(screen->isFocused());
    EXPECT_TRUE(isChild(dialog));
    // 13 frames are about 0.22 s, just past the dialog's out-animation of 0.2 s. Termination is
    // the last thing logged for it.
    frames(13);
    EXPECT_FALSE(isChild(dialog));
    EXPECT_EQ(log.back(), "dialog term");

    views->popView(true); // the last layer is never popped
    EXPECT_EQ(views->getCurrentView(), screen);
    EXPECT_TRUE(screen->isFocused());
}

TEST_F(DirectorTest, AHoldingSuccessorKeepsAWaitingScreenUntilItHasComeIn)
{
    // Two flags work together here: the outgoing layer says that it waits, the incoming one that
    // it holds. The last part of the test shows that holding alone does not keep a layer.
    TestLayer* play = TestLayer::make("play", log, 0, 0.2f);
    play->setWaitsForSuccessor(true);
    engine::RefPtr<TestLayer> keepPlay(play);
    views->pushView(play, true);
    TestLayer* gates = TestLayer::make("gates", log, 0.5f, 0.1f);
    gates->setHoldsPredecessors(true);
    engine::RefPtr<TestLayer> keepGates(gates);
    views->changeView(gates, true);
    frames(20); // play has slid out but stays, refreshed from the waiting list
    EXPECT_TRUE(isChild(play));
    log.clear();
    // Called directly with a cleared log, so that one pass is seen alone: the current view first,
    // then the waiting list.
    views->refresh(0.01f);
    EXPECT_EQ(log, (Log{"gates refresh", "play refresh"}));
    // In all 50 frames, about 0.83 s, have passed, enough for the 0.5 s of the gates even after
    // play's 0.2 s.
    frames(30); // the gates are in: play goes
    EXPECT_FALSE(isChild(play));
    EXPECT_TRUE(views->getWaitingViews().empty());

    // A replaced layer that does not wait goes at the end of its own out-animation.
    TestLayer* next = TestLayer::make("next", log, 0.5f, 0);
    next->setHoldsPredecessors(true);
    views->changeView(next, true);
    // 8 frames are about 0.13 s: past the 0.1 s of the gates' own out-animation, but well before
    // the new layer is in.
    frames(8);
    EXPECT_FALSE(isChild(gates));
    EXPECT_TRUE(views->getWaitingViews().empty());
}

TEST_F(DirectorTest, NotAnimatedChangeTerminatesAtOnceAndRemoveAllLeavesNothing)
{
    TestLayer* a = TestLayer::make("a", log, 0, 0.5f);
    TestLayer* b = TestLayer::make("b", log, 0, 0.5f);
    views->pushView(a, false);
    views->pushView(b, false);
    log.clear();
    TestLayer* c = TestLayer::make("c", log, 0, 0);
    views->changeView(c, false);
    // The layers are terminated from the top down, before the new one is initialised and without
    // their 0.5 s out-animations. The init note comes last although the layer was made earlier, so
    // it is the director that triggers the hook, not the creation.
    EXPECT_EQ(log, (Log{"b term", "a term", "c init"}));
    EXPECT_FALSE(c->isFocused());
    EXPECT_EQ(views->getChildrenCount(), 1u);

    TestLayer* d = TestLayer::make("d", log, 0, 0.5f);
    views->changeView(d, true); // c animates out (no actions: at once), d comes in
    TestLayer* e = TestLayer::make("e", log, 0, 0.5f);
    views->pushView(e, true);
    views->popView(true); // e is still sliding out
    // At this point d is current while e is no longer on the stack but still a child, so both
    // kinds have to be cleared.
    views->removeAllViews();
    EXPECT_EQ(views->getChildrenCount(), 0u);
    EXPECT_EQ(views->getCurrentView(), nullptr);
    views->changeView(nullptr, false); // nothing left to remove
}
