// The player's craft: skins, steering looks, gauges, messages, the barrel roll, new lives and the spray.
#include "ObjectsFixture.h"

#include "ParticlesCrashView.h"
#include "ParticlesExplosionView.h"
#include "PlayerView.h"

#include "Misc.h"

namespace
{

// Builds a craft for a chosen skin, drives it by steering or direct calls, and checks what can be
// seen from outside: sprite frames, opacity, speeds and collision flags. Speeds, fuel and progress
// come from the shared player(), so a test changes the player first and then lets the view read
// it. Time passes in two ways: frames() runs animations and timed waits, while refresh() on the
// view updates movement and gauges. Frame counts therefore stand for seconds at 60 a second,
// chosen to fall just before or just after a limit.
class PlayerViewTest : public ObjectsTest
{
protected:
    // The checks are EXPECT because ASSERT macros return without a value and do not compile in a
    // function that returns a pointer.
    PlayerView* make(PlayerPlane plane = PlayerPlane::Normal)
    {
        // The skin has to be set on the player before the view is created, because the view is
        // built for the player's current plane.
        player()->setPlane(plane);
        PlayerView* view = PlayerView::create(controller.get());
        EXPECT_NE(view, nullptr);
        EXPECT_TRUE(view->load());
        add(view);
        return view;
    }
    /// Steers for one frame.
    void steer(PlayerView* p, float x, float y)
    {
        // updateSpeeds turns the stick position into speeds and a look; the refresh after it
        // already moves the craft by one frame.
        p->updateSpeeds(x, y);
        p->refresh(kFrame);
        frames(1);
    }
    std::string skin(PlayerView* p, const char* name) const
    {
        return std::string("gfx/objects/plane/") + PlayerView::skinFolder(p->plane) + "/" + name;
    }
};

} // namespace

TEST_F(PlayerViewTest, EverySkinLoadsItsFramesSprayAndGauges)
{
    const char* folders[] = {"normal", "mouse", "pig", "ufo", "ah64", "a10", "boat1", "hover1"};
    // The loop number is cast straight to PlayerPlane, so the folder names must stay in the order
    // of the enum.
    for (int plane = 0; plane < 8; ++plane)
    {
        SCOPED_TRACE(folders[plane]);
        PlayerView* p = make(static_cast<PlayerPlane>(plane));
        EXPECT_EQ(p->type, MapObjectType::Player);
        EXPECT_STREQ(PlayerView::skinFolder(plane), folders[plane]);
        EXPECT_TRUE(shows(p->sprite, std::string("gfx/objects/plane/") + folders[plane] + "/plane_1.png"));
        EXPECT_EQ(p->getContentSize(), p->sprite->getContentSize());
        ASSERT_NE(p->getSpray(), nullptr);
        EXPECT_LT(p->getSpray()->getPositionY(), 0.0f); // under the craft
        EXPECT_FALSE(p->getFuelGauge()->isVisible() || p->getRescueGauge()->isVisible());
        EXPECT_FALSE(p->getFuelLowSprite()->isVisible() || p->getMessageSprite()->isVisible());
        EXPECT_EQ(p->explosionParticles->count, 20);
        EXPECT_EQ(p->crashParticles->count, 20);
        EXPECT_FALSE(p->explosionParticles->isVisible() || p->crashParticles->isVisible());
    }
    // A number outside the known skins falls back to the normal folder.
    EXPECT_STREQ(PlayerView::skinFolder(42), "normal");
}

