// The state manager: which view each change, push and pop brings, prepared screens, keys and the exit.
#include "AppFixture.h"

#include "ScreenFactory.h"
#include "Storage.h"
#include "StorageConfig.h"
#include "StorageHighscore.h"
#include "ViewStateLoading.h"
#include "ViewStatePlaceholder.h"

#include "engine/EventDispatcher.h"
#include "engine/EventKeyboard.h"
#include "engine/EventListenerKeyboard.h"

#include <filesystem>

namespace
{

class StateManagerTest : public ControllerTest
{
protected:
    ViewState* current() const { return manager->getCurrentState(); }
    /// Changes to `state` with `previous` as the screen left.
    void changeFrom(State previous, State state)
    {
        controller->changeState(previous);
        controller->changeState(state);
    }
    /// Sends the back key (pressed and released) through the engine's dispatcher.
    void pressBack() { pressKey(engine::EventKeyboard::KeyCode::KEY_BACK); }
    void pressKey(engine::EventKeyboard::KeyCode code)
    {
        engine::EventKeyboard down(code, true);
        director->getEventDispatcher()->dispatchEvent(&down);
        engine::EventKeyboard up(code, false);
        director->getEventDispatcher()->dispatchEvent(&up);
    }
};

} // namespace

TEST_F(StateManagerTest, ChangesBuildTheScreenOfTheirStateOrTakeTheOnePreparedAhead)
{
    struct Case
    {
        State previous, state;
        bool prepared;
    } cases[] = {
        {State::LoadingMainMenu, State::MainMenu, true},
        {State::Loader, State::MainMenu, true},
        {State::Highscore, State::MainMenu, false},
        {State::LoadingPlayStage, State::PlayStage, true},
        {State::MainMenu, State::PlayStage, false},
        {State::LoadingPlayRaid, State::PlayRaid, true},
        {State::LoadingPlayStage, State::PlayRaid, false},
        {State::LoadingPlayTutorial, State::PlayTutorial, true},
        {State::Loader, State::Intro, true},
        {State::MainMenu, State::Intro, false},
        {State::LoadingOutro, State::Outro, true},
        {State::MainMenu, State::Outro, false},
    };
    for (const Case& c : cases)
    {
        controller->changeState(c.previous);
        ViewState* preparer = current();
        ASSERT_NE(preparer, nullptr);
        engine::RefPtr<ViewState> ahead(manager->createView(c.state));
        ahead->setAddOnTop(false);
        preparer->setNextView(ahead.get());
        controller->changeState(c.state);
        ASSERT_NE(current(), nullptr);
        EXPECT_EQ(current()->getState(), c.state);
        EXPECT_EQ(current() == ahead.get(), c.prepared) << toInt(c.previous) << " to " << toInt(c.state);
        frames(40);
    }
    // The main menu and the intro built anew never wait for a successor; play screens do.
    changeFrom(State::Highscore, State::MainMenu);
    EXPECT_FALSE(current()->isWaitsForSuccessor());
    changeFrom(State::MainMenu, State::Intro);
    EXPECT_FALSE(current()->isWaitsForSuccessor());
    changeFrom(State::MainMenu, State::PlayRaid);
    EXPECT_TRUE(current()->isWaitsForSuccessor());
}

TEST_F(StateManagerTest, LoadingStatesHoldWhatTheyReplaceAndStatesWithoutScreenLeaveTheViews)
{
    const State loadings[] = {State::LoadingMainMenu, State::LoadingPlayStage, State::LoadingPlayRaid,
                              State::LoadingPlayTutorial, State::LoadingOutro};
    // Without the factory of the real screens the launch and loading states get the labelled placeholder,
    // which stays where it is: only the real screens walk on.
    for (State screen : {State::Privacy, State::Loader, State::LoadingMainMenu, State::LoadingOutro})
    {
        changeFrom(State::MainMenu, screen);
        ASSERT_NE(dynamic_cast<ViewStatePlaceholder*>(current()), nullptr) << toInt(screen);
        frames(180);
        EXPECT_EQ(controller->getCurrentState(), screen);
        EXPECT_EQ(current()->getState(), screen);
    }

    manager->setViewFactory(&ScreenFactory::createView);
    for (State loading : loadings)
    {
        changeFrom(State::MainMenu, loading);
        ASSERT_NE(dynamic_cast<ViewStateLoading*>(current()), nullptr) << toInt(loading);
        EXPECT_EQ(current()->getState(), loading);
        EXPECT_TRUE(current()->isHoldsPredecessors());
    }
    // A second loading change while one runs leaves the running loading screen shown.
    ViewState* running = current();
    controller->changeState(State::LoadingPlayStage);
    EXPECT_EQ(current(), running);
    ViewState* before = current();
    controller->changeState(State::DialogBase);
    EXPECT_EQ(current(), before);
}

