// The menu background: the demo map's fragments from the built asset tree, scrolling down and wrapping
// around without a gap, and the plain backdrop when a fragment cannot be loaded.
#include "AppFixture.h"

#include "Game.h"
#include "MapContainer.h"
#include "ViewBackgroundMain.h"
#include "ViewBackgroundMapScroll.h"

#include "engine/LayerColor.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using engine::Rect;

namespace
{

const std::vector<std::string> kDemo = {"maps/demo_01.tmx", "maps/demo_02.tmx", "maps/demo_03.tmx", "maps/demo_04.tmx"};

/// Checks that the fragments cover the window from bottom to top, each meeting the one below with the
/// stacking overlap and nothing more; an empty text when they do.
std::string coverageFault(const ViewBackgroundMapScroll& map, const Rect& window)
{
    std::vector<Rect> rects;
    for (size_t k = 0; k < map.getFragments().size(); ++k)
    {
        rects.push_back(map.getFragmentRect(k));
    }
    std::sort(rects.begin(), rects.end(), [](const Rect& a, const Rect& b) { return a.getMinY() < b.getMinY(); });
    constexpr float kEps = 0.01f;
    if (rects.front().getMinY() > window.getMinY() + kEps)
    {
        return "water shows below the lowest fragment at " + std::to_string(rects.front().getMinY());
    }
    for (size_t i = 1; i < rects.size(); ++i)
    {
        const float seam = rects[i - 1].getMaxY() - rects[i].getMinY();
        if (std::fabs(seam - ViewBackgroundMapScroll::kOverlap) > kEps)
        {
            return "fragments meet with " + std::to_string(seam) + " points of overlap at " +
                   std::to_string(rects[i].getMinY());
        }
        if (rects[i].getMinX() != window.getMinX() || rects[i].size.width != window.size.width)
        {
            return "a fragment does not span the window's width";
        }
    }
    if (rects.back().getMaxY() < window.getMaxY() - kEps)
    {
        return "water shows above the highest fragment at " + std::to_string(rects.back().getMaxY());
    }
    return "";
}

class MapScrollTest : public EngineTest
{
protected:
    /// Writes a fragment of `rows` rows of river beside a copy of the tile set; returns its path.
    std::string writeFragment(const std::string& name, int rows)
    {
        std::string csv;
        for (int r = 0; r < rows; ++r)
        {
            csv += "254,280,254,215,57,1,1,1,1,1,1,3,89,267,267,280,265";
            csv += r + 1 < rows ? ",\n" : "\n";
        }
        data.write(name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"17\" "
                         "height=\"" +
                             std::to_string(rows) +
                             "\" tilewidth=\"32\" tileheight=\"32\">\n"
                             " <tileset firstgid=\"1\" name=\"river\" tilewidth=\"32\" tileheight=\"32\" "
                             "tilecount=\"880\" columns=\"20\">\n"
                             "  <image source=\"tiles.png\" width=\"640\" height=\"1408\"/>\n </tileset>\n"
                             " <layer id=\"1\" name=\"background\" width=\"17\" height=\"" +
                             std::to_string(rows) + "\">\n  <data encoding=\"csv\">\n" + csv +
                             "</data>\n </layer>\n</map>\n");
        const std::filesystem::path tiles = data.path() / "tiles.png";
        if (!std::filesystem::exists(tiles))
        {
            std::filesystem::copy_file(std::filesystem::path(std::getenv("HF_ASSETS")) / "maps" / "tiles.png", tiles);
        }
        return (data.path() / name).string();
    }
};

} // namespace