TEST_F(PlayerViewTest, SteeringPicksOneLookAndNeverRestartsIt)
{
    PlayerView* p = make();
    p->startFly();
    const float forward = player()->forwardSpeed;

    steer(p, -0.5f, 0.9f); // sideways wins over forward
    EXPECT_TRUE(p->animLeft);
    EXPECT_FALSE(p->animFront);
    EXPECT_TRUE(shows(p->sprite, skin(p, "plane_left_1.png")));
    frames(30); // once: ends on its second frame
    EXPECT_TRUE(shows(p->sprite, skin(p, "plane_left_2.png")));
    steer(p, -0.6f, 0.0f); // still left: not restarted
    EXPECT_TRUE(shows(p->sprite, skin(p, "plane_left_2.png")));

    steer(p, 0.1f, 0.15f); // the dead zone: the normal look once
    EXPECT_TRUE(p->animNormal && !p->animLeft);
    // A second look stacked on the one already there would make this two.
    EXPECT_EQ(p->sprite->getNumberOfRunningActions(), 1u);
    steer(p, 0.0f, -0.1f);
    EXPECT_EQ(p->sprite->getNumberOfRunningActions(), 1u);

    steer(p, 0.0f, 1.0f);
    EXPECT_TRUE(p->animFront);
    EXPECT_FLOAT_EQ(p->speedY, forward);
    EXPECT_FLOAT_EQ(p->getSpray()->getScale(), 0.6f);
    steer(p, 0.0f, -1.0f);
    EXPECT_TRUE(p->animBack);
    // Backwards is slower than forwards: a full pull gives 0.3 of the forward speed, with the sign
    // turned.
    EXPECT_FLOAT_EQ(p->speedY, -0.3f * forward);
    EXPECT_FLOAT_EQ(p->getSpray()->getScale(), 1.0f);
    steer(p, 1.0f, 0.0f);
    EXPECT_TRUE(p->animRight);
    EXPECT_FLOAT_EQ(p->speedX, player()->horizontalSpeed);

    // Read after steer, whose own refresh has already moved the craft.
    const float x = p->getPositionX();
    p->refresh(0.5f);
    EXPECT_FLOAT_EQ(p->getPositionX(), x + 0.5f * player()->horizontalSpeed); // only sideways
}

TEST_F(PlayerViewTest, GaugesShowTheFrameOfTheLevelWhileRefuellingOrRescuing)
{
    PlayerView* p = make();
    p->startFly();
    // The gauge has frames 0 to 15, and these values fit the level times 15 with the fraction cut
    // off: 0.5 gives 7.5, so 7, and 0.03 gives 0.45, so 0. The last case drops from full to empty,
    // so the gauge must also go down.
    const std::pair<float, int> cases[] = {{0.03f, 0}, {0.5f, 7}, {1.0f, 15}, {0.0f, 0}};
    player()->refuelling = true;
    player()->rescuing = true;
    for (const auto& [level, frame] : cases)
    {
        player()->fuel = level;
        player()->rescueProgress = level;
        p->refresh(kFrame);
        EXPECT_TRUE(p->getFuelGauge()->isVisible());
        EXPECT_EQ(p->getFuelStatusIndex(), frame) << level;
        EXPECT_TRUE(shows(p->getFuelGauge(), "gfx/objects/plane/status_fuel/status_" + std::to_string(frame) + ".png"));
        EXPECT_EQ(p->getRescueStatusIndex(), frame) << level;
        EXPECT_TRUE(
            shows(p->getRescueGauge(), "gfx/objects/plane/status_rescue/status_" + std::to_string(frame) + ".png"));
    }
    player()->refuelling = false;
    player()->rescuing = false;
    // The gauges follow the player's flags on a refresh, so clearing the flags needs one more
    // before the check.
    p->refresh(kFrame);
    EXPECT_FALSE(p->getFuelGauge()->isVisible() || p->getRescueGauge()->isVisible());
}

TEST_F(PlayerViewTest, ABarrelRollLastsHalfASecondAndGivesBackOnlyTheObjectTest)
{
    PlayerView* p = make();
    p->startFly();
    // With false the new life can collide from the start, so the flags below show the effect of
    // the roll alone.
    p->reborn(false);
    frames(20);
    p->doBarrel();
    EXPECT_TRUE(p->barrel);
    EXPECT_FALSE(p->objectCollidable);
    EXPECT_TRUE(p->collidable); // the terrain still counts
    EXPECT_FLOAT_EQ(p->speedY, 3.0f * player()->forwardSpeed);
    steer(p, 1.0f, -1.0f); // steering changes only the sideways speed
    EXPECT_FLOAT_EQ(p->speedX, player()->horizontalSpeed);
    // Outside a roll this pull on the stick would give -0.3 times the forward speed.
    EXPECT_FLOAT_EQ(p->speedY, 3.0f * player()->forwardSpeed);
    EXPECT_FALSE(p->animRight || p->animBack);
    EXPECT_TRUE(shows(p->sprite, skin(p, "plane_barrel_1.png")));
    frames(27); // 0.47 s in
    EXPECT_TRUE(p->barrel);
    EXPECT_TRUE(shows(p->sprite, skin(p, "plane_barrel_5.png")));
    // Together with the frame in steer this makes 32 frames, about 0.53 s, just past the end of
    // the roll.
    frames(4);
    EXPECT_FALSE(p->barrel);
    EXPECT_TRUE(p->objectCollidable);

    // A roll while a new life cannot collide, or while flying away, leaves `collidable` clear.
    p->reborn(true);
    p->doBarrel();
    // 40 frames are 0.67 s: the roll is over, but the 3 s of the new life are not.
    frames(40);
    EXPECT_TRUE(p->objectCollidable);
    EXPECT_FALSE(p->collidable);
    // The new life's wait is still pending here and runs out during the next frames; it must not
    // make a departing craft collidable again.
    p->goAway();
    frames(200); // past the new life's 3 s
    p->doBarrel();
    frames(40);
    EXPECT_FALSE(p->collidable);
}

