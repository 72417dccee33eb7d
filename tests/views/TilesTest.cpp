// The campaign and mission tiles: their row, their states, numbers and marks.
#include "ViewsFixture.h"

#include "Campaign.h"
#include "CampaignView.h"
#include "Mission.h"
#include "MissionView.h"
#include "ViewKit.h"

#include <memory>

using namespace engine;

// The tests make their own campaigns and missions instead of taking them from the loaded game, so
// each state can be set directly. A tile receives a plain pointer while the test keeps ownership,
// so the model object must stay in scope for as long as its tile is used.
class TilesTest : public ViewsTest
{
protected:
    void SetUp() override
    {
        ViewsTest::SetUp();
        loadGame();
    }

    /// A campaign of `missions` missions, the first `finished` of them finished with `orders` orders each.
    std::unique_ptr<Campaign> campaign(int id, int missions, int finished, int orders, bool unlocked = true)
    {
        auto c = std::make_unique<Campaign>(id, "", false);
        for (int i = 0; i < missions; ++i)
        {
            // `addMission` returns the index under which the new mission is then fetched, so the
            // mission can be changed after the campaign has taken it in.
            Mission* m = c->getMission(c->addMission("", "", MissionTarget::DESTROY_ALL_BRIDGES));
            m->setFinished(i < finished);
            // Unfinished missions get no orders, so the campaign's total is `finished` times
            // `orders`: 7 finished with 2 each make 14.
            m->setOrders(i < finished ? orders : 0);
        }
        c->setUnlocked(unlocked);
        // Brings the campaign's totals up to date with its missions. A test that changes a mission
        // afterwards has to call it again before making the tile, as the points cases do.
        c->calculateAll();
        return c;
    }

    // `index` counts from zero, while the tile's badge counts from one. The defaults describe a
    // mission without orders or points.
    std::unique_ptr<Mission> mission(int index, MissionTarget target, bool unlocked, int orders = 0,
                                     float points = 0.0f)
    {
        auto m = std::make_unique<Mission>(index, 1, "", "", target);
        m->setUnlocked(unlocked);
        m->setOrders(orders);
        m->setPoints(points);
        return m;
    }

    /// The label on a tile's main picture (the percentage, the goal or the locked text).
    static std::string pictureText(CustomButton* tile) { return labelsOf(tile->getIcon()).at(0); }
};

TEST_F(TilesTest, CampaignRowFillsTheTileWithTheBadgesLevelWithThePicture)
{
    auto c = campaign(1, 10, 3, 2);
    CampaignView* tile = CampaignView::create(m_controller.get(), c.get());
    ASSERT_NE(tile, nullptr);
    const Sprite* p = tile->getIcon();
    const Sprite* n = tile->getNumberBadge();
    const Sprite* o = tile->getOrdersBadge();
    // The space on each side of the picture is a tenth of the number badge's width, and the orders
    // badge has no part in it.
    const float gap = n->getContentSize().width * 0.1f;
    const Size size = tile->getContentSize();
    // From left to right: number badge, gap, picture, gap, orders badge. These five widths make up
    // the tile with nothing left over.
    EXPECT_FLOAT_EQ(size.width,
                    p->getContentSize().width + n->getContentSize().width + o->getContentSize().width + 2.0f * gap);
    EXPECT_FLOAT_EQ(size.height, p->getContentSize().height + tile->getPointsPlate()->getContentSize().height);
    // The number badge starts at the tile's left edge, the orders badge ends at its right edge.
    EXPECT_NEAR(n->getPositionX() - 0.5f * n->getContentSize().width, 0.0f, 1e-3f);
    EXPECT_NEAR(o->getPositionX() + 0.5f * o->getContentSize().width, size.width, 1e-3f);
    // Heights grow upwards, so the centre plus half the height is the top edge. Both badges end
    // level with the top of the picture, not with the top of the tile, which is higher by the
    // plate.
    EXPECT_NEAR(n->getPositionY() + 0.5f * n->getContentSize().height, p->getContentSize().height, 1e-3f);
    EXPECT_NEAR(o->getPositionY() + 0.5f * o->getContentSize().height, p->getContentSize().height, 1e-3f);
    // The picture is placed by its left edge, unlike the badges, which are placed by their
    // centres. That is why no half width is taken from its position here.
    EXPECT_NEAR(p->getPositionX() - (n->getPositionX() + 0.5f * n->getContentSize().width), gap, 1e-3f);
    // The plate stands on the picture's top edge, its left edge flush with the picture's.
    const Sprite* plate = tile->getPointsPlate();
    // This position is measured from the picture's own corner, while those of the badges above are
    // measured from the tile's.
    EXPECT_FLOAT_EQ(plate->getPositionX(), 0.5f * plate->getContentSize().width);
    EXPECT_FLOAT_EQ(plate->getPositionY(), p->getContentSize().height + 0.5f * plate->getContentSize().height);
    EXPECT_TRUE(tile->isEnabled() && tile->isBright() && tile->isTouchEnabled());
}

