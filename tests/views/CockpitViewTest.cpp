// The cockpit around play: its layout on the visible area, the slides, the stick, the figures it forwards, the
// pilot's reactions to the custom events and how long it listens to them.
#include "ViewsFixture.h"

#include "CockpitView.h"
#include "CustomEventsManager.h"
#include "Game.h"
#include "PanelCoins.h"
#include "PanelCounter.h"
#include "PanelFace.h"
#include "PanelFuel.h"
#include "PanelLifes.h"
#include "PanelPoints.h"

#include "engine/AutoreleasePool.h"
#include "engine/GLView.h"
#include "engine/LayerColor.h"
#include "engine/Renderer.h"
#include "engine/Scale9Sprite.h"

#include <map>

using namespace engine;

namespace
{

constexpr float kTolerance = 0.01f;

// The content size leaves the node's scale out, which is why the coins panel's height is
// multiplied by 0.8 in the layout test.
float heightOf(const Node* node)
{
    return node->getContentSize().height;
}

// The bounding box includes the scale, which matters for the side rails because they are stretched
// to the height of the screen.
float boxWidth(const Node* node)
{
    return node->getBoundingBox().size.width;
}

/// Where every piece of the cockpit stands.
std::map<std::string, Vec2> positionsOf(const CockpitView* c)
{
    // Positions are in the coordinates of each node's parent: those of coinsFrame are inside
    // panelTop, so they do not change when the whole top panel slides.
    return {
        {"cockpitMain", c->getCockpitMain()->getPosition()}, {"volant", c->getVolant()->getPosition()},
        {"frameMain", c->getFrameMain()->getPosition()},     {"holderLeft", c->getHolderLeft()->getPosition()},
        {"holderRight", c->getHolderRight()->getPosition()}, {"panelLeft", c->getPanelLeft()->getPosition()},
        {"panelRight", c->getPanelRight()->getPosition()},   {"panelTop", c->getPanelTop()->getPosition()},
        {"coinsFrame", c->getCoinsFrame()->getPosition()},   {"frameTop", c->getFrameTop()->getPosition()},
    };
}

void expectNear(const Vec2& actual, const Vec2& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

} // namespace

// Adds a loaded game to the views fixture, since the cockpit listens to the events manager that
// belongs to the game.
class CockpitViewTest : public ViewsTest
{
protected:
    void SetUp() override
    {
        ViewsTest::SetUp();
        loadGame();
    }

    // Builds the cockpit without putting it on the scene. The reference from create sits in the
    // autorelease pool, so a test that runs frames has to show the cockpit or hold it in a RefPtr
    // first. A failed create comes back as null.
    CockpitView* loaded(const Rect& rect = Rect(0.0f, 0.0f, 480.0f, 800.0f))
    {
        CockpitView* cockpit = CockpitView::create(m_controller.get(), rect, true);
        if (cockpit)
        {
            cockpit->load();
        }
        return cockpit;
    }

    // Sends an event by its number, with zero for both arguments. The tests list events as numbers
    // so that they fit into tables.
    void dispatch(int type) { m_controller->dispatchEvent(static_cast<CustomEventType>(type), 0, 0.0f); }