TEST_F(PlayerViewTest, AfterARollTheSprayFollowsWhatIsUnderTheCraft)
{
    PlayerView* p = make();
    p->startFly();
    p->reborn(false);
    frames(20);
    ASSERT_EQ(p->getSpray()->getOpacity(), 255);
    p->doBarrel();
    // The ground changes while the roll is on, and the result has to hold once the roll is over.
    p->checkWater(false, false, false, false, false, false, false, false, false); // over land mid-roll
    frames(60);
    EXPECT_EQ(p->getSpray()->getOpacity(), 0);

    // The first and sixth flags together count as water here.
    p->checkWater(true, false, false, false, false, true, false, false, false);
    frames(20);
    EXPECT_EQ(p->getSpray()->getOpacity(), 255);
    p->doBarrel();
    frames(60); // back over water: the spray shows again
    EXPECT_TRUE(p->getSpray()->isVisible());
    EXPECT_EQ(p->getSpray()->getOpacity(), 255);

    p->aboveOther(); // over a refuelling aircraft: stays hidden over water
    frames(20);
    p->checkWater(true, false, false, false, false, true, false, false, false);
    frames(20);
    EXPECT_EQ(p->getSpray()->getOpacity(), 0);
    // Ends the hold set by aboveOther, and the spray returns without another checkWater.
    p->aboveWater();
    frames(20);
    EXPECT_EQ(p->getSpray()->getOpacity(), 255);
}

TEST_F(PlayerViewTest, ANewLifeCannotCollideForThreeSecondsAndAnOldWaitNeverEndsANewOne)
{
    PlayerView* p = make();
    p->startFly();
    p->initialReborn(true);
    EXPECT_FALSE(p->collidable);
    // Ten seconds, far more than the 3 s of an ordinary new life.
    frames(600); // blinks forever until play starts
    EXPECT_FALSE(p->collidable);
    EXPECT_EQ(p->getNumberOfRunningActionsByTag(PlayerView::kRebornBlinkTag), 1u);

    p->reborn(true);
    EXPECT_FALSE(p->collidable);
    // reborn replaces the endless blinking under the same tag; two actions here would mean both
    // were running.
    EXPECT_EQ(p->getNumberOfRunningActionsByTag(PlayerView::kRebornBlinkTag), 1u);
    frames(90);
    p->stopAllActionsByTag(PlayerView::kRebornBlinkTag); // the blinking ends early: still invulnerable
    // 175 frames since reborn, about 2.9 s, so the end of the invulnerable time hangs on its own
    // wait and not on the blinking.
    frames(85);
    EXPECT_FALSE(p->collidable);
    frames(10); // 3 s in all
    EXPECT_TRUE(p->collidable);

    // Crash 2 s into a new life, then a new life 2 s later: the first wait must not end the second early.
    p->reborn(true);
    frames(120);
    p->active = false;
    p->crash();
    frames(120);
    p->reborn(true);
    frames(120); // 4 s after the first reborn
    EXPECT_FALSE(p->collidable);
    // 190 frames into the second life, about 3.2 s, so its own wait has run out.
    frames(70);
    EXPECT_TRUE(p->collidable);
    EXPECT_EQ(p->getOpacity(), 255); // the blinks end at full opacity
}

