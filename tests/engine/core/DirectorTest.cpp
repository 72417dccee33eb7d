/*
 * Checks how the director orders a frame and the life of its scenes. Scene changes are requested
 * at once but applied only after the tick, and scenes that write their enter, exit and cleanup
 * calls to a shared log show the order. A probe node that counts updates and draws shows which of
 * them go on while the director is paused or stopped. The last test fills a director with work,
 * resets it and checks that nothing carries over into the next run.
 */
#include "CoreFixture.h"

#include "engine/ActionInstant.h"
#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"

#include <string>
#include <vector>

namespace engine::test
{
namespace
{

struct DirectorTest : CoreTest
{
    // Outlives the scenes, which still log when the fixture tears the director down.
    std::vector<std::string> log;
};

struct LoggingScene : Scene
{
    static LoggingScene* make(std::vector<std::string>* log, std::string name)
    {
        auto* s = createAutoreleased<LoggingScene>();
        // The hooks below use this pointer without a check, so scenes of this type have to come
        // from make(), which sets it before they can enter.
        s->log = log;
        s->setName(name);
        return s;
    }
    void onEnter() override
    {
        Scene::onEnter();
        log->push_back("enter " + getName());
    }
    void onExit() override
    {
        Scene::onExit();
        log->push_back("exit " + getName());
    }
    void cleanup() override
    {
        Scene::cleanup();
        log->push_back("cleanup " + getName());
    }
    std::vector<std::string>* log = nullptr;
};

TEST_F(DirectorTest, SceneChangesApplyAfterTheTick)
{
    director->replaceScene(LoggingScene::make(&log, "a"));
    EXPECT_EQ(director->getRunningScene(), scene) << "queued until the frame's safe point";
    frames(1);
    EXPECT_EQ(director->getRunningScene()->getName(), "a");

    director->pushScene(LoggingScene::make(&log, "b"));
    frames(1);
    EXPECT_EQ(director->getSceneCount(), 2u);
    director->popScene();
    frames(1);
    EXPECT_EQ(director->getRunningScene()->getName(), "a");
    // "a" exits without cleanup when "b" is pushed, since it stays on the stack and enters again
    // later. "b" is cleaned up because popping discards it.
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "exit a", "enter b", "exit b", "cleanup b", "enter a"}));

    // This pops the last scene, which ends the director instead of leaving an empty stack running.
    director->popScene();
    frames(1);
    EXPECT_TRUE(director->isEnded());
    EXPECT_EQ(director->getRunningScene(), nullptr);
}

TEST_F(DirectorTest, SceneSizeAndReplaceFromACallback)
{
    EXPECT_EQ(scene->getContentSize(), director->getVisibleSize());
    scene->runAction(CallFunc::create([&] { director->replaceScene(LoggingScene::make(&log, "next")); }));
    // One frame is enough: the callback runs within the tick, and the change is applied at the end
    // of that same frame.
    frames(1);
    EXPECT_EQ(director->getRunningScene()->getName(), "next");
}

struct FrameProbe : Node
{
    void draw(Renderer&, const AffineTransform& transform, uint32_t) override
    {
        drawn.push_back(transform.apply({0, 0}));
        // Stores the update count at the time of drawing, which makes the order of the two
        // visible.
        ticksAtDraw.push_back(ticks);
    }
    void update(float) override { ++ticks; }
    std::vector<Vec2> drawn;
    std::vector<int> ticksAtDraw;
    int ticks = 0;
};

TEST_F(DirectorTest, FrameTicksThenDrawsAndStopsWhileAnimationIsStopped)
{
    // Local to this test, while the director lives until TearDown, so the pointer is taken back at
    // the end of the body.
    Renderer renderer;
    director->setRenderer(&renderer);
    director->getOpenGLView()->setRenderScale(2.0f);
    auto* probe = createAutoreleased<FrameProbe>();
    probe->setPosition(10, 20);
    scene->addChild(probe);
    probe->scheduleUpdate();
    frames(2);
    // An update comes before each draw; the other way round this would read 0, 1.
    EXPECT_EQ(probe->ticksAtDraw, (std::vector<int>{1, 2}));
    EXPECT_EQ(probe->drawn.back(), Vec2(20, 40));

    director->stopAnimation();
    frames(3);
    EXPECT_EQ(probe->ticks, 2);
    EXPECT_EQ(probe->drawn.size(), 2u);
    director->startAnimation();
    director->pause();
    frames(1);
    EXPECT_EQ(probe->ticks, 2) << "paused: no tick";
    EXPECT_EQ(probe->drawn.size(), 3u) << "but still drawn";
    director->resume();
    frames(1);
    EXPECT_EQ(probe->ticks, 3);
    // Two frames at the start, one paused and one resumed make 4; the three while stopped do not
    // count.
    EXPECT_EQ(director->getTotalFrames(), 4u);
    director->setRenderer(nullptr);
}

TEST_F(DirectorTest, ResetTearsEverythingDown)
{
    Node* n = Node::create();
    scene->addChild(n);
    WeakPtr<Node> weak(n);
    int nodeCalls = 0;
    n->schedule([&](float) { ++nodeCalls; }, "t");
    // What was handed to the old scheduler directly, with no node behind it, must go with it as well.
    Scheduler* before = director->getScheduler();
    // Only its address matters, as the key the plain timer is filed under.
    int token = 0;
    int plainCalls = 0;
    int mainThreadCalls = 0;
    before->schedule([&](float) { ++plainCalls; }, &token, 0.0f, false, "plain");
    before->runOnMainThread([&] { ++mainThreadCalls; });
    before->setTimeScale(0.5f);

    director->end();
    director->reset();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_FALSE(director->isEnded());
    // Fetched anew after the reset; the old pointer is not used again.
    Scheduler* after = director->getScheduler();
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(after->isScheduled("plain", &token));
    EXPECT_EQ(after->getTimeScale(), 1.0f);

    // The fresh director runs a new scene, its timers and its actions.
    director->runWithScene(Scene::create());
    Node* fresh = Node::create();
    director->getRunningScene()->addChild(fresh);
    int actionCalls = 0;
    fresh->runAction(CallFunc::create([&] { ++actionCalls; }));
    // Two frames run, yet the callback must fire once, as the action ends after its first step.
    frames(2);
    EXPECT_EQ(nodeCalls, 0);
    EXPECT_EQ(plainCalls, 0);
    EXPECT_EQ(mainThreadCalls, 0);
    EXPECT_EQ(actionCalls, 1);
}

} // namespace
} // namespace engine::test
