// Bridges: layout from the width, the per-segment hit test, the collapse outward from the hit, and restart.
#include "ObjectsFixture.h"

#include "BridgeConstPartView.h"
#include "BridgeConstView.h"
#include "BridgeView.h"
#include "ParticlesCrashView.h"
#include "ParticlesExplosionView.h"
#include "ShotView.h"

using engine::Value;
using engine::ValueMap;
using engine::Vec2;

namespace
{

// Builds bridges of either kind at a fixed place, so hit positions in the tests can be worked out
// from x = 100 and y = 200.
class BridgeViewTest : public ObjectsTest
{
protected:
    // The properties must be set before load(), which derives the segments from the width. When
    // load() refuses the width, the result is null and the bridge is not added to the scene.
    template <class T> T* make(float width, float height = 40)
    {
        T* bridge = T::create(controller.get());
        bridge->setProperties(
            ValueMap{{"x", Value(100)}, {"y", Value(200)}, {"width", Value(width)}, {"height", Value(height)}});
        if (!bridge->load())
        {
            return nullptr;
        }
        bridge->move();
        return add(bridge);
    }
    /// A plain shot, the hit test's usual other object.
    MapObjectView* probe()
    {
        // The shot is created on first use and then shared by later calls in the same test.
        if (!m_shot)
        {
            m_shot = ShotView::create(controller.get(), ShotType::Plain);
            m_shot->load();
            add(m_shot);
        }
        return m_shot;
    }
    // Starts null in each test, because the test framework builds a new fixture object for every
    // one.
    ShotView* m_shot = nullptr;
};

} // namespace

TEST_F(BridgeViewTest, TheWidthGivesWholeSegmentsLeftMiddleRight)
{
    // A width of 116 holds three whole segments of 32; the remaining 20 makes no segment but still
    // counts in the content size.
    BridgeView* b = make<BridgeView>(3 * 32 + 20);
    ASSERT_NE(b, nullptr);
    const float w = b->getSegmentWidth(0);
    ASSERT_EQ(w, 32.0f);
    ASSERT_EQ(b->getSegmentCount(), 3);
    EXPECT_EQ(b->getPosition(), Vec2(100, 200));
    EXPECT_EQ(b->getContentSize(), engine::Size(116, 40));
    for (int i = 0; i < 3; ++i)
    {
        // Segment positions are centres relative to the bridge: x is 16, 48 and 80, and y is half
        // the height.
        EXPECT_EQ(b->getSegmentPosition(i), Vec2(16 + 32 * i, 20));
        ASSERT_NE(b->getSegmentCrashParticles(i), nullptr);
        EXPECT_EQ(b->getSegmentCrashParticles(i)->count, 10);
        EXPECT_EQ(b->getSegmentExplosionParticles(i)->count, 20);
        EXPECT_EQ(b->getSegmentExplosionParticles(i)->getPosition(), b->getSegmentPosition(i));
    }
    EXPECT_TRUE(b->isStatic);
    EXPECT_FALSE(b->waiting);
    frames(15);
    EXPECT_TRUE(shows(b->getSegment(0), "gfx/objects/bridge/bridge_left_2.png"));
    EXPECT_TRUE(shows(b->getSegment(1), "gfx/objects/bridge/bridge_middle_2.png"));
    EXPECT_TRUE(shows(b->getSegment(2), "gfx/objects/bridge/bridge_right_2.png"));

    BridgeConstView* c = make<BridgeConstView>(3 * 32 + 20);
    ASSERT_NE(c, nullptr);
    // The end pieces stand one segment outside the row: the first centre minus 32 gives -16, and
    // the last centre, 80, plus 32 gives 112.
    EXPECT_EQ(c->getStartPiece()->getPositionX(), 16 - 32);
    EXPECT_EQ(c->getEndPiece()->getPositionX(), 16 + 3 * 32);
    EXPECT_TRUE(shows(c->getStartPiece(), "gfx/objects/bridge_const/bridge_const_start.png"));

    BridgeConstPartView* part = make<BridgeConstPartView>(3 * 32 + 20);
    ASSERT_NE(part, nullptr);
    // The part has no crash emitters, and the getter reports that with null, so callers must check
    // before using it.
    EXPECT_EQ(part->getSegmentCrashParticles(0), nullptr);
    frames(15);
    EXPECT_TRUE(shows(part->getEndPiece(), "gfx/objects/bridge_const/bridge_const_part_end_2.png"));
}

