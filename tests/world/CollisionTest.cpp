// The collision tests of a fragment: terrain classes per moving type, the tile caches, water reports, contacts
// between objects, shots, bridges and ground vehicles, and the map view's forwarding.
#include "WorldFixture.h"

#include "MapFragmentView.h"
#include "MapView.h"

#include "engine/TMXLayer.h"

using engine::Vec2;
using Set = TileTables::Set;

namespace
{

// `fragment` writes nothing itself: it loads a prepared map file into a map view and hands back
// the one fragment in it. Collisions travel from the fragment through the map view to `rec`, where
// the tests count them.
class CollisionTest : public WorldTest
{
protected:
    /// A live fragment view of `file` at the scene's origin, reporting to `rec` through a map view.
    MapFragmentView* fragment(const std::string& file)
    {
        MapView* v = MapView::create(controller.get(), &map({file}, false, false));
        v->setVisibleWindow(0, 0, 480, 800);
        // The recorder is attached before the load, so nothing reported from then on is missed.
        v->addListener(&rec);
        v->load();
        scene->addChild(v);
        EXPECT_EQ(v->getFragments().size(), 1u);
        // The check above does not stop the function, so an empty list is answered with null
        // instead of being indexed.
        return v->getFragments().empty() ? nullptr : v->getFragments()[0];
    }
    /// A probe on the scene at `p` (world space, which is the fragment's here).
    Probe* probe(MapObjectType kind, const Vec2& p, float width = 40.0f)
    {
        // The probe is square. The default width of 40 gives it a collision radius of 20.
        Probe* o = Probe::create(kind, width, width);
        o->setPosition(p);
        scene->addChild(o);
        return o;
    }
    /// A 5 x 5 fragment of water with `id` in the middle tile (2, 2), whose centre is (80, 80).
    std::string single(int id)
    {
        // The id is part of the file name, so files for different tiles do not overwrite each
        // other. Tiles are 32 points wide, which puts the middle of tile 2 at 2.5 x 32 = 80 on
        // both axes.
        return writeFragment("single_" + std::to_string(id) + ".tmx", 5, 5,
                             [id](int c, int r) { return c == 2 && r == 2 ? id : 1; });
    }