TEST_F(MapScrollTest, StacksTheDemoFragmentsFromTheBuiltTreeBottomToTopAcrossTheWindow)
{
    const Rect window(0, 0, 480, 800);
    engine::RefPtr<ViewBackgroundMapScroll> map(ViewBackgroundMapScroll::create(kDemo, window));
    ASSERT_NE(map.get(), nullptr);
    ASSERT_EQ(map->getFragments().size(), 4u) << "four fragments of 960 points are more than a window high";
    // 17 tiles of 32 points fit to the window's 480.
    EXPECT_FLOAT_EQ(map->getMapScale(), 480.0f / (17 * 32));
    const float height = 30 * 32 * map->getMapScale();
    for (size_t k = 0; k < 4; ++k)
    {
        const Rect r = map->getFragmentRect(k);
        EXPECT_FLOAT_EQ(r.getMinY(), k * (height - ViewBackgroundMapScroll::kOverlap)) << k;
        EXPECT_FLOAT_EQ(r.size.height, height) << k;
        EXPECT_EQ(map->getFragments()[k]->getParent(), map.get());
        EXPECT_NE(map->getFragments()[k]->getLayer("background"), nullptr) << k;
    }
    // Only what reaches into the window is drawn.
    EXPECT_TRUE(map->getFragments()[0]->isVisible());
    EXPECT_FALSE(map->getFragments()[1]->isVisible()) << "the first fragment is higher than the window";
    EXPECT_FALSE(map->getFragments()[2]->isVisible());
    EXPECT_FALSE(map->getFragments()[3]->isVisible());
    EXPECT_EQ(coverageFault(*map, window), "");
    EXPECT_FLOAT_EQ(map->getLoopHeight(), 4 * (height - ViewBackgroundMapScroll::kOverlap));
}

