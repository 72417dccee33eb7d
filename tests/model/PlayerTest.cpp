/*
 * Pins down how Player finds its campaign and mission in the store, keeps its counters in range,
 * takes its flight values from the chosen plane and starts over on reset. The tests run on the
 * fresh stores of ModelFixture, and some put keys into Storage before the player reads them. The
 * mission id is kept per campaign and looked up when asked for, so the order of load, campaign
 * change and read matters.
 */
#include "ModelFixture.h"

#include "Player.h"

namespace
{

using PlayerTest = ModelFixture;

TEST_F(PlayerTest, FreshStoreGivesCampaignOneMissionZero)
{
    Player p(1);
    EXPECT_EQ(p.lives, 0);
    EXPECT_EQ(p.fuel, 1.0f);
    EXPECT_EQ(p.currentMissionId, -1);
    p.load();
    EXPECT_EQ(p.getCurrentCampaignId(), 1);
    EXPECT_EQ(p.getCurrentMissionId(), 0);
    EXPECT_EQ(p.horizontalSpeed, 160.0f); // the normal aircraft's values
}

TEST_F(PlayerTest, EachCampaignRemembersItsOwnMission)
{
    // The key ends with the constructor's argument and then the campaign: player 1, campaign 2.
    Storage::getInstance()->setIntegerForKey("prefPlayerCurrentMission_1_2", 7);
    Player p(1);
    p.load();
    p.setCurrentMissionId(3);
    // Mission 3 was set for campaign 1. The switch must drop it, so that the getter reads campaign
    // 2's stored 7.
    p.setCurrentCampaignId(2);
    EXPECT_EQ(p.getCurrentMissionId(), 7);
}

TEST_F(PlayerTest, MissionSavedAfterACampaignChangeIsTheResolvedOne)
{
    Storage* s = Storage::getInstance();
    s->setIntegerForKey("prefPlayerCurrentMission_1_3", 4);
    Player p(1);
    p.load();
    p.setCurrentCampaignId(3);
    p.saveCurrentCampaign();
    p.saveCurrentMission(); // the id is -1 until read: it must be resolved, never stored as -1
    EXPECT_EQ(s->getIntegerForKey("prefPlayerCurrentCampaign_1", 0), 3);
    // The default -9 differs from both 4 and -1, so a key that was never written cannot be
    // mistaken for a wrongly stored id.
    EXPECT_EQ(s->getIntegerForKey("prefPlayerCurrentMission_1_3", -9), 4);
}

TEST_F(PlayerTest, ClampsAndCounters)
{
    Player p(1);
    p.reset();
    p.points = 20.0f;
    p.incPoints(-30.0f);
    // 20 - 30 would be -10; points stop at zero.
    EXPECT_EQ(p.points, 0.0f);

    struct FuelCase
    {
        float start, delta, expected;
    };
    // Fuel stays within 0 to 1: 0.9 + 0.3 is cut to 1, 0.2 - 0.5 is raised to 0, and 0.75 passes
    // unchanged.
    for (const FuelCase& c : {FuelCase{0.9f, 0.3f, 1.0f}, FuelCase{0.2f, -0.5f, 0.0f}, FuelCase{0.5f, 0.25f, 0.75f}})
    {
        p.fuel = c.start;
        p.updateFuel(c.delta);
        EXPECT_EQ(p.fuel, c.expected) << c.start << " + " << c.delta;
    }
    p.rescueProgress = 0.8f;
    p.updateRescueStatus(0.5f);
    EXPECT_EQ(p.rescueProgress, 1.0f);

    p.lives = 0;
    p.lifeLost = false;
    // With no lives left the count stays at 0, yet the loss is still flagged.
    p.decLifes();
    EXPECT_EQ(p.lives, 0);
    EXPECT_TRUE(p.lifeLost);

    p.shots = 0;
    p.hits = 0;
    // No shots counts as full accuracy, which avoids dividing by zero.
    EXPECT_EQ(p.getAccuracy(), 1.0f);
    p.shots = 3;
    p.hits = 2;
    EXPECT_NEAR(p.getAccuracy(), 0.6667f, 1e-4f);
}

TEST_F(PlayerTest, PlaneTable)
{
    struct Row
    {
        PlayerPlane plane;
        float horizontal, forward, shotSpeed;
        ShotType shot;
        MovingType moving;
    };
    const Row rows[] = {
        {PlayerPlane::Normal, 160, 50, 400, ShotType::Plain, MovingType::Aircraft},
        {PlayerPlane::Mouse, 200, 75, 450, ShotType::Plain, MovingType::Aircraft},
        {PlayerPlane::Pig, 150, 50, 300, ShotType::Plain, MovingType::Aircraft},
        {PlayerPlane::Ufo, 100, 30, 200, ShotType::Plain, MovingType::Aircraft},
        {PlayerPlane::Ah64, 120, 40, 250, ShotType::Plain, MovingType::Aircraft},
        {PlayerPlane::A10, 250, 80, 550, ShotType::Plain, MovingType::Aircraft},
        {PlayerPlane::Boat1, 200, 30, 300, ShotType::Boat, MovingType::Boat},
        {PlayerPlane::Hover1, 200, 30, 300, ShotType::Hovercraft, MovingType::Hovercraft},
    };
    // One player goes through all rows, so a value left over from the previous plane shows up. The
    // hovercraft must stay last, because the unknown-plane check after the loop expects its
    // values.
    Player p(1);
    for (const Row& r : rows)
    {
        p.setPlane(r.plane);
        EXPECT_EQ(p.horizontalSpeed, r.horizontal);
        EXPECT_EQ(p.forwardSpeed, r.forward);
        EXPECT_EQ(p.shotHorizontalSpeed, 0.0f);
        EXPECT_EQ(p.shotSpeed, r.shotSpeed);
        EXPECT_EQ(p.shotType, r.shot);
        EXPECT_EQ(p.movingType, r.moving);
    }
    // An unknown plane is stored but keeps the previous values (here the hovercraft's).
    p.setPlane(static_cast<PlayerPlane>(9));
    EXPECT_EQ(static_cast<int>(p.plane), 9);
    EXPECT_EQ(p.movingType, MovingType::Hovercraft);
    EXPECT_EQ(p.shotSpeed, 300.0f);
}

TEST_F(PlayerTest, ResetKeepsPlaneAndSteering)
{
    Player p(1);
    // Every field is first moved off its reset value, so a field that reset() forgets is caught.
    p.setPlane(PlayerPlane::A10);
    p.slowingDown = true;
    p.speedingUp = true;
    p.lives = 1;
    p.points = 50;
    p.bridges = 4;
    p.shots = 9;
    p.hits = 2;
    p.continues = 3;
    p.goingAway = true;
    p.lifeLost = true;
    p.fuel = 0.1f;
    p.reset();
    EXPECT_EQ(p.lives, 3);
    EXPECT_EQ(p.points, 0.0f);
    EXPECT_EQ(p.bridges, 0);
    EXPECT_EQ(p.shots, 0);
    EXPECT_EQ(p.hits, 0);
    EXPECT_EQ(p.continues, 0);
    EXPECT_FALSE(p.goingAway);
    EXPECT_FALSE(p.lifeLost);
    EXPECT_EQ(p.fuel, 1.0f);
    EXPECT_EQ(p.plane, PlayerPlane::A10);
    // Still the A10's speed, not the normal aircraft's 160.
    EXPECT_EQ(p.horizontalSpeed, 250.0f);
    EXPECT_TRUE(p.slowingDown);
    EXPECT_TRUE(p.speedingUp);
}

} // namespace
