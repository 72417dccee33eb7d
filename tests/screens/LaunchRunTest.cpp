// A headless run of the real launch: privacy notice, loader, intro, main menu, then into stage play through a
// loading screen and back to the main menu through another, and to the outro and back.
#include "ScreensFixture.h"

#include "DialogView.h"
#include "DialogViewState.h"
#include "Game.h"
#include "GameApp.h"
#include "MissionView.h"
#include "CampaignView.h"
#include "Player.h"
#include "ScreenFactory.h"
#include "StatisticsStorage.h"
#include "Storage.h"
#include "StorageConfig.h"
#include "StorageHighscore.h"
#include "StoragePlay.h"
#include "ViewStateMainMenu.h"
#include "WalletManager.h"
#include "ViewStateIntro.h"
#include "ViewStateLoader.h"
#include "ViewStateLoading.h"
#include "ViewStateManager.h"
#include "ViewStateOutro.h"
#include "ViewStatePrivacy.h"

#include "engine/AutoreleasePool.h"
#include "engine/EventDispatcher.h"
#include "engine/EventKeyboard.h"
#include "engine/ui/Button.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using namespace engine;

namespace
{

void freshStores()
{
    StorageConfig::destroyInstance();
    Storage::destroyInstance();
    StoragePlay::destroyInstance();
    StorageHighscore::destroyInstance();
    StatisticsStorage::destroyInstance();
}

class LaunchRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        freshStores();
        m_root = std::filesystem::temp_directory_path() / ("hf_screens_launch_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        const char* assets = std::getenv("HF_ASSETS");
        ASSERT_NE(assets, nullptr);
        FileUtils::getInstance()->reset();
        FileUtils::getInstance()->setWritablePath(m_root.string());
        FileUtils::getInstance()->setSearchPaths({assets});
        Director::getInstance()->reset();
        Director::getInstance()->getOpenGLView()->setFrameSize(480.0f, 800.0f);
    }

    void TearDown() override
    {
        if (m_app)
        {
            m_app->applicationWillTerminate();
            m_app.reset();
        }
        m_recorder.reset();
        Director::destroyInstance();
        freshStores(); // the next launch is a first one again
        AutoreleasePool::getInstance().clear();
        FileUtils::getInstance()->reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    GameController* controller() const { return m_app->getController(); }
    ViewState* current() const { return m_app->getViewStateManager()->getCurrentState(); }

    /// Runs frames until the controller's state is `state` (at most `seconds`); true when it got there.
    bool runUntil(State state, float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
        {
            if (controller()->getCurrentState() == state)
                return true;
            Director::getInstance()->mainLoop(1.0f / 60.0f);
        }
        return controller()->getCurrentState() == state;
    }

    /// A touch that begins and ends on the centre of `node`.
    static void tapCentreOf(Node* node)
    {
        ASSERT_NE(node, nullptr);
        const Size size = node->getContentSize();
        const Vec2 at = node->convertToWorldSpace(Vec2(0.5f * size.width, 0.5f * size.height));
        Director::getInstance()->getEventDispatcher()->dispatchTouchBegan(1, at);
        Director::getInstance()->getEventDispatcher()->dispatchTouchEnded(1, at);
    }

    /// The first node named `name` under `root`, depth first.
    static Node* findNamed(Node* root, const std::string& name)
    {
        if (!root)
            return nullptr;
        for (Node* child : root->getChildren())
        {
            if (child->getName() == name)
                return child;
            if (Node* found = findNamed(child, name))
                return found;
        }
        return nullptr;
    }

    void runFor(float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
            Director::getInstance()->mainLoop(1.0f / 60.0f);
    }

    /// From the current loading screen to its target: the screen shown there is the one it built ahead.
    void expectLoadingLeadsTo(State target)
    {
        auto* loading = dynamic_cast<ViewStateLoading*>(current());
        ASSERT_NE(loading, nullptr) << "state " << toInt(controller()->getCurrentState());
        RefPtr<ViewState> keep(loading);
        ASSERT_TRUE(runUntil(target, 5.0f));
        ASSERT_NE(loading->getNextView(), nullptr);
        EXPECT_EQ(current(), loading->getNextView());
        runFor(1.0f);
    }

    /// Taps the button `name` of the dialog on top; false when there is none such.
    bool tapDialog(const std::string& name)
    {
        auto* dialog = dynamic_cast<DialogViewState*>(m_app->getViewStateManager()->getCurrentView());
        Node* button = dialog ? findNamed(dialog->getDialogView(), name) : nullptr;
        if (!button)
            return false;
        tapCentreOf(button);
        return true;
    }

    void pressBack() { m_app->getViewStateManager()->handleKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr); }

