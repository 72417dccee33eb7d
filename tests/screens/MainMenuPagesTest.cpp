// The main menu's list pages against the model: campaigns and missions with their marks and the way into a
// stage, the hangar with its coins panel, the settings rows and their store keys, the statistics figures;
// and set-ups that a damaged or unusual store gives, which must never bring the menu down.
#include "MainMenuFixture.h"

#include "Campaign.h"
#include "CampaignView.h"
#include "CampaignsManager.h"
#include "Game.h"
#include "HangarItem.h"
#include "HangarItemView.h"
#include "HangarManager.h"
#include "LanguageManager.h"
#include "MissionView.h"
#include "PanelCoins.h"
#include "Player.h"
#include "PlayManager.h"
#include "SettingsItemCheckBoxView.h"
#include "SettingsItemButtonView.h"
#include "SettingsItemControlsView.h"
#include "SettingsItemSliderView.h"
#include "StatisticGlobalItemTextView.h"
#include "StatisticsManager.h"
#include "StorageBase.h"
#include "WalletManager.h"

#include "platform/DesktopActivity.h"

#include "engine/Director.h"
#include "engine/Application.h"
#include "engine/Label.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

#include <cmath>
#include <limits>

using namespace engine;

namespace
{

using Page = ViewStateMainMenu::ScreenType;

/// A second reader of a store's file, beside the one the game holds in memory.
struct StoreFile : StorageBase
{
    // The file is read once, at construction, so a test must create the reader after the write it
    // wants to check.
    explicit StoreFile(const char* name) : StorageBase(name) { load(); }
};

float innerHeight(const ui::ScrollView* scroll)
{
    return scroll->getInnerContainerSize().height;
}

float viewHeight(const ui::ScrollView* scroll)
{
    return scroll->getContentSize().height;
}

/// The list's offset lies between "top of the list shown" and "end of the list shown".
void expectOffsetWithinTheList(const ui::ScrollView* scroll)
{
    // The inner container stands at y = 0 when the end of the list shows and lower when earlier
    // tiles do. With a view of 400 and a list of 1000 the top is at 400 - 1000 = -600, so y must
    // lie between -600 and 0.
    const float y = scroll->getInnerContainerPosition().y;
    EXPECT_LE(y, 1e-3f);
    EXPECT_GE(y, viewHeight(scroll) - innerHeight(scroll) - 1e-3f);
}

/// Tiles stand centred, the first `firstGap` + half its height below the top, each next one (height of the one
/// before + `gap`) lower.
template <class Tile>
void expectStacked(const ui::ScrollView* scroll, const std::vector<Tile*>& tiles, float firstGap, float gap)
{
    // A failed ASSERT returns from this helper but not from the calling test; here it keeps
    // `front()` off an empty vector.
    ASSERT_FALSE(tiles.empty());
    // Y grows upwards, so the stack is counted down from the inner height. With an inner height of
    // 1000, tiles of 100 and both gaps 30, the first centre is 1000 - 30 - 50 = 920 and the second
    // 920 - 130 = 790.
    float y = innerHeight(scroll) - firstGap - 0.5f * tiles.front()->getContentSize().height;
    for (size_t i = 0; i < tiles.size(); ++i)
    {
        if (i > 0)
            y -= tiles[i - 1]->getContentSize().height + gap;
        EXPECT_NEAR(tiles[i]->getPositionX(), 0.5f * scroll->getContentSize().width, 1e-3f);
        EXPECT_NEAR(tiles[i]->getPositionY(), y, 1e-2f) << "tile " << i;
    }
}

} // namespace

// Runs the menu with a desktop activity whose URL and clipboard actions just record what they are
// given, so the rating and sharing rows can be checked without a browser or a real clipboard. A
// test typically changes the model, builds a menu with openMenu(), walks to a page and compares
// its tiles with the model.
class MainMenuPagesTest : public MainMenuTest
{
protected:
    void SetUp() override
    {
        platform::DesktopActivity::Config config;
        config.mode = platform::CallbackQueue::Mode::Manual;
        config.openUrl = [this](const std::string& url)
        {
            m_opened.push_back(url);
            return true;
        };
        config.setClipboard = [this](const std::string& text)
        {
            m_clipboard.push_back(text);
            return true;
        };
        config.notice = [](const std::string&) {};
        m_activity = std::make_unique<platform::DesktopActivity>(config);
        MainMenuTest::SetUp();
    }
    void TearDown() override
    {
        MainMenuTest::TearDown();
        // Released here because its callbacks write to `m_opened` and `m_clipboard`. Those are
        // declared after `m_activity`, so plain member destruction would take them away before the
        // activity.
        m_activity.reset();
    }

    Game* game() const { return m_controller->getGame(); }
    // `at()` throws for an index beyond the campaigns, which fails the test instead of reading
    // past the vector.
    Campaign* campaign(size_t i) const { return game()->getCampaignsManager()->getCampaigns().at(i).get(); }

    /// Walks to `page` (through the pages before it) and lets the slides end.
    void walkTo(Page page)
    {
        // The path is built by recursion: Missions first walks to Campaigns, and Statistics to
        // Settings, with a second of frames after each showScreen() so that one slide ends before
        // the next begins. A failed ASSERT in the inner call returns from that call alone; the
        // outer one still goes on to its own check.
        if (page == Page::Missions)
            walkTo(Page::Campaigns);
        if (page == Page::Statistics)
            walkTo(Page::Settings);
        m_menu->showScreen(page);
        run(1.0f);
        ASSERT_EQ(m_menu->getCurrentScreen(), page);
    }

