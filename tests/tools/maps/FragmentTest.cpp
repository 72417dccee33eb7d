/*
 * Checks how a small grid of characters becomes a tiled map. Rows are compiled against the
 * project's own tile set into tile ids, with banks, surf and road joints worked out from
 * neighbouring cells, and the ids and objects are then written as a TMX document. Compiling has to
 * come before writing, because the writer takes the compiled ids. Most tests build their grid in
 * memory, and the last one covers reading a fragment from a file.
 */
#include "Fragment.h"
#include "TileSet.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace
{

// A new fixture is made for each test, so the tile set is loaded afresh and nothing carries over.
// If loading fails, the ASSERT in SetUp keeps the test body from running on an empty set.
class FragmentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(set.load(std::string(HF_TEST_SOURCE_DIR) + "/assets/maps/tiles.txt", error)) << error;
    }

    // Builds in memory what the reader would take from a file. The path is made up from the name
    // and no such file is needed.
    maps::FragmentSource source(const std::vector<std::string>& rows, const std::string& name = "test_a")
    {
        maps::FragmentSource s;
        s.name = name;
        s.path = name + ".txt";
        s.rows = rows;
        return s;
    }

    bool compile(const std::vector<std::string>& rows, maps::FragmentTiles& out, std::string& error)
    {
        return maps::compileTiles(set, source(rows), out, error);
    }

    // Ids are stored row by row: in a grid of 7 columns, cell (2, 1) is at index 1 * 7 + 2 = 9.
    // Neither the position nor the class pointer is checked, so use it only after a successful
    // compile and with a cell inside the grid.
    const maps::TileClass& at(const maps::FragmentTiles& t, int x, int y)
    {
        return *set.classOf(t.ids[static_cast<size_t>(y) * t.columns + x]);
    }

    maps::TileSet set;
};

TEST_F(FragmentTest, LandBesideWaterBecomesBanksAndWaterBesideLandGetsSurf)
{
    maps::FragmentTiles t;
    std::string error;
    ASSERT_TRUE(compile({"##~~~##", "##~~~##", "###~###", "##~~~##"}, t, error)) << error;
    EXPECT_EQ(at(t, 0, 0).name, "grass");
    EXPECT_EQ(at(t, 1, 0).name, "bank");
    // The cell to the south-east is water too, but it is not listed, because the open east side
    // already covers that corner.
    EXPECT_EQ(at(t, 1, 0).params.str("open"), "e");
    // A land cell with land on three sides and water at two diagonals.
    EXPECT_EQ(at(t, 2, 2).name, "bank");
    // Sides are listed in the order n, e, s, w and compared as text, so a change of order alone
    // would break these checks and any tile looked up by the same text.
    EXPECT_EQ(at(t, 2, 2).params.str("open"), "n,e,s");
    // All four direct neighbours of this cell are land. Water touches it only at the corners (2,
    // 1) and (2, 3), and this is when diagonals are named.
    EXPECT_EQ(at(t, 1, 2).params.str("open"), "ne,se");
    EXPECT_EQ(at(t, 2, 0).name, "foam");
    EXPECT_EQ(at(t, 2, 0).params.str("land"), "w");
    EXPECT_EQ(at(t, 3, 0).name, "water");
    // Water with land to the west and the south.
    EXPECT_EQ(at(t, 2, 1).name, "foam");
    EXPECT_EQ(at(t, 2, 1).params.str("land"), "s,w");
}

TEST_F(FragmentTest, CellsBeyondTheGridCopyTheEdge)
{
    // The top row's northern neighbours are the top row itself, so a straight river meets the next fragment.
    maps::FragmentTiles t;
    std::string error;
    ASSERT_TRUE(compile({"#~#", "#~#"}, t, error)) << error;
    // The cell west of column 0 counts as a copy of it, so it is land and the bank opens only to
    // the east.
    EXPECT_EQ(at(t, 0, 0).params.str("open"), "e");
    EXPECT_EQ(at(t, 2, 1).params.str("open"), "w");
    // The copied rows above and below are water, so the river gets no surf across its ends.
    EXPECT_EQ(at(t, 1, 0).params.str("land"), "e,w");
}