TEST_F(BridgeViewTest, AWidthWithoutAWholeSegmentIsALoadError)
{
    EXPECT_EQ(make<BridgeView>(20), nullptr);
    EXPECT_EQ(make<BridgeView>(0), nullptr);
    EXPECT_EQ(make<BridgeConstView>(-5), nullptr);
    BridgeView* unsized = BridgeView::create(controller.get());
    EXPECT_FALSE(unsized->load()); // no "width" at all
    // Exactly 32 is the smallest width that loads, giving a single segment.
    EXPECT_NE(make<BridgeView>(32), nullptr);
}

TEST_F(BridgeViewTest, OnlyTheUpperHalfOfASegmentIsHit)
{
    BridgeView* b = make<BridgeView>(5 * 32);
    MapObjectView* s = probe();
    // The shot's position is its centre, so half its height is taken off to put its top edge at a
    // chosen y.
    const float h = s->getContentSize().height;
    // Segment 2 spans x 164..196 and y 220..240 in the parent's space (its upper half).
    EXPECT_TRUE(b->collide(s, Vec2(180, 230)));
    EXPECT_EQ(b->hitSegment, 2);
    // x = 101 falls in segment 0, which spans 100..132. The top edge just meets y = 220, and
    // touching counts as a hit.
    EXPECT_TRUE(b->collide(s, Vec2(101, 220 - 0.5f * h))); // touching the centre line from below
    EXPECT_EQ(b->hitSegment, 0);
    EXPECT_FALSE(b->collide(s, Vec2(180, 219.5f - 0.5f * h))); // wholly below the centre line
    // A miss sets the index back to -1, so a later crash cannot start from the segment of an
    // earlier hit.
    EXPECT_EQ(b->hitSegment, -1);
    EXPECT_FALSE(b->collide(s, Vec2(400, 230)));
}

TEST_F(BridgeViewTest, TheCollapseSpreadsOutwardFromTheHitSegment)
{
    struct Case
    {
        float x; // where the shot hits, in the parent's space
        std::vector<float> delays;
    };
    // The delay is 0.05 s for each segment between it and the hit one. x = 180 is 80 into the
    // bridge, 80 / 32 = 2.5, so segment 2 is hit and both ends wait 0.10 s. x = 110 hits segment
    // 0, and the far end waits 4 * 0.05 = 0.20 s.
    const Case cases[] = {
        {180, {0.10f, 0.05f, 0.0f, 0.05f, 0.10f}},
        {110, {0.0f, 0.05f, 0.10f, 0.15f, 0.20f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.x);
        BridgeView* b = make<BridgeView>(5 * 32);
        // The second collapse, after a restart, plays the loops and delayed falls the first one built.
        for (int round = 0; round < 2; ++round)
        {
            SCOPED_TRACE(round);
            if (round == 1)
            {
                b->restart();
                frames(2);
            }
            // collide() has to come first, because it records the hit segment from which crash()
            // works out the delays.
            ASSERT_TRUE(b->collide(probe(), Vec2(c.x, 230)));
            b->active = false;
            b->crash();
            EXPECT_TRUE(b->isCrashed());
            for (int i = 0; i < 5; ++i)
            {
                EXPECT_NEAR(b->getSegmentDelay(i), c.delays[static_cast<size_t>(i)], 1e-5f) << i;
                // Only the hit segment has fallen at once.
                EXPECT_EQ(b->getSegmentCrashParticles(i)->running, c.delays[static_cast<size_t>(i)] == 0.0f) << i;
            }
            // Long enough for the largest delay, 0.20 s, to pass, so every segment has fallen by
            // now.
            frames(15);
            for (int i = 0; i < 5; ++i)
            {
                EXPECT_TRUE(b->getSegmentCrashParticles(i)->running && b->getSegmentExplosionParticles(i)->running);
            }
            const char* crashed[] = {"left", "middle", "middle", "middle", "right"};
            for (int i = 0; i < 5; ++i)
            {
                // The wreck is animated over three pictures and the segments started at different
                // times, so any of the three is accepted.
                bool wreck = false;
                for (int f = 1; f <= 3; ++f)
                {
                    wreck = wreck || shows(b->getSegment(i), std::string("gfx/objects/bridge/bridge_crashed_") +
                                                                 crashed[i] + "_" + std::to_string(f) + ".png");
                }
                EXPECT_TRUE(wreck) << i;
            }
        }
    }
    // A bridge that was never loaded has no segments, and the getter answers 0 for an index it
    // does not have.
    EXPECT_EQ(BridgeView::create(controller.get())->getSegmentDelay(3), 0.0f);
}

TEST_F(BridgeViewTest, ACrashWithoutAHitOrWithAStaleIndexCollapsesFromTheFirstSegment)
{
    // -1 means no hit, and 7 lies beyond the four segments 0..3. Both fall back to segment 0, so
    // the last segment waits 3 * 0.05 = 0.15 s.
    for (int hit : {-1, 7})
    {
        BridgeView* b = make<BridgeView>(4 * 32);
        b->hitSegment = hit;
        b->active = false;
        b->crash();
        EXPECT_TRUE(b->getSegmentCrashParticles(0)->running) << hit;
        EXPECT_NEAR(b->getSegmentDelay(3), 0.15f, 1e-5f) << hit;
        // The position and width getters accept an index out of range as well and return zeros.
        EXPECT_EQ(b->getSegmentPosition(hit), Vec2(0, 0));
        EXPECT_EQ(b->getSegmentWidth(hit), 0.0f);
    }
}

TEST_F(BridgeViewTest, TheConstantBridgeTakesItsUpperRowAlongAndTheHitSegmentOnlySmokes)
{
    BridgeConstView* c = make<BridgeConstView>(3 * 32);
    BridgeConstPartView* part = make<BridgeConstPartView>(3 * 32);
    // The upper row is a separate object. It must be linked before the crash, or the bridge could
    // not hide it.
    c->setPart(part);
    // x = 150 is 50 into the bridge, and 50 / 32 is about 1.6, so the middle segment is hit.
    ASSERT_TRUE(c->collide(probe(), Vec2(150, 230)));
    ASSERT_EQ(c->hitSegment, 1);
    c->active = false;
    c->crash();
    EXPECT_TRUE(c->getSegmentCrashParticles(1)->running);
    EXPECT_FALSE(c->getSegmentExplosionParticles(1)->running);
    for (int i = 0; i < 3; ++i)
    {
        // The upper row's segments vanish at once, without the delays of the collapse, while its
        // two end pieces stay.
        EXPECT_FALSE(part->getSegment(i)->isVisible());
    }
    EXPECT_TRUE(part->getStartPiece()->isVisible() && part->getEndPiece()->isVisible());
    frames(10);
    EXPECT_TRUE(c->getSegmentExplosionParticles(0)->running); // the others explode

    // The restart of the lower bridge must also show the upper row again; the part itself is not
    // restarted here.
    c->restart();
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(part->getSegment(i)->isVisible());
    }
}

