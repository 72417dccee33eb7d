// The pilot's face with its moods, and the fuel gauge.
#include "ViewsFixture.h"

#include "PanelFace.h"
#include "PanelFuel.h"

#include "engine/AutoreleasePool.h"

#include <cstdlib>
#include <set>

using namespace engine;

// Drives the face and fuel gauge panels through a simulated clock and checks which picture, colour
// or position is visible at chosen moments. The helpers build a panel from the fixture's
// controller and hand back null when creating or loading it fails. The face tests start a mood,
// advance time with run() or frames(), then compare the sprite with a picture path. The gauge
// tests set a level and compare the bar's cut-out with the indicator's position. Sample times
// matter: a face picture lasts 0.2 s, so a mood's four pictures take 0.8 s.
class FaceFuelTest : public ViewsTest
{
protected:
    PanelFace* face()
    {
        PanelFace* panel = PanelFace::create(m_controller.get());
        if (!panel || !panel->load())
        {
            return nullptr;
        }
        show(panel);
        return panel;
    }

    // Unlike face(), this leaves the gauge out of the scene, since the level checks need no
    // running time; a test that watches the pulse must call show() itself.
    PanelFuel* fuel()
    {
        PanelFuel* gauge = PanelFuel::create(m_controller.get());
        return gauge && gauge->load() ? gauge : nullptr;
    }

    // The mood's name goes into the path unchanged, so picture("fuel", 2) gives
    // "gfx/cockpit/face/face_fuel_2.png" and a smile such as "happy_1" brings its own number
    // along.
    static std::string picture(const std::string& mood, int frame)
    {
        return "gfx/cockpit/face/face_" + mood + "_" + std::to_string(frame) + ".png";
    }
};

TEST_F(FaceFuelTest, EachMoodPlaysItsFourPictures)
{
    using Run = void (PanelFace::*)(int, bool, float);
    // Member pointers let one loop drive all six moods. The happy mood is left out because its
    // name varies from call to call.
    const std::pair<Run, const char*> moods[] = {
        {&PanelFace::runIdle, "idle"},       {&PanelFace::runExplode, "explode"}, {&PanelFace::runProblem, "problem"},
        {&PanelFace::runDeath, "death"},     {&PanelFace::runFuel, "fuel"},       {&PanelFace::runJammed, "jammed"},
    };
    for (const auto& [start, mood] : moods)
    {
        SCOPED_TRACE(mood);
        PanelFace* f = face();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(shows(f->getFace(), picture("idle", 0))) << "the first idle picture until a mood starts";
        EXPECT_EQ(f->getContentSize(), f->getFrame()->getContentSize());
        (f->*start)(-1, false, 0.0f);
        EXPECT_EQ(f->getCurrentName(), mood);
        // Moves the samples to the middle of each picture: they fall at 0.1, 0.3, 0.5 and 0.7 s,
        // away from the changes at multiples of 0.2 s. The check after the loop is at 0.9 s, 0.1 s
        // into the second round.
        run(0.1f);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_TRUE(shows(f->getFace(), picture(mood, i))) << "picture " << i;
            run(0.2f);
        }
        EXPECT_TRUE(shows(f->getFace(), picture(mood, 0))) << "loops below 1 play on and on";
        f->removeFromParent();
    }
}

TEST_F(FaceFuelTest, HappyPicksEitherSmileAtRandom)
{
    PanelFace* f = face();
    std::set<std::string> seen;
    // The name is set by the call itself, so no time has to pass. With even odds, forty draws miss
    // one of the smiles about once in 2^39 runs, and comparing whole sets also rejects a third
    // name.
    for (int i = 0; i < 40; ++i)
    {
        f->runHappy(1, true, 0.0f);
        seen.insert(f->getCurrentName());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"happy_1", "happy_2"}));
}

