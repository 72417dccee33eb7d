// TMX reading: every tile data encoding, tile sets, properties, objects, and damaged files.
#include "engine/TMXMapInfo.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace
{

// Checks that TMXMapInfo reads the same layers, tile sets, properties and objects however the tile
// data is stored, and that it gives null for damaged input. Good maps are loaded by path through
// create. Damaged ones are fixture texts changed in memory and passed to createWithXML with the
// fixture directory, so no broken file has to exist on disk. The expected numbers mirror the
// fixtures, so a fixture and its checks must change together.
std::string fixtureDir()
{
    // File names are appended with a plain +, so this value has to end with a path separator.
    return HF_TEXT_FIXTURES;
}

std::string readFixture(const std::string& name)
{
    return FileUtils::getInstance()->getStringFromFile(fixtureDir() + name);
}

// Replaces the first occurrence of `from`; the fixture must contain it.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // A missing pattern is reported but does not stop the test; the check on npos then keeps
    // replace from throwing, and the text comes back unchanged.
    auto pos = text.find(from);
    EXPECT_NE(pos, std::string::npos) << from;
    if (pos != std::string::npos)
        text.replace(pos, from.size(), to);
    return text;
}

class TMXMapInfoTest : public ::testing::Test
{
protected:
    // Empties the pool after each test, so autoreleased objects do not live on into the next one.
    void TearDown() override { AutoreleasePool::getInstance().clear(); }
};

// Row by row from the top, four tiles a row, 0 for an empty cell. Index 11 is column 3 of row 2;
// the CSV fixture stores it as 2147483650, which is 2^31 (the horizontal flag) plus gid 2.
const uint32_t kExpectedTiles[] = {1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 0, 2};

TEST_F(TMXMapInfoTest, EveryEncodingGivesTheSameTiles)
{
    for (const char* name : {"map_csv.tmx", "map_xml.tmx", "map_base64.tmx", "map_zlib.tmx", "map_gzip.tmx"})
    {
        SCOPED_TRACE(name);
        auto map = TMXMapInfo::create(fixtureDir() + name);
        // A failed ASSERT leaves the whole test, so the encodings after this one are not tried.
        ASSERT_TRUE(map);
        EXPECT_EQ(map->getMapSize(), Size(4, 3));
        EXPECT_EQ(map->getTileSize(), Size(16, 16));
        ASSERT_EQ(map->getLayers().size(), 2u);
        const TMXLayerInfo& bg = map->getLayers()[0];
        EXPECT_EQ(bg.name, "background");
        EXPECT_TRUE(bg.visible);
        EXPECT_FALSE(map->getLayers()[1].visible);
        ASSERT_EQ(bg.tiles.size(), 12u);
        for (size_t i = 0; i < 12; ++i)
            EXPECT_EQ(bg.tiles[i], kExpectedTiles[i]) << i;
        // The last tile was stored horizontally flipped: the flag is kept aside, not in the gid.
        EXPECT_EQ(bg.flips[11], kTMXTileHorizontalFlag >> 28);
        // Flags are kept shifted down by 28 bits: 2^31 becomes 8 for the flipped tile, and an
        // unflipped one reads 0.
        EXPECT_EQ(bg.flips[0], 0);
        EXPECT_EQ(bg.properties.at("depth"), Value(3));
    }
}

TEST_F(TMXMapInfoTest, TilesetGeometryAnimationAndProperties)
{
    auto map = TMXMapInfo::create(fixtureDir() + "map_csv.tmx");
    ASSERT_TRUE(map);
    ASSERT_EQ(map->getTilesets().size(), 1u);
    const TMXTilesetInfo& ts = map->getTilesets()[0];
    EXPECT_EQ(ts.firstGid, 1u);
    EXPECT_EQ(ts.tileCount, 8);
    EXPECT_EQ(ts.columns, 4);
    EXPECT_EQ(ts.sourceImage, fixtureDir() + "tiles.png");
    // Gid 6 is the sixth tile, index 5 from firstGid 1; with 4 columns that is column 1, row 1, so
    // the corner is at (16, 16). Gid 9 lies past the last tile, 8, and gives an empty rectangle.
    EXPECT_EQ(ts.getRectForGID(6), Rect(16, 16, 16, 16));
    EXPECT_EQ(ts.getRectForGID(9), Rect());
    ASSERT_EQ(ts.animations.count(2), 1u);
    const auto& frames = ts.animations.at(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].gid, 6u);
    // Seconds, where TMX files give frame durations in milliseconds.
    EXPECT_FLOAT_EQ(frames[1].duration, 0.25f);
    EXPECT_EQ(ts.tileProperties.at(2).at("kind").asString(), "water");
    EXPECT_EQ(map->getProperties().at("title"), Value("fixture"));
    EXPECT_EQ(map->getProperties().at("speed"), Value(1.5f));
}

