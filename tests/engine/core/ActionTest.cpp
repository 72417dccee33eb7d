/*
 * Runs actions on nodes in a live scene, steps the clock in frames of 1/60 s and reads back the
 * node's state and its count of running actions. Two tables drive the timing and easing cases:
 * each row builds an action, and the shared test body runs it and compares the values. The later
 * tests cover what may happen in mid-run: callbacks that remove their own node or stop their own
 * sequence, targets that go away, pausing and stopping by tag. Frame animation is checked through
 * a node that records each frame it is handed. Node and action pointers are mostly raw, so a test
 * that looks at an object after its removal holds a weak pointer or an extra reference.
 */
#include "CoreFixture.h"

#include "engine/Actions.h"
#include "engine/Easing.h"
#include "engine/Node.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace engine::test
{
namespace
{

using ActionTest = CoreTest;

// --- Timings ---------------------------------------------------------------------------------------------------

struct TimingCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // A factory and not a ready action, because the table is built when the tests are registered,
    // before SetUp has given this test its director.
    std::function<Action*()> make;
    // Reduces the node to one float, so that position, scale, rotation, opacity and colour cases
    // can share one test body.
    std::function<float(Node*)> probe;
    int frames;
    float expected;
    // Tells a finished action from one that has merely reached its end value: a finished one must
    // no longer be counted on the node.
    bool stillRunning;
};

// Uses WithParamInterface and not TestWithParam, since the latter would bring in a second
// ::testing::Test base beside the one from CoreTest.
class ActionTimingTest : public CoreTest, public ::testing::WithParamInterface<TimingCase>
{
};

TEST_P(ActionTimingTest, ReachesTheExpectedValue)
{
    const TimingCase& c = GetParam();
    Node* n = Node::create();
    n->setVisible(false); // actions run on hidden nodes too
    scene->addChild(n);
    n->runAction(c.make());
    // The first frame already advances the action by 1/60 s, so a count of 30 means half a second
    // of progress, not 29/60.
    frames(c.frames);
    EXPECT_NEAR(c.probe(n), c.expected, 1e-3f);
    EXPECT_EQ(n->getNumberOfRunningActions(), c.stillRunning ? 1u : 0u);
}

// For the repeats, x adds up over the runs. "repeat_part_way" has 20 frames, or 0.3333 s: one full
// run of 0.25 s gives 10, and the 0.0833 s left give a third of the next 10, so 13.333.
float posX(Node* n)
{
    return n->getPositionX();
}
// Read by "move_to" alone: 15 frames are 0.25 s of 0.5 s, so y is half of 40, which is 20.
float posY(Node* n)
{
    return n->getPositionY();
}
float scaleOf(Node* n)
{
    return n->getScaleX();
}
// From 0 to 270 degrees the short way is 90 degrees backwards, so half way reads -45 and not 135.
float rotationOf(Node* n)
{
    return n->getRotation();
}
// Half of 255 is 127.5, yet the case expects 128: the value is rounded to a whole number, not cut
// off.
float opacityOf(Node* n)
{
    return n->getOpacity();
}
float redOf(Node* n)
{
    return n->getColor().r;
}

// In "sequence_second_half", 45 frames are 0.75 s: the delay takes 0.5 s and the move has run half
// of its own 0.5 s, so x is 15. "speed_doubles" makes 0.25 s count as 0.5 s, which gives 30 of 60.
// The "action_float" callback ignores its value, so that row checks only that the action ends and
// leaves x at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionTimingTest,
    ::testing::Values(
        TimingCase{"move_by_half", [] { return MoveBy::create(1.0f, {60, 0}); }, posX, 30, 30.0f, true},
        TimingCase{"move_by_done_after_one_second", [] { return MoveBy::create(1.0f, {60, 0}); }, posX, 60, 60.0f,
                   false},
        TimingCase{"move_by_not_done_a_frame_early", [] { return MoveBy::create(1.0f, {60, 0}); }, posX, 59, 59.0f,
                   true},
        TimingCase{"move_to", [] { return MoveTo::create(0.5f, {100, 40}); }, posY, 15, 20.0f, true},
        TimingCase{"scale_to", [] { return ScaleTo::create(1.0f, 3.0f); }, scaleOf, 30, 2.0f, true},
        TimingCase{"rotate_to_takes_the_short_way", [] { return RotateTo::create(1.0f, 270.0f); }, rotationOf, 30,
                   -45.0f, true},
        TimingCase{"rotate_by", [] { return RotateBy::create(1.0f, 90.0f); }, rotationOf, 60, 90.0f, false},
        TimingCase{"fade_out_half", [] { return FadeOut::create(1.0f); }, opacityOf, 30, 128.0f, true},
        TimingCase{"fade_to", [] { return FadeTo::create(0.5f, 55); }, opacityOf, 30, 55.0f, false},
        TimingCase{"tint_to", [] { return TintTo::create(1.0f, 0, 0, 0); }, redOf, 30, 128.0f, true},
        TimingCase{"tint_by", [] { return TintBy::create(1.0f, -100, 0, 0); }, redOf, 60, 155.0f, false},
        TimingCase{"sequence_waits_for_delay",
                   [] { return Sequence::create(DelayTime::create(0.5f), MoveBy::create(0.5f, {30, 0})); }, posX, 30,
                   0.0f, true},
        TimingCase{"sequence_second_half",
                   [] { return Sequence::create(DelayTime::create(0.5f), MoveBy::create(0.5f, {30, 0})); }, posX, 45,
                   15.0f, true},
        TimingCase{"sequence_of_instants_with_trailing_null",
                   [] { return Sequence::create(Place::create({7, 7}), Hide::create(), nullptr); }, posX, 1, 7.0f,
                   false},
        TimingCase{"spawn_lasts_as_long_as_the_longest",
                   [] { return Spawn::create(MoveBy::create(1.0f, {60, 0}), ScaleTo::create(0.5f, 2.0f)); }, scaleOf,
                   30, 2.0f, true},
        TimingCase{"repeat_three_times",
                   [] { return Repeat::create(MoveBy::create(0.25f, {10, 0}), 3); }, posX, 45, 30.0f, false},
        TimingCase{"repeat_part_way",
                   [] { return Repeat::create(MoveBy::create(0.25f, {10, 0}), 3); }, posX, 20, 13.333f, true},
        TimingCase{"repeat_forever_keeps_pace",
                   [] { return RepeatForever::create(MoveBy::create(0.5f, {10, 0})); }, posX, 90, 30.0f, true},
        TimingCase{"speed_doubles",
                   [] { return Speed::create(MoveBy::create(1.0f, {60, 0}), 2.0f); }, posX, 15, 30.0f, true},
        TimingCase{"ease_in", [] { return EaseIn::create(MoveBy::create(1.0f, {100, 0}), 2.0f); }, posX, 30, 25.0f,
                   true},
        TimingCase{"reverse_of_move_by", [] { return MoveBy::create(1.0f, {60, 0})->reverse(); }, posX, 60, -60.0f,
                   false},
        TimingCase{"reverse_of_sequence",
                   [] {
                       // The reverse plays the children last to first, each reversed. After 30
                       // frames the scaling by 2 has been undone to 0.5, and the move back by 10
                       // is still ahead, so the sequence counts as running.
                       return Sequence::create(MoveBy::create(0.5f, {10, 0}), ScaleBy::create(0.5f, 2.0f))->reverse();
                   },
                   scaleOf, 30, 0.5f, true},
        TimingCase{"action_float", [] { return ActionFloat::create(1.0f, 0.0f, 50.0f, [](float) {}); }, posX, 60,
                   0.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Easing ----------------------------------------------------------------------------------------------------

struct EaseCase
{
    const char* name;
    // Takes the plain move and returns it inside the easing under test; the test body supplies the
    // same move to each row.
    std::function<ActionInterval*(ActionInterval*)> wrap;
    // Expected x after 15 of 60 frames. The move is one unit long, so x is the eased progress
    // itself.
    float atQuarter;
    float atHalf;
};

// A class of its own because a parameterised suite has a single parameter type, here EaseCase.
class EaseTest : public CoreTest, public ::testing::WithParamInterface<EaseCase>
{
};

// The eased move of one point along x shows the curve; both ends are exact.
TEST_P(EaseTest, FollowsTheCurve)
{
    const EaseCase& c = GetParam();
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(c.wrap(MoveBy::create(1.0f, {1, 0})));
    frames(15);
    EXPECT_NEAR(n->getPositionX(), c.atQuarter, 1e-4f);
    frames(15);
    EXPECT_NEAR(n->getPositionX(), c.atHalf, 1e-4f);
    frames(30);
    // Tighter than the checks on the way: the end must land on 1 itself, with no error left over
    // from the curve or from summing 60 frame times.
    EXPECT_FLOAT_EQ(n->getPositionX(), 1.0f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// Rate 2 means the power 2 going in, 0.25 * 0.25 = 0.0625, and the power 1/2 going out, the root
// of 0.25 = 0.5. The back and elastic rows expect values below 0 or above 1, so eased progress
// must not be clamped to that range. The in-out rows that are symmetric pass through 0.5 at half
// time.
INSTANTIATE_TEST_SUITE_P(
    Cases, EaseTest,
    ::testing::Values(
        EaseCase{"in_rate_2", [](ActionInterval* a) { return EaseIn::create(a, 2.0f); }, 0.0625f, 0.25f},
        EaseCase{"out_rate_2", [](ActionInterval* a) { return EaseOut::create(a, 2.0f); }, 0.5f, 0.70711f},
        EaseCase{"in_out_rate_2", [](ActionInterval* a) { return EaseInOut::create(a, 2.0f); }, 0.125f, 0.5f},
        EaseCase{"quadratic_in", [](ActionInterval* a) { return EaseQuadraticActionIn::create(a); }, 0.0625f,
                 0.25f},
        EaseCase{"quadratic_out", [](ActionInterval* a) { return EaseQuadraticActionOut::create(a); }, 0.4375f,
                 0.75f},
        EaseCase{"sine_in", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.07612f, 0.29289f},
        EaseCase{"sine_out", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.38268f, 0.70711f},
        EaseCase{"sine_in_out", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.14645f, 0.5f},
        EaseCase{"exponential_in", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.00552f,
                 0.03125f},
        EaseCase{"exponential_out", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.82322f,
                 0.96875f},
        EaseCase{"exponential_in_out", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.01563f,
                 0.5f},
        EaseCase{"back_in_pulls_back", [](ActionInterval* a) { return EaseBackIn::create(a); }, -0.06414f,
                 -0.08770f},
        EaseCase{"back_out_overshoots", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.81741f,
                 1.08770f},
        EaseCase{"back_in_out", [](ActionInterval* a) { return EaseBackInOut::create(a); }, -0.09968f, 0.5f},
        EaseCase{"elastic_in", [](ActionInterval* a) { return EaseElasticIn::create(a); }, -0.00552f, -0.01563f},
        EaseCase{"elastic_out", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0.91161f, 1.01563f},
        EaseCase{"elastic_in_out", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, -0.00781f, 0.5f},
        EaseCase{"bounce_in", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.02734f, 0.23438f},
        EaseCase{"bounce_out", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.47266f, 0.76563f},
        EaseCase{"bounce_in_out", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 0.11719f, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, MirroredEasingsReverseIntoEachOther)
{
    // An "in" curve is its "out" curve turned by half a circle: in(t) = 1 - out(1 - t). For the
    // sine at t = 0.3, sineOut(0.7) is about 0.891, so sineIn(0.3) is about 0.109.
    for (float t : {0.1f, 0.3f, 0.7f})
    {
        EXPECT_NEAR(easing::sineIn(t), 1.0f - easing::sineOut(1.0f - t), 1e-5f);
        EXPECT_NEAR(easing::backIn(t), 1.0f - easing::backOut(1.0f - t), 1e-5f);
        EXPECT_NEAR(easing::bounceIn(t), 1.0f - easing::bounceOut(1.0f - t), 1e-5f);
        // Both calls need the same second argument, as the two curves mirror each other only when
        // it matches.
        EXPECT_NEAR(easing::elasticIn(t, 0.3f), 1.0f - easing::elasticOut(1.0f - t, 0.3f), 1e-5f);
    }
    auto* sineIn = EaseSineIn::create(MoveBy::create(1.0f, {1, 0}));
    ActionEase* reversed = sineIn->reverse();
    ASSERT_NE(reversed, nullptr);
    // Reversing has to swap the curve as well as the inner move. The result is typed as
    // ActionEase, so the cast is what shows which curve came back.
    EXPECT_NE(dynamic_cast<EaseSineOut*>(reversed), nullptr);
    // With an inner action that cannot be reversed, the easing passes the null on instead of
    // wrapping it.
    EXPECT_EQ(EaseSineIn::create(MoveTo::create(1.0f, {1, 0}))->reverse(), nullptr) << "MoveTo has no reverse";
}

// --- Re-entrancy and lifetime ----------------------------------------------------------------------------------

TEST_F(ActionTest, CallFuncMayRemoveAndFreeItsTarget)
{
    Node* n = Node::create();
    scene->addChild(n);
    // Watches the node without keeping it alive, so a null here proves that the last reference is
    // gone.
    WeakPtr<Node> weak(n);
    int after = 0;
    n->runAction(Sequence::create(MoveBy::create(0.1f, {5, 0}), CallFunc::create([n] { n->removeFromParent(); }),
                                  CallFunc::create([&] { ++after; }), MoveBy::create(0.1f, {5, 0})));
    // The whole sequence would take 0.2 s, or 12 frames. Running 20 makes sure that the second
    // callback had its chance, so a count of 0 means it was stopped and not just late.
    frames(20);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(after, 0) << "the cleanup stopped the rest of the sequence";
}

// The sequence is stopped from inside its own first step, so it must survive until that step
// returns and then not go on to the next one.
TEST_F(ActionTest, CallFuncMayStopItsOwnSequenceByTag)
{
    Node* n = Node::create();
    scene->addChild(n);
    int after = 0;
    auto* seq = Sequence::create(CallFunc::create([n] { n->stopAllActionsByTag(111); }),
                                 CallFunc::create([&] { ++after; }));
    seq->setTag(111);
    n->runAction(seq);
    // A second, untagged action on the same node shows that stopping by tag in mid-step neither
    // drops nor upsets its neighbour.
    Action* other = n->runAction(RepeatForever::create(MoveBy::create(1.0f, {1, 0})));
    frames(2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(n->getActionByTag(111), nullptr);
    n->stopAction(other);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RemoveSelfEndsTheNode)
{
    Node* n = Node::create();
    scene->addChild(n);
    WeakPtr<Node> weak(n);
    n->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create()));
    // Five frames are 0.083 s, short of the 0.1 s delay, so the node must still be there. Two more
    // pass the sixth frame, where the delay ends, with one to spare for rounding.
    frames(5);
    EXPECT_NE(weak.get(), nullptr);
    frames(2);
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(ActionTest, CleanupStopsActionsAndPausedNodesDoNotAdvance)
{
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(MoveBy::create(1.0f, {60, 0}));
    frames(10);
    n->pause();
    frames(10);
    // Twenty frames have passed but ten of them while paused, so x stands at 10 and later goes on
    // from there to 20 without a jump.
    EXPECT_NEAR(n->getPositionX(), 10.0f, 1e-3f);
    n->resume();
    frames(10);
    EXPECT_NEAR(n->getPositionX(), 20.0f, 1e-3f);

    // Removal drops the scene's reference, so this one keeps the node valid for the count below;
    // the release afterwards balances it.
    n->retain();
    n->removeFromParent(); // with cleanup
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    n->release();
}

TEST_F(ActionTest, ActionsOfANodeFreedWhileNotRunningDoNotOutliveIt)
{
    Node* holder = Node::create();
    scene->addChild(holder);
    Node* target = Node::create();
    holder->addChild(target);
    auto* keep = MoveBy::create(1.0f, {10, 0});
    // The extra reference lets the test ask the action for its target after the node that ran it
    // is gone.
    keep->retain();
    target->runAction(keep);
    holder->removeChild(target, false); // no cleanup: the action stays until the node dies
    frames(2);                          // target freed by its last release
    // The dying node must clear the action's pointer to it, or anyone still holding the action
    // would be left with a dangling target.
    EXPECT_EQ(keep->getTarget(), nullptr);
    keep->release();
}

TEST_F(ActionTest, TargetedActionSurvivesItsTargetDying)
{
    Node* runner = Node::create();
    scene->addChild(runner);
    Node* other = Node::create();
    scene->addChild(other);
    // The action is run and counted on "runner" while the movement shows on "other".
    runner->runAction(TargetedAction::create(other, MoveBy::create(1.0f, {60, 0})));
    frames(30);
    EXPECT_NEAR(other->getPositionX(), 30.0f, 1e-3f);
    other->removeFromParent();
    // Thirty frames were left and 40 are run, so the action must finish on "runner" without its
    // target in the scene. "other" is not touched again, as it may be gone by now.
    frames(40);
    EXPECT_EQ(runner->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, BlinkRestoresVisibilityAndStopByTagStopsOnlyThatTag)
{
    Node* n = Node::create();
    scene->addChild(n);
    auto* blink = Blink::create(1.0f, 2);
    blink->setTag(5);
    n->runAction(blink);
    auto* move = MoveBy::create(1.0f, {60, 0});
    move->setTag(6);
    n->runAction(move);
    frames(6); // 0.1 s: first half of the first blink hides
    EXPECT_FALSE(n->isVisible());
    // Two blinks in 1 s give each 0.5 s, hidden for the first 0.25 s. Stopping at 0.1 s catches
    // the node hidden, so it is the stop itself that has to bring back the visibility.
    n->stopActionByTag(5);
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->getActionByTag(6), move);
    EXPECT_EQ(n->getNumberOfRunningActionsByTag(6), 1u);
    EXPECT_EQ(n->getNumberOfRunningActionsByTag(5), 0u);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

// --- Frame animation -------------------------------------------------------------------------------------------

struct Frame : Ref
{
    explicit Frame(int i) : index(i) {}
    int index;
};

// Records each frame the animation sets, in order. Setting the same frame twice would add a second
// entry, so the exact lists below also prove that a frame is set only when it changes.
struct FakeSprite : Node
{
    void setSpriteFrameForAnimation(Ref* frame) override
    {
        current = frame;
        // The cast is unchecked, so animations run on this node must be made of Frame objects
        // only.
        shown.push_back(static_cast<Frame*>(frame)->index);
    }
    // Gives the animation the frame shown before it began, which it needs in order to put it back
    // at the end.
    Ref* getSpriteFrameForAnimation() const override { return current.get(); }
    RefPtr<Ref> current;
    std::vector<int> shown;
};

struct AnimateTest : CoreTest
{
    void SetUp() override
    {
        // Must come first, because it creates the scene that the sprite is added to below.
        CoreTest::SetUp();
        for (int i = 0; i < 4; ++i)
            frameRefs.push_back(makeRef<Frame>(i));
        sprite = createAutoreleased<FakeSprite>();
        // The index 99 lies outside 0 to 3, so a restored original cannot be mistaken for an
        // animation frame.
        sprite->current = makeRef<Frame>(99);
        scene->addChild(sprite);
    }
    Animation* animation(float delay, unsigned loops = 1)
    {
        // Borrowed pointers for the call only; frameRefs goes on owning the frames.
        std::vector<Frame*> raw;
        for (auto& f : frameRefs)
            raw.push_back(f.get());
        return Animation::createWithSpriteFrames(raw, delay, loops);
    }
    std::vector<RefPtr<Frame>> frameRefs;
    FakeSprite* sprite = nullptr;
};

TEST_F(AnimateTest, ShowsEachFrameForItsDelayAndLoops)
{
    sprite->runAction(Animate::create(animation(0.1f, 2)));
    frames(1);
    EXPECT_EQ(sprite->shown, (std::vector<int>{0}));
    frames(5); // 0.1 s
    EXPECT_EQ(sprite->shown, (std::vector<int>{0, 1}));
    // Now 24 frames, or 0.4 s, have run, which is four frames of 0.1 s. The second loop must begin
    // with index 0 again.
    frames(18); // 0.4 s: second loop starts over
    EXPECT_EQ(sprite->shown, (std::vector<int>{0, 1, 2, 3, 0}));
    frames(24);
    EXPECT_EQ(sprite->shown.back(), 3);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, ReverseRestoreAndDelayChangeWhileRunning)
{
    Animation* anim = animation(0.1f);
    anim->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(anim)->reverse());
    frames(1);
    EXPECT_EQ(sprite->shown, (std::vector<int>{3}));
    frames(30);
    EXPECT_EQ(sprite->shown, (std::vector<int>{3, 2, 1, 0, 99})) << "original frame restored at the end";

    sprite->shown.clear();
    auto* animate = Animate::create(animation(0.1f));
    sprite->runAction(animate);
    frames(12); // 0.2 s of 0.4: frame 2
    EXPECT_EQ(sprite->shown.back(), 2);
    animate->getAnimation()->setDelayPerUnit(0.2f); // the remaining half now lasts 0.4 s, 0.2 s per frame
    // These are 11 frames, 0.183 s after the change and just short of 0.2 s, so frame 2 stays; two
    // more reach 0.217 s and show frame 3. The end is bracketed in the same way, at 23 and 25
    // frames around 0.4 s, which keeps rounding out of the result.
    frames(11);
    EXPECT_EQ(sprite->shown.back(), 2);
    frames(2);
    EXPECT_EQ(sprite->shown.back(), 3);
    frames(10);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    frames(2);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

} // namespace
} // namespace engine::test
