// The controller's actions and its answers to the game, the weather, the ads and the screens, as tables.
#include "AppFixture.h"

#include "Game.h"
#include "RewardsManager.h"
#include "StorageConfig.h"

#include <functional>
#include <string>

namespace
{

// Logs custom events as "e<N>" and state pushes as "push <N>", in the order they happen.
struct FlowLog : CustomEventListener, StateListener
{
    explicit FlowLog(GameController& c) : controller(c) {}
    void onEvent(CustomEventType type, int, float) override { log.push_back("e" + std::to_string(toInt(type))); }
    // The state is read from the controller at the moment of the call, so the entry names the
    // state that is then on top.
    void onStatePushed() override { log.push_back("push " + std::to_string(toInt(controller.getCurrentState()))); }
    static int toInt(CustomEventType t) { return static_cast<int>(t); }
    // The leading :: is needed. The two overloads here hide the global function, and without it
    // this one would call itself without end.
    static int toInt(State s) { return ::toInt(s); }
    GameController& controller;
    std::vector<std::string> log;
};

// Runs the controller on a loaded model, with one log attached both to the game's events and to
// the state stack, so a test can compare the order of the two kinds of entry.
class FlowTest : public ControllerTest
{
protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        // The model is loaded before the log is attached, so nothing sent while loading is
        // recorded.
        loadModel();
        game = controller->getGame();
        flow = std::make_unique<FlowLog>(*controller);
        game->getCustomEventsManager()->addListener(flow.get());
        controller->addListener(static_cast<StateListener*>(flow.get()));
    }
    void TearDown() override
    {
        // The log leaves both lists first, while the game and the controller still exist. The base
        // TearDown then terminates and deletes the controller.
        game->getCustomEventsManager()->removeListener(flow.get());
        controller->removeListener(static_cast<StateListener*>(flow.get()));
        ControllerTest::TearDown();
    }
    // The first state replaces the whole stack and the others are pushed onto it, so {PlayStage,
    // MissionContinue} gives {4, 22}. Clearing the log at the end means that a test sees only what
    // its own action causes.
    void setStack(std::initializer_list<State> states)
    {
        bool first = true;
        for (State s : states)
        {
            if (first)
                controller->changeState(s);
            else
                controller->pushState(s);
            first = false;
        }
        flow->log.clear();
    }
    void setCoins(float coins) { game->getWalletManager()->coins = coins; }

    Game* game = nullptr;
    std::unique_ptr<FlowLog> flow;
};

} // namespace

TEST_F(FlowTest, DialogCancelClosesByStateAndResumesPlayUnderGameDialogs)
{
    struct Case
    {
        State top;
        bool pops;
        bool resumes;
    } cases[] = {
        {State::MissionInfo, true, false},
        {State::ConfirmExitGame, true, false},
        {State::Rating, true, false},
        {State::RatingPostponed, true, false},
        {State::RatingThanks, true, false},
        {State::Sharing, true, false},
        {State::LevelInfo, true, false},
        {State::Message, true, false},
        {State::MissionContinue, true, false},
        {State::RaidContinue, true, false},
        {State::Reward, true, false},
        {State::ConfirmStopGame, true, true},
        {State::Pause, true, true},
        {State::Menu, true, true},
        {State::MenuTutorial, true, true},
        {State::MissionComplete, false, false},
        {State::MissionFailed, false, false},
        {State::RaidFinished, false, false},
        {State::RaidOver, false, false},
        {State::TutorialFinished, false, false},
        {State::TutorialQuestion, false, false},
    };
    for (const Case& c : cases)
    {
        setStack({State::PlayStage, c.top});
        // The game is paused by hand, so isPaused() afterwards tells whether the cancel resumed
        // it. For Pause the stack becomes {4} and play goes on; for Rating the stack is {4} as
        // well, but the game stays paused.
        game->pauseGame();
        controller->doDialogCancel();
        // A dialog that ends a level, or asks about the tutorial, ignores the cancel and stays on
        // the stack above PlayStage, which is 4.
        const std::vector<int> expected = c.pops ? std::vector<int>{4} : std::vector<int>{4, toInt(c.top)};
        EXPECT_EQ(stack(), expected) << toInt(c.top);
        EXPECT_EQ(game->isPaused(), !c.resumes) << toInt(c.top);
        game->resumeGame();
    }
    setStack({State::MainMenu}); // a screen state: nothing
    controller->doDialogCancel();
    EXPECT_EQ(stack(), std::vector<int>{3});
}