TEST_F(FragmentTest, RoadsJoinTheirNeighboursAndMeetTheRiverAtAbutments)
{
    maps::FragmentTiles t;
    std::string error;
    ASSERT_TRUE(compile({"#...~~~#", "#.=.~~~#", "====~~~=", "#.=.~~~#", "#...~~~#"}, t, error)) << error;
    EXPECT_EQ(at(t, 2, 1).name, "road");
    // Of the four neighbours only (2, 2) is a road, hence the single link. That cell in turn has a
    // road on each side.
    EXPECT_EQ(at(t, 2, 1).params.str("links"), "s");
    EXPECT_EQ(at(t, 2, 2).params.str("links"), "n,e,s,w");
    EXPECT_EQ(at(t, 1, 2).params.str("links"), "e,w");
    // A road on the edge runs on into the next fragment.
    EXPECT_EQ(at(t, 0, 2).params.str("links"), "e,w");
    // The road cell touches water to its east, so it becomes an abutment, and its side names where
    // the water is. The far bank at column 7 mirrors it.
    EXPECT_EQ(at(t, 3, 2).name, "bank_road");
    EXPECT_EQ(at(t, 3, 2).params.str("side"), "e");
    EXPECT_EQ(at(t, 7, 2).name, "bank_road");
    EXPECT_EQ(at(t, 7, 2).params.str("side"), "w");
}

TEST_F(FragmentTest, RefusesCellsThatCannotBeTiled)
{
    struct Case
    {
        std::vector<std::string> rows;
        std::string expected;
    };
    // Each grid breaks one rule and is matched by a part of its message. Filling a stamp's block
    // is not enough by itself: the windmill in the fifth grid is whole, but the row below it is
    // water.
    const Case cases[] = {
        {{"~~~~", "~::~", "~~~~"}, "2 x 2"},              // a sandbar one cell tall
        {{"#~~~", "#:~~", "~~~~"}, "away from the banks"}, // sand against the bank
        {{"####", "#MM#", "####"}, "whole 2x2 block"},     // half a windmill
        {{"~~~~", "~QQ~", "~QQ~", "~~~~", "~~~~"}, ""},     // a whole whirlpool
        {{"#MM#", "#MM#", "~~~~"}, "inland"},              // a windmill on the bank
        {{"#~?~"}, "unknown character"},
    };
    for (const Case& c : cases)
    {
        maps::FragmentTiles t;
        std::string error;
        // The outcome is kept in a variable so that the error text is ready when the checks below
        // print it.
        bool ok = compile(c.rows, t, error);
        if (c.expected.empty())
            EXPECT_TRUE(ok) << error;
        else
        {
            EXPECT_FALSE(ok) << c.rows[0];
            EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        }
    }
}

TEST_F(FragmentTest, StampsFillTheirBlockInReadingOrder)
{
    maps::FragmentTiles t;
    std::string error;
    ASSERT_TRUE(compile({"~~~~~", "~VVV~", "~VVV~", "~~~~~"}, t, error)) << error;
    for (int part = 0; part < 6; ++part)
    {
        // The block is 3 wide and starts at (1, 1), so part 4 is at (1 + 4 % 3, 1 + 4 / 3) = (2,
        // 2).
        const maps::TileClass& c = at(t, 1 + part % 3, 1 + part / 3);
        EXPECT_EQ(c.name, "waterfall");
        EXPECT_EQ(c.params.integer("part"), part);
    }
}