    /// The privacy notice accepted by a tap on its button.
    void acceptPrivacy()
    {
        RefPtr<ViewStatePrivacy> privacy(dynamic_cast<ViewStatePrivacy*>(current()));
        ASSERT_NE(privacy, nullptr);
        runFor(3.6f);
        ASSERT_NE(privacy->getDialog(), nullptr);
        tapCentreOf(privacy->getDialog()->getChildByName(ViewStatePrivacy::ACCEPT_BUTTON));
        ASSERT_EQ(controller()->getCurrentState(), State::Loader);
    }

    std::filesystem::path m_root;
    std::unique_ptr<GameApp> m_app;
    std::unique_ptr<Recorder> m_recorder;
};

} // namespace

TEST_F(LaunchRunTest, PrivacyLoaderMenuAndALoadingScreenThereAndBack)
{
    m_app = std::make_unique<GameApp>();
    m_app->setViewFactory(&ScreenFactory::createView);
    ASSERT_TRUE(m_app->applicationDidFinishLaunching());
    auto* privacy = dynamic_cast<ViewStatePrivacy*>(current());
    ASSERT_NE(privacy, nullptr);
    m_recorder = std::make_unique<Recorder>(controller());
    controller()->addListener(m_recorder.get());

    runFor(3.6f);
    ASSERT_NE(privacy->getDialog(), nullptr);
    Node* accept = privacy->getDialog()->getChildByName(ViewStatePrivacy::ACCEPT_BUTTON);
    ASSERT_NE(accept, nullptr);
    const Size size = accept->getContentSize();
    const Vec2 at = accept->convertToWorldSpace(Vec2(0.5f * size.width, 0.5f * size.height));
    Director::getInstance()->getEventDispatcher()->dispatchTouchBegan(1, at);
    Director::getInstance()->getEventDispatcher()->dispatchTouchEnded(1, at);
    ASSERT_EQ(controller()->getCurrentState(), State::Loader);
    auto* loader = dynamic_cast<ViewStateLoader*>(current());
    ASSERT_NE(loader, nullptr);
    RefPtr<ViewStateLoader> keepLoader(loader);

    // The intro plays at a first launch; the loader built it ahead. The player taps through its ten steps,
    // and after the last one the main menu follows.
    ASSERT_TRUE(runUntil(State::Intro, 10.0f));
    EXPECT_EQ(current(), loader->getNextView());
    auto* intro = dynamic_cast<ViewStateIntro*>(current());
    ASSERT_NE(intro, nullptr);
    runFor(1.1f); // the gates open, then the first step begins
    ASSERT_EQ(intro->getStep(), 1);
    for (int i = 0; i < 10; ++i)
    {
        tapCentreOf(intro->getChildByName(ViewStateStory::NEXT_BUTTON));
        runFor(0.1f);
    }
    EXPECT_EQ(controller()->getCurrentState(), State::LoadingMainMenu);
    expectLoadingLeadsTo(State::MainMenu);

    controller()->doLoadingPlayStage();
    expectLoadingLeadsTo(State::PlayStage);
    controller()->doLoadingMainMenu();
    expectLoadingLeadsTo(State::MainMenu);

    // A finished raid's way to the outro: the game reports the raid finished, the player taps the raid-finished
    // dialog's next button, which asks for the outro, whose loading screen builds it ahead; the outro stays on
    // its pictures until the player leaves with the back key.
    controller()->doLoadingPlayRide();
    expectLoadingLeadsTo(State::PlayRaid);
    controller()->onLevelFinished();
    ASSERT_EQ(controller()->getCurrentState(), State::RaidFinished);
    runFor(1.0f);
    auto* finished = dynamic_cast<DialogViewState*>(current());
    ASSERT_NE(finished, nullptr);
    ASSERT_NE(finished->getDialogView(), nullptr);
    tapCentreOf(findNamed(finished->getDialogView(), DialogView::kButtonNext));
    expectLoadingLeadsTo(State::Outro);
    auto* outro = dynamic_cast<ViewStateOutro*>(current());
    ASSERT_NE(outro, nullptr);
    EXPECT_EQ(outro->getStep(), 1);
    EXPECT_TRUE(outro->handleBackButton());
    expectLoadingLeadsTo(State::MainMenu);

    EXPECT_EQ(
        m_recorder->only("state"),
        (std::vector<std::string>{"state 2", "state 12", "state 14", "state 3", "state 15", "state 4", "state 14",
                                  "state 3", "state 16", "state 5", "state 18", "state 13", "state 14", "state 3"}));
}