TEST_F(FlowTest, PauseCancelOnlyClosesThePauseDialogAndResumesOnlyPlay)
{
    // This action is narrower than doDialogCancel, which closes Menu and resumes the game. Here
    // Menu on top is left alone, and a Pause dialog above Menu closes without resuming, since the
    // state it uncovers is not a play state.
    struct Case
    {
        std::initializer_list<State> states;
        std::vector<int> after;
        bool resumes;
    } cases[] = {
        {{State::PlayStage, State::Pause}, {4}, true},
        {{State::PlayRaid, State::Pause}, {5}, true},
        {{State::PlayTutorial, State::Pause}, {6}, true},
        {{State::PlayRaid, State::Menu, State::Pause}, {5, 37}, false}, // play is not right below
        {{State::PlayRaid, State::Menu}, {5, 37}, false},               // not the pause dialog
    };
    for (const Case& c : cases)
    {
        setStack(c.states);
        game->pauseGame();
        controller->doPauseCancel();
        EXPECT_EQ(stack(), c.after);
        EXPECT_EQ(game->isPaused(), !c.resumes);
        game->resumeGame();
    }
}

TEST_F(FlowTest, ContinuePriceLadderAndWhatTheBalanceCovers)
{
    // The index is the number of continues already used. Five can be bought, from 50 up to 1000
    // coins; after that the price is 0, which stands for none left and not for a free one.
    const float prices[] = {50, 100, 250, 500, 1000, 0, 0};
    for (int used = 0; used < 7; ++used)
    {
        game->getPlayer()->continues = used;
        EXPECT_FLOAT_EQ(controller->getContinueCoins(), prices[used]) << used;
    }
    game->getPlayer()->continues = 0;
    // The balance has to reach the price in full, and an exact match is enough: 49.9 does not
    // cover 50, but 50 does.
    setCoins(49.9f);
    EXPECT_FALSE(controller->isContinueCoins());
    setCoins(50.0f);
    EXPECT_TRUE(controller->isContinueCoins());
}

TEST_F(FlowTest, ContinueInCoinsPaysOnceOnlyUnderTheOfferAndOnlyWhenCovered)
{
    game->loadLevelStage();
    setCoins(120);
    setStack({State::PlayStage, State::MissionContinue, State::Pause});
    controller->doContinueCoins(); // the offer is not the top state
    EXPECT_FLOAT_EQ(controller->getCoins(), 120);

    setStack({State::PlayStage, State::MissionContinue});
    controller->doContinueCoins();
    // 120 coins less the first price of 50 leave 70. The offer closes in the same call, and that
    // is what makes a second tap harmless.
    EXPECT_FLOAT_EQ(controller->getCoins(), 70);
    EXPECT_EQ(game->getContinueCount(), 1);
    EXPECT_EQ(stack(), std::vector<int>{4});
    controller->doContinueCoins(); // a second tap: the offer is gone
    EXPECT_FLOAT_EQ(controller->getCoins(), 70);
    EXPECT_EQ(game->getContinueCount(), 1);

    setStack({State::PlayStage, State::MissionContinue}); // the next price is 100
    controller->doContinueCoins();
    // 70 coins do not cover 100, so the balance stays as it is and the offer remains open.
    EXPECT_FLOAT_EQ(controller->getCoins(), 70);
    EXPECT_EQ(stack(), (std::vector<int>{4, 22}));

    game->getPlayer()->continues = 5; // none left, whatever the balance
    setCoins(5000);
    controller->doContinueCoins();
    // With five used the price is 0, which any balance would cover. The action therefore has to
    // refuse because no continue is left, not because of the coins.
    EXPECT_FLOAT_EQ(controller->getCoins(), 5000);
    EXPECT_EQ(stack(), (std::vector<int>{4, 22}));
}

