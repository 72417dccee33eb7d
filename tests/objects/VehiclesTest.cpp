// Enemy vehicles: the vehicle pattern with its sizes and speeds, the jet's and the UFO's crossing, the soldier,
// and the refuelling aircraft.
#include "ObjectsFixture.h"

#include "AircraftView.h"
#include "BoatView.h"
#include "HeliView.h"
#include "JetView.h"
#include "ParticlesCrashView.h"
#include "ParticlesExplosionView.h"
#include "SoldierView.h"
#include "UfoView.h"

#include <cmath>

using engine::Value;
using engine::Vec2;

namespace
{
using VehiclesTest = ObjectsTest;
}

// Loads enemy vehicles and the refuelling aircraft, moves them in small steps, and checks speed,
// facing, frames, crash and restart. The usual order is load, setProperties, move, and then
// refresh or frames; properties set after load replace its defaults. Refresh drives movement and
// particles, while frames runs the sprite loops, so a loop is checked only after at least one
// frame. A crash is set up by clearing active first, and restart has to undo what the crash left
// behind.
TEST_F(VehiclesTest, BigVariantsChangeKindSpeedAndEmitters)
{
    struct Case
    {
        MapObjectView* object;
        MapObjectType type;
        float speed;
        int explosion;
        int crash;
    };
    GameController* g = controller.get();
    const Case cases[] = {
        {BoatView::create(g, false), MapObjectType::Boat, 70, 15, 10},
        {BoatView::create(g, true), MapObjectType::BoatBig, 30, 25, 20},
        {HeliView::create(g, false), MapObjectType::Heli, 50, 15, 10},
        {HeliView::create(g, true), MapObjectType::HeliBig, 30, 25, 20},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        ASSERT_TRUE(c.object->load());
        EXPECT_EQ(c.object->type, c.type);
        EXPECT_TRUE(c.object->enemy);
        EXPECT_EQ(c.object->speedX, c.speed);
        EXPECT_EQ(c.object->explosionParticles->count, c.explosion);
        EXPECT_EQ(c.object->crashParticles->count, c.crash);
        // The spreads are shares of the vehicle's own size, so a big variant also bursts wider: at
        // a width of 100 the explosion spreads by 50.
        EXPECT_FLOAT_EQ(c.object->explosionParticles->spreadX, 0.5f * c.object->getContentSize().width);
        EXPECT_FLOAT_EQ(c.object->crashParticles->spreadY, 0.4f * c.object->getContentSize().height);
    }
    // Properties given after load win over its speed.
    BoatView* b = BoatView::create(g, false);
    b->load();
    b->setProperties({{"speedx", Value(12)}});
    EXPECT_EQ(b->speedX, 12.0f);
}

TEST_F(VehiclesTest, TheVehiclePatternLoopsItsFramesAndCrashesInTwoSteps)
{
    HeliView* h = add(HeliView::create(controller.get(), false));
    ASSERT_TRUE(h->load());
    // The range is wide enough that the helicopter does not reach an end and turn during the test.
    h->setProperties(
        {{"static", Value(false)}, {"direction", Value("left")}, {"maxx", Value(1000)}, {"minx", Value(-1000)}});
    h->move();
    frames(1); // a loop shows its first frame on its first step
    EXPECT_TRUE(shows(h->sprite, "gfx/objects/heli/heli_4.png"));
    EXPECT_TRUE(h->sprite->isFlippedX()); // side frames face right, mirrored for the left
    frames(13);
    EXPECT_TRUE(shows(h->sprite, "gfx/objects/heli/heli_5.png")); // the rotor turns
    h->active = false;
    h->crash();
    // The first step hides only the picture. The object stays visible so that its particles can be
    // seen, and goes after one second.
    EXPECT_FALSE(h->sprite->isVisible());
    EXPECT_TRUE(h->isVisible());
    // 59 frames end just short of the second, and the 2 further down make 61, just past it.
    refresh(h, 59);
    EXPECT_TRUE(h->isVisible());
    // Finished is accepted too, because the burst may be over by now.
    EXPECT_TRUE(h->explosionParticles->getParticle(0)->isVisible() || h->explosionParticles->finished);
    refresh(h, 2);
    EXPECT_FALSE(h->isVisible());
    h->restart();
    // The crash hid both the sprite and the object, so restart has to show both again.
    EXPECT_TRUE(h->isVisible() && h->sprite->isVisible() && h->active);
    frames(1);
    EXPECT_TRUE(shows(h->sprite, "gfx/objects/heli/heli_4.png"));
}

