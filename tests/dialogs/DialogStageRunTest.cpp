// The launch as the player gets it (the real application, its factory of screens and dialogs, the loading
// screens) with a stage played to its end: the game's own events end the mission, its result dialog comes up,
// and its buttons, tapped, go on to the next mission, pay a continue, or leave for the main menu.
//
// The run stays short: the events that the stage's map would send as it is flown (shots, bridges destroyed,
// crashes, leaving the map's end) are sent through the controller, as the map's rules send them.
#include "CustomEventType.h"
#include "DialogsFixture.h"
#include "DialogView.h"
#include "DialogViewState.h"
#include "Campaign.h"
#include "Game.h"
#include "GameApp.h"
#include "GameController.h"
#include "LaunchTest.h"
#include "Mission.h"
#include "Player.h"
#include "ScreenFactory.h"
#include "StateListener.h"
#include "ViewStateManager.h"
#include "WalletManager.h"


#include <gtest/gtest.h>

#include <fstream>
#include <memory>

using namespace engine;

namespace
{

/// The states the controller changed to and pushed, in order ("change 15", "push 20").
class StateTrail : public StateListener
{
public:
    explicit StateTrail(GameController* controller) : m_controller(controller) {}
    void onStateChanged() override { lines.push_back("change " + std::to_string(toInt(m_controller->getCurrentState()))); }
    void onStatePushed() override { lines.push_back("push " + std::to_string(toInt(m_controller->getCurrentState()))); }
    void onStatePopped() override { lines.push_back("pop"); }
    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        taken.swap(lines);
        return taken;
    }
    std::vector<std::string> lines;

private:
    GameController* m_controller;
};

class StageRunTest : public LaunchTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LaunchTest::SetUp());
        // A player who has accepted the privacy notice and switched the intro off.
        std::ofstream(m_root / "UserConfig.dat")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>prefIntroOnLaunch</key><false/><key>prefPrAct</key><false/></dict></plist>\n";
    }

    void TearDown() override
    {
        if (m_app && m_trail)
            controller()->removeListener(m_trail.get());
        LaunchTest::TearDown();
        m_trail.reset();
    }

    Game* game() const { return controller()->getGame(); }

    void send(CustomEventType type, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            controller()->dispatchEvent(type, 0, 0.0f);
    }

    /// The stage's screen is up after its loading screen; the first touch of play starts the game.
    void expectStageFlying()
    {
        ASSERT_TRUE(runUntil(State::LoadingPlayStage, 2.0f));
        ASSERT_TRUE(runUntil(State::PlayStage, 10.0f));
        // Every mission opens with its briefing once the screen has come in; closing it gives play the focus.
        ASSERT_TRUE(runUntil(State::MissionInfo, 3.0f));
        controller()->doDialogCancel();
        runFor(1.0f);
        ASSERT_TRUE(game()->isStageMode());
        game()->startGame();
        ASSERT_TRUE(game()->isGameRunning());
    }

    std::unique_ptr<StateTrail> m_trail;
};

} // namespace

TEST_F(StageRunTest, AStageEndsInItsResultDialogWhoseButtonsGoOnToTheNextMissionAContinueOrTheMenu)
{
    m_app = std::make_unique<GameApp>();
    m_app->setViewFactory(&ScreenFactory::createView);
    ASSERT_TRUE(m_app->applicationDidFinishLaunching());
    ASSERT_TRUE(runUntil(State::MainMenu, 30.0f));
    // A first launch offers the daily reward over the menu; taking it closes it.
    runFor(1.5f);
    if (controller()->getCurrentState() == State::Reward)
    {
        ASSERT_TRUE(tapDialog(DialogView::kButtonOk));
        runFor(0.6f);
    }
    ASSERT_EQ(controller()->getCurrentState(), State::MainMenu);
    m_trail = std::make_unique<StateTrail>(controller());
    controller()->addListener(m_trail.get());

    // The first mission of the first campaign: destroy its three bridges and leave the map at its end.
    game()->setCurrentCampaign(1);
    game()->setCurrentMission(0); // mission numbers count from 0
    controller()->doLoadingPlayStage();
    expectStageFlying();
    send(CustomEventType::ShotFired, 4);
    send(CustomEventType::BridgeDestroyed, 3);
    send(CustomEventType::PlayerLeftMap);
    EXPECT_EQ(m_trail->take(), (std::vector<std::string>{"change 15", "change 4", "push 23", "pop", "push 20"}));
    runFor(0.6f);
    ASSERT_NE(topDialogState(), nullptr);
    EXPECT_EQ(topDialogState()->getName(), "StateDialogMissionComplete");
    EXPECT_FLOAT_EQ(game()->getPlayer()->points, 300.0f);

    // The back key only clicks; next, tapped, loads the second mission.
    pressBack();
    EXPECT_EQ(controller()->getCurrentState(), State::MissionComplete);
    ASSERT_TRUE(tapDialog(DialogView::kButtonNext));
    expectStageFlying();
    EXPECT_EQ(game()->getPlayer()->getCurrentMissionId(), 1);
    EXPECT_EQ(m_trail->take(), (std::vector<std::string>{"pop", "change 15", "change 4", "push 23", "pop"}));

    // Its three lives lost with 60 coins in the wallet: the offer, paid with coins, and the flight goes on.
    WalletManager* wallet = game()->getWalletManager();
    wallet->spend(wallet->getCoins());
    wallet->charge(60.0f);
    send(CustomEventType::PlayerCrashed, 3);
    EXPECT_EQ(m_trail->take(), std::vector<std::string>{"push 22"});
    runFor(0.7f);
    ASSERT_TRUE(tapDialog(DialogView::kButtonCoins));
    runFor(0.6f);
    EXPECT_EQ(m_trail->take(), std::vector<std::string>{"pop"});
    EXPECT_FLOAT_EQ(wallet->getCoins(), 10.0f);
    EXPECT_EQ(game()->getPlayer()->lives, 3);

    // Lost again: the next continue costs 100 and no video is ready, so the failure comes at once; home, tapped,
    // leaves for the main menu through its loading screen.
    send(CustomEventType::PlayerCrashed, 3);
    EXPECT_EQ(m_trail->take(), std::vector<std::string>{"push 21"});
    runFor(0.6f);
    ASSERT_NE(topDialogState(), nullptr);
    EXPECT_EQ(topDialogState()->getName(), "StateDialogMissionFailed");
    ASSERT_TRUE(tapDialog(DialogView::kButtonBack));
    ASSERT_TRUE(runUntil(State::MainMenu, 10.0f));
    EXPECT_EQ(m_trail->take(), (std::vector<std::string>{"change 14", "change 3"}));
    // The first mission stays won in the store, the second open, and the campaign goes on from the second.
    const auto& missions = game()->getCurrentCampaign()->getMissions();
    missions.at(0)->load();
    missions.at(1)->load();
    EXPECT_TRUE(missions.at(0)->isFinished());
    EXPECT_TRUE(missions.at(1)->isUnlocked());
    EXPECT_FALSE(missions.at(1)->isFinished());
    EXPECT_EQ(game()->getPlayer()->getCurrentMissionId(), 1);
}