TEST_F(FlowTest, FailedLevelOffersAContinueOnlyWhenOneIsAvailableAndPayable)
{
    enum Mode
    {
        Stage,
        Raid,
        Tutorial
    };
    // When a continue is offered, the log is 16 and then the offer, 22 for a stage or 26 for a
    // raid. Without an offer, 1 is sent before the result is pushed, 21 or 25. With none used the
    // price is 50, so 40 coins lead to the result and 60 to the offer.
    struct Case
    {
        Mode mode;
        float coins;
        int used;
        bool leftTheMap;
        std::vector<std::string> log;
    } cases[] = {
        {Stage, 40, 0, false, {"e16", "e1", "push 21"}},
        {Stage, 60, 0, false, {"e16", "push 22"}},
        {Raid, 40, 0, false, {"e16", "e1", "push 25"}},
        {Raid, 60, 0, false, {"e16", "push 26"}},
        {Stage, 60, 0, true, {"e16", "e1", "push 21"}},   // flew off the map: never a continue
        {Raid, 5000, 5, false, {"e16", "e1", "push 25"}}, // five continues used
        {Stage, 1000, 4, false, {"e16", "push 22"}},      // the fifth costs 1000
        {Tutorial, 5000, 0, false, {"e16"}},              // the tutorial pushes nothing
    };
    for (const Case& c : cases)
    {
        if (c.mode == Stage)
            game->loadLevelStage();
        else if (c.mode == Raid)
            game->loadLevelRaid();
        else
            game->loadTutorial();
        // The stack is set after the level is loaded, because this call also clears the log of
        // whatever the loading sent.
        setStack({c.mode == Raid ? State::PlayRaid : c.mode == Stage ? State::PlayStage : State::PlayTutorial});
        setCoins(c.coins);
        game->getPlayer()->continues = c.used;
        if (c.leftTheMap)
        {
            // The controller learns here that the player left the map, and levelFailed() must find
            // that already noted. The event's own log entry is cleared, as it is not part of the
            // expected answer.
            controller->dispatchEvent(CustomEventType::PlayerLeftMap, 0, 0.0f);
            flow->log.clear();
        }
        game->levelFailed();
        EXPECT_EQ(flow->log, c.log) << "mode " << c.mode << " coins " << c.coins << " used " << c.used;
    }
}

TEST_F(FlowTest, FinishedLevelPushesTheResultOfItsMode)
{
    struct Case
    {
        std::function<void(Game&)> load;
        std::vector<std::string> log;
    } cases[] = {
        {[](Game& g) { g.loadLevelStage(); }, {"e0", "push 20"}},
        {[](Game& g) { g.loadLevelRaid(); }, {"e0", "push 24"}},
        {[](Game& g) { g.loadTutorial(); }, {"e0", "push 27"}},
    };
    for (const Case& c : cases)
    {
        c.load(*game);
        // The state is PlayStage in every row, even for the raid and the tutorial, so the result
        // that is pushed can only follow from the level that was loaded.
        setStack({State::PlayStage});
        game->levelFinished();
        EXPECT_EQ(flow->log, c.log);
    }
}

TEST_F(FlowTest, AContinueClosesTheOfferAndTheResultUnderIt)
{
    game->loadLevelRaid();
    // Two dialogs lie above play here, the result and the offer over it. A continue has to remove
    // both, leaving just 5.
    setStack({State::PlayRaid, State::RaidOver, State::RaidContinue});
    controller->onLevelContinue();
    EXPECT_EQ(stack(), std::vector<int>{5});

    // A rewarded video granted under the offer continues; granted elsewhere it does nothing.
    setStack({State::PlayRaid, State::RaidContinue});
    controller->onRewardGranted();
    EXPECT_EQ(stack(), std::vector<int>{5});
    EXPECT_EQ(game->getContinueCount(), 1);
    setStack({State::MainMenu});
    controller->onRewardGranted();
    // With no offer on top, a granted reward changes neither the stack nor the number of
    // continues.
    EXPECT_EQ(stack(), std::vector<int>{3});
    EXPECT_EQ(game->getContinueCount(), 1);

    // Declining is losing for good.
    setStack({State::PlayRaid, State::RaidContinue});
    controller->doContinueCancel();
    // The offer gives way to the result, 25, and 1 is sent first, just as when no continue was
    // offered. There is no 16 here, since that belongs to the failing of the level.
    EXPECT_EQ(flow->log, (std::vector<std::string>{"e1", "push 25"}));
    EXPECT_EQ(stack(), (std::vector<int>{5, 25}));
}

TEST_F(FlowTest, WeatherConditionChangesStopTheOldLoopAndStartTheNewOne)
{
    using W = WeatherCondition;
    // Rain and Blizzard share one loop, started by 57 and stopped by 58. Storm uses 59 and 60,
    // Snow 61 and 62, Snowstorm 63 and 64, and Sunny has none. A change stops the old loop before
    // it starts the new one, so Rain to Blizzard gives 58, 57. When the condition stays the same
    // no stop is sent, so Rain to Rain gives 57 alone.
    struct Case
    {
        W from, to;
        std::vector<std::string> log;
    } cases[] = {
        {W::Sunny, W::Rain, {"e57"}},
        {W::Rain, W::Blizzard, {"e58", "e57"}},
        {W::Rain, W::Rain, {"e57"}},
        {W::Storm, W::Sunny, {"e60"}},
        {W::Sunny, W::Storm, {"e59"}},
        {W::Snow, W::Snowstorm, {"e62", "e63"}},
        {W::Snowstorm, W::Snow, {"e64", "e61"}},
        {W::Blizzard, W::Storm, {"e58", "e59"}},
        {W::Sunny, W::Sunny, {}},
        {W::Blizzard, W::Blizzard, {"e57"}},
    };
    for (const Case& c : cases)
    {
        flow->log.clear();
        controller->onConditionChange(c.from, c.to);
        EXPECT_EQ(flow->log, c.log) << static_cast<int>(c.from) << " to " << static_cast<int>(c.to);
    }
    flow->log.clear();
    controller->onLightning();
    EXPECT_EQ(flow->log, std::vector<std::string>{"e56"});
}