    /// Scrolls `scroll` so that `node`, a child of its inner container, stands in the middle of the view.
    static void bringIntoView(ui::ScrollView* scroll, const Node* node)
    {
        // With a view of 400, an inner height of 1000 and a node at 700, the offset is 200 - 700 =
        // -500, which puts the node at 200, the middle. A node at 950 would need -750, which is
        // held at -600, the top of the list, so near either end the node stands off the middle.
        const float view = viewHeight(scroll);
        const float offset =
            std::max(view - innerHeight(scroll), std::min(0.0f, 0.5f * view - node->getPositionY()));
        scroll->setInnerContainerPosition(Vec2(0.0f, offset));
    }

    std::unique_ptr<platform::DesktopActivity> m_activity;
    std::vector<std::string> m_opened;    // pages the rating opened
    std::vector<std::string> m_clipboard; // texts the sharing handed on

    /// A drag of a slider's ball from its centre to `percent` of the bar, then the release.
    void drag(ui::Slider* slider, float percent)
    {
        // The three touches go straight to the dispatcher with no frame between them. For 30
        // percent of a bar 200 wide, the touch starts at x = 100 and ends at x = 60.
        EventDispatcher* events = m_director->getEventDispatcher();
        const Size bar = slider->getContentSize();
        events->dispatchTouchBegan(2, slider->convertToWorldSpace(Vec2(0.5f * bar.width, 0.5f * bar.height)));
        const Vec2 to = slider->convertToWorldSpace(Vec2(bar.width * percent / 100.0f, 0.5f * bar.height));
        events->dispatchTouchMoved(2, to);
        events->dispatchTouchEnded(2, to);
    }
};

// ---------------------------------------------------------------------------------------------------------
// Campaigns and missions

TEST_F(MainMenuPagesTest, CampaignTilesFollowTheModelAndOpenAtTheCurrentCampaign)
{
    loadAll();
    // Earned in the first campaign: one mission finished with three orders, the next one unlocked.
    Mission* first = campaign(0)->getMissions().at(0).get();
    first->setFinished(true);
    first->setOrders(3);
    first->setPoints(1234.0f);
    campaign(0)->getMissions().at(1)->setUnlocked(true);
    ASSERT_NE(openMenu(), nullptr);

    const auto& campaigns = game()->getCampaignsManager()->getCampaigns();
    const std::vector<CampaignView*>& tiles = m_menu->getCampaignViews();
    // The sizes must agree before the loop reads both vectors with one index.
    ASSERT_EQ(tiles.size(), campaigns.size());
    // The page brought the totals up to date before it read them.
    EXPECT_EQ(campaign(0)->getOrders(), 3);
    EXPECT_FLOAT_EQ(campaign(0)->getPoints(), 1234.0f);
    // Completion is a fraction of the missions: one finished out of 20 gives 0.05. Dividing by the
    // real count keeps the check right when missions are added.
    EXPECT_NEAR(campaign(0)->getCompletion(), 1.0f / campaign(0)->getMissionCount(), 1e-5f);
    for (size_t i = 0; i < tiles.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Compared by address: the tile must refer to the model's own campaign at the same place
        // in the order, not to an equal copy.
        EXPECT_EQ(tiles[i]->getCampaign(), campaigns[i].get());
        EXPECT_EQ(tiles[i]->isEnabled(), campaigns[i]->isUnlocked()) << "a locked campaign takes no touch";
        EXPECT_EQ(tiles[i]->isCurrent(), campaigns[i]->getId() == game()->getPlayer()->getCurrentCampaignId());
    }
    EXPECT_TRUE(campaign(0)->isUnlocked());
    EXPECT_FALSE(campaign(1)->isUnlocked()) << "a fresh install opens the first campaign only";

    ui::ScrollView* scroll = m_menu->getScroll(Page::Campaigns);
    const float th = tiles.front()->getContentSize().height;
    // The list grows with its tiles but is at least as high as the view. Five tiles of 100 need 5
    // * 130 + 60 = 710; a view of 400 gives 710, a view of 800 gives 800.
    EXPECT_FLOAT_EQ(innerHeight(scroll), std::max(viewHeight(scroll), tiles.size() * (th + 30) + 60));
    expectStacked(scroll, tiles, 30.0f, 30.0f);
    expectOffsetWithinTheList(scroll);
    // The current (first) campaign is near the top: the list shows its top.
    EXPECT_NEAR(scroll->getInnerContainerPosition().y, std::min(0.0f, viewHeight(scroll) - innerHeight(scroll)),
                1e-3f);
}