// Each step between tiles is 16 pixels of tile plus 2 of spacing, hence the 18 added to the margin
// below.
TEST_F(TMXMapInfoTest, ExternalTilesetWithSpacingAndMargin)
{
    auto map = TMXMapInfo::create(fixtureDir() + "map_tsx.tmx");
    ASSERT_TRUE(map);
    ASSERT_EQ(map->getTilesets().size(), 1u);
    const TMXTilesetInfo& ts = map->getTilesets()[0];
    EXPECT_EQ(ts.sourceImage, fixtureDir() + "img/tiles.png");
    // margin 1, spacing 2: tile 6 is column 1, row 1.
    EXPECT_EQ(ts.getRectForGID(6), Rect(1 + 18, 1 + 18, 16, 16));
}

TEST_F(TMXMapInfoTest, ObjectsAreValueMapsWithBottomLeftOrigin)
{
    auto map = TMXMapInfo::create(fixtureDir() + "map_csv.tmx");
    ASSERT_TRUE(map);
    ASSERT_EQ(map->getObjectGroups().size(), 2u);
    const TMXObjectGroup* g = map->getObjectGroups()[0].get();
    EXPECT_EQ(g->getGroupName(), "objects");
    EXPECT_EQ(g->getProperty("spawn"), Value(true));
    ASSERT_EQ(g->getObjects().size(), 3u);

    ValueMap boat = g->getObject("boat");
    EXPECT_EQ(boat.at("type").asString(), "boat_big");
    EXPECT_FLOAT_EQ(boat.at("x").asFloat(), 8.0f);
    // TMX measures y downwards from the top, the engine upwards from the bottom: map height 48,
    // less the top edge at 4, less the height 8, puts the lower edge at 36.
    EXPECT_FLOAT_EQ(boat.at("y").asFloat(), 48.0f - 4.0f - 8.0f); // map height 3 * 16
    EXPECT_FLOAT_EQ(boat.at("width").asFloat(), 16.0f);
    EXPECT_FLOAT_EQ(boat.at("height").asFloat(), 8.0f);
    // Custom properties share one map with built-in fields such as x and type, and keep their own
    // value types.
    EXPECT_EQ(boat.at("speedx"), Value(-20.5f));
    EXPECT_EQ(boat.at("static"), Value(false));
    EXPECT_EQ(boat.at("waitingDistance"), Value(150));
    EXPECT_EQ(boat.at("direction"), Value("left"));

    ValueMap coin = g->getObject("coin");
    EXPECT_EQ(coin.at("type").asString(), "coin"); // from the newer "class" attribute
    EXPECT_FLOAT_EQ(coin.at("y").asFloat(), 8.0f);

    // The reference pts points into this local map, so the map has to outlive the checks on it.
    ValueMap path = g->getObject("path");
    const ValueVector& pts = path.at("polylinePoints").asValueVector();
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_FLOAT_EQ(pts[1].asValueMap().at("y").asFloat(), 8.0f);

    EXPECT_TRUE(g->getObject("nothing").empty());
    EXPECT_TRUE(map->getObjectGroups()[1]->getObjects().empty());
}

// One way to break a good map: the first `from` in `fixture` becomes `to`, and an empty `to`
// deletes it. `what` only labels a failure.
struct Damage
{
    const char* what;
    const char* fixture;
    const char* from;
    const char* to;
};