TEST_F(FlowTest, DismissedInterstitialFinishesTheChangeItHeldBack)
{
    // The target depends on the screen that was showing: the two play loading screens go on to
    // their play state, 4 or 5, and the other screens listed end in the main menu, 3.
    struct Case
    {
        State from;
        int to;
    } cases[] = {{State::Loader, 3},           {State::LoadingMainMenu, 3}, {State::LoadingPlayRaid, 5},
                 {State::LoadingPlayStage, 4}, {State::MainMenu, 3},        {State::Highscore, 3}};
    for (const Case& c : cases)
    {
        setStack({c.from});
        controller->onInterstitialDismissed();
        EXPECT_EQ(controller->getCurrentState(), static_cast<State>(c.to)) << toInt(c.from);
        // The first callback has already moved the controller on, so the starting state is set
        // again before the second callback is tried.
        setStack({c.from});
        controller->onInterstitialPlayDismissed();
        EXPECT_EQ(controller->getCurrentState(), static_cast<State>(c.to)) << toInt(c.from);
    }
    // Without ads ready the actions change at once.
    controller->doPlayStage();
    EXPECT_EQ(controller->getCurrentState(), State::PlayStage);
}

TEST_F(FlowTest, NextStageLoadsWhenTheMissionCompleteDialogHasSlidOut)
{
    setStack({State::PlayStage, State::Pause});
    controller->doNextLevelStage(); // not the mission-complete dialog: nothing
    EXPECT_EQ(controller->getPendingStep(), 0);
    EXPECT_EQ(stack(), (std::vector<int>{4, 30}));

    setStack({State::PlayStage, State::MissionComplete});
    frames(30);
    controller->doNextLevelStage();
    // The dialog is popped within the call, but the loading is only noted as a pending step. The
    // state changes some frames later, and the step goes back to 0.
    EXPECT_EQ(controller->getPendingStep(), 3);
    EXPECT_EQ(stack(), std::vector<int>{4}); // popped at once, loading follows the slide-out
    // The limit of 120 frames is two seconds of running time, after which the test fails rather
    // than waits.
    ASSERT_TRUE(runUntil([&] { return controller->getCurrentState() == State::LoadingPlayStage; }, 120));
    EXPECT_EQ(controller->getPendingStep(), 0);
}

TEST_F(FlowTest, StageAndRaidAskTheTutorialQuestionWhileTheTutorialIsOffered)
{
    controller->setTutorialActive(true);
    setStack({State::MainMenu});
    controller->doStage();
    EXPECT_EQ(stack(), (std::vector<int>{3, 28}));
    // The choice between stage and raid has to outlast the question, and this flag carries it:
    // false leads to loading state 15 and true to 16.
    EXPECT_FALSE(controller->isRaidSelected());
    frames(30);
    // The question's back key goes on with the loading of the choice.
    ViewState* question = manager->getCurrentState();
    // A missing view ends the test here, before the pointer is used.
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->handleBackButton());
    EXPECT_EQ(stack(), std::vector<int>{15});

    setStack({State::MainMenu});
    controller->doRide();
    EXPECT_TRUE(controller->isRaidSelected());
    frames(30);
    EXPECT_TRUE(manager->getCurrentState()->handleBackButton());
    EXPECT_EQ(stack(), std::vector<int>{16});

    controller->setTutorialActive(false);
    setStack({State::MainMenu});
    controller->doStage();
    // With the tutorial no longer offered, the same action skips the question and goes straight to
    // loading.
    EXPECT_EQ(stack(), std::vector<int>{15});
}

