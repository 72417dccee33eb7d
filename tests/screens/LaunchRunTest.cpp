// A headless run of the real launch: privacy notice, loader, intro, main menu, then into stage play through a
// loading screen and back to the main menu through another, and to the outro and back.
#include "ScreensFixture.h"

#include "DialogView.h"
#include "DialogViewState.h"
#include "Game.h"
#include "GameApp.h"
#include "LaunchTest.h"
#include "MissionView.h"
#include "CampaignView.h"
#include "Player.h"
#include "ScreenFactory.h"
#include "ViewStateMainMenu.h"
#include "WalletManager.h"
#include "ViewStateIntro.h"
#include "ViewStateLoader.h"
#include "ViewStateLoading.h"
#include "ViewStateOutro.h"
#include "ViewStatePrivacy.h"

#include "engine/EventDispatcher.h"
#include "engine/ui/Button.h"

#include <algorithm>

using namespace engine;

namespace
{

class LaunchRunTest : public LaunchTest
{
protected:
    void TearDown() override
    {
        LaunchTest::TearDown();
        m_recorder.reset();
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

    /// The privacy notice accepted by a tap on its button.
    void acceptPrivacy()
    {
        RefPtr<ViewStatePrivacy> privacy(dynamic_cast<ViewStatePrivacy*>(current()));
        ASSERT_NE(privacy, nullptr);
        runFor(3.6f);
        ASSERT_NE(privacy->getDialog(), nullptr);
        tap(privacy->getDialog()->getChildByName(ViewStatePrivacy::ACCEPT_BUTTON));
        ASSERT_EQ(controller()->getCurrentState(), State::Loader);
    }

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
    tap(accept);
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
        tap(intro->getChildByName(ViewStateStory::NEXT_BUTTON));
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
    tap(findNamed(finished->getDialogView(), DialogView::kButtonNext));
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
    tap(menu->getButtonCampaign());
    runFor(1.0f);
    ASSERT_EQ(menu->getCurrentScreen(), ViewStateMainMenu::ScreenType::Campaigns);
    ASSERT_FALSE(menu->getCampaignViews().empty());
    tap(menu->getCampaignViews().front());
    runFor(1.0f);
    ASSERT_EQ(menu->getCurrentScreen(), ViewStateMainMenu::ScreenType::Missions);
    ASSERT_FALSE(menu->getMissionViews().empty());
    tap(menu->getMissionViews().front());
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
