// The map layer: loading, steering into speed levels, scrolling speeds and zoom, the aircraft's sides and offset,
// shots, the shake, and the moves in and away (also the tutorial's).
#include "WorldFixture.h"

#include "CustomEventType.h"
#include "MapView.h"
#include "PlayerView.h"
#include "ShotView.h"
#include "TutorialMapLayerView.h"

#include <cmath>

using engine::Vec2;
using E = CustomEventType;

namespace
{

// Drives a map layer step by step, by single refreshes or runs of frames, and compares its
// position, scale, offsets and events with worked figures. Tests of loading, steering, shaking and
// flying start from layer(); those that need an aircraft already in play go on through inPlay().
class MapLayerTest : public WorldTest
{
protected:
    // The map is one 40-row file used twice and looped, so a long scroll does not run out of
    // river. At 32 points a row each fragment is 1280 points high. L selects the layer class,
    // which lets the tutorial's layer share this setup.
    template <class L = MapLayerView> L* layer(bool dynamic = true)
    {
        const std::string file = writeRiver("river.tmx", 40);
        L* l = L::create(controller.get(), &map({file, file}, dynamic, true));
        l->load();
        scene->addChild(l);
        return l;
    }
    /// The layer's aircraft flown in and shown, the map scrolling: as play has it after the first press.
    template <class L> void inPlay(L* l)
    {
        l->movePlayerIn();
        frames(160);
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller
        // would go on with an aircraft neither shown nor scrolling.
        ASSERT_TRUE(l->isMovedIn());
        l->showPlayer();
        l->startScrolling();
    }
    static constexpr int e(E t) { return static_cast<int>(t); }
};

TEST_F(MapLayerTest, LoadingPlacesTheMapTheAircraftAndTheCamera)
{
    MapLayerView* l = layer();
    ASSERT_NE(l->getMapView(), nullptr);
    ASSERT_NE(l->getPlayerView(), nullptr);
    EXPECT_FLOAT_EQ(l->getScale(), 1.2f);
    // 240 is half the window's 480 and the map's -272 is half its width of 544, which centres the
    // map on the layer. The side margin of 32 equals (544 - 480) / 2.
    EXPECT_EQ(l->getPositionX(), 240.0f);
    EXPECT_EQ(l->getBaseSpeed(), Vec2(0, 70));
    EXPECT_EQ(l->getMapView()->getScrollingSpeed(), Vec2(0, 70));
    EXPECT_EQ(l->getMapView()->getPositionX(), -272.0f);
    EXPECT_EQ(l->getSideMargin(), 32.0f);
    EXPECT_NEAR(l->getPlayerView()->getPositionY(), 800 * 0.4f / 1.2f, 1e-3f);
    EXPECT_FALSE(l->getPlayerView()->collidable);
    EXPECT_EQ(l->getMapView()->getTargetObject(), l->getPlayerView());
    EXPECT_EQ(l->getCameraAnchor()->getPosition(), l->getPlayerView()->getPosition());
    EXPECT_FALSE(l->isMovedIn());
    EXPECT_TRUE(l->getPlayerView()->isFlying());
}

TEST_F(MapLayerTest, SteeringSetsTheSpeedLevelTheScrollingSpeedAndTheZoomTarget)
{
    MapLayerView* l = layer();
    struct Case
    {
        float y;
        int level;
    };
    // The level number falls as the steering grows: 0.1 gives 10, 0.5 gives 8, 0.9 gives 6.
    // Steering back gives the forward level less five, so -0.5 gives 3, and level 0 is kept for no
    // steering.
    const Case cases[] = {{0.5f, 8}, {-0.5f, 3}, {0.2f, 10}, {-0.2f, 5}, {0.0f, 0},  {0.9f, 6}, {-0.9f, 1},
                          {0.7f, 7}, {-0.7f, 2}, {0.3f, 9},  {-0.3f, 4}, {0.1f, 10}, {-0.1f, 5}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.y);
        events().clear();
        l->updateVelocity(Vec2(0, c.y));
        EXPECT_EQ(l->getSpeedLevel(), c.level);
        ASSERT_EQ(count(e(E::EngineSound)), 1);
        const float s = l->getPlayerView()->speedY;
        // Forward steering adds the aircraft's own speed twice to the base of 70; steering back
        // halves the base to 35 and adds that speed once.
        const float expected = c.y > 0 ? 70 + 2 * s : c.y == 0 ? 70 + s : 35 + s;
        EXPECT_FLOAT_EQ(l->getMapView()->getScrollingSpeed().y, expected);
        // Full forward aims at scale 1.0 and full back at 1.4, linear on each side of 1.2: 0.5
        // gives 1.1 and -0.5 gives 1.3.
        const float zoom = c.y >= 0 ? 1.2f + c.y * (1.0f - 1.2f) : 1.2f - c.y * (1.4f - 1.2f);
        EXPECT_FLOAT_EQ(l->getTargetZoom(), zoom);
        EXPECT_EQ(player()->speedingUp, c.y > 0);
        EXPECT_EQ(player()->slowingDown, c.y < 0);
    }
    l->updateVelocity(Vec2(0, 0));
    EXPECT_FLOAT_EQ(l->getMapView()->getScrollingSpeed().y, 70.0f) << "neutral steering, no speed of its own";