TEST_F(FaceFuelTest, AFiniteMoodEndsOnItsLastPictureOrFallsBackToIdle)
{
    PanelFace* f = face();
    f->runExplode(1, false, 0.0f);
    // One round ends at 0.8 s, so at 0.9 s a looping mood would already be back on picture 0.
    run(0.9f);
    EXPECT_TRUE(shows(f->getFace(), picture("explode", 3)));
    run(2.0f);
    EXPECT_TRUE(shows(f->getFace(), picture("explode", 3))) << "it stays there";

    f->runHappy(1, true, 0.0f);
    // The smile is random, so its name is read back before a picture path can be built from it.
    const std::string smile = f->getCurrentName();
    run(0.5f);
    EXPECT_TRUE(shows(f->getFace(), picture(smile, 2)));
    // 0.9 s after the start: the smile ended at 0.8 s and idle is 0.1 s into its first picture.
    run(0.4f);
    EXPECT_TRUE(shows(f->getFace(), picture("idle", 0)));
    run(0.2f);
    EXPECT_TRUE(shows(f->getFace(), picture("idle", 1)));
    // 32 s is forty idle rounds of 0.8 s, so an endless idle comes back to the very picture it
    // showed before.
    run(32.0f);
    EXPECT_TRUE(shows(f->getFace(), picture("idle", 1))) << "idle with no end";

    // Twice a mood, then idle.
    f->runProblem(2, true, 0.0f);
    // Two rounds last 1.6 s. At 1.5 s the second is 0.7 s in, on picture 3; at 1.7 s idle has been
    // running for 0.1 s.
    run(1.5f);
    EXPECT_TRUE(shows(f->getFace(), picture("problem", 3)));
    run(0.2f);
    EXPECT_TRUE(shows(f->getFace(), picture("idle", 0)));
}

TEST_F(FaceFuelTest, ANewMoodStopsTheOneRunningAndStartsOnItsFirstPicture)
{
    PanelFace* f = face();
    f->runFuel(-1, false, 0.0f);
    // Leaves the fuel mood on its third picture, so a new mood that failed to start from its first
    // picture would show.
    run(0.5f);
    f->runProblem(1, false, 0.0f);
    frames(1);
    EXPECT_TRUE(shows(f->getFace(), picture("problem", 0)));
    EXPECT_EQ(f->getFace()->getNumberOfRunningActions(), 1u) << "the fuel face is gone";

    // A start delay keeps the picture shown until the mood begins.
    f->runDeath(1, false, 0.5f);
    // The problem mood would reach its second picture within this time, so seeing its first one
    // proves that it stopped at the call and not when the delay ended.
    run(0.3f);
    EXPECT_TRUE(shows(f->getFace(), picture("problem", 0)));
    // 0.6 s after the call, which is 0.1 s past the delay and inside the first death picture.
    run(0.3f);
    EXPECT_TRUE(shows(f->getFace(), picture("death", 0)));
}

TEST_F(FaceFuelTest, StoppingAMoodThatHasEndedIsSafe)
{
    // The face holds what it started: once the action manager has dropped an ended mood, a new call must not
    // reach a freed action.
    PanelFace* f = face();
    f->runExplode(1, false, 0.0f);
    run(1.0f);
    EXPECT_EQ(f->getFace()->getNumberOfRunningActions(), 0u);
    ASSERT_NE(f->getCurrentAnim(), nullptr);
    EXPECT_TRUE(f->getCurrentAnim()->isDone());
    // Emptying the pool drops references still waiting there, so that the face's own hold is what
    // has to keep the ended action alive for the next call.
    AutoreleasePool::getInstance().clear();
    f->runIdle(-1, false, 0.0f);
    frames(1);
    EXPECT_TRUE(shows(f->getFace(), picture("idle", 0)));
    EXPECT_EQ(f->getFace()->getNumberOfRunningActions(), 1u);

    // Something else stopped the face's actions: the held mood is not done, and stopping it again is harmless.
    f->getFace()->stopAllActions();
    AutoreleasePool::getInstance().clear();
    f->runJammed(-1, false, 0.0f);
    EXPECT_EQ(f->getFace()->getNumberOfRunningActions(), 1u);
}

