// Shots: their look by skin, flight, the hit of an object or of the terrain, and when they leave the list.
#include "ObjectsFixture.h"

#include "ParticlesExplosionView.h"
#include "ShotView.h"

namespace
{

// Fires shots with different skins and checks their frames, their flight and the two ways they
// end. Hitting an object hides a shot at once, while hitting the terrain lets a shot with
// particles stay until its explosion has played. A test clears active itself before it reports the
// hit, and done() then tells whether the shot could be dropped. The explosion needs both refresh
// and frames to run to its end.
class ShotViewTest : public ObjectsTest
{
protected:
    ShotView* fire(PlayerPlane plane)
    {
        // The plane comes first, since the shot type read on the next line depends on it.
        player()->setPlane(plane);
        ShotView* shot = ShotView::create(controller.get(), player()->shotType);
        EXPECT_NE(shot, nullptr);
        EXPECT_TRUE(shot->load());
        shot->setPosition(100, 100);
        shot->speedX = 0;
        shot->speedY = player()->shotSpeed;
        shot->move();
        return add(shot);
    }
    /// What the map layer checks to drop a shot from its list.
    static bool done(ShotView* s) { return !s->active && !s->isActive(); }
};

} // namespace

TEST_F(ShotViewTest, ShotsTakeTheSkinsFramesAndTheAh64FiresTheNormalOnes)
{
    const std::pair<PlayerPlane, const char*> cases[] = {
        {PlayerPlane::Normal, "normal"}, {PlayerPlane::Mouse, "mouse"}, {PlayerPlane::Ah64, "normal"},
        {PlayerPlane::A10, "a10"},       {PlayerPlane::Boat1, "boat1"}, {PlayerPlane::Hover1, "hover1"},
    };
    for (const auto& [plane, folder] : cases)
    {
        SCOPED_TRACE(folder);
        ShotView* s = fire(plane);
        EXPECT_EQ(s->type, MapObjectType::Shot);
        EXPECT_TRUE(shows(s->sprite, std::string("gfx/objects/shots/") + folder + "/shots_1.png"));
        // 7 frames are about 0.12 s, enough to reach the second picture.
        frames(7);
        EXPECT_TRUE(shows(s->sprite, std::string("gfx/objects/shots/") + folder + "/shots_2.png"));
        EXPECT_EQ(s->hasParticles, plane == PlayerPlane::Boat1 || plane == PlayerPlane::Hover1);
    }
}

TEST_F(ShotViewTest, AShotFliesWhileActiveAndHitsByItsFullBox)
{
    ShotView* s = fire(PlayerPlane::Normal);
    s->refresh(0.5f);
    EXPECT_FLOAT_EQ(s->getPositionY(), 100 + 0.5f * player()->shotSpeed);
    const engine::Size size = s->getContentSize();
    ShotView* other = fire(PlayerPlane::Normal);
    // Two equal boxes touch when their centres are one width apart, and touching counts as a hit;
    // half a point more is a miss.
    EXPECT_TRUE(s->collide(other, s->getPosition() + engine::Vec2(size.width, 0)));
    EXPECT_FALSE(s->collide(other, s->getPosition() + engine::Vec2(size.width + 0.5f, 0)));
    s->active = false;
    const float y = s->getPositionY();
    s->refresh(0.5f);
    EXPECT_EQ(s->getPositionY(), y);
}

TEST_F(ShotViewTest, HittingAnObjectEndsEveryShotAtOnce)
{
    for (PlayerPlane plane : {PlayerPlane::Normal, PlayerPlane::Hover1})
    {
        ShotView* s = fire(plane);
        s->active = false;
        s->crash();
        EXPECT_FALSE(s->isVisible());
        EXPECT_TRUE(done(s));
        // Shots without particles have no emitter, so the pointer is checked first.
        if (s->explosionParticles)
        {
            EXPECT_FALSE(s->explosionParticles->running); // no explosion on an object
        }
    }
}

TEST_F(ShotViewTest, HittingTheTerrainEndsAPlainShotAtOnceAndLetsAnExplosionPlayForASecond)
{
    ShotView* plain = fire(PlayerPlane::Normal);
    plain->active = false;
    plain->crashGround();
    EXPECT_TRUE(done(plain));

    ShotView* s = fire(PlayerPlane::Boat1);
    s->active = false;
    s->crashGround();
    EXPECT_TRUE(s->isVisible());
    // Only the picture goes; the shot itself stays visible so that its explosion can still be
    // seen.
    EXPECT_FALSE(s->sprite->isVisible());
    EXPECT_TRUE(s->explosionParticles->running);
    EXPECT_FALSE(done(s));
    for (int i = 0; i < 50; ++i)
    {
        s->refresh(kFrame);
        frames(1);
    }
    // 50 frames are 0.83 s, still inside the second; the 15 below bring it to 1.08 s.
    EXPECT_FALSE(done(s));
    for (int i = 0; i < 15; ++i)
    {
        s->refresh(kFrame);
        frames(1);
    }
    // The spent shot leaves the list: its hide clears `shown`.
    EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(done(s));
}