TEST_F(MainMenuPagesTest, MissionTilesShowTheCurrentCampaignWithTheCurrentMissionMarked)
{
    loadAll();
    Campaign* c = campaign(0);
    c->getMissions().at(1)->setUnlocked(true);
    c->getMissions().at(2)->setUnlocked(true);
    // The current mission is set in the model before the menu is built; `i == 2` below then
    // expects the mark on that tile and on no other.
    game()->setCurrentMission(2);
    ASSERT_NE(openMenu(), nullptr);
    walkTo(Page::Missions);

    const std::vector<MissionView*>& tiles = m_menu->getMissionViews();
    ASSERT_EQ(static_cast<int>(tiles.size()), c->getMissionCount());
    for (size_t i = 0; i < tiles.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(tiles[i]->getMission(), c->getMissions()[i].get());
        EXPECT_EQ(tiles[i]->isEnabled(), c->getMissions()[i]->isUnlocked());
        EXPECT_EQ(tiles[i]->isCurrent(), i == 2);
    }
    ui::ScrollView* scroll = m_menu->getScroll(Page::Missions);
    expectStacked(scroll, tiles, 30.0f, 30.0f);
    expectOffsetWithinTheList(scroll);
    // Every visit rebuilds the tiles: a mission unlocked meanwhile shows on the next one.
    c->getMissions().at(3)->setUnlocked(true);
    // One step back leaves Missions for Campaigns, so that the next walk enters Missions anew.
    m_menu->handleBackButton();
    run(1.0f);
    walkTo(Page::Missions);
    ASSERT_GT(m_menu->getMissionViews().size(), 3u);
    EXPECT_TRUE(m_menu->getMissionViews()[3]->isEnabled());
    // Had the earlier tiles stayed in the container, it would hold twice as many children: 20
    // instead of 10 for a campaign of 10 missions.
    EXPECT_EQ(m_menu->getScroll(Page::Missions)->getInnerContainer()->getChildrenCount(),
              static_cast<ssize_t>(c->getMissionCount()));
}

TEST_F(MainMenuPagesTest, ChoosingACampaignShowsItsMissionsAndStoresIt)
{
    loadAll();
    // A locked campaign's tile takes no touch, so the second campaign has to be open before its
    // tile can be tapped.
    campaign(1)->unlock();
    ASSERT_NE(openMenu(), nullptr);
    walkTo(Page::Campaigns);
    CampaignView* second = m_menu->getCampaignViews().at(1);
    bringIntoView(m_menu->getScroll(Page::Campaigns), second);

    // Not through a dialog.
    pushDialog();
    // The dialog holds the focus, so the tile must drop the tap entirely: no click event and no
    // change of page.
    const int before = clicks();
    tap(second);
    EXPECT_EQ(clicks(), before);
    EXPECT_EQ(m_menu->getCurrentScreen(), Page::Campaigns);
    m_host->popView(true);
    run(0.5f);
    // Checked apart from the tap, so that a focus that did not come back is not mistaken for a
    // tile that ignores touches.
    ASSERT_TRUE(m_menu->isFocused());

    tap(second);
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(m_menu->getCurrentScreen(), Page::Missions);
    EXPECT_EQ(game()->getPlayer()->getCurrentCampaignId(), campaign(1)->getId());
    // `second` is used again after the tap, so the campaign tiles have to outlive the change of
    // page, with their marks moved in place.
    EXPECT_TRUE(second->isCurrent());
    EXPECT_FALSE(m_menu->getCampaignViews().at(0)->isCurrent());
    ASSERT_FALSE(m_menu->getMissionViews().empty());
    EXPECT_EQ(m_menu->getMissionViews().front()->getMission(), campaign(1)->getMissions().front().get());
    EXPECT_TRUE(m_menu->getMissionViews().front()->isCurrent());
    // Written at once, so a new menu opens at the same campaign.
    EXPECT_EQ(StoreFile("UserData.dat").getIntegerForKey("prefPlayerCurrentCampaign_1", -1), campaign(1)->getId());
}

TEST_F(MainMenuPagesTest, MissionTapAsksTheTutorialQuestionFirstThenLoadsTheStage)
{
    loadAll();
    campaign(0)->getMissions().at(1)->setUnlocked(true);
    ASSERT_NE(openMenu(), nullptr);
    // The menu was put on the test's host directly, not by a change of state, so the controller
    // has to be set to MainMenu here. The state checks below then show what the tap itself does.
    m_controller->changeState(State::MainMenu);
    walkTo(Page::Missions);
    MissionView* tile = m_menu->getMissionViews().at(1);
    bringIntoView(m_menu->getScroll(Page::Missions), tile);
    tap(tile);
    EXPECT_EQ(m_controller->getCurrentState(), State::TutorialQuestion) << "a fresh install offers the tutorial";
    // A mission tile leads to stage play, so the raid choice must be off even while the tutorial
    // question is still open.
    EXPECT_FALSE(m_controller->isRaidSelected());
    EXPECT_EQ(game()->getPlayer()->getCurrentMissionId(), 1);
    EXPECT_TRUE(tile->isCurrent());
    EXPECT_FALSE(m_menu->getMissionViews().at(0)->isCurrent());
    // The key ends with the campaign's id, so the current mission is kept per campaign: id 0 gives
    // "prefPlayerCurrentMission_1_0". The default of -1 in the read keeps a missing key from
    // passing for a stored mission.
    const std::string key = "prefPlayerCurrentMission_1_" + std::to_string(campaign(0)->getId());
    EXPECT_EQ(StoreFile("UserData.dat").getIntegerForKey(key.c_str(), -1), 1) << "saved at once";

    // With the tutorial off, a tap goes straight to the stage's loading screen. The state is set
    // back first, because the earlier tap left it at TutorialQuestion.
    m_controller->setTutorialActive(false);
    m_controller->changeState(State::MainMenu);
    tap(m_menu->getMissionViews().at(0));
    EXPECT_EQ(m_controller->getCurrentState(), State::LoadingPlayStage);
    EXPECT_EQ(game()->getPlayer()->getCurrentMissionId(), 0);
}