TEST_F(TilesTest, CampaignProgressOrdersAndPoints)
{
    struct Case
    {
        int missions, finished, orders;
        const char *percent, *ordersText;
        float barShare;
    };
    // The percentage is cut: 7 of 11 is 63.6 and shows 63. The orders are counted against three
    // for each mission, so 7 finished with one order each give 7 of 33. The bar follows the exact
    // share, 7/11, and not the cut percentage.
    const Case cases[] = {
        {10, 0, 0, "0%", "0/30", 0.0f},   {12, 12, 3, "100%", "36/36", 1.0f}, {11, 7, 1, "63%", "7/33", 7.0f / 11},
        {10, 7, 2, "70%", "14/30", 0.7f}, {10, 9, 1, "90%", "9/30", 0.9f},    {3, 1, 3, "33%", "3/9", 1.0f / 3},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(std::to_string(k.finished) + " of " + std::to_string(k.missions));
        auto c = campaign(2, k.missions, k.finished, k.orders);
        CampaignView* tile = CampaignView::create(m_controller.get(), c.get());
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(pictureText(tile), k.percent);
        EXPECT_EQ(labelsOf(tile->getOrdersBadge()), std::vector<std::string>{k.ordersText});
        const Sprite* bar = tile->getStatusBar();
        // The bar exists even at no progress, where its width is zero. A locked campaign has none
        // at all.
        ASSERT_NE(bar, nullptr);
        // The bar is shortened by cropping its texture rectangle, so its share is measured against
        // the full width of the texture.
        EXPECT_NEAR(bar->getTextureRect().size.width, k.barShare * bar->getTexture()->getContentSize().width, 0.01f);
        EXPECT_EQ(labelsOf(tile->getNumberBadge()), std::vector<std::string>{"II"});
    }
}

TEST_F(TilesTest, CampaignNumbersAndPoints)
{
    // Ids 0 and 100 stand outside the numbered row and show the letter S in place of a Roman
    // numeral.
    const std::pair<int, const char*> ids[] = {{1, "I"}, {5, "V"}, {0, "S"}, {100, "S"}};
    for (const auto& [id, roman] : ids)
    {
        auto c = campaign(id, 2, 0, 0);
        CampaignView* tile = CampaignView::create(m_controller.get(), c.get());
        EXPECT_EQ(labelsOf(tile->getNumberBadge()), std::vector<std::string>{roman}) << id;
    }
    // The plate always holds seven digits: short values are padded, fractions are cut, and ten
    // million stops at 9999999. This differs from the scores row of the statistics, which lets an
    // eighth digit show.
    const std::pair<float, const char*> points[] = {{0.0f, "0000000"}, {1234.9f, "0001234"}, {1.0e7f, "9999999"}};
    for (const auto& [value, text] : points)
    {
        auto c = campaign(1, 1, 1, 1);
        c->getMission(0)->setPoints(value);
        // The helper has already worked out the totals with zero points, so they are worked out
        // again before the tile reads them.
        c->calculateAll();
        CampaignView* tile = CampaignView::create(m_controller.get(), c.get());
        EXPECT_EQ(labelsOf(tile->getPointsPlate()), std::vector<std::string>{text}) << value;
    }
}