TEST_F(StateManagerTest, PushesLayTheirDialogOverTheScreenAndViewlessOnesStayInStep)
{
    const State dialogs[] = {State::MissionComplete,
                             State::MissionFailed,
                             State::MissionContinue,
                             State::MissionInfo,
                             State::RaidFinished,
                             State::RaidOver,
                             State::RaidContinue,
                             State::TutorialFinished,
                             State::TutorialQuestion,
                             State::ConfirmStopGame,
                             State::Pause,
                             State::ConfirmExitGame,
                             State::Rating,
                             State::Sharing,
                             State::Menu,
                             State::MenuTutorial,
                             State::Message,
                             State::Reward};
    controller->changeState(State::PlayStage);
    for (State dialog : dialogs)
    {
        controller->pushState(dialog);
        EXPECT_EQ(current()->getState(), dialog);
        EXPECT_TRUE(current()->isFocused());
        controller->popState(dialog);
        EXPECT_EQ(current()->getState(), State::PlayStage);
        EXPECT_TRUE(current()->isFocused());
    }

    // 33, 34 and 39 have no view: their pop must not close the dialog below them.
    controller->pushState(State::Pause);
    controller->pushState(State::LevelInfo);
    controller->pushState(State::RatingPostponed);
    EXPECT_EQ(viewStates(), (std::vector<int>{30, 4}));
    controller->popState(State::RatingPostponed);
    controller->popState(State::LevelInfo);
    EXPECT_EQ(viewStates(), (std::vector<int>{30, 4}));
    EXPECT_EQ(stack(), (std::vector<int>{4, 30}));
    controller->popState(State::Pause);
    EXPECT_EQ(viewStates(), std::vector<int>{4});
    // A screen state pushed by mistake lays no view either, and its pop closes nothing.
    controller->pushState(State::Loader);
    controller->pushState(State::MainMenu);
    EXPECT_EQ(viewStates(), std::vector<int>{4});
    controller->popState(State::MainMenu);
    controller->popState(State::Loader);
    EXPECT_EQ(viewStates(), std::vector<int>{4});
    controller->popState(State::PlayStage); // never empties either stack
    EXPECT_EQ(viewStates(), std::vector<int>{4});
    EXPECT_TRUE(current()->isFocused());
}

TEST_F(StateManagerTest, TheBackKeyReachesTheCurrentViewAlsoUnderAViewlessPush)
{
    controller->changeState(State::MainMenu);
    frames(30);
    pressBack(); // the main menu asks to leave the app
    EXPECT_EQ(stack(), (std::vector<int>{3, 31}));
    frames(30);
    pressBack(); // the confirmation closes
    EXPECT_EQ(stack(), std::vector<int>{3});

    controller->changeState(State::PlayStage);
    frames(30);
    controller->pushState(State::LevelInfo); // no dialog: the key still reaches play
    pressBack();
    EXPECT_EQ(stack(), (std::vector<int>{4, 39, 29}));
}

TEST_F(StateManagerTest, OtherKeysGoOnToTheSceneAndTheBackKeyIsConsumed)
{
    int released = 0;
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [&](engine::EventKeyboard::KeyCode, engine::Event*) { ++released; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, manager);
    controller->changeState(State::Highscore);
    frames(30);
    pressKey(engine::EventKeyboard::KeyCode::KEY_SPACE);
    EXPECT_EQ(released, 1);
    pressBack(); // the highscore screen goes back to the main menu and consumes the key
    EXPECT_EQ(released, 1);
    EXPECT_EQ(controller->getCurrentState(), State::MainMenu);
}

TEST_F(StateManagerTest, AReleasedKeyReachesTheCurrentScreenOnce)
{
    // A screen that answers no key: the release goes on past both of the manager's keyboard listeners.
    struct KeyCounter : ViewState
    {
        KeyCounter() : ViewState(State::Highscore) {}
        bool handleKeyReleased(int keyCode) override
        {
            releases.push_back(keyCode);
            return false;
        }
        std::vector<int> releases;
    };
    auto counter = engine::RefPtr<KeyCounter>::adopt(new KeyCounter());
    ASSERT_TRUE(counter->init());
    manager->setViewFactory([&counter](State state, GameController*, ViewState*) -> ViewState*
                            { return state == State::Highscore ? counter.get() : nullptr; });
    controller->changeState(State::Highscore);
    frames(30);
    ASSERT_EQ(current(), counter.get());
    pressKey(engine::EventKeyboard::KeyCode::KEY_SPACE);
    pressKey(engine::EventKeyboard::KeyCode::KEY_A);
    EXPECT_EQ(counter->releases, (std::vector<int>{static_cast<int>(engine::EventKeyboard::KeyCode::KEY_SPACE),
                                                   static_cast<int>(engine::EventKeyboard::KeyCode::KEY_A)}));
}

TEST_F(StateManagerTest, ForwardedOutEndsSeeALiveView)
{
    // Reaching into the view in onAnimationOutEnd would be a use after free if the manager let go of it
    // before the listeners ran (the sanitizers watch this test).
    struct Reader : ViewStateListener
    {
        void onAnimationOutEnd(ViewState* view) override { states.push_back(toInt(view->getState())); }
        std::vector<int> states;
    } reader;
    manager->addListener(&reader);
    controller->changeState(State::PlayStage);
    controller->pushState(State::Menu);
    frames(30);
    controller->popState(State::Menu);
    frames(30);
    EXPECT_EQ(reader.states, std::vector<int>{37});
    manager->removeListener(&reader);
}

TEST_F(StateManagerTest, TheExitStateSavesTheStoresAndEndsTheEngine)
{
    loadModel();
    StorageConfig::getInstance()->setIntegerForKey("probe", 1);
    Storage::getInstance()->setIntegerForKey("probe", 2);
    StorageHighscore::getInstance()->setCount(3);
    controller->changeState(State::MainMenu);
    controller->doExit();
    EXPECT_EQ(controller->getCurrentState(), State::Exit);
    EXPECT_TRUE(director->isEnded());
    EXPECT_EQ(manager->getParent(), nullptr);
    for (const char* file : {"UserConfig.dat", "UserData.dat", "UserScores.dat"})
        EXPECT_TRUE(std::filesystem::exists(data.path() / file)) << file;
}
