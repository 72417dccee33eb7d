#include "TileSet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace
{

const std::string kTiles = std::string(HF_TEST_SOURCE_DIR) + "/assets/maps/tiles.txt";

std::string writeTemp(const std::string& text)
{
    std::string path = "/tmp/hf_tiles_" + std::to_string(::getpid()) + ".txt";
    std::ofstream(path) << text;
    return path;
}

TEST(TileSet, IdListsAndSideLists)
{
    std::vector<int> ids;
    ASSERT_TRUE(maps::parseIdList("1-3,7,10-11", ids));
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 7, 10, 11}));
    for (const char* bad : {"", "1,,2", "3-1", "a", "-4", "4-"})
    {
        std::vector<int> out;
        EXPECT_FALSE(maps::parseIdList(bad, out)) << bad;
    }
    EXPECT_TRUE(maps::splitList("-").empty());
    EXPECT_EQ(maps::splitList("n,e"), (std::vector<std::string>{"n", "e"}));
}

TEST(TileSet, TheDefinitionLoadsAndPassesItsCollisionCheck)
{
    maps::TileSet set;
    std::string error;
    ASSERT_TRUE(set.load(kTiles, error)) << error;
    EXPECT_EQ(set.tileSize(), 32);
    EXPECT_EQ(set.count(), 880);
    EXPECT_EQ(set.rows(), 44);
    EXPECT_EQ(set.classOf(1)->name, "water");
    EXPECT_EQ(set.classOf(75)->name, "shoal");
    EXPECT_EQ(set.animations().size(), 104u);
    // A frame takes the class of its base and knows its place in the loop.
    maps::TileLook l = set.look(437);
    EXPECT_EQ(l.base, 2);
    EXPECT_EQ(l.frame, 3);
    EXPECT_EQ(l.frameCount, 6);
    maps::TileLook rain = set.look(387);
    EXPECT_EQ(rain.base, 1);
    EXPECT_TRUE(rain.rain);
    EXPECT_EQ(set.rainFrames(75), (std::vector<int>{33, 348, 508}));
    // Ids the tests of play name: plain water passes, lit water and banks stop the aircraft.
    EXPECT_FALSE(set.inSet("surface", 1));
    EXPECT_TRUE(set.inSet("surface", 75));
    EXPECT_TRUE(set.inSet("water", 75));
    // Every bank shape that land beside water can take has its id.
    EXPECT_EQ(set.idsOf("bank").size(), 46u);
}

TEST(TileSet, LooksNameTheirImagesAndTheFirstIsTheDefault)
{
    maps::TileSet set;
    std::string error;
    ASSERT_TRUE(set.load(kTiles, error)) << error;
    ASSERT_EQ(set.looks().size(), 3u);
    EXPECT_EQ(set.findLook("")->name, "valley");
    EXPECT_EQ(set.findLook("valley")->image, "tiles.png");
    EXPECT_EQ(set.findLook("forest")->image, "tiles_forest.png");
    EXPECT_EQ(set.findLook("north")->image, "tiles_north.png");
    EXPECT_EQ(set.findLook("desert"), nullptr);

    // Without look lines there is one look, drawn into tiles.png; a look named twice is refused.
    const std::string base = "size 32 2 2\nset surface 2\nset water 1\ntile 1 water\ntile 2 grass\n";
    std::string path = writeTemp(base);
    maps::TileSet plain;
    ASSERT_TRUE(plain.load(path, error)) << error;
    ASSERT_EQ(plain.looks().size(), 1u);
    EXPECT_EQ(plain.findLook("")->image, "tiles.png");
    maps::TileSet twice;
    std::ofstream(path) << base << "look a a.png\nlook a b.png\n";
    EXPECT_FALSE(twice.load(path, error));
    std::remove(path.c_str());
}

TEST(TileSet, RefusesAClassWhoseCollisionDoesNotMatchItsSets)
{
    const std::string head = "size 32 2 4\nset surface 2\nset water 1,3-4\n";
    struct Case
    {
        std::string body;
        std::string expected; // part of the error, empty for success
    };
    const Case cases[] = {
        {"tile 1 water\ntile 2 grass\ntile 3-4 still\n", ""},
        {"tile 1 water\ntile 2 water\ntile 3-4 still\n", "in the surface set"},   // water drawn where it stops
        {"tile 1 grass\ntile 2 grass\ntile 3-4 still\n", "not in the surface set"}, // land you would fly through
        {"tile 1 water\ntile 2 grass\ntile 3 still\n", "id 4 has no class"},
        {"tile 1 water\ntile 2 grass\ntile 3-4 still\ntile 4 water\n", "two classes"},
        {"tile 1 water\ntile 2 grass avoid=1\ntile 3-4 grass avoid=1\n", ""}, // never placed: not checked
    };
    for (const Case& c : cases)
    {
        std::string path = writeTemp(head + c.body);
        maps::TileSet set;
        std::string error;
        bool ok = set.load(path, error);
        std::remove(path.c_str());
        if (c.expected.empty())
            EXPECT_TRUE(ok) << c.body << error;
        else
        {
            EXPECT_FALSE(ok) << c.body;
            EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        }
    }
}

TEST(TileSet, AnimationFramesAreCheckedLikeTheirBase)
{
    // Frame 2 of tile 1 would stop the aircraft while its base lets it through.
    std::string path = writeTemp("size 32 2 2\nset surface 2\nset water 1-2\nanim 1 0.2 2\ntile 1 water\n");
    maps::TileSet set;
    std::string error;
    EXPECT_FALSE(set.load(path, error));
    EXPECT_NE(error.find("a frame of 1"), std::string::npos) << error;
    std::remove(path.c_str());
}

} // namespace
