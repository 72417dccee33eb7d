// Every view on a package that lacks its pictures and fonts: a row or tile that cannot be built is null, so
// that its page skips it, and the views that must exist (the cockpit, the hangar card, the highscore row) come
// up without the missing pieces and without a crash.
#include "ViewsFixture.h"

#include "Campaign.h"
#include "CampaignView.h"
#include "CockpitView.h"
#include "Game.h"
#include "HangarItemView.h"
#include "HangarManager.h"
#include "HighscoreItem.h"
#include "HighscoreItemView.h"
#include "Mission.h"
#include "MissionView.h"
#include "PanelCoins.h"
#include "PanelCounter.h"
#include "PanelFace.h"
#include "PanelFuel.h"
#include "PanelLifes.h"
#include "PanelPoints.h"
#include "SettingsItemControlsView.h"
#include "SettingsItemDevicePowerView.h"
#include "SettingsItemDeviceSensitivityView.h"
#include "SettingsItemGpsView.h"
#include "SettingsItemIntroView.h"
#include "SettingsItemMusicView.h"
#include "SettingsItemRateView.h"
#include "SettingsItemShareView.h"
#include "SettingsItemSoundView.h"
#include "SettingsItemStatisticsView.h"
#include "SettingsItemTutorialView.h"
#include "StatisticGlobalItemTextView.h"
#include "StatisticItemAccuracyView.h"
#include "StatisticItemCoinsView.h"
#include "StatisticItemHitsView.h"
#include "StatisticItemOrdersView.h"
#include "StatisticItemScoresView.h"
#include "StatisticItemShotsView.h"

#include "engine/FileUtils.h"
#include "engine/FontAtlasCache.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <filesystem>

using namespace engine;

// Loads the complete game first and only then takes the pictures and fonts away, so the
// controller, its game and the texts are real while each view is built against an empty package.
// The tests then ask three things of the views: that create returns null, that a panel's load
// returns false, or that the view exists and survives being used.
class MissingAssetsTest : public ViewsTest
{
protected:
    // The order matters: loadGame needs the real package, so the search path may change only after
    // it.
    void SetUp() override
    {
        ViewsTest::SetUp();
        loadGame();
        // The texts are loaded; every picture and font goes.
        const std::filesystem::path empty = m_root / "empty";
        // A directory that exists but holds nothing, so that a lookup has a place to search and
        // finds no file there.
        std::filesystem::create_directories(empty);
        FileUtils::getInstance()->setSearchPaths({empty.string()});
        // The search path alone is not enough. Frames, textures and font atlases that are already
        // cached would still be served from memory and the views would come up complete.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        FontAtlasCache::purgeCachedData();
    }
};

