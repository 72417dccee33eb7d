// Sky traffic over the map layer: where clouds, the jammer and birds appear, how they move with the map, when they
// go, and the storm's lightning.
#include "WorldFixture.h"

#include "BirdView.h"
#include "CloudView.h"
#include "CustomEventType.h"
#include "Game.h"
#include "JammerView.h"
#include "MapLayerView.h"
#include "MapView.h"
#include "Misc.h"
#include "PlayerView.h"

#include <cstdlib>

using E = CustomEventType;

namespace
{

// Each test builds its own layer, so no scrolling state, traffic or recorded event carries over
// from one test to the next.
class SkyTest : public WorldTest
{
protected:
    // Uses the same 40-row river twice, as two fragments of a dynamic, looping map. The event
    // record is emptied last, so a test counts only what happens after this call, and the map
    // stands still until the test starts it.
    MapLayerView* layer()
    {
        const std::string file = writeRiver("sky.tmx", 40);
        MapLayerView* l = MapLayerView::create(controller.get(), &map({file, file}, true, true));
        l->load();
        scene->addChild(l);
        events().clear();
        return l;
    }
    // Takes the game through its stages in order: load, play, start. The jammer test needs it
    // because spawnJammer adds nothing until the game runs.
    void runGame()
    {
        Game* game = controller->getGame();
        game->loadLevelStage();
        game->playLevelStage();
        game->startGame();
    }
    static constexpr int e(E t) { return static_cast<int>(t); }
};

TEST_F(SkyTest, CloudsComeOnlyOverAScrollingMapAndSinkFasterThanIt)
{
    MapLayerView* l = layer();
    l->spawnCloud(0);
    EXPECT_TRUE(l->getClouds().empty()) << "the map stands still";
    l->startScrolling();
    l->setScrollingSpeed(0, 100);
    l->spawnCloud(0);
    l->spawnCloud(1);
    ASSERT_EQ(l->getClouds().size(), 2u);
    CloudView* c = l->getClouds()[0];
    EXPECT_NEAR(c->getPositionY(), 800 + 3 * c->getContentSize().height, 1e-3f);
    // 544 is the river's width, 17 columns of 32 points. The cloud's x may therefore lie at most
    // 136 points less 0.6 of its own width to either side of zero.
    const float d = 0.25f * 544 - 0.6f * c->getContentSize().width;
    EXPECT_LE(std::fabs(c->getPositionX()), d);
    l->refresh(0.1f);
    const float y = c->getPositionY();
    l->refresh(0.5f);
    // Half a second must lower the cloud by 70 points, a rate of 140 a second against the 100 set
    // for the map.
    EXPECT_NEAR(y - c->getPositionY(), 140 * 0.5f, 1e-2f);

    l->stopScrolling();
    const float stopped = c->getPositionY();
    l->refresh(0.5f);
    EXPECT_EQ(c->getPositionY(), stopped) << "clouds freeze with the map";

    l->startScrolling();
    // The cap of 200 steps is 20 simulated seconds, so a cloud that never left would fail the
    // check below instead of hanging the test.
    for (int i = 0; i < 200 && !l->getClouds().empty(); ++i)
    {
        l->refresh(0.1f);
    }
    EXPECT_TRUE(l->getClouds().empty()) << "gone below the screen, removed";
}

TEST_F(SkyTest, StormLightningBringsTheAircraftDownButNotInGodMode)
{
    MapLayerView* l = layer();
    l->startScrolling();
    controller->getGame()->getWeatherManager()->reset();
    l->spawnCloud(6);
    ASSERT_EQ(l->getClouds().size(), 1u);
    CloudView* cloud = l->getClouds()[0];
    cloud->forceToRainStorm();
    ASSERT_TRUE(cloud->hasLightning() && cloud->collidable) << "a rain storm arms a storm cloud";
    frames(200);
    PlayerView* p = l->getPlayerView();
    p->collidable = true;
    // Put the lightning on the aircraft: a cloud's dangerous box lies below it.
    bool crashed = false;
    // Tries up to 100 heights, from 0 to 396 points above the aircraft in steps of 4, and stops at
    // the first one that yields a crash.
    for (float dy = 0; dy < 400 && !crashed; dy += 4)
    {
        cloud->setPosition(p->getPositionX(), p->getPositionY() + dy);
        if (cloud->collide(p, p->getPosition()))
        {
            // Once the overlap is confirmed, the same spot is tried twice: god mode must give no
            // crash event, then normal play exactly one. Both refreshes last zero seconds, so no
            // time passes in which the cloud could drift away.
            controller->setGodMode(true);
            events().clear();
            l->refresh(0.0f);
            EXPECT_EQ(count(e(E::PlayerCrashed)), 0);
            controller->setGodMode(false);
            l->refresh(0.0f);
            crashed = count(e(E::PlayerCrashed)) == 1;
        }
    }
    EXPECT_TRUE(crashed);
}

TEST_F(SkyTest, OneJammerAtATimeInARunningGameShakingTheLayerWhileItDrifts)
{
    MapLayerView* l = layer();
    l->startScrolling();
    l->spawnJammer();
    EXPECT_EQ(l->getJammer(), nullptr) << "behind the menus the game does not run";
    runGame();
    l->stopScrolling();
    l->spawnJammer();
    EXPECT_EQ(l->getJammer(), nullptr) << "nor over a map that stands still (pause)";
    l->startScrolling();
    l->spawnJammer();
    JammerView* j = l->getJammer();
    ASSERT_NE(j, nullptr);
    l->spawnJammer();
    EXPECT_EQ(l->getJammer(), j);
    // The count covers all four calls so far: neither the two refused ones nor the repeated one
    // may send an event of its own.
    EXPECT_EQ(count(e(E::JammerOn)), 1);
    EXPECT_TRUE(l->isShaking());
    // Sideways speed runs from 20 up to but not including 40, and downward speed from 50 up to but
    // not including 70, hence the mix of strict and inclusive checks.
    EXPECT_GE(j->speedX, 20.0f);
    EXPECT_LT(j->speedX, 40.0f);
    EXPECT_LE(j->speedY, -50.0f);
    EXPECT_GT(j->speedY, -70.0f);
    EXPECT_LE(j->minX, 0.0f);
    EXPECT_GE(j->maxX, 0.0f);

    l->stopScrolling();
    const float y = j->getPositionY();
    l->refresh(1.0f);
    EXPECT_EQ(j->getPositionY(), y) << "it moves only with the map";
    l->startScrolling();
    // The loop asks the layer each round, and j is not used again, because the layer gives the
    // jammer up along the way.
    for (int i = 0; i < 400 && l->getJammer(); ++i)
    {
        l->refresh(0.1f);
    }
    EXPECT_EQ(l->getJammer(), nullptr);
    EXPECT_EQ(count(e(E::JammerOff)), 1);
    EXPECT_FALSE(l->isShaking()) << "the shake lasts as long as the jammer";
}

TEST_F(SkyTest, AtMostFourBirdsAndTheThirdKindFliesDownSlowly)
{
    MapLayerView* l = layer();
    l->startScrolling();
    // A seeded generator: every placement and speed is repeatable.
    Misc::seed(7);
    // Six calls must leave four birds, so the calls beyond the limit are ignored rather than
    // replacing a bird.
    for (int i = 0; i < 6; ++i)
    {
        l->spawnBirds();
    }
    EXPECT_EQ(l->getBirds().size(), 4u);
    for (BirdView* b : l->getBirds())
    {
        SCOPED_TRACE(b->getBirdType());
        if (b->getBirdType() == 3)
        {
            // The third kind takes the 160 to 210 range times -0.4, which is -64 to -84. The small
            // tolerance lets -64 itself pass the strict comparison.
            EXPECT_LT(b->flightSpeed, -160 * 0.4f + 1e-3f);
            EXPECT_GE(b->flightSpeed, -210 * 0.4f);
            EXPECT_GT(b->getPositionY(), 800.0f);
        }
        else
        {
            EXPECT_GE(b->flightSpeed, 160.0f);
            EXPECT_LT(b->flightSpeed, 210.0f);
            EXPECT_LT(b->getPositionY(), 0.0f);
        }
    }
    // Each flies at its speed less the map's.
    BirdView* b = l->getBirds()[0];
    const float y = b->getPositionY();
    l->refresh(0.1f);
    // With the map's 70 taken off, a bird flying at 160 climbs 9 points in 0.1 s, while one at -64
    // sinks 13.4.
    EXPECT_NEAR(b->getPositionY() - y, (b->flightSpeed - 70) * 0.1f, 1e-3f);
    l->stopScrolling();
    l->spawnBirds();
    const float still = b->getPositionY();
    l->refresh(0.1f);
    EXPECT_EQ(b->getPositionY(), still);
    l->startScrolling();
    for (int i = 0; i < 600 && !l->getBirds().empty(); ++i)
    {
        l->refresh(0.1f);
    }
    EXPECT_TRUE(l->getBirds().empty());
    // With three flying a fourth may come.
    Misc::seed(11);
    for (int i = 0; i < 3; ++i)
    {
        l->spawnBirds();
    }
    // Below the limit each call adds one bird. This has to hold first, or the fourth call would
    // not be testing the step from three to four.
    ASSERT_EQ(l->getBirds().size(), 3u);
    l->spawnBirds();
    EXPECT_EQ(l->getBirds().size(), 4u);
}

} // namespace
