// Mines, radars, rings and rocks.
#include "ObjectsFixture.h"

#include "BalloonMineView.h"
#include "MagneticMineView.h"
#include "ParticlesCrashView.h"
#include "ParticlesExplosionView.h"
#include "RadarView.h"
#include "RingView.h"
#include "RockView.h"

#include <functional>

using engine::Value;

namespace
{
using HazardsTest = ObjectsTest;
}

// Each object is moved once as it was created, then given properties that would make an ordinary
// object patrol, to show that these three ignore them.
TEST_F(HazardsTest, MinesRadarsAndRingsNeverMoveAndShowAStillFrameWhenToldTo)
{
    GameController* g = controller.get();
    const std::pair<std::function<MapObjectView*()>, const char*> cases[] = {
        {[g] { return MagneticMineView::create(g); }, "gfx/objects/magnetic_mine/magnetic_mine_2.png"},
        {[g] { return RadarView::create(g); }, "gfx/objects/radar/radar_2.png"},
        {[g] { return RingView::create(g); }, "gfx/objects/ring/ring_2.png"},
    };
    for (const auto& [make, second] : cases)
    {
        SCOPED_TRACE(second);
        MapObjectView* o = add(make());
        ASSERT_TRUE(o->load());
        o->move();
        frames(20); // past the first frame of every loop
        // Twenty frames are about 0.33 s. The loops need not share one frame delay, so an object
        // passes either by showing its second frame or by having exactly one action running.
        EXPECT_TRUE(shows(o->sprite, second) || o->sprite->getNumberOfRunningActions() == 1u);
        o->setProperties({{"static", Value(false)}, {"speedx", Value(50)}, {"maxx", Value(500)}});
        // The properties arrive after the first move, so restart is what sets the object going
        // again under them.
        o->restart();
        refresh(o, 30);
        EXPECT_EQ(o->getPositionX(), 0.0f);
        EXPECT_EQ(o->sprite->getNumberOfRunningActions(), 0u); // no side loop: a still frame
    }
}

TEST_F(HazardsTest, ADestroyedMagneticMineShowsOnlyItsSmoke)
{
    MagneticMineView* m = add(MagneticMineView::create(controller.get()));
    ASSERT_TRUE(m->load());
    // This mine has no explosion emitter, so crash and restart must both work with that pointer
    // null.
    EXPECT_EQ(m->explosionParticles, nullptr);
    EXPECT_EQ(m->crashParticles->count, 15);
    m->move();
    m->active = false;
    m->crash();
    // 70 frames are about 1.17 s, long enough for the delayed hiding of the whole node to have
    // happened.
    refresh(m, 70);
    EXPECT_FALSE(m->isVisible());
    m->restart();
    // Node and sprite are checked separately, because a visible node with a hidden sprite would
    // show nothing.
    EXPECT_TRUE(m->isVisible() && m->sprite->isVisible());
}

TEST_F(HazardsTest, ABalloonMinePatrolsWithItsSideLoopMirroredForTheLeft)
{
    BalloonMineView* b = add(BalloonMineView::create(controller.get(), false));
    ASSERT_TRUE(b->load());
    EXPECT_EQ(b->speedX, 35);
    // No "speedx" is given, so the speed of 35 the mine came with stays in force. One second at
    // that speed ends at -35, short of the -100 bound, so no turn gets in the way.
    b->setProperties({{"static", Value(false)}, {"direction", Value("left")}, {"minx", Value(-100)}});
    b->move();
    frames(1);
    EXPECT_TRUE(b->sprite->isFlippedX());
    EXPECT_TRUE(shows(b->sprite, "gfx/objects/balloon_mine/balloon_mine_3.png"));
    b->refresh(1.0f);
    EXPECT_FLOAT_EQ(b->getPositionX(), -35);
}

TEST_F(HazardsTest, AShotRockTurnsToRubbleAndComesBackWhole)
{
    struct Case
    {
        bool big, water;
        MapObjectType type;
        const char* whole;
        const char* rubble; // the first frame of its rubble
        bool loops;
    };
    const Case cases[] = {
        {false, false, MapObjectType::Rock, "gfx/objects/rock/rock.png", "gfx/objects/rock/rock_crashed.png", false},
        {true, false, MapObjectType::RockBig, "gfx/objects/rock/rock_big.png", "gfx/objects/rock/rock_big_crashed.png",
         false},
        {false, true, MapObjectType::RockWater, "gfx/objects/rock/rock_water.png",
         "gfx/objects/rock/rock_water_crashed_1.png", true},
        {true, true, MapObjectType::RockWaterBig, "gfx/objects/rock/rock_water_big.png",
         "gfx/objects/rock/rock_water_big_crashed_1.png", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.whole);
        RockView* r = add(RockView::create(controller.get(), c.big, c.water));
        ASSERT_TRUE(r->load());
        EXPECT_EQ(r->type, c.type);
        EXPECT_EQ(r->explosionParticles->count, c.big ? 25 : 15);
        EXPECT_EQ(r->crashParticles->count, c.big ? 20 : 10);
        r->move();
        EXPECT_TRUE(shows(r->sprite, c.whole));
        r->active = false;
        r->crash();
        // The rubble loop needs one director frame before its first picture is on the sprite.
        frames(1);
        EXPECT_TRUE(shows(r->sprite, c.rubble));
        EXPECT_EQ(r->sprite->getNumberOfRunningActions(), c.loops ? 1u : 0u);
        // 90 frames are 1.5 s, well past the point where an object that hides after its crash
        // would be gone.
        refresh(r, 90);
        EXPECT_TRUE(r->isVisible() && r->sprite->isVisible()); // rubble is never hidden
        EXPECT_TRUE(r->explosionParticles->running);
        r->restart();
        EXPECT_FALSE(r->isCrashed());
        EXPECT_TRUE(shows(r->sprite, c.whole));
    }

    // Mirrored anew each time its look is set.
    RockView* r = add(RockView::create(controller.get(), false, false));
    ASSERT_TRUE(r->load());
    int mirrored = 0;
    // If both sides are equally likely, about 20 of 40 come out mirrored. The limits accept 6 to
    // 34, which rules out a fixed look without asking for an exact split, and the fixture's random
    // sequence is repeatable.
    for (int i = 0; i < 40; ++i)
    {
        r->runNormalAnimation();
        mirrored += r->sprite->isFlippedX() ? 1 : 0;
    }
    EXPECT_GT(mirrored, 5);
    EXPECT_LT(mirrored, 35);
}