TEST_F(VehiclesTest, AJetWrapsAcrossItsRangeAndNeverTurns)
{
    JetView* j = add(JetView::create(controller.get()));
    ASSERT_TRUE(j->load());
    EXPECT_FALSE(j->isStatic);
    j->setProperties({{"x", Value(490)}, {"y", Value(50)}});
    j->move();
    j->minX = -64;
    j->maxX = 544;
    ASSERT_TRUE(j->movingRight);
    // 40 points in 0.1 s, which is 400 a second.
    j->refresh(0.1f); // 530
    EXPECT_FLOAT_EQ(j->getPositionX(), 530);
    // Another 40 would reach 570. The 26 points beyond the limit are dropped and the jet starts
    // exactly at minX.
    j->refresh(0.1f); // past 544: at minX in the same frame
    EXPECT_FLOAT_EQ(j->getPositionX(), -64);
    EXPECT_TRUE(j->movingRight);
    EXPECT_EQ(j->getPositionY(), 50);

    // Turned round by hand at -64, so the next 4 points to the left already cross minX.
    j->switchHorizontalMove();
    j->refresh(0.01f); // below minX: at maxX
    EXPECT_FLOAT_EQ(j->getPositionX(), 544);
    EXPECT_TRUE(j->movingLeft);

    // Static or inactive: no move, but the emitters still play.
    for (bool isStatic : {true, false})
    {
        // The first pass is static but active, the second inactive but not static, so each
        // condition must stop the jet by itself.
        j->isStatic = isStatic;
        j->active = isStatic;
        j->explosionParticles->start();
        const float x = j->getPositionX();
        j->refresh(0.1f);
        EXPECT_EQ(j->getPositionX(), x);
        EXPECT_TRUE(j->explosionParticles->getParticle(0)->isVisible());
        // Resets the emitters, so the second pass cannot succeed on particles left from the first.
        j->restartParticles();
    }
}

TEST_F(VehiclesTest, AUfoBobsSixtyPointsAroundItsStartEvenWhileWaiting)
{
    UfoView* u = add(UfoView::create(controller.get()));
    ASSERT_TRUE(u->load());
    u->setProperties({{"x", Value(100)}, {"y", Value(400)}, {"waiting", Value(true)}});
    u->move();
    float low = 1e9f, high = -1e9f;
    // 300 frames are 5 s. At 75 points a second a full swing of 120 points takes 1.6 s, so both
    // ends are reached about three times.
    for (int i = 0; i < 300; ++i)
    {
        u->refresh(kFrame);
        low = std::min(low, u->getPositionY());
        high = std::max(high, u->getPositionY());
    }
    EXPECT_EQ(u->getPositionX(), 100); // waiting: no crossing
    // One frame moves the craft 1.25 points, so it can pass the end of the swing by about that
    // much before it turns.
    EXPECT_NEAR(high, 430, 1.5f);
    EXPECT_NEAR(low, 370, 1.5f);
    EXPECT_FLOAT_EQ(std::fabs(u->speedY), 75);

    // Restarted half-way down a swing: back at its start height, swinging up from there.
    while (u->speedY > 0)
    {
        u->refresh(kFrame);
    }
    // 0.2 s at 75 a second puts it 15 points below the top, so restart has a real offset to clear.
    u->refresh(0.2f);
    u->restart();
    EXPECT_EQ(u->getPositionY(), 400);
    // Height and swing offset must be reset together; with only one of them reset, the next swings
    // would be centred away from 400.
    EXPECT_EQ(u->bob, 0.0f);
    high = -1e9f;
    low = 1e9f;
    for (int i = 0; i < 300; ++i)
    {
        u->refresh(kFrame);
        low = std::min(low, u->getPositionY());
        high = std::max(high, u->getPositionY());
    }
    EXPECT_NEAR(high, 430, 1.5f);
    EXPECT_NEAR(low, 370, 1.5f);
}