TEST_F(FaceFuelTest, TheBarEndsWhereTheIndicatorStands)
{
    PanelFuel* gauge = fuel();
    ASSERT_NE(gauge, nullptr);
    const Size whole = gauge->getInnerRect().size;
    ASSERT_GT(whole.width, 0.0f);
    EXPECT_EQ(gauge->getContentSize(), gauge->getPanel()->getContentSize());
    // With the anchor on the left edge, placed half a width left of the centre, the bar grows to
    // the right as its picture widens.
    EXPECT_EQ(gauge->getInner()->getAnchorPoint(), Vec2(0.0f, 0.5f));
    EXPECT_FLOAT_EQ(gauge->getInner()->getPositionX(), -whole.width / 2);
    EXPECT_FLOAT_EQ(gauge->getIndicator()->getPositionY(), 0.0f);
    // The indicator draws above the bar, the bar above its bed.
    ASSERT_EQ(gauge->getChildrenCount(), 3u);
    EXPECT_EQ(gauge->getChildren().at(0), gauge->getPanel());
    EXPECT_EQ(gauge->getChildren().at(1), gauge->getInner());
    EXPECT_EQ(gauge->getChildren().at(2), gauge->getIndicator());

    struct Case
    {
        float fuel, shown;
    };
    // Before the first update the tank shows empty; levels outside 0..1 show as the nearest end.
    const Case cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {1.5f, 1.0f}};
    EXPECT_FLOAT_EQ(gauge->getInner()->getTextureRect().size.width, 0.0f);
    EXPECT_FLOAT_EQ(gauge->getIndicator()->getPositionX(), -whole.width / 2);
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.fuel);
        gauge->updateFuel(k.fuel);
        const Rect rect = gauge->getInner()->getTextureRect();
        // A fixed origin means the bar is cut at its right end; its picture neither slides nor
        // shrinks as the level falls.
        EXPECT_FLOAT_EQ(rect.origin.x, gauge->getInnerRect().origin.x);
        EXPECT_FLOAT_EQ(rect.size.width, k.shown * whole.width);
        EXPECT_FLOAT_EQ(rect.size.height, whole.height);
        // Positions count from the gauge's centre: a level of 0.25 puts the indicator at -0.25 of
        // the full width, which is also where a bar starting at -0.5 and 0.25 wide ends.
        EXPECT_NEAR(gauge->getIndicator()->getPositionX(), (k.shown - 0.5f) * whole.width, 1e-3f);
        EXPECT_NEAR(gauge->getInner()->getPositionX() + gauge->getInner()->getContentSize().width,
                    gauge->getIndicator()->getPositionX(), 1e-3f)
            << "the bar's right end meets the indicator";
    }
}

TEST_F(FaceFuelTest, TheIndicatorPulsesWhateverTheLevel)
{
    PanelFuel* gauge = fuel();
    show(gauge);
    gauge->updateFuel(0.8f);
    // Within a frame's step of the tint.
    auto near = [&](const Color3B& target)
    {
        const Color3B c = gauge->getIndicator()->getColor();
        // Byte channels are widened to int before subtracting, so a negative difference does not
        // wrap. Red covers 117 steps in half a second, about 4 a frame at sixty frames a second.
        return std::abs(c.r - target.r) <= 8 && std::abs(c.g - target.g) <= 8 && std::abs(c.b - target.b) <= 8;
    };
    const Color3B white{255, 255, 255};
    const Color3B green{138, 184, 64};
    run(0.5f);
    EXPECT_TRUE(near(white));
    run(0.5f);
    EXPECT_TRUE(near(green));
    gauge->updateFuel(0.1f);
    // A quarter second past green is half way to white, with red near 196, far outside the
    // tolerance of either end.
    run(0.25f);
    EXPECT_FALSE(near(white) || near(green)) << "on its way";
    run(0.25f);
    EXPECT_TRUE(near(white));
    run(0.5f);
    EXPECT_TRUE(near(green)) << "one second a cycle";
}
