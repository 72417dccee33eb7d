// The crash and explosion emitters: counts, start, per-frame update, end and restart.
#include "ObjectsFixture.h"

#include "ParticlesCrashView.h"
#include "ParticlesExplosionView.h"

#include "Misc.h"

#include <cmath>

namespace
{
using ParticlesTest = ObjectsTest;
}

TEST_F(ParticlesTest, CountsAreClampedAndParticlesStartHiddenWithinTheSpread)
{
    struct Case
    {
        int asked;
        int crash;
        int explosion;
    };
    // Crash emitters stop at 20 particles and explosions at 25, so asking for 30 gives 20 and 25.
    // Asking for 20 fits both, and -3 becomes 0.
    for (const Case& c : {Case{30, 20, 25}, Case{20, 20, 20}, Case{0, 0, 0}, Case{-3, 0, 0}})
    {
        SCOPED_TRACE(c.asked);
        ParticlesCrashView* crash = ParticlesCrashView::create(c.asked, 10, 4);
        ParticlesExplosionView* explosion = ParticlesExplosionView::create(c.asked, 10, 4);
        ASSERT_TRUE(crash && crash->load());
        ASSERT_TRUE(explosion && explosion->load());
        EXPECT_EQ(crash->count, c.crash);
        EXPECT_EQ(explosion->count, c.explosion);
        // Each particle is one child sprite, so the limit must hold for what was built and not
        // just for the stored count.
        EXPECT_EQ(crash->getChildrenCount(), static_cast<size_t>(c.crash));
        EXPECT_EQ(explosion->getChildrenCount(), static_cast<size_t>(c.explosion));
        for (int i = 0; i < c.crash; ++i)
        {
            engine::Sprite* s = crash->getParticle(i);
            EXPECT_FALSE(s->isVisible());
            // The spread reaches to both sides of the centre: x from -10 to 10, y from -4 to 4.
            EXPECT_LE(std::fabs(s->getPositionX()), 10.0f);
            EXPECT_LE(std::fabs(s->getPositionY()), 4.0f);
            EXPECT_TRUE(s->getScale() >= 0.8f && s->getScale() < 1.3f);
            const engine::Color3B& grey = s->getColor();
            EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b && grey.r >= 100 && grey.r <= 254);
        }
        for (int i = 0; i < c.explosion; ++i)
        {
            engine::Sprite* s = explosion->getParticle(i);
            const engine::Color3B& c3 = s->getColor();
            EXPECT_TRUE(c3.b == 0 && c3.r >= 100 && (c3.g == 0 || c3.g == c3.r)); // red or yellow
            // The step is taken off the opacity once per refresh, so an explosion particle that
            // only fades lasts between 19 frames (step 14) and 26 frames (step 10).
            EXPECT_TRUE(explosion->getFadeStep(i) >= 10 && explosion->getFadeStep(i) <= 14);
        }
    }
}

TEST_F(ParticlesTest, AnEmitterThatWasNeverStartedDoesNothing)
{
    ParticlesExplosionView* e = ParticlesExplosionView::create(5, 0, 0);
    ASSERT_TRUE(e->load());
    // Ten seconds would be far more than enough to end a started emitter, so unchanged particles
    // show that refresh does nothing before start. They are hidden by their visible flag and keep
    // full opacity.
    e->refresh(10.0f);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_FALSE(e->getParticle(i)->isVisible());
        EXPECT_EQ(e->getParticle(i)->getOpacity(), 255);
        EXPECT_EQ(e->getParticle(i)->getPosition(), engine::Vec2(0, 0));
    }
}

