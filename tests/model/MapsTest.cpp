/*
 * Loads raid, tutorial, demo and stage levels from small mission files and checks the map
 * containers and the weather that result. The fixture writes the files and prepares a Game; each
 * loader then reads its file, fills a container and makes it current. Weather comes either from
 * one shared object or from the fragment that is live. The demo map is held apart from the play
 * map, so loading one leaves the other in place.
 */
#include "ModelFixture.h"

#include "Game.h"

#include <algorithm>
#include <functional>

namespace
{

using W = WeatherTimeOfDay;
using C = WeatherCondition;

class MapsTest : public ModelFixture
{
protected:
    // The Game reads a mission file when its level is loaded, not here. That is why tests can
    // still rewrite or remove a file after this set-up and see the effect.
    void SetUp() override
    {
        ModelFixture::SetUp();
        // After the title come the one-weather flag, times, conditions, looping, dynamic, the
        // fragment count and the names. The stage file has a goal count of 2 before the flag, and
        // as its flag is 0, each name is followed by its own times and conditions.
        writeAsset(Game::kRaidFile, "RAID\n1\nNIGHT\nSTORM\n1\n1\n3\nraid_a\nraid_b\nraid_c\n");
        writeAsset(Game::kTutorialFile, "TUTORIAL\n1\nDAY\nSUNNY\n0\n0\n1\ntut_a\n");
        writeAsset(Game::kDemoFile, "DEMO\n1\nDAY NIGHT\nRAIN SNOW\n1\n0\n4\ndemo_a\ndemo_b\ndemo_c\ndemo_d\n");
        writeAsset("campaigns/campaign_01/mission_01.txt",
                   "DESTROY_ALL_BRIDGES\n2\n0\nDAY\nSUNNY\n0\n1\n2\nst_a\nNIGHT\nSNOW\nst_b\nDAY\nRAIN\n");
        game = std::make_unique<Game>();
        game->preload();
        game->load();
    }

    // Lists the fragment names in the container's current order, so one comparison covers both
    // content and order.
    static std::vector<std::string> names(const MapContainer* map)
    {
        std::vector<std::string> out;
        for (int k = 0; k < map->getFragmentCount(); ++k)
        {
            out.push_back(map->getFragment(k)->getName());
        }
        return out;
    }

    std::unique_ptr<Game> game;
};

TEST_F(MapsTest, ContainersOfTheFourLevelKinds)
{
    struct Case
    {
        const char* what;
        std::function<void(Game&)> load;
        std::vector<std::string> fragments;
        bool looping, dynamic, oneWeather;
        std::vector<C> conditions;
    };
    const std::vector<Case> cases = {
        {"raid", [](Game& g) { g.loadLevelRaid(); }, {"raid_a", "raid_b", "raid_c"}, true, true, true, {C::Storm}},
        {"tutorial", [](Game& g) { g.loadTutorial(); }, {"tut_a"}, false, false, true, {C::Sunny}},
        {"demo",
         [](Game& g) { g.loadMapBackground(); },
         {"demo_a", "demo_b", "demo_c", "demo_d"},
         true,
         false,
         true,
         {C::Rain, C::Snow}},
        {"stage", [](Game& g) { g.loadLevelStage(); }, {"st_a", "st_b"}, false, true, false, {C::Snow}},
    };
    // All four loaders run on the same Game, so each must also replace the current map and weather
    // of the case before it.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.load(*game);
        const MapContainer* map = game->getCurrentMap();
        ASSERT_NE(map, nullptr);
        // The names are in file order, for the dynamic maps too: loading by itself does not
        // shuffle.
        EXPECT_EQ(names(map), c.fragments);
        EXPECT_EQ(map->isLooping(), c.looping);
        EXPECT_EQ(map->isDynamic(), c.dynamic);
        EXPECT_EQ(map->isOneWeather(), c.oneWeather);
        // The map and its mission point to the same weather object; the pointers are compared, not
        // the content.
        EXPECT_EQ(map->getSharedWeather(), game->getCurrentMission()->getSharedWeather());
        // The allowed conditions come from the shared weather, or from the first fragment's own.
        EXPECT_EQ(game->getWeatherManager()->getAllowedConditions(), c.conditions);
    }
    EXPECT_EQ(game->getRaidMission() == nullptr, false);
    EXPECT_EQ(game->getTutorialMission()->getGoal(), MissionTarget::TUTORIAL);
    EXPECT_EQ(game->getTutorialMission()->getTitle(), "TUTORIAL");
    EXPECT_EQ(game->getDemoMission()->getTitle(), "DEMO");
    // The raid has no real campaign and uses id 100, which also appears in its storage key for
    // best points.
    EXPECT_EQ(game->getRaidMission()->getCampaignId(), 100);
}

TEST_F(MapsTest, RaidTwiceKeepsOneContainer)
{
    game->loadLevelRaid();
    game->loadLevelRaid();
    // The second load replaces the first: one container with 3 fragments, not two containers or 6
    // fragments.
    EXPECT_EQ(game->getPlayMaps()->getMapCount(), 1);
    EXPECT_EQ(game->getMapRaid()->getFragmentCount(), 3);
}