    // A hidden aircraft still steers but makes no engine sound.
    l->hidePlayer();
    events().clear();
    l->updateVelocity(Vec2(0, 0.5f));
    EXPECT_EQ(count(e(E::EngineSound)), 0);
}

TEST_F(MapLayerTest, TheZoomEasesAShareOfTheWayEachFrameOnlyWithTheSetting)
{
    MapLayerView* l = layer();
    controller->setZoomEnabled(true);
    l->updateVelocity(Vec2(0, 1));
    l->refresh(1.0f / 60);
    // One frame covers 5% of the way from 1.2 to 1.0, which is 0.01, so the scale is 1.19. After
    // 200 such steps the remainder is far below the tolerance of 0.001.
    EXPECT_NEAR(l->getScale(), 1.2f + (1.0f - 1.2f) * 0.05f, 1e-5f);
    for (int i = 0; i < 200; ++i)
    {
        l->refresh(1.0f / 60);
    }
    EXPECT_NEAR(l->getScale(), 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(l->getMapView()->getLayerScale(), l->getScale());

    controller->setZoomEnabled(false);
    l->updateVelocity(Vec2(0, -1));
    const float before = l->getScale();
    l->refresh(1.0f / 60);
    // The comparison is exact: with the setting off, not even a small step towards the new target
    // is allowed.
    EXPECT_EQ(l->getScale(), before);
}

TEST_F(MapLayerTest, TheAircraftStopsAtTheSidesAndItsOffsetStaysWithinFiftyPoints)
{
    MapLayerView* l = layer();
    inPlay(l);
    PlayerView* p = l->getPlayerView();
    l->shot();
    ASSERT_EQ(l->getShots().size(), 1u);
    // Positions are measured from the middle of the 544-point map, so the limit is half the map
    // less half the aircraft, the same on both sides.
    const float side = (544 - p->getContentSize().width) / 2;
    for (int i = 0; i < 300; ++i)
    {
        l->updateVelocity(Vec2(0, 1));
        l->refresh(1.0f / 60);
        // The bound leaves 25 / 60, about 0.42, for overrunning 50 in a frame. The check after the
        // loop proves that the offset really got near the limit instead of just staying under it.
        EXPECT_LE(l->getOffset(), 50.0f + 25.0f / 60);
    }
    EXPECT_GT(l->getOffset(), 49.0f);
    for (int i = 0; i < 600; ++i)
    {
        l->updateVelocity(Vec2(0, -1));
        l->refresh(1.0f / 60);
        EXPECT_GE(l->getOffset(), -50.0f - 25.0f / 60);
    }
    EXPECT_LT(l->getOffset(), -49.0f);

    l->shot();
    ASSERT_EQ(l->getShots().size(), 1u);
    for (int i = 0; i < 200; ++i)
    {
        l->updateVelocity(Vec2(1, 0));
        l->refresh(1.0f / 60);
        EXPECT_LT(p->getPositionX(), side);
    }
    EXPECT_GT(p->getPositionX(), side - 10);
    // The shot may have flown off the top during those 200 frames, and indexing an empty list
    // would be undefined.
    if (!l->getShots().empty())
    {
        EXPECT_EQ(l->getShots()[0]->speedX, 0.0f) << "a shot loses its drift while the aircraft is held at a side";
    }
    // Twice as many frames as before, because the aircraft now crosses from one side to the other
    // instead of starting in between.
    for (int i = 0; i < 400; ++i)
    {
        l->updateVelocity(Vec2(-1, 0));
        l->refresh(1.0f / 60);
        EXPECT_GT(p->getPositionX(), -side);
    }
    EXPECT_LT(p->getPositionX(), -side + 10);
}

TEST_F(MapLayerTest, OneLiveShotAtATimeUnlessInGodMode)
{
    MapLayerView* l = layer();
    inPlay(l);
    events().clear();
    l->shot();
    l->shot();
    // The second call is refused completely: no second shot, no event and no addition to the
    // player's count.
    EXPECT_EQ(l->getShots().size(), 1u);
    EXPECT_EQ(count(e(E::ShotFired)), 1);
    EXPECT_EQ(player()->shots, 1);
    ShotView* s = l->getShots()[0];
    EXPECT_EQ(s->getPositionX(), l->getPlayerView()->getPositionX());
    EXPECT_GT(s->getPositionY(), l->getPlayerView()->getPositionY());
    // It flies off the top and is removed; then the next may go.
    for (int i = 0; i < 600 && !l->getShots().empty(); ++i)
    {
        l->refresh(1.0f / 60);
    }
    EXPECT_TRUE(l->getShots().empty());
    controller->setGodMode(true);
    l->shot();
    l->shot();
    l->shot();
    EXPECT_EQ(l->getShots().size(), 3u);
}

TEST_F(MapLayerTest, AShakeAlternatesSidesEndsOnTimeAndLeavesNoDrift)
{
    MapLayerView* l = layer();
    const Vec2 home = l->getPosition();
    l->startShaking(0.3f, 15, 15);
    l->startShaking(5.0f, 100, 100); // ignored while one runs
    float lastX = l->getShakeOffset().x;
    // 17 frames take about 0.283 s, just inside the 0.3 s shake; the five further on pass its end.
    // Had the second call taken over with its 5 s, the layer would still be shaking then.
    for (int i = 0; i < 17; ++i)
    {
        l->refresh(1.0f / 60);
        if (!l->isShaking())
        {
            break;
        }
        const Vec2 offset = l->getShakeOffset();
        EXPECT_LE(std::fabs(offset.x), 15.0f);
        // A zero offset has no side, so the sign must flip only between two offsets that are both
        // non-zero.
        EXPECT_TRUE(offset.x == 0 || lastX == 0 || (offset.x > 0) != (lastX > 0));
        EXPECT_NEAR(l->getPositionX(), home.x + offset.x, 1e-3f) << "an offset from the base, never added up";
        lastX = offset.x;
    }
    for (int i = 0; i < 5; ++i)
    {
        l->refresh(1.0f / 60);
    }
    EXPECT_FALSE(l->isShaking());
    EXPECT_NEAR(l->getPositionX(), home.x, 1e-3f);
    EXPECT_NEAR(l->getPositionY(), home.y, 1e-3f);

    // Without an end it runs until stopped, and stopping takes the offset off.
    l->startShaking(-1, 2, 2);
    for (int i = 0; i < 300; ++i)
    {
        l->refresh(1.0f / 60);
    }
    EXPECT_TRUE(l->isShaking());
    l->stopShaking();
    EXPECT_NEAR(l->getPositionX(), home.x, 1e-3f);
    EXPECT_NEAR(l->getPositionY(), home.y, 1e-3f);
}

TEST_F(MapLayerTest, TheAircraftFliesInThenTheCameraFollowsAndAtTheEndItFliesAway)
{
    MapLayerView* l = layer();
    PlayerView* p = l->getPlayerView();
    const Vec2 home = p->getPosition();
    l->movePlayerIn();
    EXPECT_FALSE(p->collidable);
    EXPECT_EQ(p->getPositionY(), -p->getContentSize().height);
    frames(160);
    EXPECT_TRUE(l->isMovedIn());
    EXPECT_EQ(p->getPosition(), home);
    EXPECT_EQ(l->getFollowedNode(), l->getCameraAnchor());
    l->refresh(1.0f / 60);
    // With the anchor at about 266.7, where loading puts it, this gives 400 - 133.3 - 266.7, so
    // the layer stands at about 0.
    EXPECT_NEAR(l->getPositionY(), 400 - 800 * 0.2f / 1.2f - l->getCameraAnchor()->getPositionY(), 1e-3f);

    events().clear();
    l->movePlayerAway();
    // The repeated call must change nothing: the events below are still expected once each.
    l->movePlayerAway();
    EXPECT_EQ(l->getFollowedNode(), nullptr);
    frames(60);
    EXPECT_EQ(events(), (std::vector<std::pair<int, int>>{{e(E::FuelOk), 0}, {e(E::RefuelRescueCleared), 0}}));
    frames(70);
    EXPECT_EQ(count(e(E::EngineSoundOff)), 1);
    EXPECT_EQ(count(e(E::PlayerLeftMap)), 1);
    EXPECT_GT(p->getPositionY(), 800.0f);

    events().clear();
    l->term();
    EXPECT_EQ(events(),
              (std::vector<std::pair<int, int>>{{e(E::JammerOff), 0}, {e(E::EngineSoundOff), 0}, {e(E::FuelOk), 0}}));
}

TEST_F(MapLayerTest, TheTutorialLayerFliesGentlyAndCountsTheDistance)
{
    TutorialMapLayerView* l = layer<TutorialMapLayerView>();
    PlayerView* p = l->getPlayerView();
    // Set by hand so that the check can tell the two layers apart: the ordinary fly-in leaves the
    // flag false.
    p->collidable = true;
    l->movePlayerIn();
    EXPECT_TRUE(p->collidable) << "its fly-in keeps the flag";
    frames(160);
    EXPECT_TRUE(l->isMovedIn());
    l->hidePlayer();
    EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(p->collidable);
    l->showPlayer();

    l->startScrolling();
    // Half a second at the base speed of 70 makes 35 points.
    l->refresh(0.5f);
    EXPECT_FLOAT_EQ(l->getDistance(), 35.0f);
    l->stopScrolling();
    l->refresh(0.5f);
    EXPECT_FLOAT_EQ(l->getDistance(), 35.0f);

    // No sky traffic over the tutorial.
    l->startScrolling();
    l->spawnCloud(0);
    l->spawnBirds();
    EXPECT_TRUE(l->getClouds().empty());
    EXPECT_TRUE(l->getBirds().empty());

    events().clear();
    l->movePlayerAway();
    // The ordinary layer has not yet reported the aircraft gone after 60 frames; this one does so
    // within 65.
    frames(65);
    EXPECT_EQ(count(e(E::PlayerLeftMap)), 1) << "gone within a second";
    EXPECT_EQ(count(e(E::EngineSoundOff)), 0) << "the engine is the tutorial's to stop";
}

} // namespace