TEST_F(ParticlesTest, ExplosionParticlesFadeByTheirStepEveryFrameThenTheEmitterFinishes)
{
    ParticlesExplosionView* e = ParticlesExplosionView::create(3, 0, 0);
    ASSERT_TRUE(e->load());
    e->start();
    EXPECT_TRUE(e->isVisible());
    // The step can differ from one particle to the next, so the test reads it and works out the
    // expected fade from it.
    const int step = e->getFadeStep(0);
    const float startScale = e->getParticle(0)->getScale();
    int expected = 255;
    int frame = 0;
    while (e->isLive(0))
    {
        e->refresh(1.0f / 60.0f);
        ++frame;
        expected -= step;
        // A particle that dies stays visible at opacity 0, so its death has to be read from isLive
        // and not from the visible flag.
        EXPECT_TRUE(e->getParticle(0)->isVisible());
        EXPECT_EQ(e->getParticle(0)->getOpacity(), expected > 0 ? expected : 0) << frame;
        // The slowest fade takes 26 frames, so 30 leaves some room and also keeps the loop from
        // running forever.
        ASSERT_LE(frame, 30);
    }
    // This is 255 / step rounded up: step 10 gives 264 / 10 = 26, step 14 gives 268 / 14 = 19.
    EXPECT_EQ(frame, (255 + step - 1) / step);            // dies on the frame its opacity would reach 0 or less
    EXPECT_EQ(e->getParticle(0)->getScale(), startScale); // fades at its size
    // The other two may have slower fades. The emitter finishes only on a refresh that finds none
    // alive, which is one later than the last death.
    while (e->isLive(1) || e->isLive(2))
    {
        e->refresh(1.0f / 60.0f);
    }
    EXPECT_FALSE(e->finished);
    e->refresh(1.0f / 60.0f); // the first frame with no live particle
    EXPECT_TRUE(e->finished);

    // One long frame ends every particle through the scale test (scale below 0.8, shrinking 1.0 or more a second).
    ParticlesExplosionView* slow = ParticlesExplosionView::create(25, 0, 0);
    ASSERT_TRUE(slow->load());
    slow->start();
    // One refresh takes off a single fade step, at most 14 of 255, however long it is. The fade
    // therefore cannot be what ends the particles here.
    slow->refresh(0.8f);
    for (int i = 0; i < 25; ++i)
    {
        EXPECT_FALSE(slow->isLive(i)) << i;
        EXPECT_EQ(slow->getParticle(i)->getOpacity(), 0);
    }
}

TEST_F(ParticlesTest, CrashParticlesShrinkAwayAndComeBackHiddenOnRestart)
{
    ParticlesCrashView* c = ParticlesCrashView::create(4, 5, 5);
    ASSERT_TRUE(c->load());
    c->start();
    const engine::Vec2 before = c->getParticle(0)->getPosition();
    const float scaleBefore = c->getParticle(0)->getScale();
    c->refresh(0.1f);
    EXPECT_TRUE(c->getParticle(0)->isVisible());
    EXPECT_EQ(c->getParticle(0)->getOpacity(), 255); // full opacity while shrinking
    EXPECT_LT(c->getParticle(0)->getScale(), scaleBefore);
    const float moved = (c->getParticle(0)->getPosition() - before).length();
    // Each axis moves 10 to 50 units a second, so in 0.1 s the straight distance lies between
    // about 1.41 and 7.07, with 0.01 allowed for rounding.
    EXPECT_TRUE(moved >= 0.1f * 10 * std::sqrt(2.0f) - 0.01f && moved <= 0.1f * 50 * std::sqrt(2.0f) + 0.01f);
    int frames = 0;
    while (!c->finished)
    {
        // No director frame runs in this loop; the emitter advances through refresh alone.
        c->refresh(1.0f / 60.0f);
        ASSERT_LE(++frames, 60); // gone within about 0.95 s
    }
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FALSE(c->isLive(i));
        EXPECT_EQ(c->getParticle(i)->getOpacity(), 0);
        // Dead crash particles rest at scale 1 with opacity 0, so it is the opacity that keeps
        // them from being seen.
        EXPECT_FLOAT_EQ(c->getParticle(i)->getScale(), 1.0f);
    }
    // Restart returns the emitter to its loaded state, with particles alive but hidden, and does
    // not set it running; start has to be called again for that.
    c->restart();
    EXPECT_FALSE(c->running || c->finished);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(c->isLive(i));
        EXPECT_FALSE(c->getParticle(i)->isVisible());
        EXPECT_EQ(c->getParticle(i)->getOpacity(), 255);
        EXPECT_TRUE(c->getParticle(i)->getScale() >= 0.8f && c->getParticle(i)->getScale() < 1.3f);
    }
    EXPECT_EQ(c->getChildrenCount(), 4u); // the sprites are reused
}
