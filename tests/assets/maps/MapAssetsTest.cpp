/*
 * Checks built map fragments, tile images and mission files against the tile set and fragment list
 * in the source tree. The fixture loads the tile set and gathers fragment names; read then parses
 * the built map of one name, reports structural mismatches as it goes and returns its grid of ids.
 * One test matches those ids to tile classes, another turns edge rows into passable columns and
 * compares them across fragments. The remaining tests work on the look images and on the map paths
 * that mission files name.
 */
#include "Fragment.h"
#include "Image.h"
#include "TileSet.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace
{

const std::string kAssets = HF_TEST_ASSET_DIR;
const std::string kSource = HF_TEST_SOURCE_DIR;

// The type words that create map objects.
const std::set<std::string> kObjectTypes = {
    "bridge", "bridge_const", "survivor", "aircraft", "boat", "boat_big", "heli", "heli_big", "submarine",
    "submarine_big", "airship", "airship_big", "jet", "ufo", "tank", "magnetic_mine", "balloon_mine", "radar",
    "kraken", "ring", "jeep", "soldier", "rocket", "rock", "rock_big", "rock_water", "rock_water_big", "coin"};

struct Fragment
{
    std::string name;
    int columns = 0, rows = 0;
    // One tile id per cell, row after row from the top, so cell x of a row is ids[row * columns +
    // x].
    std::vector<int> ids;
};

class MapAssets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(set.load(kSource + "/assets/maps/tiles.txt", error)) << error;
        // Names come from the source text files, not the built maps, so a fragment that was never
        // built fails in read instead of going unseen.
        for (const auto& e : fs::directory_iterator(kSource + "/assets/maps/fragments"))
            if (e.path().extension() == ".txt")
                names.push_back(e.path().stem().string());
        // Directory order is unspecified; sorting fixes which fragment RiversJoinAtEverySeam takes
        // as its reference.
        std::sort(names.begin(), names.end());
    }

    // Reads a built fragment, checking it as it goes.
    Fragment read(const std::string& name)
    {
        // pugixml gives empty nodes and attributes for whatever is missing, so a file that can't
        // be opened runs on through the checks and comes back with no cells. The checks are EXPECT
        // since the method returns a value.
        Fragment f;
        f.name = name;
        pugi::xml_document doc;
        std::string path = kAssets + "/maps/" + name + ".tmx";
        EXPECT_TRUE(doc.load_file(path.c_str())) << path;
        pugi::xml_node map = doc.child("map");
        EXPECT_STREQ(map.attribute("orientation").value(), "orthogonal") << name;
        EXPECT_EQ(map.attribute("tilewidth").as_int(), set.tileSize()) << name;
        EXPECT_EQ(map.attribute("tileheight").as_int(), set.tileSize()) << name;
        f.columns = map.attribute("width").as_int();
        f.rows = map.attribute("height").as_int();
        pugi::xml_node ts = map.child("tileset");
        // With a first id of 1, the numbers in the layer are the tile set's own ids and need no
        // offset.
        EXPECT_EQ(ts.attribute("firstgid").as_int(), 1) << name;
        EXPECT_EQ(ts.attribute("tilecount").as_int(), set.count()) << name;
        const std::string image = ts.child("image").attribute("source").value();
        EXPECT_TRUE(std::any_of(set.looks().begin(), set.looks().end(),
                                [&](const maps::TileSetLook& l) { return l.image == image; }))
            << name << " draws its tiles from " << image << ", which is no look of the tile set";
        pugi::xml_node layer = map.find_child_by_attribute("layer", "name", "background");
        EXPECT_TRUE(layer) << name << " has no background layer";
        EXPECT_STREQ(layer.child("data").attribute("encoding").value(), "csv") << name;
        std::stringstream csv(layer.child("data").text().get());
        std::string cell;
        // stoi skips the line break in front of the first cell of a new row, so a row ending in a
        // comma and the next one read as one run of numbers. A cell without digits makes it throw.
        while (std::getline(csv, cell, ','))
            f.ids.push_back(std::stoi(cell));
        EXPECT_EQ(f.ids.size(), static_cast<size_t>(f.columns) * f.rows) << name;
        for (pugi::xml_node group : map.children("objectgroup"))
            for (pugi::xml_node o : group.children("object"))
            {
                std::string type = o.attribute("type").value();
                EXPECT_EQ(kObjectTypes.count(type), 1u) << name << ": object type '" << type << "'";
                double x = o.attribute("x").as_double(), y = o.attribute("y").as_double();
                EXPECT_TRUE(x >= 0 && y >= 0 && x <= f.columns * set.tileSize() && y <= f.rows * set.tileSize())
                    << name << ": " << type << " outside the map";
            }
        return f;
    }

    // Which columns of a row let every craft through (no id of the surface set).
    std::vector<bool> passable(const Fragment& f, int row) const
    {
        // Needs a row inside the map and a full grid of ids, as the index is not checked. With 10
        // columns, row 2 and x 3 reads ids[23].
        std::vector<bool> out;
        for (int x = 0; x < f.columns; ++x)
            out.push_back(!set.inSet("surface", f.ids[static_cast<size_t>(row) * f.columns + x]));
        return out;
    }

    maps::TileSet set;
    std::vector<std::string> names;
};