TEST_F(LaunchRunTest, FreshInstallTakesTheRewardOnceAndFliesAMissionThroughTheTutorialQuestion)
{
    m_app = std::make_unique<GameApp>();
    m_app->setViewFactory(&ScreenFactory::createView);
    ASSERT_TRUE(m_app->applicationDidFinishLaunching());
    acceptPrivacy();
    // A first launch tells the story; the player skips it with the back key.
    ASSERT_TRUE(runUntil(State::Intro, 15.0f));
    runFor(1.0f);
    pressBack();
    ASSERT_TRUE(runUntil(State::MainMenu, 15.0f));
    m_recorder = std::make_unique<Recorder>(controller());
    controller()->addListener(m_recorder.get());

    // The daily reward comes up over the new menu; its OK takes the coins.
    runFor(1.5f);
    ASSERT_EQ(controller()->getCurrentState(), State::Reward);
    const float coins = controller()->getGame()->getWalletManager()->getCoins();
    ASSERT_TRUE(tapDialog(DialogView::kButtonOk));
    runFor(1.0f);
    ASSERT_EQ(controller()->getCurrentState(), State::MainMenu);
    EXPECT_GT(controller()->getGame()->getWalletManager()->getCoins(), coins);

    // Campaigns, then the first mission: a fresh install asks about the tutorial first.
    auto* menu = dynamic_cast<ViewStateMainMenu*>(current());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isFocused());
    tapCentreOf(menu->getButtonCampaign());
    runFor(1.0f);
    ASSERT_EQ(menu->getCurrentScreen(), ViewStateMainMenu::ScreenType::Campaigns);
    ASSERT_FALSE(menu->getCampaignViews().empty());
    tapCentreOf(menu->getCampaignViews().front());
    runFor(1.0f);
    ASSERT_EQ(menu->getCurrentScreen(), ViewStateMainMenu::ScreenType::Missions);
    ASSERT_FALSE(menu->getMissionViews().empty());
    tapCentreOf(menu->getMissionViews().front());
    ASSERT_EQ(controller()->getCurrentState(), State::TutorialQuestion);
    runFor(1.0f);
    // No tutorial now: the mission itself, through its loading screen.
    ASSERT_TRUE(tapDialog(DialogView::kButtonCancel));
    ASSERT_TRUE(runUntil(State::LoadingPlayStage, 2.0f));
    ASSERT_TRUE(runUntil(State::PlayStage, 15.0f));
    EXPECT_TRUE(controller()->getGame()->isStageMode());
    EXPECT_EQ(controller()->getGame()->getPlayer()->getCurrentMissionId(), 0);
    // Every mission opens with its briefing; its OK gives play the focus, and the first touch takes off.
    ASSERT_TRUE(runUntil(State::MissionInfo, 3.0f));
    runFor(0.8f);
    ASSERT_TRUE(tapDialog(DialogView::kButtonOk));
    runFor(1.0f);
    ASSERT_EQ(controller()->getCurrentState(), State::PlayStage);
    const Size size = Director::getInstance()->getVisibleSize();
    auto touch = [&]
    {
        const Vec2 at(0.5f * size.width, 0.375f * size.height);
        Director::getInstance()->getEventDispatcher()->dispatchTouchBegan(1, at);
        runFor(0.1f);
        Director::getInstance()->getEventDispatcher()->dispatchTouchEnded(1, at);
        runFor(0.3f);
    };
    // The aircraft flies in first; until it is there a touch does nothing.
    for (int i = 0; i < 12 && !controller()->getGame()->isGameRunning(); ++i)
        touch();
    ASSERT_TRUE(controller()->getGame()->isGameRunning());
    runFor(1.0f);
    for (int i = 0; i < 3; ++i)
        touch(); // later touches shoot
    EXPECT_GT(controller()->getGame()->getPlayer()->shots, 0);

    // The back key asks to stop; its OK leads home through the loading screen, with no second reward.
    pressBack();
    ASSERT_TRUE(runUntil(State::ConfirmStopGame, 2.0f));
    runFor(1.0f);
    ASSERT_TRUE(tapDialog(DialogView::kButtonOk));
    ASSERT_TRUE(runUntil(State::LoadingMainMenu, 3.0f));
    ASSERT_TRUE(runUntil(State::MainMenu, 15.0f));
    runFor(2.0f);
    EXPECT_EQ(controller()->getCurrentState(), State::MainMenu);
    const std::vector<std::string> states = m_recorder->only("state");
    EXPECT_EQ(std::count(states.begin(), states.end(), "state 3"), 1) << "back on the main menu once";
    auto* home = dynamic_cast<ViewStateMainMenu*>(current());
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->isFocused()) << "no dialog over the menu: the reward was taken today";
}
