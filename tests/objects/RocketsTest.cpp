// Rocket launchers and their rockets, placed as a fragment places them.
#include "ObjectsFixture.h"

#include "RocketBaseView.h"
#include "RocketView.h"

using engine::Value;
using engine::ValueMap;

namespace
{

constexpr float kFragmentWidth = 480;

class RocketsTest : public ObjectsTest
{
protected:
    /// The pair as a fragment builds it from one "rocket" object.
    void place(const ValueMap& properties)
    {
        rocket = add(RocketView::create(controller.get()));
        ASSERT_TRUE(rocket->load());
        rocket->setProperties(properties);
        rocket->setWaiting(false);
        rocket->isStatic = false;
        rocket->setVisible(false);
        rocket->active = false;
        rocket->minX = 0;
        rocket->maxX = kFragmentWidth + rocket->getContentSize().width;
        base = add(RocketBaseView::create(controller.get()));
        ASSERT_TRUE(base->load());
        base->setProperties(properties);
        base->move();
        base->setRocket(rocket);
        base->minX = 0;
        base->maxX = kFragmentWidth + base->getContentSize().width;
    }
    /// One frame of the fragment: waking waiting objects near the craft, then refreshing both.
    void step(float craftY = 100)
    {
        for (MapObjectView* o : {static_cast<MapObjectView*>(rocket), static_cast<MapObjectView*>(base)})
        {
            if (o->active && o->waiting && std::abs(craftY - o->getPositionY()) <= o->waitingDistance)
            {
                o->stopWaiting();
            }
        }
        rocket->refresh(kFrame);
        base->refresh(kFrame);
        frames(1);
    }
    void steps(int n, float craftY = 100)
    {
        for (int i = 0; i < n; ++i)
        {
            step(craftY);
        }
    }

    RocketView* rocket = nullptr;
    RocketBaseView* base = nullptr;
};

} // namespace

TEST_F(RocketsTest, TheLauncherWaitsLaunchesAndTheRocketFliesAcross)
{
    place({{"x", Value(200)}, {"y", Value(300)}, {"direction", Value("right")}});
    steps(5, 700); // far away
    EXPECT_TRUE(shows(base->sprite, "gfx/objects/rocket/rocket_1.png"));
    EXPECT_FALSE(rocket->isVisible());
    step(); // the craft comes within 200 points
    EXPECT_TRUE(base->canMove);
    steps(40);
    EXPECT_TRUE(shows(base->sprite, "gfx/objects/rocket/rocket_3.png")); // empty after 0.6 s
    EXPECT_EQ(base->getRocket(), nullptr);
    EXPECT_TRUE(rocket->isVisible() && rocket->active);
    steps(2);
    EXPECT_TRUE(rocket->flying);
    EXPECT_GT(rocket->getPositionX(), 200);
    steps(60); // 350 points a second: past 480 + its width within a second
    EXPECT_FALSE(rocket->active);
    EXPECT_FALSE(rocket->isVisible()); // gone from sight as well
    const float x = rocket->getPositionX();
    steps(5);
    EXPECT_EQ(rocket->getPositionX(), x);
}

TEST_F(RocketsTest, ALeftFacingLauncherLaunchesMirroredAndItsRocketLeavesAtTheLeftEdge)
{
    place({{"x", Value(100)}, {"y", Value(300)}, {"direction", Value("left")}});
    steps(3);
    EXPECT_TRUE(base->sprite->isFlippedX());
    steps(45);
    ASSERT_TRUE(rocket->flying);
    EXPECT_TRUE(rocket->movingLeft);
    EXPECT_TRUE(rocket->sprite->isFlippedX());
    while (rocket->active)
    {
        EXPECT_GE(rocket->getPositionX(), 0.0f);
        step();
    }
    EXPECT_LT(rocket->getPositionX(), 0.0f);
    EXPECT_FALSE(rocket->isVisible());
}

TEST_F(RocketsTest, StaticOrNotWaitingPlacements)
{
    place({{"x", Value(100)}, {"y", Value(300)}, {"static", Value(true)}});
    steps(60);
    EXPECT_TRUE(shows(base->sprite, "gfx/objects/rocket/rocket_1.png"));
    EXPECT_NE(base->getRocket(), nullptr);
    EXPECT_FALSE(rocket->isVisible());

    place({{"x", Value(100)}, {"y", Value(300)}, {"waiting", Value(false)}});
    steps(40, 2000); // launches without the craft near, and the rocket flies at once
    EXPECT_TRUE(rocket->active);
    steps(2, 2000);
    EXPECT_TRUE(rocket->flying);
}

TEST_F(RocketsTest, ALauncherShotDuringItsLaunchNeverReleasesItsRocket)
{
    place({{"x", Value(100)}, {"y", Value(300)}});
    steps(10);
    base->active = false;
    base->crash();
    steps(80);
    EXPECT_FALSE(base->isVisible());
    EXPECT_FALSE(rocket->isVisible() || rocket->active);
}

TEST_F(RocketsTest, LauncherAndRocketRestartAsAUnit)
{
    place({{"x", Value(100)}, {"y", Value(300)}});
    steps(50);
    ASSERT_TRUE(rocket->flying && rocket->active);
    // The fragment restarts its objects in list order: the rocket, then the launcher.
    rocket->restart();
    base->restart();
    EXPECT_FALSE(rocket->active || rocket->isVisible() || rocket->flying); // not revived at the launcher
    EXPECT_TRUE(base->waiting);
    EXPECT_NE(base->getRocket(), nullptr);
    steps(5, 800);
    EXPECT_FALSE(rocket->isVisible()); // it does not fly off by itself
    steps(45);                         // the craft comes back: the pair plays again
    EXPECT_TRUE(rocket->flying && rocket->active && rocket->isVisible());
    EXPECT_GT(rocket->getPositionX(), 100);
}