TEST_F(FragmentTest, NeverPlacesTilesThatAreNotMeantForMaps)
{
    std::vector<std::string> rows(12, std::string(12, '.'));
    rows[6] = "............";
    maps::FragmentTiles t;
    std::string error;
    // Five sources with the same 12 x 12 grid but different names give 5 x 144 = 720 placed tiles
    // to look through.
    for (const char* name : {"a", "b", "c", "d", "e"})
    {
        ASSERT_TRUE(maps::compileTiles(set, source(rows, name), t, error)) << error;
        for (int id : t.ids)
        {
            EXPECT_FALSE(set.classOf(id)->params.flag("avoid")) << id;
            EXPECT_NE(set.classOf(id)->name, "spare");
        }
    }
}

TEST_F(FragmentTest, TheSameSourceGivesTheSameIds)
{
    std::vector<std::string> rows = {"..T.~~~.F.", ".H..~~~..T", "....~~~..."};
    maps::FragmentTiles a, b;
    std::string error;
    // Both calls share one tile set and one source name. The second would differ if compiling took
    // its choices from a running random state and not from the source alone.
    ASSERT_TRUE(compile(rows, a, error));
    ASSERT_TRUE(compile(rows, b, error));
    EXPECT_EQ(a.ids, b.ids);
}

TEST_F(FragmentTest, WritesTmxThatNamesTheLayerTheTileSetAndTheObjects)
{
    maps::FragmentSource s = source({"#~~#", "#~~#", "=~~="});
    // The last number is the source line of the object, which the writer uses in its errors.
    s.objects.push_back({"boat", {{"at", "1,0"}, {"direction", "left"}, {"speedx", "40"}, {"waiting", "true"}}, 5});
    s.objects.push_back({"bridge", {{"at", "1,2"}, {"span", "2"}}, 6});
    s.objects.push_back({"coin", {{"at", "2,1"}, {"dx", "4"}, {"dy", "8"}}, 7});
    maps::FragmentTiles t;
    std::string error, text;
    ASSERT_TRUE(maps::compileTiles(set, s, t, error)) << error;
    ASSERT_TRUE(maps::writeTmx(set, s, t, "tiles.png", text, error)) << error;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    pugi::xml_node map = doc.child("map");
    EXPECT_STREQ(map.attribute("orientation").value(), "orthogonal");
    EXPECT_EQ(map.attribute("width").as_int(), 4);
    EXPECT_EQ(map.attribute("height").as_int(), 3);
    EXPECT_EQ(map.child("tileset").attribute("firstgid").as_int(), 1);
    // The image name is copied as given, so here it is relative and the image is expected beside
    // the map.
    EXPECT_STREQ(map.child("tileset").child("image").attribute("source").value(), "tiles.png");
    pugi::xml_node layer = map.child("layer");
    EXPECT_STREQ(layer.attribute("name").value(), "background");
    std::stringstream csv(layer.child("data").text().get());
    // The cells are split at commas only. Line breaks between rows stay at the front of the next
    // cell, where stoi skips them as white space.
    std::vector<int> ids;
    std::string cell;
    while (std::getline(csv, cell, ','))
        ids.push_back(std::stoi(cell));
    // The ids match without any shift, so the compiled ids are already the global ones that count
    // from the firstgid of 1.
    EXPECT_EQ(ids, t.ids);

    std::vector<pugi::xml_node> objects;
    for (pugi::xml_node o : map.child("objectgroup").children("object"))
        objects.push_back(o);
    // The checks below index the list directly, so a wrong count has to stop the test here.
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_STREQ(objects[0].attribute("type").value(), "boat");
    // Cells are 32 pixels wide and a point object sits in the middle of its cell: 1 * 32 + 16 = 48
    // across and 0 * 32 + 16 = 16 down.
    EXPECT_DOUBLE_EQ(objects[0].attribute("x").as_double(), 48);
    EXPECT_DOUBLE_EQ(objects[0].attribute("y").as_double(), 16);
    EXPECT_TRUE(objects[0].child("point"));
    // Maps each property name to its type and value. A missing attribute reads as empty text in
    // pugixml, so plain text, which is Tiled's default, shows up with an empty type.
    std::map<std::string, std::pair<std::string, std::string>> props;
    for (pugi::xml_node p : objects[0].child("properties").children("property"))
        props[p.attribute("name").value()] = {p.attribute("type").value(), p.attribute("value").value()};
    EXPECT_EQ(props["direction"], (std::pair<std::string, std::string>{"", "left"}));
    EXPECT_EQ(props["speedx"], (std::pair<std::string, std::string>{"float", "40"}));
    EXPECT_EQ(props["waiting"], (std::pair<std::string, std::string>{"bool", "true"}));
    // The cell position has been turned into coordinates and must not be written a second time as
    // a property.
    EXPECT_EQ(props.count("at"), 0u);
    // A bridge is a rectangle over the columns it spans.
    EXPECT_DOUBLE_EQ(objects[1].attribute("x").as_double(), 32);
    // A rectangle is placed by its top left corner and not by its middle: row 2 starts at 2 * 32 =
    // 64, and a span of 2 makes it 64 wide.
    EXPECT_DOUBLE_EQ(objects[1].attribute("y").as_double(), 64);
    EXPECT_DOUBLE_EQ(objects[1].attribute("width").as_double(), 64);
    EXPECT_DOUBLE_EQ(objects[1].attribute("height").as_double(), 32);
    // Offsets run up, as in the game; Tiled's y runs down.
    EXPECT_DOUBLE_EQ(objects[2].attribute("x").as_double(), 84);
    // The middle of cell (2, 1) is (80, 48). Adding dx gives 84, while dy of 8 points up and is
    // subtracted, giving 40.
    EXPECT_DOUBLE_EQ(objects[2].attribute("y").as_double(), 40);
}