TEST_F(TilesTest, LockedCampaignShowsPlaceholdersAndTakesNoTouch)
{
    auto c = campaign(3, 10, 0, 0, false);
    CampaignView* tile = CampaignView::create(m_controller.get(), c.get());
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(tile->isEnabled());
    EXPECT_FALSE(tile->isBright());
    EXPECT_FALSE(tile->isHighlighted());
    EXPECT_TRUE(shows(tile->getIcon(), "gfx/menu/button_campaign_off.png"));
    EXPECT_EQ(pictureText(tile), "-");
    // A locked tile has neither bar nor plate, and the getters return null for them, so callers
    // have to check before using either.
    EXPECT_EQ(tile->getStatusBar(), nullptr);
    EXPECT_EQ(tile->getPointsPlate(), nullptr);
    int empty = 0;
    // Counts the empty order icons among the badge's children. A child that is not a sprite
    // becomes null in the cast, and `shows` answers false for null, so it adds nothing.
    for (const Node* child : tile->getOrdersBadge()->getChildren())
    {
        empty += shows(dynamic_cast<const Sprite*>(child), "gfx/menu/order_empty.png") ? 1 : 0;
    }
    EXPECT_EQ(empty, 3);
    // Without a plate on top, the tile is just as high as its picture.
    EXPECT_FLOAT_EQ(tile->getContentSize().height, tile->getIcon()->getContentSize().height);
    // The mark is remembered even on a locked tile, but the locked picture takes precedence over
    // it.
    tile->setCurrent(true);
    EXPECT_TRUE(tile->isCurrent());
    EXPECT_TRUE(shows(tile->getIcon(), "gfx/menu/button_campaign_off.png"));
}

TEST_F(TilesTest, MissionGoalNumberOrdersAndPoints)
{
    auto m = mission(4, MissionTarget::RESCUE_ALL_SURVIVORS, true, 2, 85.0f);
    MissionView* tile = MissionView::create(m_controller.get(), m.get());
    ASSERT_NE(tile, nullptr);
    // The expected text comes from the same lookup as the tile's, so the test holds for any
    // language. Two missing texts would also be equal, which is why the next check asks for a text
    // that is not empty.
    EXPECT_EQ(pictureText(tile), ViewKit::text(m_controller.get(), "IDS_MISSION_TARGET_RESCUE_ALL_SURVIVORS"));
    EXPECT_FALSE(pictureText(tile).empty());
    // Index 4 shows as 5.
    EXPECT_EQ(labelsOf(tile->getNumberBadge()), std::vector<std::string>{"5"});
    EXPECT_TRUE(shows(tile->getOrdersIconSprite(), "gfx/menu/mission_orders_101.png"));
    EXPECT_EQ(labelsOf(tile->getPointsPlate()), std::vector<std::string>{"000085"});
    // The plate's centre is slightly left of the picture's middle, whereas a campaign's plate
    // starts at the picture's left edge.
    EXPECT_FLOAT_EQ(tile->getPointsPlate()->getPositionX(), 0.46f * tile->getIcon()->getContentSize().width);

    // Six digits here, one fewer than on a campaign. 999999.7 is cut to 999999, where rounding
    // would need a seventh digit, and 1.5 million stops at the highest value that fits.
    const std::pair<float, const char*> points[] = {{0.0f, "000000"}, {999999.7f, "999999"}, {1.5e6f, "999999"}};
    for (const auto& [value, text] : points)
    {
        auto scored = mission(0, MissionTarget::DONT_SHOOT, true, 0, value);
        MissionView* t = MissionView::create(m_controller.get(), scored.get());
        EXPECT_EQ(labelsOf(t->getPointsPlate()), std::vector<std::string>{text}) << value;
    }
    // The position in this table is the number of orders. Two orders use the frame ending in 101,
    // not 110, so the icon does not fill from the left as the orders row of the statistics does.
    const char* frames[] = {"gfx/menu/mission_orders_000.png", "gfx/menu/mission_orders_100.png",
                            "gfx/menu/mission_orders_101.png", "gfx/menu/mission_orders_111.png"};
    for (int orders = 0; orders <= 3; ++orders)
    {
        auto earned = mission(0, MissionTarget::DONT_SHOOT, true, orders);
        MissionView* t = MissionView::create(m_controller.get(), earned.get());
        EXPECT_TRUE(shows(t->getOrdersIconSprite(), frames[orders])) << orders;
    }
}