TEST_F(PlayerViewTest, CrashFadesTheCraftAndANewLifeShowsItAgain)
{
    PlayerView* p = make();
    p->startFly();
    p->reborn(false);
    // Raised before the crash so that the crash has a warning to hide.
    p->fuelLow();
    p->active = false;
    p->crash();
    EXPECT_FALSE(p->getFuelLowSprite()->isVisible());
    EXPECT_TRUE(p->explosionParticles->running && p->crashParticles->running);
    EXPECT_TRUE(p->isFlying());
    frames(10);
    for (int i = 0; i < 10; ++i)
    {
        p->refreshCrashParticles(kFrame);
    }
    EXPECT_EQ(p->sprite->getOpacity(), 0);
    // Must undo the fade as well as the hiding: a visible sprite left at opacity 0 would still not
    // be seen.
    p->reborn(false);
    EXPECT_TRUE(p->active && p->collidable);
    EXPECT_TRUE(p->sprite->isVisible());
    EXPECT_EQ(p->sprite->getOpacity(), 255);
    EXPECT_FALSE(p->explosionParticles->running || p->explosionParticles->isVisible());
}

TEST_F(PlayerViewTest, LowFuelBlinksOnceHoweverOftenItIsRaised)
{
    PlayerView* p = make();
    for (int i = 0; i < 3; ++i)
    {
        frames(5);
        p->fuelLow();
    }
    EXPECT_TRUE(p->getFuelLowSprite()->isVisible());
    EXPECT_EQ(p->getFuelLowSprite()->getNumberOfRunningActions(), 1u);
    // Each raise starts the blink over. Had the first one kept running for its ten frames, it
    // would be about a third of the way to 255.
    EXPECT_EQ(p->getFuelLowSprite()->getOpacity(), 10);
    frames(30);
    EXPECT_EQ(p->getFuelLowSprite()->getOpacity(), 255); // 10 to 255 in 0.5 s
    p->fuelOk();
    EXPECT_FALSE(p->getFuelLowSprite()->isVisible());
    EXPECT_EQ(p->getFuelLowSprite()->getNumberOfRunningActions(), 0u);
}

TEST_F(PlayerViewTest, AMessageRisesFromSmallAndARepeatedOneStartsOver)
{
    PlayerView* p = make();
    p->showMessage(true);
    engine::Sprite* m = p->getMessageSprite();
    EXPECT_TRUE(m->isVisible());
    EXPECT_FLOAT_EQ(m->getScale(), 0.1f);
    // 25 frames are 0.42 s, enough for the 0.3 s rise.
    frames(25);
    EXPECT_FLOAT_EQ(m->getScale(), 1.0f);
    p->showMessage(false);
    EXPECT_FLOAT_EQ(m->getScale(), 0.1f);
    bool bad = false;
    // The text can be one of three, so a match with any of them will do.
    for (int n = 0; n < 3; ++n)
    {
        bad = bad || shows(m, "gfx/objects/plane/messages/msg_bad_" + std::to_string(n) + "_1.png");
    }
    EXPECT_TRUE(bad);
    // 85 frames are 1.42 s, past the 1.3 s that the message takes in all.
    frames(85); // 0.3 s up, 1 s shown
    EXPECT_FALSE(m->isVisible());
}

TEST_F(PlayerViewTest, GoingAwayEndsCollisionsAndSetsThePlayersFlag)
{
    PlayerView* p = make();
    p->startFly();
    EXPECT_FALSE(p->isGoingAway());
    p->goAway();
    EXPECT_TRUE(p->isGoingAway());
    // The flag is also kept on the shared player, beyond the view itself.
    EXPECT_TRUE(player()->goingAway);
    EXPECT_FALSE(p->collidable);
    EXPECT_TRUE(p->getMessageSprite()->isVisible());

    // The craft's own test, which no test of play calls, is a circle of 0.35 x each width.
    PlayerView* q = make();
    const float w = q->getContentSize().width;
    q->setPosition(0, 0);
    // Both craft have the same skin and width, so the two radii add up to 0.7 of it. At a width of
    // 100, centres 69.5 apart hit and centres exactly 70 apart do not.
    EXPECT_TRUE(q->collide(p, engine::Vec2(0.7f * w - 0.5f, 0)));
    EXPECT_FALSE(q->collide(p, engine::Vec2(0.7f * w, 0)));
    // The collision width is a separate measure, not twice the 0.35 radius used above.
    EXPECT_FLOAT_EQ(q->getCollisionWidth(), 0.6f * w);
}