TEST_F(VehiclesTest, ASoldierNeverMovesFacesHisWayAndHisParticlesPlay)
{
    SoldierView* s = add(SoldierView::create(controller.get()));
    ASSERT_TRUE(s->load());
    // He is given a speed and is not static, so standing still has to come from the soldier
    // himself.
    s->setProperties({{"static", Value(false)},
                      {"speedx", Value(80)},
                      {"direction", Value("left")},
                      {"maxx", Value(500)},
                      {"minx", Value(-500)}});
    s->move();
    frames(1);
    EXPECT_TRUE(s->sprite->isFlippedX());
    // He faces left without moving left: the mirroring follows the direction, not the movement
    // flags.
    EXPECT_FALSE(s->movingLeft || s->movingRight);
    EXPECT_TRUE(shows(s->sprite, "gfx/objects/soldier/soldier_3.png"));
    frames(13);
    EXPECT_TRUE(shows(s->sprite, "gfx/objects/soldier/soldier_4.png"));
    // At 80 points a second these 30 frames would carry a moving object 40 points.
    refresh(s, 30);
    EXPECT_EQ(s->getPositionX(), 0);

    s->direction = MapObjectView::kRight;
    s->isStatic = true;
    // Repeated calls must replace the running loop; the count below would show loops piling up.
    for (int i = 0; i < 5; ++i)
    {
        s->move();
    }
    frames(1);
    EXPECT_FALSE(s->sprite->isFlippedX()); // turned back to the right
    EXPECT_EQ(s->sprite->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(shows(s->sprite, "gfx/objects/soldier/soldier_1.png"));

    s->active = false;
    s->crash();
    s->refresh(kFrame);
    EXPECT_TRUE(s->explosionParticles->getParticle(0)->isVisible());
    EXPECT_TRUE(s->crashParticles->getParticle(0)->isVisible());
}

TEST_F(VehiclesTest, TheRefuellingAircraftBecomesAWreckAndRefuelsOnlyInItsOwnBox)
{
    for (bool extended : {false, true})
    {
        SCOPED_TRACE(extended);
        AircraftView* a = add(AircraftView::create(controller.get(), extended));
        ASSERT_TRUE(a->load());
        EXPECT_FALSE(a->enemy);
        EXPECT_EQ(a->explosionParticles->count, 25);
        a->move();
        const char* first =
            extended ? "gfx/objects/aircraft/aircraft_ext_1.png" : "gfx/objects/aircraft/aircraft_1.png";
        EXPECT_TRUE(shows(a->sprite, first));
        // A plain aircraft has no part, so the checks on the part further down are made for the
        // extended one only.
        EXPECT_EQ(a->getPart() != nullptr, extended);

        const engine::Size size = a->getContentSize();
        AircraftView* other = AircraftView::create(controller.get(), false);
        other->setContentSize(engine::Size(10, 10));
        // The other box is 10 high, so its centre 5 points below the lower edge makes the two just
        // touch, which counts.
        EXPECT_TRUE(a->collide(other, Vec2(0, -0.5f * size.height - 5)));
        if (extended)
        {
            // The part hangs below the box: flying through it does not refuel.
            EXPECT_LT(a->getPart()->getPositionY(), -0.5f * size.height);
            EXPECT_FALSE(a->collide(other, Vec2(0, a->getPart()->getPositionY())));
        }

        a->active = false;
        a->crash();
        // 1.5 s after the crash it is still in view, where a helicopter would have vanished after
        // one.
        frames(90);
        EXPECT_TRUE(a->isVisible() && a->sprite->isVisible());
        EXPECT_TRUE(a->isCrashed());
        bool wreck = false;
        // The wreck moves through three pictures, and which one shows at this moment does not
        // matter.
        for (int f = 1; f <= 3; ++f)
        {
            wreck = wreck || shows(a->sprite, "gfx/objects/aircraft/aircraft_crashed_" + std::to_string(f) + ".png");
        }
        EXPECT_TRUE(wreck);
        if (extended)
        {
            EXPECT_FALSE(a->getPart()->isVisible());
        }
        a->restart();
        // One frame lets the restarted loop show its first picture.
        frames(1);
        EXPECT_FALSE(a->isCrashed());
        EXPECT_TRUE(shows(a->sprite, first));
        if (extended)
        {
            EXPECT_TRUE(a->getPart()->isVisible());
        }
    }
}