TEST_F(TilesTest, OutOfRangeGoalsAndOrdersShowNothing)
{
    // A damaged store or mission file: an orders value past three, a goal with no goal text.
    auto m = mission(0, MissionTarget::UNKNOWN, true, 7);
    MissionView* tile = MissionView::create(m_controller.get(), m.get());
    ASSERT_NE(tile, nullptr);
    // The picture still carries a label, with an empty text: `pictureText` reads the first entry
    // with `at(0)`, which throws when there is none.
    EXPECT_EQ(pictureText(tile), "");
    // Seven orders fall back to the frame for none and are not brought down to three.
    EXPECT_TRUE(shows(tile->getOrdersIconSprite(), "gfx/menu/mission_orders_000.png"));
    // Values on both sides of the valid range. 10 is the first past the end, since 9 still has a
    // key below.
    for (int target : {-1, 10, 11, 1000})
    {
        EXPECT_EQ(MissionView::getTargetKey(target), "") << target;
    }
    EXPECT_EQ(MissionView::getTargetKey(9), "IDS_MISSION_TARGET_TIME_RAID");
    EXPECT_EQ(MissionView::getOrdersFrame(-2), "gfx/menu/mission_orders_000.png");
}

TEST_F(TilesTest, LockedMissionShowsNoOrdersWhateverIsStored)
{
    // Orders and points are stored on purpose, to show that the lock decides what appears and not
    // the stored values.
    auto m = mission(2, MissionTarget::DESTROY_ALL_RADARS, false, 3, 500.0f);
    MissionView* tile = MissionView::create(m_controller.get(), m.get());
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(tile->isEnabled());
    EXPECT_TRUE(shows(tile->getIcon(), "gfx/menu/button_mission_off.png"));
    EXPECT_TRUE(shows(tile->getOrdersIconSprite(), "gfx/menu/mission_orders_000.png"));
    // A locked mission explains itself with a text on its picture, where a locked campaign shows a
    // dash.
    EXPECT_EQ(pictureText(tile), ViewKit::text(m_controller.get(), "IDS_TITLE_MISSION_LOCKED"));
    EXPECT_EQ(firstLabel(tile->getIcon())->getColor(), Color3B(60, 60, 60));
    // The number stays visible under the lock; index 2 shows as 3.
    EXPECT_EQ(labelsOf(tile->getNumberBadge()), std::vector<std::string>{"3"});
    EXPECT_EQ(tile->getPointsPlate(), nullptr);
}

TEST_F(TilesTest, CurrentMarkSwapsTheMissionPicture)
{
    auto m = mission(0, MissionTarget::DONT_SHOOT, true);
    MissionView* tile = MissionView::create(m_controller.get(), m.get());
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(shows(tile->getIcon(), "gfx/menu/button_mission_on.png"));
    tile->setCurrent(true);
    // The second call with the same value must change nothing. A mark that toggled would be back
    // at the ordinary picture here.
    tile->setCurrent(true);
    EXPECT_TRUE(shows(tile->getIcon(), "gfx/menu/button_mission_current.png"));
    tile->setCurrent(false);
    EXPECT_TRUE(shows(tile->getIcon(), "gfx/menu/button_mission_on.png"));
}

TEST_F(TilesTest, EqualBadgesLeaveThePictureCentred)
{
    auto m = mission(0, MissionTarget::DONT_SHOOT, true);
    MissionView* tile = MissionView::create(m_controller.get(), m.get());
    // With badges 40 and 60 wide, a picture of 200 and gaps of 4, the tile is 308 wide. Its middle
    // is at 154, and half the difference of the badges, 10, puts the picture's centre at 144,
    // which is 40 + 4 + 100.
    const float n = tile->getNumberBadge()->getContentSize().width;
    const float o = tile->getOrdersBadge()->getContentSize().width;
    const Sprite* p = tile->getIcon();
    // The picture sits half the badges' difference left of the centre: none when they are equal.
    EXPECT_NEAR(p->getPositionX() + 0.5f * p->getContentSize().width,
                0.5f * tile->getContentSize().width - 0.5f * (o - n), 1e-3f);
}