TEST_F(FragmentTest, RefusesObjectsOutsideTheGrid)
{
    maps::FragmentSource s = source({"#~#"});
    // Three columns are numbered 0 to 2, so 3 is the first one outside.
    s.objects.push_back({"boat", {{"at", "3,0"}}, 9});
    maps::FragmentTiles t;
    std::string error, text;
    // Compiling looks at the tiles alone and succeeds. The object's position is checked when the
    // map is written, and the error carries its line, 9.
    ASSERT_TRUE(maps::compileTiles(set, s, t, error));
    EXPECT_FALSE(maps::writeTmx(set, s, t, "tiles.png", text, error));
    EXPECT_NE(error.find(":9:"), std::string::npos) << error;
}

TEST_F(FragmentTest, ReadsSourcesAndNamesTheFileOnErrors)
{
    std::string path = "/tmp/hf_frag_" + std::to_string(::getpid()) + ".txt";
    std::ofstream(path) << "# comment\ngrid\n#~~#\n#~~#\n\nobjects\nboat at=1,1 direction=right\n";
    maps::FragmentSource s;
    std::string error;
    ASSERT_TRUE(maps::readFragment(path, s, error)) << error;
    EXPECT_EQ(s.rows.size(), 2u);
    EXPECT_EQ(s.objects.size(), 1u);
    // The source gives no name of its own, so the name is the file's, without directory or
    // extension.
    EXPECT_EQ(s.name, "hf_frag_" + std::to_string(::getpid()));
    std::ofstream(path) << "grid\n#~~#\n#~#\n";
    EXPECT_FALSE(maps::readFragment(path, s, error));
    EXPECT_NE(error.find(":3:"), std::string::npos) << error;
    std::ofstream(path) << "name x\ngrid\n#~#\n";
    EXPECT_FALSE(maps::readFragment(path, s, error));
    // A look is named before the grid, once.
    std::ofstream(path) << "look north\ngrid\n#~#\n";
    ASSERT_TRUE(maps::readFragment(path, s, error)) << error;
    EXPECT_EQ(s.look, "north");
    // The look takes exactly one word: none is refused here, and two are refused below.
    std::ofstream(path) << "look\ngrid\n#~#\n";
    EXPECT_FALSE(maps::readFragment(path, s, error));
    std::ofstream(path) << "look north forest\ngrid\n#~#\n";
    EXPECT_FALSE(maps::readFragment(path, s, error));
    std::remove(path.c_str());
}

} // namespace
