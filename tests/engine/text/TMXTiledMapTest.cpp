// Tile-map nodes: layers, reading and changing tiles, drawing what is in view, refusing broken maps.
#include "UiFixture.h"

#include "engine/FileUtils.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Renderer.h"
#include "engine/TMXTiledMap.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace engine;

namespace
{

std::string fixtureDir()
{
    return HF_TEXT_FIXTURES;
}

class TMXTiledMapTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        map = TMXTiledMap::create(fixtureDir() + "map_csv.tmx");
        ASSERT_NE(map, nullptr);
        layer = map->getLayer("background");
        ASSERT_NE(layer, nullptr);
    }

    /// Draws the map at `at` into a w x h frame; returns the renderer for pixel checks.
    std::unique_ptr<Renderer> draw(Vec2 at, int w = 64, int h = 48)
    {
        auto r = std::make_unique<Renderer>();
        map->setPosition(at);
        r->beginFrame(w, h, Color4B(0, 0, 0, 255));
        map->visit(*r, AffineTransform::identity(), 0);
        r->endFrame();
        return r;
    }

    // The tile set paints tile k (gid k + 1) in one colour each.
    static Color4B colourOfGid(uint32_t gid)
    {
        static const Color4B c[] = {{255, 0, 0, 255},   {0, 255, 0, 255},   {0, 0, 255, 255},     {255, 255, 0, 255},
                                    {255, 0, 255, 255}, {0, 255, 255, 255}, {128, 128, 128, 255}, {255, 255, 255, 255}};
        return gid == 0 ? Color4B(0, 0, 0, 255) : c[gid - 1];
    }

    TMXTiledMap* map = nullptr;
    TMXLayer* layer = nullptr;
};

TEST_F(TMXTiledMapTest, MapAndLayerGeometry)
{
    EXPECT_EQ(map->getMapSize(), Size(4, 3));
    EXPECT_EQ(map->getTileSize(), Size(16, 16));
    EXPECT_EQ(map->getContentSize(), Size(64, 48));
    EXPECT_EQ(layer->getLayerSize(), Size(4, 3));
    EXPECT_EQ(layer->getContentSize(), Size(64, 48));
    EXPECT_EQ(layer->getPositionAt(Vec2(0, 0)), Vec2(0, 32)); // row 0 is the top row
    EXPECT_EQ(layer->getPositionAt(Vec2(3, 2)), Vec2(48, 0));
    EXPECT_EQ(layer->getProperty("depth"), Value(3));
    EXPECT_EQ(map->getProperty("title"), Value("fixture"));
    EXPECT_EQ(map->getPropertiesForGID(2).at("kind").asString(), "water");
    EXPECT_TRUE(map->getPropertiesForGID(3).empty());
    ASSERT_NE(map->getLayer("meta"), nullptr);
    EXPECT_FALSE(map->getLayer("meta")->isVisible());
    EXPECT_EQ(map->getLayer("nothing"), nullptr);
    EXPECT_NE(map->getObjectGroup("objects"), nullptr);
    EXPECT_EQ(map->getObjectGroup("nothing"), nullptr);
    EXPECT_EQ(map->getObjectGroups().size(), 2u);
}

TEST_F(TMXTiledMapTest, ReadingAndChangingTiles)
{
    EXPECT_EQ(layer->getTileGIDAt(Vec2(0, 0)), 1u);
    EXPECT_EQ(layer->getTileGIDAt(Vec2(3, 1)), 8u);
    uint32_t flags = 0;
    EXPECT_EQ(layer->getTileGIDAt(Vec2(3, 2), &flags), 2u);
    EXPECT_EQ(flags, kTMXTileHorizontalFlag);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (Vec2 outside : {Vec2(-1, 0), Vec2(4, 0), Vec2(0, 3), Vec2(0, -0.5f), Vec2(nan, 0), Vec2(1e9f, 1e9f)})
    {
        EXPECT_EQ(layer->getTileGIDAt(outside), 0u);
        layer->setTileGID(3, outside); // ignored
    }
    layer->setTileGID(5, Vec2(1, 1));
    EXPECT_EQ(layer->getTileGIDAt(Vec2(1, 1)), 5u);
    layer->setTileGID(9, Vec2(1, 1)); // no tile set holds 9
    EXPECT_EQ(layer->getTileGIDAt(Vec2(1, 1)), 5u);
    layer->setTileGID(4 | kTMXTileVerticalFlag, Vec2(1, 1));
    EXPECT_EQ(layer->getTileGIDAt(Vec2(1, 1), &flags), 4u);
    EXPECT_EQ(flags, kTMXTileVerticalFlag);
    layer->removeTileAt(Vec2(1, 1));
    EXPECT_EQ(layer->getTileGIDAt(Vec2(1, 1)), 0u);
}