TEST_F(FlowTest, GoingToTheBackgroundPausesPlayUnderOnePauseDialog)
{
    // The last two rows expect a game that is not paused, because setStack only pushes states and
    // never pauses the game. They show that going to the background leaves both the stack and the
    // game alone when play is not the top state.
    struct Case
    {
        std::initializer_list<State> states;
        std::vector<int> after;
        bool paused;
    } cases[] = {
        {{State::Loader}, {2}, false},
        {{State::MainMenu}, {3}, false},
        {{State::PlayStage}, {4, 30}, true},
        {{State::PlayRaid}, {5, 30}, true},
        {{State::PlayTutorial}, {6, 30}, true},
        {{State::PlayStage, State::Pause}, {4, 30}, false}, // already paused: no second dialog
        {{State::PlayRaid, State::Menu}, {5, 37}, false},
    };
    for (const Case& c : cases)
    {
        setStack(c.states);
        controller->doEnterBackground();
        EXPECT_EQ(stack(), c.after);
        EXPECT_EQ(game->isPaused(), c.paused);
        controller->doEnterForeground(); // play stays paused under the dialog
        EXPECT_EQ(stack(), c.after);
        EXPECT_EQ(game->isPaused(), c.paused);
        // Resuming undoes the pause, so the next row starts with a running game.
        game->resumeGame();
    }
}

TEST_F(FlowTest, TheMainMenuComingInPushesOnePromptRatingFirst)
{
    StorageConfig* config = StorageConfig::getInstance();
    config->setIntegerForKey("rGC", 5);  // the rating's first step wants 5 games and 1 launch
    config->setIntegerForKey("sGC", 10); // the sharing's first step wants 10 games and 1 launch
    // The counts are written before this call, so that the prompts are set up with them.
    controller->loadOthers();
    setStack({State::MainMenu});
    controller->onAnimationInEnd(nullptr);
    // Both prompts are due, yet only the rating, 32, is pushed. The sharing prompt, 35, gets its
    // turn at a later call, once the rating has been dealt with.
    EXPECT_EQ(stack(), (std::vector<int>{3, 32}));
    controller->onAnimationInEnd(nullptr); // the prompt's own in-animation: no second prompt
    EXPECT_EQ(stack(), (std::vector<int>{3, 32}));

    controller->doRate(); // stops the rating prompts for good
    EXPECT_EQ(stack(), std::vector<int>{3});
    controller->onAnimationInEnd(nullptr);
    EXPECT_EQ(stack(), (std::vector<int>{3, 35}));
    controller->doShare();
    EXPECT_EQ(stack(), std::vector<int>{3});

    // Rating and sharing are both done by now, so the next prompt can only come from the reward.
    controller->getRewardsManager()->reset(); // a reward is available
    controller->onAnimationInEnd(nullptr);
    EXPECT_EQ(stack(), (std::vector<int>{3, 42}));
    // The balance and the size of the reward are read before collecting, because afterwards the
    // reward is no longer available.
    const float before = controller->getCoins();
    const int coins = controller->getRewardsManager()->getCurrentCoins();
    controller->collectReward();
    controller->doDialogCancel();
    EXPECT_FLOAT_EQ(controller->getCoins(), before + static_cast<float>(coins));
    EXPECT_FALSE(controller->getRewardsManager()->isRewardAvailable());
    controller->onAnimationInEnd(nullptr);
    // Nothing is left to ask or to give, so the main menu stays alone on the stack.
    EXPECT_EQ(stack(), std::vector<int>{3});
}

TEST_F(FlowTest, ALoadingRequestWhileALoadingScreenRunsIsIgnored)
{
    using Action = void (GameController::*)();
    // Each action is paired with the loading state it leads to. Five first requests, each followed
    // by all five again, cover every combination, including a repeat of the same target.
    const std::vector<std::pair<Action, State>> requests = {
        {&GameController::doLoadingMainMenu, State::LoadingMainMenu},
        {&GameController::doLoadingPlayStage, State::LoadingPlayStage},
        {&GameController::doLoadingPlayRide, State::LoadingPlayRaid},
        {&GameController::doLoadingPlayTutorial, State::LoadingPlayTutorial},
        {&GameController::doLoadingOutro, State::LoadingOutro},
    };
    for (const auto& [action, loading] : requests)
    {
        // Starting from the main menu gives a known previous state to compare with after the
        // repeated requests.
        setStack({State::MainMenu});
        (controller.get()->*action)();
        // The inner loop means nothing unless the first request has worked, so a failure here ends
        // the test.
        ASSERT_EQ(controller->getCurrentState(), loading);
        // Every second request, of any target, leaves the running loading screen and its previous state alone.
        for (const auto& [again, unused] : requests)
        {
            (controller.get()->*again)();
            EXPECT_EQ(controller->getCurrentState(), loading);
            // When the same target is asked for twice, the current state would look right even if
            // the change had run again. The previous state would then be the loading screen
            // instead of MainMenu, so this check reveals it.
            EXPECT_EQ(controller->getPreviousState(), State::MainMenu);
        }
    }
}