// The width is the 400 with which SettingsRowsTest builds the same settings rows successfully, so
// a null here comes from the missing files and not from the arguments.
TEST_F(MissingAssetsTest, RowsAndTilesThatCannotBeBuiltAreNull)
{
    GameController* c = m_controller.get();
    const float w = 400.0f;
    EXPECT_EQ(SettingsItemMusicView::create(c, w), nullptr);
    EXPECT_EQ(SettingsItemSoundView::create(c, w), nullptr);
    EXPECT_EQ(SettingsItemControlsView::create(c, w), nullptr);
    EXPECT_EQ(SettingsItemDeviceSensitivityView::create(c, w), nullptr);
    EXPECT_EQ(SettingsItemDevicePowerView::create(c, w), nullptr);
    EXPECT_EQ(SettingsItemTutorialView::create(c, w), nullptr);
    EXPECT_EQ(SettingsItemGpsView::create(c, w), nullptr);
    EXPECT_EQ(SettingsItemRateView::create(c, w), nullptr);
    EXPECT_EQ(SettingsItemShareView::create(c, w), nullptr);
    EXPECT_EQ(SettingsItemIntroView::create(c, w), nullptr);
    // The callback has to be a real one: create also refuses an empty callback, and that null
    // would prove nothing about the pictures.
    EXPECT_EQ(SettingsItemStatisticsView::create(c, w, [](Ref*) {}), nullptr);

    EXPECT_EQ(StatisticItemOrdersView::create(c, w), nullptr);
    EXPECT_EQ(StatisticItemScoresView::create(c, w), nullptr);
    EXPECT_EQ(StatisticItemCoinsView::create(c, w), nullptr);
    EXPECT_EQ(StatisticItemShotsView::create(c, w), nullptr);
    EXPECT_EQ(StatisticItemHitsView::create(c, w), nullptr);
    EXPECT_EQ(StatisticItemAccuracyView::create(c, w), nullptr);
    EXPECT_EQ(StatisticGlobalItemTextView::create(c, w, "Shots", "12"), nullptr);

    // Both objects are unlocked, which rules out the lock as the reason for the null results
    // below.
    Campaign campaign(1, "", false);
    campaign.setUnlocked(true);
    Mission mission(0, 1, "", "", MissionTarget::DESTROY_ALL_BRIDGES);
    mission.setUnlocked(true);
    EXPECT_EQ(CampaignView::create(c, &campaign), nullptr);
    EXPECT_EQ(MissionView::create(c, &mission), nullptr);

    // The cockpit's panels report what they could not build.
    EXPECT_EQ(PanelCoins::create(c)->load(), false);
    // A panel is made in two steps: create still gives an object, and load reports the failure.
    // The result of create is used unchecked, so a null from it would end the test with a crash.
    EXPECT_EQ(PanelCounter::create(c)->load(), false);
    EXPECT_EQ(PanelLifes::create(c)->load(), false);
    EXPECT_EQ(PanelPoints::create(c)->load(), false);
    EXPECT_EQ(PanelFuel::create(c)->load(), false);
    EXPECT_EQ(PanelFace::create(c)->load(), false);
}

// Puts the cockpit through its calls with no wheel, face or points panel behind them. Most calls
// have no result to check; what counts is that they return.
TEST_F(MissingAssetsTest, TheCockpitComesUpWithoutItsPiecesAndStillAnswers)
{
    CockpitView* cockpit = CockpitView::create(m_controller.get(), Rect(0.0f, 0.0f, 480.0f, 800.0f), true);
    ASSERT_NE(cockpit, nullptr);
    cockpit->load();
    show(cockpit);
    // A piece that could not be built is null in the cockpit, so each later call has to cope with
    // its absence.
    EXPECT_EQ(cockpit->getVolant(), nullptr);
    EXPECT_EQ(cockpit->getPanelFace(), nullptr);
    EXPECT_EQ(cockpit->getPanelPoints(), nullptr);
    cockpit->setVolantFlip(true);
    cockpit->animateIn();
    // Event numbers cast to the enum, each sent with zero arguments while the pieces that might
    // show them are absent.
    for (int e : {5, 8, 22, 32, 33, 16})
    {
        m_controller->dispatchEvent(static_cast<CustomEventType>(e), 0, 0.0f);
    }
    cockpit->updateVolant(Vec2(1.0f, 1.0f));
    cockpit->updatePoints(5.0f);
    cockpit->updateFuel(0.5f);
    cockpit->updateCoins(3);
    // Lets the actions begun by animateIn run before the way out starts.
    run(2.0f);
    cockpit->animateOut();
    cockpit->allOut();
    cockpit->animateFramesIn();
    cockpit->animateControlsIn();
    run(1.0f);
    // The warning does not depend on a panel that shows it: it still reads true after the way out
    // and back in.
    EXPECT_TRUE(cockpit->isFuelWarning());
}

TEST_F(MissingAssetsTest, TheHangarCardAndTheHighscoreRowStillComeUp)
{
    HangarManager* hangar = m_controller->getGame()->getHangarManager();
    HangarItemView* card = HangarItemView::create(m_controller.get(), hangar->getItemUsed());
    ASSERT_NE(card, nullptr);
    show(card);
    card->refresh();
    // The item lives in the test body, so it outlasts the frames in which the row is on the
    // screen.
    HighscoreItem item("Pilot", "", 100.0f);
    HighscoreItemView* row = HighscoreItemView::create(m_controller.get(), 1, &item);
    ASSERT_NE(row, nullptr);
    show(row);
    // Runs both views for two frames, so that a missing part would show up in use and not just in
    // construction.
    frames(2);
}