    // The fixture has a listener of its own on the same manager, so tests compare this with an
    // earlier count and not with zero.
    int listeners() const { return m_controller->getGame()->getCustomEventsManager()->getListenerCount(); }
};

TEST_F(CockpitViewTest, TheLayoutFollowsTheVisibleAreaAndTheTopInset)
{
    struct Case
    {
        float W, H, T;
    };
    // The second case is both higher and has a top inset, so 0.6 * 44 = 26.4 shows in what hangs
    // from the top. In the first case the inset terms vanish.
    for (const Case& k : {Case{480.0f, 800.0f, 0.0f}, Case{480.0f, 1040.0f, 44.0f}})
    {
        SCOPED_TRACE(std::to_string(k.H) + " high, inset " + std::to_string(k.T));
        // Frame and design size are equal, so one design point is one pixel. Sizes and inset must
        // be set before the cockpit is built, because the layout is computed from them.
        m_director->getOpenGLView()->setFrameSize(k.W, k.H);
        m_director->getOpenGLView()->setDesignResolutionSize(k.W, k.H, ResolutionPolicy::FIXED_WIDTH);
        m_director->getOpenGLView()->setSafeAreaInsets(0.0f, 0.0f, k.T, 0.0f);
        // Stops the test if the inset does not reach the controller; the positions below would
        // otherwise fail for a reason that is hard to see.
        ASSERT_NEAR(m_controller->getSafeAreaInsetTop(), k.T, kTolerance);
        CockpitView* c = loaded(Rect(0.0f, 0.0f, k.W, k.H));
        ASSERT_NE(c, nullptr);
        const float W = k.W, H = k.H, T = k.T;

        Sprite* top = c->getPanelTop();
        // The upper edge of the panel lies 0.6 insets below the top of the screen: at 1040 high
        // with an inset of 44 that is 1013.6.
        expectNear(top->getPosition(), Vec2(W / 2, H - 0.6f * T - heightOf(top) / 2), "top panel");
        EXPECT_EQ(top->getLocalZOrder(), 11);
        // The side rails cover the whole height and stand on the edges.
        for (Sprite* rail : {c->getPanelLeft(), c->getPanelRight()})
        {
            // Measured on the bounding box, because the rail reaches its height by scaling.
            EXPECT_NEAR(rail->getBoundingBox().size.height, H, kTolerance);
            EXPECT_EQ(rail->getLocalZOrder(), 10);
        }
        EXPECT_NEAR(c->getPanelLeft()->getBoundingBox().getMinX(), 0.0f, kTolerance);
        EXPECT_NEAR(c->getPanelRight()->getBoundingBox().getMaxX(), W, kTolerance);

        Sprite* board = c->getCockpitMain();
        const Size b = board->getContentSize();
        expectNear(board->getPosition(), Vec2(W / 2, b.height / 2), "board on the bottom edge");
        // Relative to the board, whose lower left corner is the origin here, so the screen size
        // does not enter.
        expectNear(c->getFrameMain()->getPosition(), Vec2(b.width / 2, 0.81f * b.height), "bar across the board");
        expectNear(c->getCockpitAnim()->getPosition(), Vec2(b.width / 2, heightOf(c->getCockpitAnim()) / 2),
                   "board centre");
        EXPECT_EQ(c->getCockpitAnim()->getParent(), board);

        const Size stick = c->getVolant()->getContentSize();
        // The rest lies a quarter of the stick's width to the right of the middle; flipping for
        // the left hand mirrors it to the other side.
        expectNear(c->getVolantRest(), Vec2(W / 2 + 0.25f * stick.width, 0.25f * stick.height), "stick at rest");
        expectNear(c->getVolant()->getPosition(), c->getVolantRest(), "stick");
        const float holder = heightOf(c->getHolderLeft());
        expectNear(c->getHolderLeft()->getPosition(), Vec2(0.17f * W, 0.45f * holder), "left holder");
        expectNear(c->getHolderRight()->getPosition(), Vec2(0.83f * W, 0.45f * holder), "right holder");
        EXPECT_TRUE(c->getHolderLeft()->isFlippedX());
        EXPECT_FALSE(c->getHolderRight()->isFlippedX());

        // Both bars are two mirrored halves across the whole width; the top one hangs 0.6 insets down.
        for (Node* bar : {c->getFrameMain(), c->getFrameTop()})
        {
            // The third child of the top bar is the pilot's face. The halves must stay children 0
            // and 1, since they are fetched by index below.
            ASSERT_EQ(bar->getChildrenCount(), bar == c->getFrameTop() ? 3u : 2u);
            auto* left = dynamic_cast<Scale9Sprite*>(bar->getChildren().at(0));
            auto* right = dynamic_cast<Scale9Sprite*>(bar->getChildren().at(1));
            ASSERT_TRUE(left && right);
            EXPECT_NEAR(left->getContentSize().width, W / 2, kTolerance);
            EXPECT_NEAR(bar->getContentSize().width, W, kTolerance);
            EXPECT_NEAR(bar->getContentSize().height, left->getContentSize().height, kTolerance);
            // The inset moves the halves inside the top bar, not the bar itself: the bar's own
            // position, checked further down, has no inset in it.
            const float y = bar == c->getFrameTop() ? -0.6f * T : 0.0f;
            expectNear(left->getPosition(), Vec2(-W / 4, y), "left half");
            expectNear(right->getPosition(), Vec2(W / 4, y), "right half");
            // The right half is the left one mirrored by a negative scale.
            EXPECT_FLOAT_EQ(right->getScaleX(), -1.0f);
        }
        const float topBar = heightOf(c->getFrameTop());
        expectNear(c->getFrameTop()->getPosition(), Vec2(W / 2, H - topBar / 2), "top bar");
        const float face = c->getPanelFace()->getContentSize().width;
        // The face takes only 0.15 insets, 6.6 for an inset of 44, while the halves beside it take
        // 0.6.
        expectNear(c->getPanelFace()->getPosition(), Vec2(-2.25f * face, -0.15f * T), "face");
        EXPECT_EQ(c->getPanelFace()->getParent(), c->getFrameTop());

        // The panels of the top panel.
        const Size t = top->getContentSize();
        Sprite* frame = c->getCoinsFrame();
        expectNear(frame->getPosition(), Vec2(t.width / 2, t.height - 2.15f * heightOf(frame)), "coins frame");
        PanelCoins* coins = c->getPanelCoins();
        EXPECT_EQ(coins->getParent(), frame);
        EXPECT_FLOAT_EQ(coins->getScale(), 0.8f);
        // The height is the unscaled one, so the panel's scale of 0.8 is applied by hand.
        expectNear(coins->getPosition(),
                   Vec2(frame->getContentSize().width / 2, 0.9f * heightOf(coins) * 0.8f - 0.3f * heightOf(frame)),
                   "coins");
        PanelPoints* points = c->getPanelPoints();
        expectNear(points->getPosition(), Vec2(t.width / 2, t.height - heightOf(points) / 2 - 12.5f), "points");
        // Stacked under the points: half the height of each panel lies between the centres, plus a
        // gap of 5. A change to the points panel therefore moves the fuel panel too.
        expectNear(c->getPanelFuel()->getPosition(),
                   Vec2(t.width / 2, points->getPositionY() - heightOf(points) / 2 - heightOf(c->getPanelFuel()) / 2 - 5),
                   "fuel");
        expectNear(c->getPanelLifes()->getPosition(), Vec2(0.86f * t.width, 0.25f * t.height), "lives");
        // Mirrors the lives, as 0.14 = 1 - 0.86.
        expectNear(c->getPanelCounter()->getPosition(), Vec2(0.14f * t.width, 0.25f * t.height), "counter");
        for (Node* panel : std::initializer_list<Node*>{points, c->getPanelFuel(), c->getPanelLifes(),
                                                        c->getPanelCounter(), frame})
        {
            EXPECT_EQ(panel->getParent(), top);
        }
    }
}

TEST_F(CockpitViewTest, TheCockpitFramesTheRiverAndLeavesItsMiddleClear)
{
    // What the player sees: the cockpit over a plain backdrop draws along the edges and leaves the river free.
    m_scene->addChild(LayerColor::create(Color4B(40, 90, 160, 255)));
    Renderer renderer;
    // The director keeps a pointer to this local renderer, so it has to be taken back before the
    // test returns, on each way out.
    m_director->setRenderer(&renderer);
    frames(1);
    // Copied, because the same renderer draws the second picture that this one is compared with.
    const std::vector<uint32_t> bare(renderer.pixels(), renderer.pixels() + renderer.width() * renderer.height());
    CockpitView* c = loaded();
    show(c);
    frames(1);
    const int w = renderer.width();
    const int h = renderer.height();
    const uint32_t* shot = renderer.pixels();
    // Counts the pixels that differ from the bare backdrop in a rectangle that includes x0 and y0
    // but not x1 and y1, with row 0 at the top.
    auto changed = [&](int x0, int y0, int x1, int y1)
    {
        int count = 0;
        for (int y = y0; y < y1; ++y)
        {
            for (int x = x0; x < x1; ++x)
            {
                count += shot[y * w + x] != bare[static_cast<size_t>(y) * w + x];
            }
        }
        return count;
    };
    // Detached before the ASSERT below, which can leave the function while the renderer is about
    // to be destroyed.
    m_director->setRenderer(nullptr);
    // The rectangles below are given in pixels and hold for this width only.
    ASSERT_EQ(w, 480);
    // Rows from the top: the river between the top panel and the board stays as it was.
    EXPECT_EQ(changed(40, 260, 440, 620), 0);
    // More than half of the area has to change, here 480 * 30 / 2 = 7200 pixels, which leaves room
    // for transparent parts of the pictures.
    EXPECT_GT(changed(0, 0, w, 30), w * 30 / 2) << "the top bar";
    EXPECT_GT(changed(0, h - 60, w, h), w * 60 / 2) << "the board";
    EXPECT_GT(changed(0, 300, 12, 500), 12 * 200 / 2) << "the left rail";
    EXPECT_GT(changed(w - 12, 300, w, 500), 12 * 200 / 2) << "the right rail";
}

TEST_F(CockpitViewTest, TheBoardCentreRunsItsEightFramesForever)
{
    CockpitView* c = loaded();
    show(c);
    EXPECT_TRUE(shows(c->getCockpitAnim(), "gfx/cockpit/cockpit_main_0.png"));
    run(0.25f);
    EXPECT_TRUE(shows(c->getCockpitAnim(), "gfx/cockpit/cockpit_main_1.png"));
    // Now at 1.65 s: one pass takes 1.6 s, so the second has just begun.
    run(1.4f);
    EXPECT_TRUE(shows(c->getCockpitAnim(), "gfx/cockpit/cockpit_main_0.png")) << "eight frames of 0.2 s, over again";
    // Now at 3.15 s, which is 1.55 s into the second pass; frame 7 shows from 1.4 to 1.6 s.
    run(1.5f);
    EXPECT_TRUE(shows(c->getCockpitAnim(), "gfx/cockpit/cockpit_main_7.png"));
}

TEST_F(CockpitViewTest, TheStickFollowsTheSteeringAndFlipsForTheLeftHandOnce)
{
    CockpitView* c = loaded();
    Sprite* stick = c->getVolant();
    const Size s = stick->getContentSize();
    const Vec2 rest = c->getVolantRest();

    c->updateVolant(Vec2(0.0f, 0.0f));
    expectNear(stick->getPosition(), rest, "no steering");
    // Full steering moves the stick by a fifth of its own size.
    c->updateVolant(Vec2(1.0f, -1.0f));
    expectNear(stick->getPosition(), rest + Vec2(0.2f * s.width, -0.2f * s.height), "full right and down");
    // Measured from the rest again, not from where the last call left the stick: -0.5 * 0.2 = -0.1
    // of the width and 0.25 * 0.2 = 0.05 of the height.
    c->updateVolant(Vec2(-0.5f, 0.25f));
    expectNear(stick->getPosition(), rest + Vec2(-0.1f * s.width, 0.05f * s.height), "half left, a little up");

    c->setVolantFlip(true);
    // The second call must do nothing. If it moved the rest again, the stick would end half a
    // width too far to the left.
    c->setVolantFlip(true);
    EXPECT_TRUE(c->isVolantFlip());
    EXPECT_TRUE(stick->isFlippedX());
    // From a quarter of the width right of the middle to a quarter left of it, hence half a width.
    expectNear(c->getVolantRest(), rest - Vec2(0.5f * s.width, 0.0f), "the rest moves once");
    expectNear(stick->getPosition(), c->getVolantRest(), "the stick stands at its new rest");
    c->updateVolant(Vec2(1.0f, 0.0f));
    expectNear(stick->getPosition(), c->getVolantRest() + Vec2(0.2f * s.width, 0.0f), "steering from the new rest");
}

TEST_F(CockpitViewTest, AShotPushesTheStickAndStopsItsSlideWhereItIs)
{
    CockpitView* c = loaded();
    show(c);
    c->animateIn();
    run(1.5f); // the stick's slide began at 1.05 s and runs 1.5 s
    Sprite* stick = c->getVolant();
    const Vec2 halfway = stick->getPosition();
    // Makes sure that the slide is still under way; with a finished slide the rest of the test
    // would prove nothing.
    ASSERT_LT(halfway.y, c->getVolantRest().y - 1.0f);
    dispatch(5);
    frames(1);
    EXPECT_TRUE(shows(stick, "gfx/cockpit/cockpit_volant_push.png"));
    run(0.15f);
    EXPECT_TRUE(shows(stick, "gfx/cockpit/cockpit_volant.png")) << "the push lasts one frame of 0.1 s";
    // Now past 3.1 s, while the slide would have ended at 2.55 s. A stick still at the halfway
    // point was therefore stopped and not just delayed.
    run(1.5f);
    expectNear(stick->getPosition(), halfway, "the slide stopped where the shot found it");
    EXPECT_TRUE(shows(stick, "gfx/cockpit/cockpit_volant.png"));
    // Neither the slide nor the push may linger, or it could move or redraw the stick later.
    EXPECT_EQ(stick->getNumberOfRunningActions(), 0u);
}

TEST_F(CockpitViewTest, SlidesStartOffTheirPlacesAndEndOnThem)
{
    const float B = 0.0f;
    CockpitView* c = loaded();
    show(c);
    // Taken before animateIn, which moves the pieces to their starting places at once.
    const auto home = positionsOf(c);
    const float fuel = heightOf(c->getPanelFuel());

    // The returned time is not the end of the last slide: pieces that start later are still moving
    // until 2.85 s.
    EXPECT_FLOAT_EQ(c->animateIn(), 1.5f);
    // Read without running a frame, so these are the places set by the call itself.
    const auto start = positionsOf(c);
    auto y = [](const std::map<std::string, Vec2>& at, const char* piece) { return at.at(piece).y; };
    // With its centre half a height below the bottom edge, the board is just out of sight.
    EXPECT_NEAR(y(start, "cockpitMain"), B - 0.5f * heightOf(c->getCockpitMain()), kTolerance);
    EXPECT_NEAR(y(start, "volant"), B - 0.6f * heightOf(c->getVolant()), kTolerance);
    // The bar moves by a fifth of its height only; the other pieces travel further for their size.
    EXPECT_NEAR(y(start, "frameMain"), y(home, "frameMain") - 0.2f * heightOf(c->getFrameMain()), kTolerance);
    EXPECT_NEAR(y(start, "holderLeft"), B - 0.5f * heightOf(c->getHolderLeft()), kTolerance);
    EXPECT_NEAR(y(start, "holderRight"), B - 0.5f * heightOf(c->getHolderRight()), kTolerance);
    // A full width outwards, which puts the rail just past the edge it stands on.
    EXPECT_NEAR(start.at("panelLeft").x, home.at("panelLeft").x - boxWidth(c->getPanelLeft()), kTolerance);
    EXPECT_NEAR(start.at("panelRight").x, home.at("panelRight").x + boxWidth(c->getPanelRight()), kTolerance);
    EXPECT_NEAR(y(start, "panelTop"), y(home, "panelTop") + heightOf(c->getPanelTop()) + 0.75f * fuel, kTolerance);
    EXPECT_NEAR(y(start, "coinsFrame"), y(home, "coinsFrame") + 1.1f * heightOf(c->getCoinsFrame()), kTolerance);
    EXPECT_NEAR(y(start, "frameTop"), y(home, "frameTop") + 1.3f * heightOf(c->getFrameTop()), kTolerance);
    EXPECT_EQ(c->getPanelFace()->getCurrentName(), "idle");

    // Half a second in, only what starts first has moved; the right rail waits 0.75 s.
    run(0.5f);
    EXPECT_GT(c->getCockpitMain()->getPositionY(), y(start, "cockpitMain"));
    EXPECT_FLOAT_EQ(c->getPanelRight()->getPositionX(), start.at("panelRight").x);
    // The stick starts at 1.05 s, so after 0.5 s it must not have moved.
    EXPECT_FLOAT_EQ(c->getVolant()->getPositionY(), y(start, "volant"));

    run(3.0f); // the last slide (the right holder) ends at 2.85 s
    for (const auto& [piece, at] : positionsOf(c))
    {
        expectNear(at, home.at(piece), piece + " home after the slide in");
    }

    EXPECT_FLOAT_EQ(c->animateOut(), 0.6f);
    // Longer than the 0.6 s that animateOut returned, so the pieces have reached their last
    // places.
    run(1.0f);
    const auto out = positionsOf(c);
    EXPECT_NEAR(y(out, "cockpitMain"), B - 0.5f * heightOf(c->getCockpitMain()), kTolerance);
    EXPECT_NEAR(y(out, "volant"), B - 0.6f * heightOf(c->getVolant()), kTolerance);
    EXPECT_NEAR(y(out, "frameMain"), y(home, "frameMain") - 0.2f * heightOf(c->getFrameMain()), kTolerance);
    EXPECT_NEAR(y(out, "holderLeft"), B - 0.5f * heightOf(c->getHolderLeft()), kTolerance);
    // The side rails go half their width only.
    EXPECT_NEAR(out.at("panelLeft").x, home.at("panelLeft").x - 0.5f * boxWidth(c->getPanelLeft()), kTolerance);
    // Half a width here against a full one at the start of the slide in, so the two sets of places
    // are not interchangeable.
    EXPECT_NEAR(out.at("panelRight").x, home.at("panelRight").x + 0.5f * boxWidth(c->getPanelRight()), kTolerance);
    EXPECT_NEAR(y(out, "panelTop"), y(home, "panelTop") + heightOf(c->getPanelTop()) + 0.75f * fuel, kTolerance);
    EXPECT_NEAR(y(out, "coinsFrame"), y(home, "coinsFrame") + 1.1f * heightOf(c->getCoinsFrame()), kTolerance);
    EXPECT_NEAR(y(out, "frameTop"), y(home, "frameTop") + 1.3f * heightOf(c->getFrameTop()), kTolerance);
    // The straight path is checked on x, which no slide of these pieces may change.
    for (const char* piece : {"cockpitMain", "volant", "holderLeft", "panelTop"})
    {
        EXPECT_FLOAT_EQ(out.at(piece).x, home.at(piece).x) << piece << " goes straight down or up";
    }
}

TEST_F(CockpitViewTest, TheTutorialBringsTheRailsThenTheControlsWithoutTheCoins)
{
    CockpitView* c = loaded();
    show(c);
    const auto home = positionsOf(c);
    // Hides the pieces at once, so there is no time to wait for.
    EXPECT_FLOAT_EQ(c->allOut(), 0.0f);
    for (Node* piece : std::initializer_list<Node*>{c->getCockpitMain(), c->getVolant(), c->getFrameMain(),
                                                    c->getHolderLeft(), c->getHolderRight(), c->getPanelLeft(),
                                                    c->getPanelRight(), c->getPanelTop(), c->getPanelFuel(),
                                                    c->getCoinsFrame(), c->getFrameTop()})
    {
        EXPECT_FALSE(piece->isVisible());
    }

    // Brings in the rails alone; the rest stays hidden until animateControlsIn.
    EXPECT_FLOAT_EQ(c->animateFramesIn(), 1.5f);
    EXPECT_TRUE(c->getPanelLeft()->isVisible() && c->getPanelRight()->isVisible());
    EXPECT_FALSE(c->getCockpitMain()->isVisible());
    // The rail is visible at its starting place straight away, before a frame has run.
    EXPECT_NEAR(c->getPanelLeft()->getPositionX(), home.at("panelLeft").x - boxWidth(c->getPanelLeft()), kTolerance);
    run(2.5f);
    expectNear(c->getPanelLeft()->getPosition(), home.at("panelLeft"), "left rail in");
    expectNear(c->getPanelRight()->getPosition(), home.at("panelRight"), "right rail in");

    EXPECT_FLOAT_EQ(c->animateControlsIn(), 1.5f);
    EXPECT_NEAR(c->getCockpitMain()->getPositionY(), -0.5f * heightOf(c->getCockpitMain()), kTolerance);
    run(3.0f);
    // The coins frame is left out of this list on purpose; its state is checked at the end.
    for (Node* piece : std::initializer_list<Node*>{c->getCockpitMain(), c->getVolant(), c->getFrameMain(),
                                                    c->getHolderLeft(), c->getHolderRight(), c->getPanelTop(),
                                                    c->getPanelFuel(), c->getFrameTop()})
    {
        EXPECT_TRUE(piece->isVisible());
    }
    // This covers the hidden coins frame as well, which must stand at its home place even though
    // it cannot be seen.
    for (const auto& [piece, at] : positionsOf(c))
    {
        expectNear(at, home.at(piece), piece + " home");
    }
    EXPECT_FALSE(c->getCoinsFrame()->isVisible()) << "the coins stay hidden through the tutorial";
    // animateIn sets the face to idle; the tutorial's slide must leave it alone.
    EXPECT_EQ(c->getPanelFace()->getCurrentAnim(), nullptr) << "the controls bring no face animation";
}

TEST_F(CockpitViewTest, FiguresReachTheirPanels)
{
    CockpitView* c = loaded();
    c->updatePoints(1234.9f);
    c->updateLifes(3);
    c->updateFuel(0.5f);
    c->updateCounter(7);
    c->updateCoins(250);
    // The points are padded to seven digits, lives and counter to two, and coins to five.
    EXPECT_EQ(digitsOf(c->getPanelPoints()), "0001234") << "points are cut to their whole part";
    EXPECT_EQ(digitsOf(c->getPanelLifes()), "03");
    // The gauge is shortened by cropping its picture, not by scaling it, so half the fuel shows
    // half the width of the full rectangle.
    EXPECT_NEAR(c->getPanelFuel()->getInner()->getTextureRect().size.width,
                0.5f * c->getPanelFuel()->getInnerRect().size.width, kTolerance);
    EXPECT_EQ(digitsOf(c->getPanelCounter()), "07");
    EXPECT_EQ(digitsOf(c->getPanelCoins()), "00250");
}

TEST_F(CockpitViewTest, ThePilotAnswersTheEventsAsHisMoodAllows)
{
    // What the face plays after a run of events, and what follows: "idle" after one pass, "last" (stays on
    // the last picture), or "loop" (the same animation on and on).
    struct Case
    {
        std::vector<int> events;
        const char* plays;
        const char* after;
        bool jammed;
        bool fuelWarning;
    };
    // The flags outlive the face being played. In {22, 32, 33} the fuel warning set before the jam
    // brings the fuel face back when 33 ends it; in {32, 22, 23, 33} the warning was cleared
    // during the jam, so idle follows. 16 and 31 break through the jammed face but leave its flag
    // set, and 49 clears the warning without ending a jam.
    const Case cases[] = {
        {{8}, "happy", "idle", false, false},
        {{9}, "explode", "idle", false, false},
        {{10}, "problem", "idle", false, false},
        {{15}, "explode", "last", false, false},
        {{16}, "death", "last", false, false},
        {{22}, "fuel", "loop", false, true},
        {{22, 23}, "happy", "idle", false, false},
        {{28}, "happy", "idle", false, false},
        {{30}, "happy", "idle", false, false},
        {{31}, "happy", "last", false, false},
        {{32}, "jammed", "loop", true, false},
        {{32, 33}, "idle", "loop", false, false},
        {{22, 49}, "happy", "idle", false, false},
        {{50}, "happy", "idle", false, false},
        // Low fuel keeps the fuel face against kills, but not against a rescue (the warning stays set).
        {{22, 8, 9, 10}, "fuel", "loop", false, true},
        {{22, 28}, "happy", "idle", false, true},
        {{22, 15}, "explode", "last", false, true},
        // The jammer holds the face; fuel and restarts still set their flag.
        {{32, 8, 9, 10, 15, 22, 28, 30, 50}, "jammed", "loop", true, true},
        {{32, 22, 23}, "jammed", "loop", true, false},
        {{32, 22, 23, 33}, "idle", "loop", false, false},
        {{22, 32, 33}, "fuel", "loop", false, true},
        {{32, 16}, "death", "last", true, false},
        {{32, 31}, "happy", "last", true, false},
        {{22, 32, 49}, "jammed", "loop", true, false},
        // Events the cockpit does not answer.
        {{4, 36, 53}, "", "", false, false},
    };
    for (const Case& k : cases)
    {
        std::string trace;
        for (int e : k.events)
        {
            trace += std::to_string(e) + " ";
        }
        SCOPED_TRACE(trace);
        // A new cockpit for each case, since the flags would carry over from one to the next.
        CockpitView* c = loaded();
        show(c);
        for (int e : k.events)
        {
            dispatch(e);
        }
        PanelFace* face = c->getPanelFace();
        // Compares the beginning of the name only, so a name that adds something to "happy" passes
        // too. With an empty text this holds for whatever is played, which is why that case is
        // checked separately below.
        EXPECT_EQ(face->getCurrentName().substr(0, std::string(k.plays).size()), k.plays);
        EXPECT_EQ(c->isJammed(), k.jammed);
        EXPECT_EQ(c->isFuelWarning(), k.fuelWarning);
        if (std::string(k.plays).empty())
        {
            EXPECT_EQ(face->getCurrentAnim(), nullptr);
            // Off the screen the cockpit no longer hears events, so those of the next case do not
            // reach it.
            c->removeFromParent();
            continue;
        }
        // Kept before time runs, because the current name changes once the face moves on to idle.
        const std::string name = face->getCurrentName();
        run(0.9f); // one pass of four frames of 0.2 s, then a frame of what follows
        const std::string after = k.after;
        // The pictures count from 0, so _3 is the fourth and last of a pass.
        const std::string expected = after == "idle"   ? "gfx/cockpit/face/face_idle_0.png"
                                     : after == "last" ? "gfx/cockpit/face/face_" + name + "_3.png"
                                                       : "gfx/cockpit/face/face_" + name + "_0.png";
        EXPECT_TRUE(shows(face->getFace(), expected)) << expected;
        // One more pass of 0.8 s, so a loop stands at the same picture as before, here at 1.7 s.
        run(0.8f);
        EXPECT_TRUE(shows(face->getFace(), expected)) << "a loop comes round again, the last picture stays";
        c->removeFromParent();
    }
}

TEST_F(CockpitViewTest, ReactionsSkipWhatIsNotBuiltYet)
{
    // Created but not loaded: the pieces do not exist yet, while events and calls already come in.
    CockpitView* c = CockpitView::create(m_controller.get(), Rect(0.0f, 0.0f, 480.0f, 800.0f), true);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isListening()) << "events reach the cockpit from its creation";
    for (int e : {5, 8, 9, 10, 15, 16, 22, 28, 30, 31, 32, 33, 49, 50})
    {
        dispatch(e);
    }
    c->runShot();
    c->setVolantFlip(true);
    c->updateVolant(Vec2(1.0f, 1.0f));
    c->updatePoints(10.0f);
    c->updateLifes(2);
    c->updateFuel(0.3f);
    c->updateCounter(1);
    c->updateCoins(5);
    // The same times as for a built cockpit, so code that waits for them works in both states.
    EXPECT_FLOAT_EQ(c->animateIn(), 1.5f);
    EXPECT_FLOAT_EQ(c->animateOut(), 0.6f);
    EXPECT_FLOAT_EQ(c->animateFramesIn(), 1.5f);
    EXPECT_FLOAT_EQ(c->animateControlsIn(), 1.5f);
    EXPECT_FLOAT_EQ(c->allOut(), 0.0f);
    // Sent again because 49, in the loop above, has cleared the warning that the first 22 raised.
    dispatch(22);
    EXPECT_TRUE(c->isFuelWarning()) << "the flags change all the same";
    EXPECT_FALSE(c->isVolantFlip()) << "a stick not built yet is not flipped";