TEST_F(BridgeViewTest, RestartBringsTheBridgeBackWholeUnmirroredWithEmittersHidden)
{
    // Tests the usual row and the special case of one segment. x = 110 lies in segment 0 for both
    // widths.
    for (float width : {5 * 32.0f, 32.0f})
    {
        SCOPED_TRACE(width);
        BridgeView* b = make<BridgeView>(width);
        const int n = b->getSegmentCount();
        b->collide(probe(), Vec2(110, 230));
        b->active = false;
        b->crash();
        frames(30);
        // Refreshing goes on after the collapse, so the restart also has to undo whatever state
        // those calls leave behind.
        for (int i = 0; i < 20; ++i)
        {
            b->refresh(kFrame);
        }
        b->restart();
        EXPECT_TRUE(b->active);
        EXPECT_FALSE(b->isCrashed());
        frames(15);
        for (int i = 0; i < n; ++i)
        {
            EXPECT_FALSE(b->getSegment(i)->isFlippedX());
            EXPECT_FALSE(b->getSegmentCrashParticles(i)->isVisible() || b->getSegmentCrashParticles(i)->running);
            EXPECT_FALSE(b->getSegmentExplosionParticles(i)->isVisible());
        }
        if (n == 1)
        {
            // A single segment uses the left picture and is still on its first frame after the 15
            // frames in which longer bridges reach their second.
            EXPECT_TRUE(shows(b->getSegment(0), "gfx/objects/bridge/bridge_left_1.png")); // not the wreck
        }
        else
        {
            EXPECT_TRUE(shows(b->getSegment(1), "gfx/objects/bridge/bridge_middle_2.png"));
            // Exactly one action must run: a second one would mean that the restart stacked a new
            // loop on the old.
            EXPECT_EQ(b->getSegment(1)->getNumberOfRunningActions(), 1u);
        }
    }
}
