// The collision rules of the map layer as scenarios: a contact is fed, then the events, the objects and the game
// model's figures are checked.
#include "WorldFixture.h"

#include "BridgeBaseView.h"
#include "CoinView.h"
#include "CustomEventType.h"
#include "Game.h"
#include "MapFragmentView.h"
#include "MapLayerView.h"
#include "MapView.h"
#include "PlayerView.h"
#include "ShotView.h"

using engine::Vec2;
using E = CustomEventType;
using T = MapObjectType;

namespace
{

// Feeds contacts straight into the map layer's collision handlers and compares the resulting
// events with complete expected lists. Because the handlers are called by hand, most scenarios
// need no real overlap; those about the terrain and a boat in one frame, the hidden aircraft and
// the survivor place objects on the aircraft and run the actual collision search. layer() builds
// the world, object() picks a target by its place in the list, and shot() supplies the striking
// shot.
class RulesTest : public WorldTest
{
protected:
    /// A map layer in play over one fragment holding `objects` (on a 17-column river, 20 rows).
    MapLayerView* layer(const std::vector<TestObject>& objects, bool dynamic = false)
    {
        // Twenty rows of 32 points make one fragment 640 points high, and the map does not loop.
        const std::string file = writeRiver("rules.tmx", 20, objects);
        MapLayerView* l = MapLayerView::create(controller.get(), &map({file}, dynamic, false));
        l->load();
        scene->addChild(l);
        l->movePlayerIn();
        frames(160);
        l->showPlayer();
        l->startScrolling();
        // Flying in and starting to scroll may leave events behind. Clearing them last lets a test
        // compare the whole list, so an unexpected extra event fails it too.
        events().clear();
        return l;
    }
    static MapFragmentView* fragment(MapLayerView* l) { return l->getMapView()->getFragments().at(0); }
    // Indexes follow the order in which the test lists its objects, but one entry can yield two
    // members, as a rocket does. at() throws on a bad index instead of reading past the end.
    static MapObjectView* object(MapLayerView* l, size_t k) { return fragment(l)->getObjects().at(k); }
    ShotView* shot(ShotType k)
    {
        // Made directly rather than through the layer's shot(), so a test can choose the kind and
        // is not held to one live shot at a time. It hangs on the scene, not on the layer.
        ShotView* s = ShotView::create(controller.get(), k);
        s->load();
        scene->addChild(s);
        return s;
    }
    static constexpr int e(E t) { return static_cast<int>(t); }
    using Events = std::vector<std::pair<int, int>>;
};

TEST_F(RulesTest, ShotsHitByTheKindOfTargetAndTheKindOfShot)
{
    struct Case
    {
        const char* what;
        TestObject target;
        ShotType shot;
        bool hit;
        Events events; // after the hit event 6
        bool coin;     // a coin dropped where the target stood
    };
    // The submarine, jet and UFO cases need a target that is not static; a submarine can be hit
    // only in that state.
    const TestObject moving = {"",
                               272,
                               300,
                               0,
                               0,
                               {{"static", "bool:false"},
                                {"direction", "string:right"},
                                {"speedx", "float:20"},
                                {"minx", "float:-40"},
                                {"maxx", "float:40"}}};
    auto at = [&](const char* type, bool move = false)
    {
        TestObject o = move ? moving : TestObject{"", 272, 300};
        o.type = type;
        return o;
    };
    // The number beside EnemyDestroyed is the target's object type, the same value the bridge test
    // writes as T::Tank. The other events carry 0.
    const Case cases[] = {
        {"a boat drops a coin", at("boat"), ShotType::Plain, true, {{e(E::EnemyDestroyed), 2}}, true},
        {"survivors are never shot", at("survivor"), ShotType::Plain, false, {}, false},
        {"nor coins", at("coin"), ShotType::Plain, false, {}, false},
        {"the boat's shot passes under a jet", at("jet", true), ShotType::Boat, false, {}, false},
        {"the hovercraft's under a UFO", at("ufo", true), ShotType::Hovercraft, false, {}, false},
        {"a plain shot passes a magnetic mine", at("magnetic_mine"), ShotType::Plain, false, {}, false},
        {"the hovercraft's destroys it",
         at("magnetic_mine"),
         ShotType::Hovercraft,
         true,
         {{e(E::MagneticMineDestroyed), 0}},
         true},
        {"a static submarine is out of reach", at("submarine"), ShotType::Plain, false, {}, false},
        {"a moving one is not", at("submarine", true), ShotType::Plain, true, {{e(E::EnemyDestroyed), 7}}, true},
        {"the refuelling aircraft", at("aircraft"), ShotType::Plain, true, {{e(E::AircraftShotDown), 0}}, false},
        {"a radar", at("radar"), ShotType::Plain, true, {{e(E::RadarDestroyed), 0}}, false},
        {"a rock", at("rock_water"), ShotType::Plain, true, {{e(E::RockDestroyed), 0}}, true},
        {"a ring is only hit", at("ring"), ShotType::Plain, true, {}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh layer, so no earlier hit, dropped coin or event can affect it.
        MapLayerView* l = layer({c.target});
        MapObjectView* target = object(l, 0);
        ShotView* s = shot(c.shot);
        l->onCollisionStart(s, target);
        Events expected;
        if (c.hit)
        {
            expected.emplace_back(e(E::ShotHit), 0);
        }
        expected.insert(expected.end(), c.events.begin(), c.events.end());
        EXPECT_EQ(events(), expected);
        // A hit uses up both sides and a miss leaves both active. The ring counts as a hit
        // although it sends no event of its own.
        EXPECT_EQ(target->active, !c.hit);
        EXPECT_EQ(s->active, !c.hit);
        // A destroyed target stays in the fragment's list, merely inactive, so a dropped coin
        // makes two members.
        EXPECT_EQ(fragment(l)->getObjects().size(), c.coin ? 2u : 1u);
        if (c.coin)
        {
            EXPECT_EQ(fragment(l)->getObjects().back()->getPosition(), target->getPosition());
        }
        l->removeFromParent();
    }

    // A rocket launcher counts as an enemy destroyed, without a coin.
    MapLayerView* l = layer({{"rocket", 100, 300}});
    // One rocket entry becomes two list members with the launcher second, so the unchanged size of
    // 2 below means that no coin was added.
    MapObjectView* base = object(l, 1);
    ASSERT_EQ(base->type, T::RocketBase);
    l->onCollisionStart(shot(ShotType::Plain), base);
    EXPECT_EQ(events(), (Events{{e(E::ShotHit), 0}, {e(E::EnemyDestroyed), 23}}));
    EXPECT_EQ(fragment(l)->getObjects().size(), 2u);
}

TEST_F(RulesTest, AFallingBridgeDropsItsCoinsShakesAndTakesTheTankOnIt)
{
    MapLayerView* l = layer({{"bridge", 128, 300, 288, 32}, {"tank", 200, 316}});
    auto* bridge = dynamic_cast<BridgeBaseView*>(object(l, 0));
    ASSERT_NE(bridge, nullptr);
    const int segments = bridge->getSegmentCount();
    // The shot is aimed at segment index 2, which exists only with at least three segments.
    ASSERT_GT(segments, 2);
    ShotView* s = shot(ShotType::Plain);
    // The shot meets the third segment.
    s->setPosition(bridge->convertToWorldSpace(bridge->getSegmentPosition(2)));
    // collide() records which segment was struck in hitSegment, and the coin checks below depend
    // on it, so it must run before onCollisionStart(). The segment's position goes from bridge to
    // world and then to fragment coordinates.
    ASSERT_TRUE(bridge->collide(s, fragment(l)->convertToNodeSpace(s->getPosition())));
    ASSERT_EQ(bridge->hitSegment, 2);
    l->onCollisionStart(s, bridge);
    EXPECT_EQ(
        events(),
        (Events{{e(E::ShotHit), 0}, {e(E::BridgeDestroyed), 0}, {e(E::EnemyDestroyed), static_cast<int>(T::Tank)}}));
    EXPECT_FALSE(bridge->active);
    EXPECT_FALSE(object(l, 1)->active);
    EXPECT_TRUE(l->isShaking());
    // One coin per segment (the hit one a bonus at once, the others as their segments fall), and one for the tank.
    const auto& objects = fragment(l)->getObjects();
    // The list holds the bridge and tank first, then one coin per segment in segment order, then
    // the tank's coin. The struck segment's coin is therefore at index 4.
    ASSERT_EQ(objects.size(), 2u + static_cast<size_t>(segments) + 1u);
    for (int i = 0; i < segments; ++i)
    {
        auto* coin = dynamic_cast<CoinView*>(objects[2 + static_cast<size_t>(i)]);
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->bonus, i == 2);
        EXPECT_FLOAT_EQ(coin->delay, i == 2 ? 0.0f : bridge->getSegmentDelay(i));
        EXPECT_NEAR(coin->getPositionX(), 128 + bridge->getSegmentPosition(i).x, 1e-3f);
    }
}

TEST_F(RulesTest, TheAircraftRefuelsRescuesRollsCollectsAndRams)
{
    MapLayerView* l = layer({{"aircraft", 272, 300},
                             {"survivor", 272, 300},
                             {"ring", 272, 300},
                             {"coin", 272, 300},
                             {"boat", 272, 300},
                             {"bridge", 128, 400, 288, 32},
                             {"radar", 20, 300}});
    // All contacts below are fed by hand, in a fixed order, so the shared position of several
    // objects does not matter.
    PlayerView* p = l->getPlayerView();
    MapObjectView* fuel = object(l, 0);
    MapObjectView* survivor = object(l, 1);
    l->onCollisionStart(p, fuel);
    l->onCollisionEnd(p, fuel);
    l->onCollisionStart(p, survivor);
    EXPECT_EQ(l->getSurvivorInContact(), survivor);
    l->onCollisionEnd(p, survivor);
    EXPECT_EQ(l->getSurvivorInContact(), nullptr);
    l->onCollisionStart(p, object(l, 2));
    l->onCollisionStart(p, object(l, 3));
    // The radar contact comes last and adds nothing to the list: the coin's event is still the
    // final one.
    l->onCollisionStart(p, object(l, 6));
    // The model, the first listener, answers each zone left with refuelling or rescue stopped before others hear.
    EXPECT_EQ(events(), (Events{{e(E::RefuelZoneEntered), 0},
                                {e(E::RefuelStopped), 0},
                                {e(E::RefuelZoneLeft), 0},
                                {e(E::RescueZoneEntered), 0},
                                {e(E::RescueStopped), 0},
                                {e(E::RescueZoneLeft), 0},
                                {e(E::BarrelRoll), 0},
                                {e(E::CoinCollected), 0}}));
    EXPECT_FALSE(object(l, 3)->active);
    EXPECT_TRUE(object(l, 6)->active) << "the aircraft flies over a radar";

    frames(60); // the roll ends

    // In god mode ramming does nothing.
    controller->setGodMode(true);
    // Drops whatever the previous steps and the 60 frames reported, so an empty list speaks for
    // the ramming alone.
    events().clear();
    l->onCollisionStart(p, object(l, 4));
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(object(l, 4)->active);
    controller->setGodMode(false);

    // Ramming a boat destroys it without a coin and crashes the aircraft, once.
    events().clear();
    const size_t before = fragment(l)->getObjects().size();
    l->onCollisionStart(p, object(l, 4));
    // Ground contact right after the ramming must not crash the aircraft again; the list below
    // holds a single PlayerCrashed.
    l->onCollisionWithGround(p);
    EXPECT_EQ(events(), (Events{{e(E::EnemyDestroyed), 2}, {e(E::PlayerCrashed), 0}, {e(E::EngineSoundOff), 0}}));
    EXPECT_EQ(fragment(l)->getObjects().size(), before);

    // A new life may crash again; a bridge stays standing when flown into.
    l->restartPlayer();
    // Without this wait the new life would still be blinking when it meets the bridge.
    frames(200); // the new life's blinking ends
    events().clear();
    l->onCollisionStart(p, object(l, 5));
    EXPECT_TRUE(object(l, 5)->active);
    EXPECT_EQ(events(), (Events{{e(E::PlayerCrashed), 0}, {e(E::EngineSoundOff), 0}}));
}

TEST_F(RulesTest, ACrashCostsOneLifeWhateverElseTheSameFrameFinds)
{
    Game* game = controller->getGame();
    // The stage is loaded, played and started before the lives are read, so the figures compared
    // later belong to a running game.
    game->loadLevelStage();
    game->playLevelStage();
    game->startGame();
    const int lives = player()->lives;
    ASSERT_GT(lives, 1);
    // Land straight ahead and a boat on it: the terrain and the boat both meet the aircraft in one frame.
    MapLayerView* l = layer({{"boat", 240, 220}, {"boat", 300, 400}});
    PlayerView* p = l->getPlayerView();
    // The model counts what the rules tell it: a boat shot down scores and counts as an enemy destroyed.
    const float points = player()->points;
    const int enemies = player()->enemies;
    // This uses up the second boat only. The first stays active for the double contact below.
    l->onCollisionStart(shot(ShotType::Plain), object(l, 1));
    EXPECT_GT(player()->points, points);
    EXPECT_EQ(player()->enemies, enemies - 1) << "a stage counts the enemies still to destroy";
    EXPECT_EQ(player()->hits, 1);
    // The aircraft's position is in layer coordinates and the boat's in fragment coordinates, so
    // it is converted through world space. That makes the overlap real for the object search that
    // follows.
    object(l, 0)->setPosition(fragment(l)->convertToNodeSpace(l->convertToWorldSpace(p->getPosition())));
    l->onCollisionWithGround(p);
    // The ground has already caused the crash, so finding the boat in the same frame must cost no
    // second life.
    l->getMapView()->checkCollisionWithObjects(p);
    EXPECT_EQ(count(e(E::PlayerCrashed)), 1);
    EXPECT_EQ(player()->lives, lives - 1);
}

TEST_F(RulesTest, AShotThatHitsTheGroundStopsThere)
{
    MapLayerView* l = layer({});
    ShotView* s = shot(ShotType::Boat);
    l->onCollisionWithGround(s);
    EXPECT_FALSE(s->active);
    // The list holds only the ground event: no ShotHit is sent, since no object was struck.
    EXPECT_EQ(events(), (Events{{e(E::ShotHitGround), 0}}));
}

TEST_F(RulesTest, TheHiddenAircraftBehindTheMenusMeetsNothing)
{
    MapLayerView* l = layer({{"coin", 272, 300}, {"aircraft", 272, 300}});
    PlayerView* p = l->getPlayerView();
    for (size_t k = 0; k < 2; ++k)
    {
        object(l, k)->setPosition(fragment(l)->convertToNodeSpace(l->convertToWorldSpace(p->getPosition())));
    }
    l->hidePlayer();
    events().clear();
    for (int i = 0; i < 5; ++i)
    {
        // A zero time step moves nothing, so the objects stay on the aircraft and visibility is
        // all that differs between the two loops.
        l->refresh(0.0f);
    }
    EXPECT_EQ(count(e(E::CoinCollected)), 0);
    EXPECT_EQ(count(e(E::RefuelZoneEntered)), 0);
    l->showPlayer();
    for (int i = 0; i < 5; ++i)
    {
        l->refresh(0.0f);
    }
    // Five refreshes with the aircraft in place still give one event each: the coin is gone once
    // taken, and the zone reports entry, not every frame spent inside.
    EXPECT_EQ(count(e(E::CoinCollected)), 1);
    EXPECT_EQ(count(e(E::RefuelZoneEntered)), 1);
}

TEST_F(RulesTest, ASurvivorInContactIsForgottenWhenItsFragmentGoes)
{
    // The fragment can go in two ways: restarted in place, or dropped by a dynamic map once it has
    // passed below the window. Both must clear the layer's pointer to the survivor.
    for (const bool restart : {false, true})
    {
        SCOPED_TRACE(restart ? "restarted" : "dropped");
        MapLayerView* l = layer({{"survivor", 272, 300}}, !restart);
        PlayerView* p = l->getPlayerView();
        MapFragmentView* f = fragment(l);
        f->getObjects()[0]->setPosition(f->convertToNodeSpace(l->convertToWorldSpace(p->getPosition())));
        // The contact has to come from the fragment's own search, not a hand-fed call, so that the
        // fragment knows of it when it goes.
        f->checkCollisionWithObjects(p);
        ASSERT_NE(l->getSurvivorInContact(), nullptr);
        events().clear();
        if (restart)
        {
            f->restart();
        }
        else
        {
            // The map alone scrolls on until the fragment passes below the window and is dropped.
            for (int i = 0; i < 400 && !l->getMapView()->getFragments().empty(); ++i)
            {
                // Only the map is refreshed, not the layer. The limit is 40 s of scrolling, and
                // the list is tested each time so that the loop stops as soon as the fragment is
                // dropped.
                l->getMapView()->refresh(0.1f);
            }
            ASSERT_TRUE(l->getMapView()->getFragments().empty());
        }
        EXPECT_EQ(l->getSurvivorInContact(), nullptr);
        EXPECT_EQ(count(e(E::RescueZoneLeft)), 1);
        l->survivorRescued(); // nothing left to rescue: no dangling survivor
        // The count stays at 1, so the late rescue neither reports leaving the zone again nor
        // touches the survivor that went with its fragment.
        EXPECT_EQ(count(e(E::RescueZoneLeft)), 1);
        l->removeFromParent();
    }
}

} // namespace
