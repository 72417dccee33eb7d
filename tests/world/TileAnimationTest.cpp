// Tile animation and the weather's water: the clocks, the swapped ids, the light levels and the shuffles; and the
// play world's tile tables against the tile set the maps are drawn with.
#include "WorldFixture.h"

#include "MapFragmentView.h"
#include "MapView.h"
#include "TileFrame.h"
#include "TileSet.h"
#include "TileTables.h"

#include "engine/TMXLayer.h"

#include <algorithm>

using engine::Vec2;

namespace
{

class TileAnimationTest : public WorldTest
{
protected:
    // The visible window is set before the load, so the view already knows its 480 x 800 area when
    // the fragments come in. The container must outlive the view, which is why the tests take it
    // from map().
    MapView* view(MapContainer& container)
    {
        MapView* v = MapView::create(controller.get(), &container);
        v->setVisibleWindow(0, 0, 480, 800);
        v->load();
        scene->addChild(v);
        return v;
    }
    // Reads the id the background layer shows now, not the one written in the file. Row 0 is the
    // top row, as in writeFragment.
    static int shown(MapFragmentView* f, int c, int r)
    {
        return static_cast<int>(
            f->getBackgroundLayer()->getTileGIDAt(Vec2(static_cast<float>(c), static_cast<float>(r))));
    }
    // Counts a tile only if its listed id differs from still water (1) and the layer shows that
    // same id. A tile whose list entry and drawn id disagree is therefore left out.
    static int animatedWater(MapFragmentView* f)
    {
        const auto& tiles = f->getWaterTiles();
        return static_cast<int>(std::count_if(tiles.begin(), tiles.end(),
                                              [&](const auto& t) {
                                                  return t.id != 1 && shown(f, static_cast<int>(t.tile.x),
                                                                            static_cast<int>(t.tile.y)) == t.id;
                                              }));
    }
};

TEST_F(TileAnimationTest, ATileClockAdvancesOnceAFrameTimeDroppingTheExcess)
{
    TileFrame six(2, 0.15f, 6);
    std::vector<int> frames;
    // Every second update passes 0.15 s, so 14 updates give 7 steps and wrap from 5 to 0. If the
    // excess were kept, the 1.4 s in total would give 9 steps.
    for (int i = 0; i < 14; ++i)
    {
        six.update(0.1f); // 0.1, 0.2 -> advance (excess dropped), 0.1, 0.2 -> advance ...
        if (six.isChanged())
        {
            frames.push_back(six.getFrame());
        }
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));

    TileFrame three(11, 0.2f, 3);
    // Each update overshoots the frame time by 0.05 s. Kept and added up, the excess would reach a
    // whole 0.2 s at the fourth update and force a double step there.
    for (int i = 0; i < 4; ++i)
    {
        three.update(0.25f);
        EXPECT_TRUE(three.isChanged());
        EXPECT_EQ(three.getFrame(), (i + 1) % 3) << "never two frames in one update";
    }
}

TEST_F(TileAnimationTest, LiveFragmentsSwapTheIdsOfTheirAnimatedTilesInPlace)
{
    // Tile 2 cycles 2, 322, 482, 437, 597, 498 every 0.15 s; a 437 written in the file stays still.
    const std::string file = writeFragment("anim.tmx", 6, 30,
                                           [](int c, int r) {
                                               return c == 1 && r == 1 ? 2 : c == 4 && r == 4 ? 437 : 1;
                                           });
    const std::string dark = writeFragment("dark.tmx", 6, 40, [](int c, int r) { return c == 1 && r == 1 ? 2 : 1; });
    MapView* v = view(map({file, dark}, false, false));
    // The first fragment is 30 rows, or 960 points, tall and covers the 800-point window alone.
    // The second is loaded above it but is not live.
    MapFragmentView* f = v->getFragments()[0];
    MapFragmentView* off = v->getFragments()[1];
    ASSERT_FALSE(off->isRefreshing());
    std::vector<int> ids;
    for (int i = 0; i < 7; ++i)
    {
        v->updateTileFrames(0.15f);
        ids.push_back(shown(f, 1, 1));
        // 437 is also a frame of tile 2's cycle, and after the third update both cells show it.
        // Choosing tiles by the id on display would then start moving this one too.
        EXPECT_EQ(shown(f, 4, 4), 437);
    }
    EXPECT_EQ(ids, (std::vector<int>{322, 482, 437, 597, 498, 2, 322}));
    EXPECT_EQ(shown(off, 1, 1), 2) << "a fragment that is not live changes no ids";
}