TEST_F(TMXMapInfoTest, DamagedFilesAreRefused)
{
    // The size patterns run on into tilewidth to hit the map element, since a layer has no such
    // attribute. The tile set holds gids 1 to 8, so 9 belongs to no set, and 99999999999 exceeds
    // the 32-bit limit of 4294967295.
    const Damage cases[] = {
        {"short csv", "map_csv.tmx", "0,1,0,2147483650", "0,1,0"},
        {"long csv", "map_csv.tmx", "0,1,0,2147483650", "0,1,0,2,3"},
        {"csv junk", "map_csv.tmx", "5,6,7,8", "5,6,x,8"},
        {"csv overflow", "map_csv.tmx", "5,6,7,8", "5,6,99999999999,8"},
        {"gid out of range", "map_csv.tmx", "5,6,7,8", "5,6,7,9"},
        {"missing tileset", "map_csv.tmx", "firstgid=\"1\"", "firstgid=\"100\""},
        {"bad xml", "map_csv.tmx", "</layer>", "</layr>"},
        {"huge width", "map_csv.tmx", "width=\"4\" height=\"3\" tilewidth", "width=\"100000\" height=\"3\" tilewidth"},
        {"huge area", "map_csv.tmx", "width=\"4\" height=\"3\" tilewidth", "width=\"4000\" height=\"4000\" tilewidth"},
        {"zero height", "map_csv.tmx", "width=\"4\" height=\"3\" tilewidth", "width=\"4\" height=\"0\" tilewidth"},
        {"negative tile size", "map_csv.tmx", "tilewidth=\"16\" tileheight=\"16\" infinite",
         "tilewidth=\"-16\" tileheight=\"16\" infinite"},
        {"isometric", "map_csv.tmx", "orthogonal", "isometric"},
        {"infinite", "map_csv.tmx", "infinite=\"0\"", "infinite=\"1\""},
        {"xml tile missing", "map_xml.tmx", "<tile gid=\"8\"/>", ""},
        {"bad base64 char", "map_base64.tmx", "AQAAAA", "AQ!AAA"},
        {"base64 short", "map_base64.tmx", "AQAAAA", ""},
        {"zlib stream damaged", "map_zlib.tmx", "eJxj", "eJxk"},
        {"zlib cut", "map_zlib.tmx", "AE5ACo", ""},
        {"gzip as zlib", "map_gzip.tmx", "compression=\"gzip\"", "compression=\"zlib\""},
        {"unknown compression", "map_zlib.tmx", "compression=\"zlib\"", "compression=\"zstd\""},
        {"unknown encoding", "map_csv.tmx", "encoding=\"csv\"", "encoding=\"hex\""},
        {"external tileset missing", "map_tsx.tmx", "ground.tsx", "nowhere.tsx"},
        {"bad opacity", "map_csv.tmx", "name=\"meta\"", "name=\"meta\" opacity=\"much\""},
        {"bad object x", "map_csv.tmx", "x=\"8\"", "x=\"eight\""},
    };
    for (const Damage& d : cases)
    {
        SCOPED_TRACE(d.what);
        std::string xml = replaced(readFixture(d.fixture), d.from, d.to);
        EXPECT_FALSE(TMXMapInfo::createWithXML(xml, fixtureDir()));
    }
}

TEST_F(TMXMapInfoTest, TruncatedFilesAreRefusedAtEveryLength)
{
    for (const char* name : {"map_csv.tmx", "map_zlib.tmx", "map_gzip.tmx"})
    {
        std::string xml = readFixture(name);
        // With an empty text the loop below would run zero times and the test would pass without
        // checking anything.
        ASSERT_FALSE(xml.empty());
        // Adding 8 to len avoids the unsigned wrap that size() - 8 would have on a short text. At
        // least 9 bytes are cut off, which reaches into the closing map tag; losing only a final
        // newline would leave a valid file.
        for (size_t len = 0; len + 8 < xml.size(); len += 7)
            EXPECT_FALSE(TMXMapInfo::createWithXML(xml.substr(0, len), fixtureDir())) << name << " at " << len;
    }
}

TEST_F(TMXMapInfoTest, MissingFileGivesNull)
{
    EXPECT_FALSE(TMXMapInfo::create(fixtureDir() + "no_such_map.tmx"));
    EXPECT_FALSE(TMXMapInfo::create(""));
}

} // namespace