    c->load();
    EXPECT_NE(c->getVolant(), nullptr);
    // Works only because the refused call above left the flag false. Had it been set without a
    // stick, this call would count as a repeat and the stick would stay unflipped.
    c->setVolantFlip(true);
    EXPECT_TRUE(c->getVolant()->isFlippedX());
}

TEST_F(CockpitViewTest, TheCockpitLeavesTheEventsBeforeTheGameGoes)
{
    const int before = listeners();
    {
        // Built ahead and dropped without ever reaching a screen.
        RefPtr<CockpitView> unseen(loaded());
        EXPECT_EQ(listeners(), before + 1);
    }
    // Drops the last reference, so the cockpit is destroyed here and has to leave the events as it
    // goes.
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(listeners(), before);

    // On a screen it listens; leaving the screen leaves the events, and coming back joins them again once.
    RefPtr<CockpitView> cockpit(loaded());
    show(cockpit.get());
    EXPECT_EQ(listeners(), before + 1);
    cockpit->removeFromParent();
    // The RefPtr still keeps the cockpit alive, so it left the events on going off the screen and
    // not by being destroyed.
    EXPECT_EQ(listeners(), before);
    EXPECT_FALSE(cockpit->isListening());
    show(cockpit.get());
    // One more than before, not two: a cockpit that joined twice would answer each event twice.
    EXPECT_EQ(listeners(), before + 1);
    dispatch(32);
    EXPECT_TRUE(cockpit->isJammed());

    // The controller ends (the exit state) while the screen still holds the cockpit: the screens go first and
    // the cockpit with them off the events; releasing it afterwards touches neither the game nor the
    // controller.
    m_scene->removeAllChildren();
    // The fixture's own listener has to leave while the game can still be reached through the
    // controller.
    m_controller->getGame()->getCustomEventsManager()->removeListener(&m_events);
    m_controller->term();
    m_controller.reset();
    // The last reference the test holds goes after the controller is gone, so destroying the
    // cockpit must not call into either the controller or the game.
    cockpit = nullptr;
    AutoreleasePool::getInstance().clear();
}