// Every look of the tile set (the valley, the forest, the north) is drawn whole, and the looks differ.
TEST_F(MapAssets, EveryLookOfTheTileSetHoldsEveryId)
{
    // Fatal, because the comparisons at the end index images 0 to 2.
    ASSERT_EQ(set.looks().size(), 3u);
    std::vector<art::Image> images;
    for (const maps::TileSetLook& look : set.looks())
    {
        art::Image img = art::readPng(kAssets + "/maps/" + look.image);
        ASSERT_FALSE(img.empty()) << look.image;
        EXPECT_EQ(img.width, set.columns() * set.tileSize()) << look.image;
        EXPECT_EQ(img.height, set.rows() * set.tileSize()) << look.image;
        images.push_back(img);
    }
    EXPECT_GE(set.columns() * set.rows(), set.count());
    EXPECT_NE(images[0].pixels, images[1].pixels);
    EXPECT_NE(images[1].pixels, images[2].pixels);
}

TEST_F(MapAssets, EveryFragmentIsValidAndUsesOnlyPlaceableIds)
{
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
    {
        Fragment f = read(name);
        for (int id : f.ids)
        {
            // Rules out 0, the empty cell in the tmx format, and keeps the lookups below within
            // the set.
            ASSERT_TRUE(id >= 1 && id <= set.count()) << name << ": id " << id;
            const maps::TileClass* c = set.classOf(set.look(id).base);
            ASSERT_NE(c, nullptr) << name << ": id " << id;
            EXPECT_NE(c->name, "spare") << name << ": id " << id;
            EXPECT_FALSE(c->params.flag("avoid")) << name << ": id " << id;
        }
    }
}

// Fragments can follow each other in any order (the raid runs the valley's, the forest's and the north's one
// after the other): each begins and ends with the same passable columns, two rows deep, so the river runs on
// across every seam.
TEST_F(MapAssets, RiversJoinAtEverySeam)
{
    std::map<std::string, std::vector<Fragment>> groups;
    for (const std::string& name : names)
        groups["every map"].push_back(read(name));
    for (const auto& [group, fragments] : groups)
    {
        const Fragment& first = fragments.front();
        ASSERT_GE(first.rows, 2) << first.name;
        // The last row of the first fragment sets the profile. As the first two and last two rows
        // of each fragment must equal it, any two can meet in either order; a fragment of 30 rows
        // is checked at 0, 1, 28 and 29.
        std::vector<bool> profile = passable(first, first.rows - 1);
        for (const Fragment& f : fragments)
        {
            EXPECT_EQ(f.columns, first.columns) << f.name << " is not as wide as " << first.name;
            ASSERT_EQ(static_cast<int>(profile.size()), f.columns);
            for (int row : {0, 1, f.rows - 2, f.rows - 1})
                EXPECT_EQ(passable(f, row), profile) << f.name << ": row " << row << " breaks the seam of "
                                                     << group;
        }
    }
}

// Every fragment file that a mission names is in the tree.
TEST_F(MapAssets, MissionFilesNameBuiltFragments)
{
    std::vector<fs::path> missions;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(kAssets) / "campaigns"))
        if (e.is_regular_file() && e.path().extension() == ".txt")
            missions.push_back(e.path());
    EXPECT_EQ(missions.size(), 36u);
    for (const fs::path& file : missions)
    {
        std::ifstream in(file);
        ASSERT_TRUE(in.good()) << file;
        int fragments = 0;
        std::string line;
        while (std::getline(in, line))
        {
            // getline leaves the carriage return of a CRLF file on the line, which would hide the
            // .tmx ending.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // The whole line is taken as a path below the asset directory; other lines, and a bare
            // .tmx, are passed over.
            if (line.size() <= 4 || line.compare(line.size() - 4, 4, ".tmx") != 0)
                continue;
            ++fragments;
            EXPECT_TRUE(fs::exists(fs::path(kAssets) / line)) << file << " names " << line;
        }
        EXPECT_GT(fragments, 0) << file;
    }
}

} // namespace