TEST_F(MainMenuPagesTest, LockedMissionTakesNoTouch)
{
    // No loadAll() is needed, as the model is not changed: openMenu() loads it, and the test
    // relies on a fresh install having the second mission locked.
    ASSERT_NE(openMenu(), nullptr);
    m_controller->changeState(State::MainMenu);
    walkTo(Page::Missions);
    MissionView* locked = m_menu->getMissionViews().at(1);
    ASSERT_FALSE(locked->getMission()->isUnlocked());
    const int before = clicks();
    tap(locked);
    EXPECT_EQ(clicks(), before);
    EXPECT_EQ(m_controller->getCurrentState(), State::MainMenu);
    EXPECT_EQ(game()->getPlayer()->getCurrentMissionId(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Set-ups a damaged or unusual store gives

TEST_F(MainMenuPagesTest, StoredCampaignThatMatchesNothingFallsBackToTheFirst)
{
    loadAll();
    game()->getPlayer()->setCurrentCampaignId(99);
    // Confirms that no campaign has the id 99. If one did, the fallback would not be tried at all.
    ASSERT_EQ(game()->getCurrentCampaign(), nullptr);
    ASSERT_NE(openMenu(), nullptr);
    // Building the menu has to repair the player's stored choice and not just mark a tile, since
    // the missions page below must show the first campaign too.
    EXPECT_EQ(game()->getPlayer()->getCurrentCampaignId(), campaign(0)->getId());
    EXPECT_TRUE(m_menu->getCampaignViews().front()->isCurrent());
    walkTo(Page::Missions);
    EXPECT_EQ(m_menu->getMissionViews().front()->getMission(), campaign(0)->getMissions().front().get());
}

TEST_F(MainMenuPagesTest, EmptyListsAndMissingTilesLeaveAnEmptyPage)
{
    loadAll();
    campaign(0)->clear(); // a campaign without missions
    HangarManager* hangar = game()->getHangarManager();
    for (const auto& item : hangar->getItems())
        item->dontUse(); // no aircraft marked in use
    // The unlocked tile's picture is gone: that tile cannot be built.
    SpriteFrameCache::getInstance()->removeSpriteFrameByName("gfx/menu/button_campaign_on.png");
    // The frame was removed after loadAll() had read the sheet. openMenu() finds `m_loaded` set
    // and does not read it again, so the picture stays missing while the tiles are built.
    ASSERT_NE(openMenu(), nullptr);
    for (CampaignView* tile : m_menu->getCampaignViews())
        EXPECT_FALSE(tile->getCampaign()->isUnlocked()) << "only the locked tiles could be built";
    // One campaign is unlocked on a fresh install, so exactly one tile drops out: five campaigns
    // would give four tiles.
    EXPECT_EQ(m_menu->getCampaignViews().size(), game()->getCampaignsManager()->getCampaigns().size() - 1);
    walkTo(Page::Missions);
    EXPECT_TRUE(m_menu->getMissionViews().empty());
    ui::ScrollView* missions = m_menu->getScroll(Page::Missions);
    // An empty list keeps an inner container as high as the view, so there is nothing to scroll.
    EXPECT_FLOAT_EQ(innerHeight(missions), viewHeight(missions));
    // Two steps back, from Missions to Campaigns and from there to the main page, before the walk
    // to the hangar.
    m_menu->handleBackButton();
    m_menu->handleBackButton();
    run(1.0f);
    walkTo(Page::Hangar);
    EXPECT_EQ(m_menu->getHangarItemViews().size(), hangar->getItems().size());
    EXPECT_FLOAT_EQ(m_menu->getScroll(Page::Hangar)->getInnerContainerPosition().y, 0.0f)
        << "no aircraft in use: the list opens at its end, as with no current tile";

    // An empty hangar.
    m_host->removeAllViews();
    run(0.1f);
    // The first menu has left the host and a frame has passed before the items go, because its
    // hangar views refer to them.
    hangar->removeAllItems();
    // A second menu on the same model: nothing is loaded again, so the hangar stays empty.
    ASSERT_NE(openMenu(), nullptr);
    walkTo(Page::Hangar);
    EXPECT_TRUE(m_menu->getHangarItemViews().empty());
    EXPECT_FLOAT_EQ(innerHeight(m_menu->getScroll(Page::Hangar)), viewHeight(m_menu->getScroll(Page::Hangar)));
}

// ---------------------------------------------------------------------------------------------------------
// Hangar and coins panel

TEST_F(MainMenuPagesTest, BuyingAndChoosingAnAircraft)
{
    loadAll();
    HangarManager* hangar = game()->getHangarManager();
    HangarItem* wanted = nullptr;
    // Picks the cheapest aircraft not yet bought. `!wanted` is tested first, so the first
    // candidate is taken without reading a price through null. Prices of 900, 400 and 600 give
    // 900, then 400, which stays.
    for (const auto& item : hangar->getItems())
        if (!item->bought && (!wanted || item->price < wanted->price))
            wanted = item.get();
    ASSERT_NE(wanted, nullptr);
    HangarItem* flown = hangar->getItemUsed();
    ASSERT_NE(flown, nullptr);
    // Enough for the purchase and 7 more. The checks below add no starting balance, so they need a
    // fresh wallet to be empty: at a price of 500 the panel shows 507 and, after buying, 7.
    game()->getWalletManager()->charge(wanted->price + 7.0f);
    ASSERT_NE(openMenu(), nullptr);
    PanelCoins* panel = m_menu->getPanelCoins();
    ASSERT_NE(panel, nullptr);
    // openMenu() ends on the main page, where the coins panel is hidden; it comes in with the
    // hangar.
    EXPECT_FALSE(panel->isVisible());
    walkTo(Page::Hangar);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FLOAT_EQ(panel->getValue(), std::floor(wanted->price + 7.0f));
    const Size ps = panel->getContentSize();
    // On a screen 800 high with no top inset, a panel of 100 by 40 rests at y = 760 and x = 80.
    EXPECT_NEAR(panel->getPositionY(), Director::getInstance()->getVisibleSize().height - ps.height, 1e-3f);
    EXPECT_NEAR(panel->getPositionX(), 0.8f * ps.width, 1e-3f);

    HangarItemView* view = nullptr;
    HangarItemView* flownView = nullptr;
    // The views are matched by their item's address, so the test does not depend on the order of
    // the tiles.
    for (HangarItemView* v : m_menu->getHangarItemViews())
    {
        if (v->getItem() == wanted)
            view = v;
        if (v->getItem() == flown)
            flownView = v;
    }
    ASSERT_NE(view, nullptr);
    ASSERT_NE(flownView, nullptr);
    // Hangar tiles start right at the top and stand 50 apart, whereas campaign and mission tiles
    // use 30 for both gaps.
    expectStacked(m_menu->getScroll(Page::Hangar), m_menu->getHangarItemViews(), 0.0f, 50.0f);
    bringIntoView(m_menu->getScroll(Page::Hangar), view);
    ASSERT_TRUE(view->getBuyButton()->isVisible());
    // Buying also puts the new aircraft in use and takes the mark from the one flown before, with
    // no second tap.
    tap(view->getBuyButton());
    EXPECT_TRUE(wanted->bought);
    EXPECT_TRUE(wanted->used);
    EXPECT_FALSE(flown->used);
    EXPECT_FLOAT_EQ(panel->getValue(), 7.0f) << "the panel follows the wallet";
    // Both views were refreshed by the hangar's notifications.
    EXPECT_FALSE(view->getBuyButton()->isVisible());
    EXPECT_TRUE(view->getUsedMark()->isVisible());
    EXPECT_FALSE(flownView->getUsedMark()->isVisible());
    EXPECT_TRUE(flownView->getUseButton()->isVisible());

    // Back to the aircraft flown before.
    bringIntoView(m_menu->getScroll(Page::Hangar), flownView);
    tap(flownView->getUseButton());
    EXPECT_TRUE(flown->used);
    EXPECT_FALSE(wanted->used);
    EXPECT_TRUE(flownView->getUsedMark()->isVisible());
    EXPECT_TRUE(view->getUseButton()->isVisible());

    // Leaving, the panel goes up above the screen and hides.
    m_menu->handleBackButton();
    // The second of frames lets the panel finish its way out before its place and visibility are
    // checked.
    run(1.0f);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_GT(panel->getPositionY(), Director::getInstance()->getVisibleSize().height);
}

TEST_F(MainMenuPagesTest, CoinsChargedElsewhereReachTheHiddenPanel)
{
    ASSERT_NE(openMenu(), nullptr);
    PanelCoins* panel = m_menu->getPanelCoins();
    ASSERT_NE(panel, nullptr);
    // The starting balance is read, not assumed: with 20 coins before, the panel must show
    // floor(20 + 250) = 270.
    const float before = m_controller->getCoins();
    game()->getWalletManager()->charge(250.0f);
    // The panel has to take the new value while hidden, so that the figure is already right when
    // the hangar shows it.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FLOAT_EQ(panel->getValue(), std::floor(before + 250.0f));
    // A notification for an aircraft no view shows does nothing.
    m_menu->onItemBought(static_cast<HangarItemId>(999));
}

// ---------------------------------------------------------------------------------------------------------
// Settings and statistics

TEST_F(MainMenuPagesTest, EverySettingsRowChangesItsStoreKey)
{
    ASSERT_NE(openMenu(), nullptr);
    const std::vector<SettingsItemView*>& rows = m_menu->getSettingsItemViews();
    // Asserted because the rows are reached below by fixed indices up to 10 and cast to their
    // types without a check. Adding or moving a row means changing the title table, the case table
    // and the single rows after it.
    ASSERT_EQ(rows.size(), 11u);
    const char* titles[] = {"IDS_SETTINGS_MUSIC",       "IDS_SETTINGS_SOUND",
                            "IDS_SETTINGS_CONTROLS",    "IDS_SETTINGS_DEVICE_SENSITIVITY",
                            "IDS_SETTINGS_DEVICE_POWER", "IDS_SETTINGS_TUTORIAL",
                            "IDS_SETTINGS_GPS_GOOGLEPLAY", "IDS_SETTINGS_RATE",
                            "IDS_SETTINGS_SHARE",       "IDS_SETTINGS_INTRO",
                            "IDS_SETTINGS_STATISTICS"};
    LanguageManager* language = m_controller->getLanguageManager();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // The title begins with the row's text (the controls row adds the mode, the sign-in row its state).
        const std::string title = rows[i]->getTitleLabel()->getString();
        // `rfind(text, 0) == 0` is true just when the title starts with the text, so anything
        // added behind it is ignored. Row 6 may begin with either of two texts, depending on its
        // sign-in state.
        const bool signedOut = i == 6 && title.rfind(language->getString("IDS_SETTINGS_GPS_GOOGLEPLAY_OUT"), 0) == 0;
        EXPECT_TRUE(signedOut || title.rfind(language->getString(titles[i]), 0) == 0) << i << ": " << title;
    }
    // Stacked 40 apart from the top.
    ui::ScrollView* scroll = m_menu->getScroll(Page::Settings);
    // `top` is the upper edge of the next row. With an inner height of 1000 and rows of 80, it
    // starts at 960 and the first centre is 920; the next edge is 840 and the next centre 800.
    float top = innerHeight(scroll) - 40.0f;
    for (SettingsItemView* row : rows)
    {
        EXPECT_NEAR(row->getPositionY(), top - 0.5f * row->getContentSize().height, 1e-2f);
        top -= row->getContentSize().height + 40.0f;
    }

    walkTo(Page::Settings);
    EXPECT_NEAR(scroll->getInnerContainerPosition().y, std::min(0.0f, viewHeight(scroll) - innerHeight(scroll)),
                1e-3f)
        << "the page opens at its top";
    // Read before the loop because the two boxes toggle: the store must end up with the opposite
    // of the starting value, 0 for true and 1 for false.
    const bool tutorial = m_controller->isTutorialActive();
    const bool intro = m_controller->isIntroOnLaunch();
    // One row's action, the store key it has to change and the value expected there. Keeping the
    // action as a function lets the loop scroll the row into view just before running it, and lets
    // the same table serve the check of the store later.
    struct Case
    {
        size_t row;
        std::function<void()> act;
        const char* key;
        float expected;
    };
    // The inner lambdas copy `i` and `percent`, which are parameters of the outer ones and gone by
    // the time the action runs. The casts rely on the index naming a row of the right type.
    auto slider = [&](size_t i, float percent)
    { return [=, this] { drag(static_cast<SettingsItemSliderView*>(rows[i])->getSlider(), percent); }; };
    auto box = [&](size_t i) { return [=, this] { tap(static_cast<SettingsItemCheckBoxView*>(rows[i])->getCheckBox()); }; };
    auto button = [&](size_t i) { return [=, this] { tap(static_cast<SettingsItemButtonView*>(rows[i])->getButton()); }; };
    // Sliders are stored as fractions, so 30 percent becomes 0.3; the other entries are stored as
    // 0 or 1. Rows 6, 8 and 10 are left out because they sign in, share and change the page, and
    // are tried one by one after the loop.
    const Case cases[] = {
        {0, slider(0, 0.0f), "prefMusicVolume", 0.0f},
        {1, slider(1, 100.0f), "prefSoundVolume", 1.0f},
        {2, [&, this] { tap(static_cast<SettingsItemControlsView*>(rows[2])->getDeviceIcon()); }, "prefControlsType",
         1.0f},
        {3, slider(3, 30.0f), "prefDevSens", 0.3f},
        {4, slider(4, 80.0f), "prefDevPow", 0.8f},
        {5, box(5), "prefTutAct", tutorial ? 0.0f : 1.0f},
        {7, button(7), "rS", 1.0f},
        {9, box(9), "prefIntroOnLaunch", intro ? 0.0f : 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        bringIntoView(scroll, rows[c.row]);
        c.act();
        EXPECT_EQ(m_menu->getCurrentScreen(), Page::Settings);
    }
    // Sharing changes no setting: it hands the text to the activity's share action.
    bringIntoView(scroll, rows[8]);
    // `button(8)` makes the action and the second pair of brackets runs it at once.
    button(8)();
    ASSERT_EQ(m_clipboard.size(), 1u);
    EXPECT_EQ(m_clipboard.front(), language->getString("IDS_SHARE_MSG"));
    ASSERT_EQ(m_opened.size(), 1u) << "the rating row opened the rating page";
    // Leaving the page writes the store.
    m_menu->handleBackButton();
    run(1.0f);
    // Created after the menu has left the page, because the reader loads the file at this point;
    // created earlier, it would hold the values from before the write.
    StoreFile config("UserConfig.dat");
    // The tolerance allows a slider to land one percent off: 0.31 passes for 0.3, 0.32 does not. A
    // missing key reads as -1 and fails for every row, even where 0 is expected.
    for (const Case& c : cases)
        EXPECT_NEAR(config.getFloatForKey(c.key, -1.0f), c.expected, 0.011f) << c.key;

    // The sign-in row signs in through the game services; the menu stores the outcome.
    walkTo(Page::Settings);
    bringIntoView(scroll, rows[6]);
    // The tap starts the sign-in; its outcome arrives when answerServices() moves the time on and
    // pumps the queue, so the checks have to come after that.
    tap(static_cast<SettingsItemCheckBoxView*>(rows[6])->getCheckBox());
    answerServices();
    EXPECT_TRUE(m_controller->getPlayManager()->isSignedIn());
    EXPECT_TRUE(savedSetting("prefPlayAct", false));
    // And the statistics row leads to the statistics page.
    bringIntoView(scroll, rows[10]);
    tap(static_cast<SettingsItemButtonView*>(rows[10])->getButton());
    EXPECT_EQ(m_menu->getCurrentScreen(), Page::Statistics);
}

TEST_F(MainMenuPagesTest, StatisticsPageShowsTheStoredCountersAsTheMenuWasBuilt)
{
    loadAll();
    StatisticsManager* s = m_controller->getStatisticsManager();
    // 3 hits in 7 shots are 42.86 percent, and the page must cut this to 42%, not round it to 43%.
    // Coins are cut the same way, from 12.9 to 12.
    s->shots = 7;
    s->hits = 3;
    s->coins = 12.9f;
    // Converting NaN or infinity to an integer is undefined in C++, so both need handling before
    // any cast. The page must show NaN as 0 and infinity as 9223372036854775807, the largest
    // signed 64-bit value.
    s->bridges = std::numeric_limits<float>::quiet_NaN(); // a damaged store
    s->radars = std::numeric_limits<float>::infinity();
    ASSERT_NE(openMenu(), nullptr);
    s->shots = 100; // after the set-up: shown on the next menu only

    const std::vector<StatisticGlobalItemView*>& rows = m_menu->getStatisticItemViews();
    ASSERT_EQ(rows.size(), 16u);
    auto value = [&](size_t i) { return static_cast<StatisticGlobalItemTextView*>(rows[i])->getValueLabel()->getString(); };
    auto title = [&](size_t i) { return static_cast<StatisticGlobalItemTextView*>(rows[i])->getTitleLabel()->getString(); };
    LanguageManager* language = m_controller->getLanguageManager();
    EXPECT_EQ(title(0), language->getString("IDS_STATISTIC_SHOTS"));
    EXPECT_EQ(value(0), "7");
    EXPECT_EQ(value(1), "3");
    EXPECT_EQ(value(2), "42%");
    EXPECT_EQ(value(5), "12");
    EXPECT_EQ(title(13), language->getString("IDS_STATISTIC_BRIDGES"));
    EXPECT_EQ(value(13), "0");
    EXPECT_EQ(value(14), "9223372036854775807");
    EXPECT_EQ(title(15), language->getString("IDS_STATISTIC_DESTROYED_ENEMIES"));

    // The statistics panel ignores the top inset; with none the two pages' frames agree.
    walkTo(Page::Statistics);
    EXPECT_NEAR(m_menu->getScroll(Page::Statistics)->getPositionY(), m_menu->getScroll(Page::Settings)->getPositionY(),
                1e-3f);
}

// ---------------------------------------------------------------------------------------------------------
// Help

TEST_F(MainMenuPagesTest, HelpPageStacksItsFourSectionsInBothLanguages)
{
    // One line of keys per section, title first. Shorter lines are filled up with null pointers,
    // so `counts` must match the keys written here; a larger count would read a null key.
    const char* keys[][6] = {
        {"IDS_HELP_INTRODUCTION_TITLE", "IDS_HELP_INTRODUCTION_TEXT_1", "IDS_HELP_INTRODUCTION_TEXT_2",
         "IDS_HELP_INTRODUCTION_TEXT_3"},
        {"IDS_HELP_ENEMIES_TITLE", "IDS_HELP_ENEMIES_TEXT_1", "IDS_HELP_ENEMIES_TEXT_2", "IDS_HELP_ENEMIES_TEXT_3",
         "IDS_HELP_ENEMIES_TEXT_4", "IDS_HELP_ENEMIES_TEXT_5"},
        {"IDS_HELP_MISSION_TITLE", "IDS_HELP_MISSION_TEXT_1", "IDS_HELP_MISSION_TEXT_2", "IDS_HELP_MISSION_TEXT_3",
         "IDS_HELP_MISSION_TEXT_4", "IDS_HELP_MISSION_TEXT_5"},
        {"IDS_HELP_ABOUT_TITLE", "IDS_HELP_ABOUT_TEXT_1"},
    };
    const size_t counts[] = {4, 6, 6, 2};
    std::vector<std::string> firstTitles;
    loadAll();
    for (LanguageType language : {LanguageType::ENGLISH, LanguageType::POLISH})
    {
        SCOPED_TRACE(static_cast<int>(language));
        LanguageManager* texts = m_controller->getLanguageManager();
        // Set before the menu is built, because the labels are given their texts then; the loop
        // therefore makes a new menu for each language.
        texts->initForLanguage(language);
        // There is no menu on the first pass; on the second, the English one has to leave the host
        // before the Polish one is shown.
        if (m_menu)
            m_host->removeAllViews();
        ASSERT_NE(openMenu(), nullptr);
        ui::ScrollView* scroll = m_menu->getScroll(Page::Help);
        const float vw = scroll->getContentSize().width;
        const std::vector<Node*>& sections = scroll->getInnerContainer()->getChildren();
        ASSERT_EQ(sections.size(), 4u);
        firstTitles.push_back(static_cast<const Label*>(sections[0]->getChildren().at(0))->getString());
        // `y` is the upper edge of the next section and `total` the height used so far, both
        // starting with a margin of 20. With an inner height of 1000 and sections of 200 and 300,
        // the centres are 980 - 100 = 880 and 760 - 150 = 610.
        float y = innerHeight(scroll) - 20.0f;
        float total = 20.0f;
        for (size_t s = 0; s < 4; ++s)
        {
            const Node* section = sections[s];
            ASSERT_EQ(section->getChildrenCount(), counts[s]);
            // Labels in key order, each wrapped within 95 % of the width, 10 apart, the column centred.
            float column = 10.0f;
            // A title of 30 and one text of 50 give 10 + 40 + 60 = 110, with a gap above, between
            // and below.
            for (const Node* label : section->getChildren())
                column += label->getContentSize().height + 10.0f;
            EXPECT_NEAR(section->getContentSize().height, column, 1e-2f);
            // Label positions are relative to the section's centre. For a column of 110 with
            // labels of 30 and 50, the start is 55 - 10 = 45 and the label centres are 30 and -20,
            // which leaves 10 below the last one.
            float top = 0.5f * column - 10.0f;
            for (size_t l = 0; l < counts[s]; ++l)
            {
                auto* label = static_cast<const Label*>(section->getChildren()[l]);
                const std::string text = texts->getString(keys[s][l]);
                EXPECT_FALSE(text.empty()) << keys[s][l];
                EXPECT_NE(text, keys[s][l]) << "the language file has it";
                EXPECT_EQ(label->getString(), text);
                EXPECT_LE(label->getContentSize().width, 0.95f * vw + 0.5f);
                EXPECT_NEAR(label->getPositionY(), top - 0.5f * label->getContentSize().height, 1e-2f);
                top -= label->getContentSize().height + 10.0f;
            }
            const float h = section->getContentSize().height;
            EXPECT_NEAR(section->getPositionY(), y - 0.5f * h, 1e-2f) << "section " << s;
            EXPECT_NEAR(section->getPositionX(), 0.5f * vw, 1e-3f);
            y -= h + 20.0f;
            total += h + 20.0f;
        }
        EXPECT_NEAR(innerHeight(scroll), std::max(viewHeight(scroll), total), 1e-2f);
        // The long texts wrap: the column is taller than the view, and the page opens at its top.
        EXPECT_GT(total, viewHeight(scroll));
        EXPECT_NEAR(scroll->getInnerContainerPosition().y, viewHeight(scroll) - innerHeight(scroll), 1e-3f);
    }
    EXPECT_NE(firstTitles.front(), firstTitles.back()) << "each language has its own help";
}

TEST_F(MainMenuPagesTest, EmptyHelpTextKeepsItsGap)
{
    // Built by hand and without a menu, as positionSection() is static and works on a node and its
    // children. The height of 300 is a start value that the layout has to replace.
    RefPtr<Node> section(Node::create());
    section->setContentSize(Size(400, 300));
    for (const char* text : {"Title", "", "A text"})
    {
        Label* label = Label::createWithTTF(text, ViewStateMainMenu::kMenuFont, 18.0f, Size(380, 0),
                                            TextHAlignment::LEFT, TextVAlignment::TOP);
        ASSERT_NE(label, nullptr);
        section->addChild(label);
    }
    ViewStateMainMenu::positionSection(section.get());
    const auto& labels = section->getChildren();
    const float h0 = labels[0]->getContentSize().height;
    const float h1 = labels[1]->getContentSize().height;
    const float h2 = labels[2]->getContentSize().height;
    // Three labels have four gaps of 10. Heights of 20, 0 and 40 would give 100, so an empty label
    // still counts with its gap.
    EXPECT_NEAR(section->getContentSize().height, 10 + h0 + 10 + h1 + 10 + h2 + 10, 1e-3f);
    // From the first label's bottom to the third's top: the empty label's height and both its gaps.
    const float firstBottom = labels[0]->getPositionY() - 0.5f * h0;
    // Positions are centres, so half the height leads to a label's edge. Were the empty label 0
    // high, the distance would be 20, not the 10 between direct neighbours.
    const float thirdTop = labels[2]->getPositionY() + 0.5f * h2;
    EXPECT_NEAR(firstBottom - thirdTop, 10 + h1 + 10, 1e-3f);
}

TEST_F(MainMenuPagesTest, SafeAreaInsetsMoveTheFramesTheBarAndTheCoinsPanel)
{
    // Set before the menu is built, as its frames are laid out then. The check that follows makes
    // sure the controller reports the 44, so a later mismatch points to the layout.
    Director::getInstance()->getOpenGLView()->setSafeAreaInsets(0.0f, 0.0f, 44.0f, 30.0f);
    ASSERT_FLOAT_EQ(m_controller->getSafeAreaInsetTop(), 44.0f);
    ASSERT_NE(openMenu(), nullptr);
    const float h = Director::getInstance()->getVisibleSize().height;
    // A scroll area is placed by its lower edge, so its height is added to reach the top.
    auto top = [](const ui::ScrollView* s) { return s->getPositionY() + s->getContentSize().height; };
    // The statistics panel ignores the top inset: its scroll area's top edge stands higher by it; both rest
    // on the bottom border, which the bottom inset lifts.
    ui::ScrollView* settings = m_menu->getScroll(Page::Settings);
    ui::ScrollView* statistics = m_menu->getScroll(Page::Statistics);
    EXPECT_NEAR(top(statistics) - top(settings), 44.0f, 1e-3f);
    EXPECT_NEAR(statistics->getPositionY(), settings->getPositionY(), 1e-3f);
    // The bar stands above the bottom inset.
    const float bh = m_menu->getButtonSettings()->getContentSize().height;
    // With a button 50 high, y is 30 + 70 = 100; without the bottom inset it would be 70.
    EXPECT_NEAR(m_menu->getButtonSettings()->getPositionY(), 30.0f + 1.4f * bh, 1e-3f);
    walkTo(Page::Hangar);
    PanelCoins* panel = m_menu->getPanelCoins();
    // On a screen 800 high, a panel of 40 rests at 800 - 44 - 40 = 716, lower by the top inset
    // than in the buying test.
    EXPECT_NEAR(panel->getPositionY(), h - 44.0f - panel->getContentSize().height, 1e-3f);
}