TEST_F(MapsTest, StageLoadLeavesTheDemoAlone)
{
    game->loadMapBackground();
    const MapContainer* demo = game->getMapBackground();
    game->loadLevelStage();
    // Same pointer as before the stage load, so the demo container was neither rebuilt nor
    // replaced.
    EXPECT_EQ(game->getMapBackground(), demo);
    EXPECT_EQ(names(demo).size(), 4u);
    EXPECT_EQ(game->getCurrentMap(), game->getMapStage());
    // Back to the menu: the demo is current while the play map stays loaded.
    game->loadMapBackground();
    EXPECT_EQ(game->getCurrentMap(), game->getMapBackground());
    EXPECT_EQ(game->getCurrentMission(), game->getDemoMission());
    EXPECT_EQ(game->getMapStage()->getFragmentCount(), 2);
}

TEST_F(MapsTest, ReplayingAMissionDoesNotGrowItsFragmentList)
{
    game->loadLevelStage();
    game->loadLevelStage();
    // The mission object is reused, so its list must be emptied before the file is read again;
    // otherwise the second load would give 4 names.
    EXPECT_EQ(game->getStageMission()->getFragmentCount(), 2);
    EXPECT_EQ(game->getStageMission()->getFragmentNames().size(), 2u);
    EXPECT_EQ(game->getMapStage()->getFragmentCount(), 2);
}

TEST_F(MapsTest, FragmentWeatherFollowsTheLiveFragment)
{
    game->loadLevelStage();
    MapContainer* map = game->getMapStage();
    // Fragment 1 is st_b with DAY and RAIN, which replace the NIGHT and SNOW taken from st_a at
    // loading.
    game->mapFragmentActivated(map->getFragment(1));
    EXPECT_EQ(game->getWeatherManager()->getAllowedConditions(), (std::vector<C>{C::Rain}));
    EXPECT_EQ(game->getWeatherManager()->getAllowedTimes(), (std::vector<W>{W::Day}));

    // With one weather for all, a live fragment changes nothing.
    game->loadLevelRaid();
    // Blizzard serves as a marker: the raid file says STORM, so the list would change if the
    // activation applied any weather.
    game->getWeatherManager()->updateWeather({W::Day}, {C::Blizzard});
    game->mapFragmentActivated(game->getMapRaid()->getFragment(0));
    EXPECT_EQ(game->getWeatherManager()->getAllowedConditions(), (std::vector<C>{C::Blizzard}));
}

TEST_F(MapsTest, PerFragmentWeatherWithoutFragmentsLeavesTheListsAlone)
{
    writeAsset("campaigns/campaign_01/mission_01.txt", "DESTROY_ALL_BRIDGES\n2\n0\nDAY\nSUNNY\n0\n1\n0\n");
    // Flag 0 with no fragments leaves no source for the weather. The Snow set here survives, and
    // the file's shared SUNNY is not used in its place.
    game->getWeatherManager()->updateWeather({W::Night}, {C::Snow});
    game->loadLevelStage();
    EXPECT_EQ(game->getMapStage()->getFragmentCount(), 0);
    EXPECT_EQ(game->getWeatherManager()->getAllowedConditions(), (std::vector<C>{C::Snow}));
}

TEST_F(MapsTest, MissingMissionFileGivesAnEmptyMap)
{
    std::filesystem::remove(m_root / "assets" / Game::kRaidFile);
    game->loadLevelRaid();
    // The container exists even when its file is missing; it just has no fragments.
    ASSERT_NE(game->getMapRaid(), nullptr);
    EXPECT_EQ(game->getMapRaid()->getFragmentCount(), 0);
}

TEST_F(MapsTest, ShuffleIsAPermutation)
{
    MapContainer empty;
    empty.shuffle();
    EXPECT_EQ(empty.getFragmentCount(), 0);

    MapContainer one;
    one.addFragment(std::make_unique<MapFragment>("x"));
    one.shuffle();
    EXPECT_EQ(one.getFragment(0)->getName(), "x");

    // Two fragments: over many seeded shuffles both orders occur, roughly equally.
    int swapped = 0;
    // The fixed seed makes the run repeatable. Of 400 shuffles about 200 should swap, with a
    // standard deviation of 10, so the limits 140 and 260 lie six deviations away.
    std::mt19937 generator(2024);
    for (int i = 0; i < 400; ++i)
    {
        // A new pair for each round, so every shuffle starts from the order a, b.
        MapContainer two;
        two.addFragment(std::make_unique<MapFragment>("a"));
        two.addFragment(std::make_unique<MapFragment>("b"));
        two.shuffle(generator);
        swapped += two.getFragment(0)->getName() == "b" ? 1 : 0;
    }
    EXPECT_GT(swapped, 140);
    EXPECT_LT(swapped, 260);

    MapContainer many;
    for (const char* n : {"a", "b", "c", "d", "e"})
    {
        many.addFragment(std::make_unique<MapFragment>(n));
    }
    many.shuffle();
    std::vector<std::string> got = names(&many);
    // The order after the unseeded shuffle is unknown, so sorting first checks that no fragment
    // was lost or doubled.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(many.getFragment(5), nullptr);
}

TEST_F(MapsTest, RaidBestPointsUseCampaignHundred)
{
    game->loadLevelRaid();
    game->playLevelRaid();
    game->startGame();
    game->getPlayer()->points = 321.0f;
    // The event ends the flight and makes the Game store the points under campaign 100, mission 0.
    game->getCustomEventsManager()->dispatch(CustomEventType::PlayerLeftMap, 0, 0.0f);
    EXPECT_EQ(Storage::getInstance()->getFloatForKey("pMissionPoints_100_0", 0.0f), 321.0f);
}

} // namespace