TEST_F(TileAnimationTest, TheWaterAnimatesAShareOfItsTilesByTheLightLevel)
{
    // Ten water tiles and two lit ones.
    const std::string file =
        writeFragment("pond.tmx", 4, 3, [](int c, int r) { return r == 2 && c < 2 ? 75 : (r == 2 ? 6 : 1); });
    MapView* v = view(map({file}, false, false));
    MapFragmentView* f = v->getFragments()[0];
    // Rows 0 and 1 hold eight tiles of id 1. Row 2 holds two of id 75, the lit water, and two of
    // id 6, which go into neither list.
    ASSERT_EQ(f->getWaterTiles().size(), 8u);
    ASSERT_EQ(f->getLitWaterTiles().size(), 2u);

    struct Case
    {
        float level;
        int animated; // of the 8 water tiles: positions 0 to int(8 x level), never past the last
    };
    // At 0.5, int(8 x 0.5) is 4, so positions 0 to 4 make five tiles. At 1.0 the product 8 is held
    // to the last position, 7. Level 0 is a case of its own: the rule would still animate position
    // 0, yet none may be.
    const Case cases[] = {{0.5f, 5}, {0.25f, 3}, {0.99f, 8}, {1.0f, 8}, {0.0f, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        // All cases run on one fragment, so a lower level must also put tiles back: going from 0.5
        // to 0.25 returns two of the five to still water.
        f->updateWaterTiles(1, c.level);
        EXPECT_EQ(animatedWater(f), c.animated);
        EXPECT_EQ(f->getWaterLevel(), c.level);
    }
    // Level 1: every tile shows the frame's id, lit water its own.
    f->updateWaterTiles(2, 1.0f);
    for (const auto& t : f->getWaterTiles())
    {
        // Frame 2 is the third entry of the rain frames: 547 for id 1 and, in the loop below, 508
        // for id 75.
        EXPECT_EQ(shown(f, static_cast<int>(t.tile.x), static_cast<int>(t.tile.y)), 547);
    }
    for (const auto& t : f->getLitWaterTiles())
    {
        EXPECT_EQ(shown(f, static_cast<int>(t.tile.x), static_cast<int>(t.tile.y)), 508);
    }
}

TEST_F(TileAnimationTest, TheWaterFadesInAndOutOverAboutThreeSeconds)
{
    const std::string file = writeRiver("river.tmx", 25);
    MapView* v = view(map({file}, false, false));
    MapFragmentView* f = v->getFragments()[0];
    const size_t n = f->getWaterTiles().size();
    v->startWaterAnimation(0.3f);
    EXPECT_TRUE(v->isWaterOn());
    // 34 steps make 3.4 s, a little more than the fade needs. The level must then be exactly 1, so
    // it is held there and does not run past.
    for (int i = 0; i < 34; ++i)
    {
        v->refresh(0.1f);
    }
    EXPECT_EQ(v->getWaterLevel(), 1.0f);
    EXPECT_FALSE(v->isWaterFading());
    v->refresh(0.3f);
    EXPECT_EQ(static_cast<size_t>(animatedWater(f)), n);

    v->stopWaterAnimation();
    // About half of the fade passes in one step. The zero-length refresh after it adds no time,
    // and the count must then lie strictly between none and all.
    v->refresh(1.5f);
    v->refresh(0.0f);
    const int half = animatedWater(f);
    EXPECT_GT(half, 0);
    EXPECT_LT(static_cast<size_t>(half), n);
    for (int i = 0; i < 30; ++i)
    {
        v->refresh(0.1f);
    }
    EXPECT_EQ(v->getWaterLevel(), 0.0f);
    EXPECT_FALSE(v->isWaterOn());
    EXPECT_EQ(animatedWater(f), 0);
    // A count of zero could also mean that the list and the layer disagree, so each tile is
    // checked to be back at id 1.
    for (const auto& t : f->getWaterTiles())
    {
        EXPECT_EQ(shown(f, static_cast<int>(t.tile.x), static_cast<int>(t.tile.y)), 1);
    }
}

TEST_F(TileAnimationTest, AFragmentLoadedWhileTheWaterAnimatesIsShuffledLikeTheOthers)
{
    const std::string file = writeRiver("river.tmx", 25);
    MapView* v = view(map({file, file}, true, true));
    // The animation starts before the map scrolls, so the second fragment is loaded while the
    // water is already moving.
    v->startWaterAnimation(0.3f);
    v->setScrollingSpeed(0, 100);
    v->startScrolling();
    for (int i = 0; i < 100 && v->getFragments().size() < 2; ++i)
    {
        v->refresh(0.1f);
    }
    ASSERT_EQ(v->getFragments().size(), 2u);
    // The river has 9 water columns of 25 rows, which makes the 225 tiles.
    const auto& tiles = v->getFragments()[1]->getWaterTiles();
    // The scan order runs column by column; a shuffled list of 225 tiles keeps it with no real chance.
    const bool scanOrder =
        std::is_sorted(tiles.begin(), tiles.end(),
                       [](const auto& a, const auto& b)
                       { return a.tile.x < b.tile.x || (a.tile.x == b.tile.x && a.tile.y < b.tile.y); });
    EXPECT_FALSE(scanOrder);
}

TEST_F(TileAnimationTest, TheTablesAreThoseTheTileSetIsDrawnWith)
{
    maps::TileSet set;
    std::string error;
    ASSERT_TRUE(set.load(std::string(HF_TEST_SOURCE_DIR) + "/assets/maps/tiles.txt", error)) << error;
    const std::pair<const char*, TileTables::Set> sets[] = {{"ground", TileTables::Set::Ground},
                                                            {"cliffs", TileTables::Set::Cliffs},
                                                            {"surface", TileTables::Set::Surface},
                                                            {"water", TileTables::Set::Water},
                                                            {"edges", TileTables::Set::WaterEdges}};
    for (const auto& [name, s] : sets)
    {
        SCOPED_TRACE(name);
        // Ids run from 0, which stands for an empty cell in a tile map, to the last tile.
        // Comparing both answers for every id catches an extra entry as well as a missing one.
        for (int id = 0; id <= set.count(); ++id)
        {
            EXPECT_EQ(TileTables::inSet(s, id), set.inSet(name, id)) << id;
        }
    }
    const auto& animations = set.animations();
    // The number is fixed here, so adding or removing an animation means changing the table, the
    // tile set and this line together.
    ASSERT_EQ(TileTables::animated().size(), 104u);
    ASSERT_EQ(animations.size(), TileTables::animated().size());
    for (size_t i = 0; i < animations.size(); ++i)
    {
        const TileTables::Animated& a = TileTables::animated()[i];
        EXPECT_EQ(a.base, animations[i].base);
        EXPECT_NEAR(a.frameTime, animations[i].frameTime, 1e-6);
        // count includes the base tile while the tile set lists only the frames after it: a cycle
        // of six ids has five entries here. The sizes must agree before the loop below indexes
        // both lists.
        ASSERT_EQ(static_cast<size_t>(a.count - 1), animations[i].frames.size()) << a.base;
        for (int k = 0; k < a.count - 1; ++k)
        {
            EXPECT_EQ(a.frames[k], animations[i].frames[static_cast<size_t>(k)]);
        }
    }
    EXPECT_EQ(set.rainFrames(1), (std::vector<int>{102, 387, 547}));
    EXPECT_EQ(set.rainFrames(75), (std::vector<int>{33, 348, 508}));
}

} // namespace
