// Every mission's map as the play world loads it: each fragment read with its "background" layer and the objects
// the map plan gives it, a river the ordinary aircraft's terrain test lets through from bottom to top, and enough
// to meet the mission's goal.
#include "WorldFixture.h"

#include "Campaign.h"
#include "CampaignsManager.h"
#include "Game.h"
#include "MapCheck.h"
#include "MapFragmentView.h"
#include "MapView.h"

#include "Mission.h"
#include "engine/TMXTiledMap.h"

#include <map>

namespace
{

class MissionMapsTest : public WorldTest
{
protected:
    /// Counts ground reports.
    struct Grounds : MapViewListener
    {
        int count = 0;
        void onCollisionWithGround(MapObjectView*) override { ++count; }
    };

    /// Checks one mission's map; `demo` maps carry nothing to collect.
    void check(Mission& mission, bool demo)
    {
        SCOPED_TRACE(mission.getFile());
        ASSERT_TRUE(mission.loadData());
        const std::vector<std::string>& names = mission.getFragmentNames();
        ASSERT_FALSE(names.empty());
        MapContainer& container = map(names, false, false);
        MapView* v = MapView::create(controller.get(), &container);
        v->setVisibleWindow(0, 0, 480, 800);
        Grounds grounds;
        v->addListener(&grounds);
        v->load();
        scene->addChild(v);
        ASSERT_EQ(v->getFragments().size(), names.size()) << "a fragment was left out";

        int coins = 0;
        for (MapFragmentView* f : v->getFragments())
        {
            const std::string name = maps::fragmentName(f->getFragment()->getName());
            SCOPED_TRACE(name);
            const MapObjectCounts& c = f->getCounts();
            coins += c.coins;
            const auto planned = plan.find(name);
            ASSERT_NE(planned, plan.end());
            const maps::FragmentCounts& p = planned->second;
            EXPECT_EQ(c.bridges, p.bridges);
            EXPECT_EQ(c.survivors, p.survivors);
            EXPECT_EQ(c.coins, p.coins);
            EXPECT_EQ(c.radars, p.radars);
            EXPECT_EQ(c.magneticMines, p.mines);
            EXPECT_EQ(c.aircraft, p.fuel);
            EXPECT_EQ(f->getObjects().size(), static_cast<size_t>(objectsIn(f))) << "an object could not be made";
            if (demo)
            {
                EXPECT_EQ(c.coins + c.rings + c.aircraft + c.survivors, 0) << "the demo carries nothing to collect";
            }
            expectFlyable(f, grounds);
        }
        const MapObjectCounts& t = v->getTotals();
        const int need = mission.getGoalCount();
        switch (mission.getGoal())
        {
        case MissionTarget::DESTROY_ALL_BRIDGES:
            EXPECT_GE(t.bridges, need);
            break;
        case MissionTarget::RESCUE_ALL_SURVIVORS:
            EXPECT_GE(t.survivors, need);
            break;
        case MissionTarget::COLLECT_COINS:
            EXPECT_GE(coins, need);
            break;
        case MissionTarget::DESTROY_ALL_ENEMIES:
            EXPECT_GE(t.enemies, need);
            break;
        case MissionTarget::DESTROY_ALL_RADARS:
            EXPECT_GE(t.radars, need);
            break;
        case MissionTarget::DESTROY_ALL_MAGNETIC_MINES:
            EXPECT_GE(t.magneticMines, need);
            break;
        case MissionTarget::DONT_SHOOT:
            EXPECT_EQ(t.bridges, 0);
            break;
        default:
            break;
        }
        v->removeFromParent();
    }

    /// The objects of the fragment's object groups the fragment view keeps: a rocket is a launcher and its rocket,
    /// a constant bridge one object (its upper part is no list member).
    static int objectsIn(MapFragmentView* f)
    {
        int n = 0;
        for (const auto& group : f->getTileMap()->getObjectGroups())
        {
            for (const engine::Value& o : group->getObjects())
            {
                const auto& m = o.asValueMap();
                const auto it = m.find("type");
                const std::string type = it == m.end() ? "" : it->second.asString();
                n += type == "rocket" ? 2 : mapObjectTypeFromWord(type) == MapObjectType::None ? 0 : 1;
            }
        }
        return n;
    }

    /// In every row some place lets the ordinary aircraft through, as the play world's own terrain test sees it.
    void expectFlyable(MapFragmentView* f, Grounds& grounds)
    {
        Probe* aircraft = Probe::create(MapObjectType::Player, 0.6f * 64, 0.6f * 72);
        f->addChild(aircraft);
        const engine::Size size = f->getContentSize();
        for (float y = 16; y < size.height; y += 32)
        {
            bool free = false;
            for (float x = 8; x < size.width && !free; x += 8)
            {
                aircraft->setPosition(x, y);
                const int before = grounds.count;
                f->checkCollisionWithGround(aircraft, MovingType::Aircraft);
                free = grounds.count == before;
            }
            EXPECT_TRUE(free) << "the river closes at y " << y;
        }
        aircraft->removeFromParent();
    }

    void SetUp() override
    {
        WorldTest::SetUp();
        std::string error;
        ASSERT_TRUE(maps::readPlan(std::string(HF_TEST_SOURCE_DIR) + "/assets/maps/PLAN.md", plan, error)) << error;
    }

    std::map<std::string, maps::FragmentCounts> plan;
};

TEST_F(MissionMapsTest, EveryCampaignMissionsMapLoadsWhole)
{
    int missions = 0;
    for (const auto& campaign : controller->getGame()->getCampaignsManager()->getCampaigns())
    {
        for (const auto& mission : campaign->getMissions())
        {
            check(*mission, false);
            ++missions;
        }
    }
    EXPECT_GE(missions, 30);
}

TEST_F(MissionMapsTest, TheRaidTheTutorialAndTheDemoLoadWhole)
{
    Mission raid(0, Game::kRaidCampaignId, "", Game::kRaidFile, MissionTarget::NONE);
    Mission tutorial(0, 0, "", Game::kTutorialFile, MissionTarget::TUTORIAL);
    Mission demo(0, 0, "", Game::kDemoFile, MissionTarget::NONE);
    check(raid, false);
    check(tutorial, false);
    check(demo, true);
}

} // namespace