TEST_F(TMXTiledMapTest, DrawsEachTileFromItsSet)
{
    auto r = draw(Vec2(0, 0));
    // Pixel (x, y) from the top-left; tile (c, row) starts at (16c, 16 row). Gid 2 is light green on its left
    // half and dark green on its right half, so a flip shows.
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 4; ++c)
        {
            if (c == 3 && row == 2)
                continue; // the flipped one, below
            const uint32_t gid = layer->getTileGIDAt(Vec2(static_cast<float>(c), static_cast<float>(row)));
            EXPECT_EQ(r->pixelAt(16 * c + 4, 16 * row + 4), colourOfGid(gid)) << c << "," << row;
        }
    const Color4B dark(0, 100, 0, 255);
    EXPECT_EQ(r->pixelAt(16 + 12, 4), dark);     // gid 2 at (1, 0) as stored
    EXPECT_EQ(r->pixelAt(48 + 4, 32 + 4), dark); // gid 2 at (3, 2), mirrored left-right
    EXPECT_EQ(r->pixelAt(48 + 12, 32 + 4), colourOfGid(2));
    // A change shows in the next frame.
    layer->setTileGID(8, Vec2(0, 0));
    r = draw(Vec2(0, 0));
    EXPECT_EQ(r->pixelAt(8, 8), colourOfGid(8));
    // Hidden layers ("meta") draw nothing: its only tile (3, 2) would be white.
    EXPECT_EQ(r->pixelAt(52, 36), dark);
    layer->setVisible(false);
    r = draw(Vec2(0, 0));
    EXPECT_EQ(r->pixelAt(8, 8), Color4B(0, 0, 0, 255));
}

TEST_F(TMXTiledMapTest, OnlyTilesInViewAreDrawn)
{
    auto whole = draw(Vec2(0, 0));
    const int all = whole->getStats().quads;
    EXPECT_EQ(all, 10); // ten non-empty tiles in view
    // Mostly off to the left: only the last column (and its neighbour kept for overhang) reaches the frame.
    auto part = draw(Vec2(-56, 0));
    EXPECT_LT(part->getStats().quads, all);
    EXPECT_GT(part->getStats().quads, 0);
    auto none = draw(Vec2(500, 500));
    EXPECT_EQ(none->getStats().quads, 0);
}

TEST_F(TMXTiledMapTest, ACachedLayerDrawsAsTileByTileAndRedrawsOnlyWhatChanged)
{
    // The map drawn through `transform` into a 128 x 96 frame.
    auto picture = [&](const AffineTransform& transform) {
        Renderer r;
        r.beginFrame(128, 96, Color4B(0, 0, 0, 255));
        map->visit(r, transform, 0);
        r.endFrame();
        return std::vector<uint32_t>(r.pixels(), r.pixels() + 128 * 96);
    };
    struct Case
    {
        const char* what;
        AffineTransform transform;
        bool cached; // whether the picture can be cached as shown
    };
    const Case cases[] = {
        {"as it is", AffineTransform{1, 0, 0, 1, 3, 5}, true},
        {"at twice the size", AffineTransform{2, 0, 0, 2, 0, 0}, true},
        {"at 2.25 texels a point", AffineTransform{2.25f, 0, 0, 2.25f, -20, -7}, true},
        {"squashed", AffineTransform{2, 0, 0, 1, 0, 0}, false},
        {"turned", AffineTransform{0.8f, 0.6f, -0.6f, 0.8f, 40, 10}, false},
    };
    for (const Case& c : cases)
    {
        map = TMXTiledMap::create(fixtureDir() + "map_csv.tmx");
        layer = map->getLayer("background");
        const std::vector<uint32_t> direct = picture(c.transform);
        layer->setCached(true);
        EXPECT_EQ(picture(c.transform), direct) << c.what;
        EXPECT_EQ(layer->getCacheBuilds(), c.cached ? 1 : 0) << c.what;

        // Changed tiles show in the next frame, with the cell drawn again, not the whole picture.
        layer->setTileGID(8, Vec2(0, 0));
        layer->setTileGID(2 | kTMXTileHorizontalFlag, Vec2(2, 1));
        layer->removeTileAt(Vec2(3, 2));
        const std::vector<uint32_t> changed = picture(c.transform);
        EXPECT_EQ(layer->getCacheBuilds(), c.cached ? 1 : 0) << c.what;
        layer->setCached(false);
        EXPECT_EQ(changed, picture(c.transform)) << c.what;
    }

    // The copy runs the copy program: the darkness of the map applied on the way to the frame.
    map = TMXTiledMap::create(fixtureDir() + "map_csv.tmx");
    layer = map->getLayer("background");
    layer->setCached(true);
    GLProgramState* half = GLProgramState::create(programs::createBrightness());
    half->setUniformFloat("f_bright", 0.5f);
    layer->setCopyProgramState(half);
    auto r = draw(Vec2(0, 0));
    EXPECT_EQ(r->pixelAt(4, 4), Color4B(128, 0, 0, 255)); // gid 1, red, at half brightness
}

TEST_F(TMXTiledMapTest, BrokenMapsGiveNull)
{
    std::string xml = FileUtils::getInstance()->getStringFromFile(fixtureDir() + "map_csv.tmx");
    EXPECT_NE(TMXTiledMap::createWithXML(xml, fixtureDir()), nullptr);
    std::string noImage = xml;
    noImage.replace(noImage.find("tiles.png"), 9, "gone.png");
    EXPECT_EQ(TMXTiledMap::createWithXML(noImage, fixtureDir()), nullptr);
    EXPECT_EQ(TMXTiledMap::createWithXML(xml.substr(0, xml.size() / 2), fixtureDir()), nullptr);
    EXPECT_EQ(TMXTiledMap::create(fixtureDir() + "missing.tmx"), nullptr);
}

} // namespace