TEST_F(MapScrollTest, ScrollsDownAtACalmSpeedAndWrapsAroundWithoutAGap)
{
    struct Case
    {
        const char* what;
        Rect window;
        int shortRows; // 0: the demo fragments; else one fragment of that many rows
    };
    const Case cases[] = {
        {"the demo at the design size", Rect(0, 0, 480, 800), 0},
        {"the demo in a wider, offset window", Rect(-60, 0, 600, 800), 0},
        {"one short fragment, stacked again to fill the window", Rect(0, 0, 480, 800), 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> names =
            c.shortRows ? std::vector<std::string>{writeFragment("short.tmx", c.shortRows)} : kDemo;
        engine::RefPtr<ViewBackgroundMapScroll> map(ViewBackgroundMapScroll::create(names, c.window));
        ASSERT_NE(map.get(), nullptr);
        const size_t count = map->getFragments().size();
        const float loop = map->getLoopHeight();
        ASSERT_GE(loop, c.window.size.height + map->getFragmentRect(0).size.height);

        // Past one whole round of the stack and on: every frame the window is covered, each fragment has come
        // down by speed x dt or, once below the window, gone back to the top of the stack.
        const float dt = 1.0f / 60.0f;
        const int frames = static_cast<int>(1.2f * loop / ViewBackgroundMapScroll::kSpeed / dt);
        std::vector<float> before(count);
        int wraps = 0;
        for (int f = 0; f < frames; ++f)
        {
            for (size_t k = 0; k < count; ++k)
            {
                before[k] = map->getFragmentRect(k).getMinY();
            }
            map->scroll(dt);
            ASSERT_EQ(coverageFault(*map, c.window), "") << "frame " << f;
            for (size_t k = 0; k < count; ++k)
            {
                const float moved = map->getFragmentRect(k).getMinY() - before[k];
                if (moved > 0)
                {
                    ++wraps;
                    ASSERT_NEAR(moved, loop - ViewBackgroundMapScroll::kSpeed * dt, 0.05f) << "frame " << f;
                }
                else
                {
                    ASSERT_NEAR(moved, -ViewBackgroundMapScroll::kSpeed * dt, 0.05f) << "frame " << f;
                }
            }
        }
        EXPECT_GE(wraps, static_cast<int>(count)) << "every fragment came round at least once";
        EXPECT_NEAR(map->getOffset(), std::fmod(ViewBackgroundMapScroll::kSpeed * dt * frames, loop), 0.5f);
    }
}

TEST_F(MapScrollTest, PositionsDependOnTheDistanceScrolledNotOnTheFrameLength)
{
    const Rect window(0, 0, 480, 800);
    engine::RefPtr<ViewBackgroundMapScroll> fine(ViewBackgroundMapScroll::create(kDemo, window));
    engine::RefPtr<ViewBackgroundMapScroll> coarse(ViewBackgroundMapScroll::create(kDemo, window));
    ASSERT_TRUE(fine && coarse);
    for (int f = 0; f < 600; ++f)
    {
        fine->scroll(0.1f);
    }
    for (int f = 0; f < 30; ++f)
    {
        coarse->scroll(2.0f);
    }
    coarse->scroll(0.0f);
    coarse->scroll(-5.0f); // time never runs backwards
    for (size_t k = 0; k < 4; ++k)
    {
        EXPECT_NEAR(fine->getFragmentRect(k).getMinY(), coarse->getFragmentRect(k).getMinY(), 0.05f) << k;
    }
    // 60 s at 35 points per second: 2100 points down, less than one round of the stack.
    EXPECT_NEAR(fine->getOffset(), 2100.0f, 0.05f);
}

TEST_F(MapScrollTest, AFragmentThatCannotBeLoadedGivesNoMap)
{
    data.write("broken.tmx", "<?xml version=\"1.0\"?><map width=\"17\" height=\"30\"><layer><data>");
    const std::string broken = (data.path() / "broken.tmx").string();
    const std::vector<std::vector<std::string>> lists = {
        {},
        {"maps/demo_01.tmx", "maps/no_such_fragment.tmx"},
        {broken, "maps/demo_02.tmx"},
        {""},
    };
    for (const auto& names : lists)
    {
        EXPECT_EQ(ViewBackgroundMapScroll::create(names, Rect(0, 0, 480, 800)), nullptr)
            << (names.empty() ? "no fragments" : names.back());
    }
    EXPECT_EQ(ViewBackgroundMapScroll::create(kDemo, Rect(0, 0, 0, 800)), nullptr) << "no window";
}

TEST_F(ControllerTest, TheMenuBackgroundScrollsTheModelsDemoMapAndFallsBackToThePlainWater)
{
    loadModel();
    Game* game = controller->getGame();
    ASSERT_NE(game, nullptr);
    game->loadMapBackground();
    ASSERT_EQ(game->getMapBackground()->getFragmentCount(), 4);

    background->enterMainMenu();
    auto* view = dynamic_cast<ViewBackgroundMain*>(background->getCurrentView());
    ASSERT_NE(view, nullptr);
    ViewBackgroundMapScroll* map = view->getMapScroll();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getParent(), view);
    EXPECT_EQ(map->getFragments().size(), 4u);
    // The background director refreshes its views; the map comes down with the time given.
    const float bottom = map->getFragmentRect(0).getMinY();
    for (int f = 0; f < 120; ++f)
    {
        background->refresh(kFrame);
    }
    EXPECT_NEAR(map->getFragmentRect(0).getMinY(), bottom - 2.0f * ViewBackgroundMapScroll::kSpeed, 0.05f);
    EXPECT_NEAR(view->getElapsed(), 2.0f, 1e-3f);

    // A fragment the asset tree does not have: the next background is the water alone, and it refreshes.
    MapContainer* demo = game->getMapBackground();
    demo->addFragment(std::make_unique<MapFragment>("maps/demo_99.tmx"));
    background->enterMainMenu();
    frames(60); // the old background leaves, the new one comes in
    auto* plain = dynamic_cast<ViewBackgroundMain*>(background->getCurrentView());
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(plain, view);
    EXPECT_EQ(plain->getMapScroll(), nullptr);
    ASSERT_EQ(plain->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<engine::LayerColor*>(plain->getChildren().front()), nullptr);
    background->refresh(kFrame);

    // No map at all (the model has none loaded, or there is no controller): the water alone too.
    demo->removeAllFragments();
    for (GameController* owner : {controller.get(), static_cast<GameController*>(nullptr)})
    {
        engine::RefPtr<ViewBackgroundMain> bare(ViewBackgroundMain::create());
        bare->setup(owner);
        bare->initBackground();
        EXPECT_EQ(bare->getMapScroll(), nullptr);
        EXPECT_EQ(bare->getChildrenCount(), 1u);
        bare->refresh(kFrame);
    }
}