    // Collects for the whole test, so counts add up over calls and over fragments unless a test
    // clears them.
    RecordingListener rec;
};

TEST_F(CollisionTest, EachMovingTypeMeetsTheTerrainOfItsClasses)
{
    struct Case
    {
        const char* what;
        int id;
        bool aircraft, hovercraft, boat;
    };
    // The three flags say who is stopped. Land stops all three, a weir lets the aircraft pass, and
    // a sandbar stops the boat alone.
    const Case cases[] = {
        {"plain water", 1, false, false, false},
        {"land (surface)", 6, true, true, true},
        {"a weir (cliffs)", 50, false, true, true},
        {"a sandbar (ground)", 23, false, false, true},
        {"lit water is surface and water alike", 75, true, true, true},
        {"a frame id shown in the file is its own tile", 437, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        MapFragmentView* f = fragment(single(c.id));
        ASSERT_NE(f, nullptr);
        // Indexed by the number that is cast to `MovingType` below, so the order aircraft,
        // hovercraft, boat must match the order of that enum.
        const bool expected[] = {c.aircraft, c.hovercraft, c.boat};
        for (int m = 0; m < 3; ++m)
        {
            // All three moving types are tested on the same tile of one fragment. The second and
            // third therefore meet a tile cache that is already filled, and must still get the
            // answer for their own type.
            rec.grounds.clear();
            Probe* o = probe(MapObjectType::Player, Vec2(80, 80));
            f->checkCollisionWithGround(o, static_cast<MovingType>(m));
            EXPECT_EQ(!rec.grounds.empty(), expected[m]) << "moving type " << m;
        }
    }
}

TEST_F(CollisionTest, TheCircleTestIsStrictAndFramesCollideAsTheirBase)
{
    MapFragmentView* f = fragment(single(6));
    // 0.3 x 32 + 0.5 x 40 = 29.6 points from the tile's centre.
    f->checkCollisionWithGround(probe(MapObjectType::Player, Vec2(80 + 29.5f, 80)), MovingType::Aircraft);
    EXPECT_EQ(rec.grounds.size(), 1u);
    rec.grounds.clear();
    MapFragmentView* g = fragment(single(6));
    // 30.0 is beyond the reach of 29.6, so nothing is reported. A test of squares would still hit
    // here, since half a tile and half the probe make 16 + 20 = 36.
    g->checkCollisionWithGround(probe(MapObjectType::Player, Vec2(80 + 30.0f, 80)), MovingType::Aircraft);
    EXPECT_TRUE(rec.grounds.empty());

    // An animated land tile (11: 326, 486) shown at another frame still stops the aircraft.
    MapFragmentView* h = fragment(single(11));
    // The layer now holds the frame's id and not the id from the file, so the collision test has
    // to lead 486 back to tile 11 to find its class.
    h->getBackgroundLayer()->setTileGID(486, Vec2(2, 2));
    h->checkCollisionWithGround(probe(MapObjectType::Player, Vec2(80, 80)), MovingType::Aircraft);
    EXPECT_EQ(rec.grounds.size(), 1u);
}

TEST_F(CollisionTest, ARetestOnTheSameTileRunsEveryClassOfTheMovingType)
{
    // A weir left of a water tile, land right of it: the hovercraft enters the tile at the weir, then slides over to
    // the land side without leaving the tile.
    const std::string file =
        writeFragment("weir.tmx", 5, 5, [](int c, int r) { return r == 2 && c == 1   ? 50
                                                                  : r == 2 && c == 3 ? 6
                                                                                     : 1; });
    MapFragmentView* f = fragment(file);
    // x = 66 lies in column 2, which runs from 64 to 96. The weir's centre at 48 is 18 away and
    // within the reach of 29.6; the land's centre at 112 is 46 away and out of it.
    Probe* o = probe(MapObjectType::Player, Vec2(66, 80));
    f->checkCollisionWithGround(o, MovingType::Hovercraft);
    EXPECT_EQ(rec.grounds.size(), 1u) << "the weir";
    EXPECT_EQ(f->getGroundCache().lastColumn, 2);
    // Still column 2, with the distances swapped: 18 to the land and 46 to the weir. If a retest
    // on the same tile repeated just the class that hit before, the land would be missed.
    o->setPosition(94, 80);
    f->checkCollisionWithGround(o, MovingType::Hovercraft);
    EXPECT_EQ(rec.grounds.size(), 2u) << "the land beside it, on the same tile";
    EXPECT_EQ(rec.waters.size(), 1u) << "water is told on entering a tile only";
}

TEST_F(CollisionTest, WaterIsToldOnEachNewTileAndTheCacheKeepsToTheLayer)
{
    // The bank of land is column 0 in every row, and the rest is water.
    const std::string file = writeFragment("pond.tmx", 6, 6, [](int c, int) { return c == 0 ? 6 : 1; });
    MapFragmentView* f = fragment(file);
    Probe* o = probe(MapObjectType::Player, Vec2(112, 112)); // tile (3, 2), water there and below
    // The cache is filled by the first collision test, not when the fragment is loaded.
    EXPECT_TRUE(f->getGroundCache().empty());
    f->checkCollisionWithGround(o, MovingType::Aircraft);
    // The repeated call on an unchanged tile must add no second water report.
    f->checkCollisionWithGround(o, MovingType::Aircraft);
    ASSERT_EQ(rec.waters.size(), 1u);
    EXPECT_EQ(rec.waters[0], std::make_pair(true, true));
    o->setPosition(112, 80); // one row down
    f->checkCollisionWithGround(o, MovingType::Aircraft);
    EXPECT_EQ(rec.waters.size(), 2u);
    EXPECT_TRUE(rec.grounds.empty());

    // At the left edge only columns 0 and 1 of the block exist; the bank is column 0, three rows of it.
    o->setPosition(16, 112);
    f->checkCollisionWithGround(o, MovingType::Aircraft);
    // The block around tile (0, 2) would reach column -1, which is left out. Land fills the three
    // rows of column 0, hence three tiles. Just one is touched: the probe sits on the centre of
    // the middle one, and the centres of the other two are 32 away, past 29.6.
    EXPECT_EQ(f->getGroundCache().tiles.size(), 3u);
    EXPECT_EQ(rec.grounds.size(), 1u);
    // Off the layer: nothing at all.
    o->setPosition(-40, 112);
    f->checkCollisionWithGround(o, MovingType::Aircraft);
    EXPECT_EQ(rec.grounds.size(), 1u);
}

TEST_F(CollisionTest, ShotsOfTheOrdinaryAircraftFlyOverEverythingOthersStopAtTheirClasses)
{
    MapFragmentView* f = fragment(single(50));
    Probe* s = probe(MapObjectType::Shot, Vec2(80, 80), 10);
    f->checkShotCollisionWithGround(s, MovingType::Aircraft);
    EXPECT_TRUE(rec.grounds.empty());
    // The same shot on the same tile is reported by both calls, once for each moving type whose
    // classes include the weir.
    f->checkShotCollisionWithGround(s, MovingType::Hovercraft);
    f->checkShotCollisionWithGround(s, MovingType::Boat);
    EXPECT_EQ(rec.grounds.size(), 2u);
    EXPECT_TRUE(rec.waters.empty()) << "a shot's test tells no water";
}

TEST_F(CollisionTest, ContactsBeginOnePerTestAndEndOnceWhenPartedOrInactive)
{
    const std::string file =
        writeRiver("coins.tmx", 10, {{"coin", 272, 150}, {"coin", 272, 150}, {"survivor", 272, 250}});
    // The two coins lie on the same point and the survivor 100 points above them, out of reach of
    // the probe's first position.
    MapFragmentView* f = fragment(file);
    ASSERT_EQ(f->getObjects().size(), 3u);
    Probe* a = probe(MapObjectType::Player, Vec2(272, 150));
    f->checkCollisionWithObjects(a);
    EXPECT_EQ(rec.starts.size(), 1u) << "two coins at once: one contact begins in this test";
    f->checkCollisionWithObjects(a);
    EXPECT_EQ(rec.starts.size(), 2u) << "and the other in the next";
    // Both contacts are remembered by now, so a third test on the same spot begins nothing.
    f->checkCollisionWithObjects(a);
    EXPECT_EQ(rec.starts.size(), 2u);
    EXPECT_TRUE(rec.ends.empty());

    // One move ends two contacts and begins one. Endings are thus not held to one per test, as
    // beginnings are.
    a->setPosition(272, 250);
    f->checkCollisionWithObjects(a);
    EXPECT_EQ(rec.ends.size(), 2u) << "both coins part at once";
    EXPECT_EQ(rec.starts.size(), 3u);
    EXPECT_EQ(rec.starts.back().second->type, MapObjectType::Survivor);
    // In each recorded pair the second entry is the object that was met. Going inactive ends its
    // contact although the probe has not moved, and the second of the two tests below must not end
    // it again or begin it anew.
    rec.starts.back().second->active = false; // rescued while touched
    f->checkCollisionWithObjects(a);
    f->checkCollisionWithObjects(a);
    EXPECT_EQ(rec.ends.size(), 3u);
    EXPECT_EQ(rec.starts.size(), 3u);
}

TEST_F(CollisionTest, AListenerThatAddsObjectsDuringATestIsSafe)
{
    const std::string file = writeRiver("drop.tmx", 10, {{"coin", 272, 150}, {"coin", 272, 150}});
    MapFragmentView* f = fragment(file);
    // Changes the fragment's object list from inside the callback, while the collision test is
    // still working on that list.
    struct Dropper : MapViewListener
    {
        MapFragmentView* fragment = nullptr;
        int starts = 0;
        void onCollisionStart(MapObjectView*, MapObjectView*) override
        {
            ++starts;
            // Growing the list may move its elements, so iterators or references held across the
            // callback would no longer be valid.
            for (int i = 0; i < 50; ++i) // enough to move the list's storage
            {
                fragment->addCoin(Vec2(272, 150), 0.0f, false);
            }
        }
    } dropper;
    dropper.fragment = f;
    dynamic_cast<MapView*>(f->getParent())->addListener(&dropper);
    Probe* a = probe(MapObjectType::Player, Vec2(272, 150));
    f->checkCollisionWithObjects(a);
    // The new coins lie under the probe too, yet they begin no contact in the test that created
    // them.
    EXPECT_EQ(dropper.starts, 1);
    // The 2 coins from the file plus the 50 dropped ones.
    EXPECT_EQ(f->getObjects().size(), 52u);
    EXPECT_EQ(f->getCounts().coins, 2) << "dropped coins count nowhere";
}

TEST_F(CollisionTest, ATestStopsAtTheFragmentSeamOnceTheObjectIsNoLongerActive)
{
    // Two fragments overlap by one point; a boat stands on each side of the seam, both under the shot.
    const std::string lower = writeRiver("lower.tmx", 10, {{"boat", 272, 310}});
    // A fragment of ten rows is 10 x 32 = 320 high. With one point of overlap the upper one starts
    // at 319, so its boat at 2 stands at 321, while the lower boat stands at 310.
    const std::string upper = writeRiver("upper.tmx", 10, {{"boat", 272, 2}});
    MapView* v = MapView::create(controller.get(), &map({lower, upper}, false, false));
    v->setVisibleWindow(0, 0, 480, 800);
    // Makes the shot inactive on its first hit. The map view then has to look at `active` again
    // before it goes on to the next fragment, or the same shot would hit the second boat as well.
    struct Hitter : MapViewListener
    {
        int starts = 0;
        void onCollisionStart(MapObjectView* a, MapObjectView*) override
        {
            ++starts;
            a->active = false;
        }
    } hitter;
    v->addListener(&hitter);
    v->load();
    scene->addChild(v);
    Probe* shot = probe(MapObjectType::Shot, Vec2(272, 317), 30);
    // Forty points high around y = 317, the shot reaches from 297 to 337 and covers both boats.
    shot->setContentSize(engine::Size(30, 40));
    v->checkShotCollisionWithObjects(shot);
    EXPECT_EQ(hitter.starts, 1) << "one shot destroys one object";
}

TEST_F(CollisionTest, ADestroyedBridgeTurnsGroundVehiclesBackAndAFallingOneReportsThoseOnIt)
{
    const std::string file = writeRiver("bridge.tmx", 10,
                                        {{"bridge", 128, 150, 288, 32},
                                         {"tank",
                                          200,
                                          166,
                                          0,
                                          0,
                                          {{"static", "bool:false"},
                                           {"direction", "string:right"},
                                           {"speedx", "float:20"},
                                           {"minx", "float:-50"},
                                           {"maxx", "float:50"}}},
                                         {"jeep", 40, 40}});
    MapFragmentView* f = fragment(file);
    ASSERT_EQ(f->getObjects().size(), 3u);
    // Objects are listed in the order in which the file names them: bridge, tank, jeep.
    MapObjectView* bridge = f->getObjects()[0];
    MapObjectView* tank = f->getObjects()[1];
    // Run with the bridge standing first, so that the turn at the end can be put down to the
    // bridge's state and not to the tank's place.
    f->checkCollisions();
    EXPECT_EQ(tank->direction, MapObjectView::kRight) << "a standing bridge stops nobody";
    f->checkBridgeCollisionWithObjects(bridge);
    // Exactly one contact: the tank at (200, 166) is on the bridge, the jeep at (40, 40) is far
    // from it, and the earlier `checkCollisions` recorded none.
    ASSERT_EQ(rec.starts.size(), 1u);
    EXPECT_EQ(rec.starts[0], std::make_pair(bridge, tank));
    // The tank has not moved between the two calls. The inactive bridge alone turns it from right
    // to left.
    bridge->active = false;
    f->checkCollisions();
    EXPECT_EQ(tank->direction, MapObjectView::kLeft);
}

} // namespace
