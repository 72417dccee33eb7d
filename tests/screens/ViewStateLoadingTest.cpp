// The loading screen: per target, what it calls and dispatches and in which order; the audio table; the
// screen it builds ahead; a second loading change; a next screen that cannot be built.
#include "ScreensFixture.h"

#include "AudioManager.h"
#include "Game.h"
#include "ScreenFactory.h"
#include "ViewBackgroundDirector.h"
#include "ViewStateLoading.h"
#include "ViewStateManager.h"

#include "engine/Director.h"

using namespace engine;

namespace
{

using Music = AudioManager::AudioMusic;

/// A loading screen that logs each screen it builds ahead ("build 4") and can fail to build it.
class LoggedLoading : public ViewStateLoading
{
public:
    // Creates in two steps: a view whose init fails is deleted and nullptr returned, otherwise it
    // goes to the autorelease pool. The caller does not own the result and must show or retain it
    // before the pool is cleared.
    static LoggedLoading* make(State state, Recorder* recorder, bool fail = false)
    {
        auto* view = new LoggedLoading(state, recorder, fail);
        if (!view->init())
        {
            delete view;
            return nullptr;
        }
        view->autorelease();
        return view;
    }

protected:
    // Logs before it builds, so an attempt that fails leaves its "build" entry too. The real
    // screen still comes from the base class.
    ViewState* createNextView(State target) override
    {
        m_recorder->log.push_back("build " + std::to_string(toInt(target)));
        return m_fail ? nullptr : ViewStateLoading::createNextView(target);
    }

private:
    LoggedLoading(State state, Recorder* recorder, bool fail)
        : ViewStateLoading(state), m_recorder(recorder), m_fail(fail)
    {
    }
    // Not owned: the fixture's recorder has to outlive the view.
    Recorder* m_recorder;
    bool m_fail;
};

// Adds a loaded game and a background director to the screens fixture. The director sits in the
// scene at z -1 and is known to the controller, so a test can see whether a loading leaves a menu
// background behind.
class LoadingTest : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        loadGame();
        m_background = ViewBackgroundDirector::create();
        m_background->setController(m_controller.get());
        m_scene->addChild(m_background, -1);
        m_controller->setViewBackgroundDirector(m_background);
    }

    /// Enters `loading` from the screen state `from` with the menu music playing.
    void enter(State from, State loading)
    {
        // Two changes in a row make `from` the state the loading is entered from. The menu music
        // between them gives the loading something to stop, and the log is cleared last so that it
        // holds only what the loading screen causes.
        m_controller->changeState(from);
        m_controller->dispatchEvent(CustomEventType::MainMenuMusic, 0, 0.0f);
        m_controller->changeState(loading);
        m_recorder->log.clear();
    }

    Music music() const { return m_controller->getAudioManager()->getCurrentMusic(); }

    // Kept alive by the scene it was added to, so whoever takes it out of the scene must hold a
    // reference first.
    ViewBackgroundDirector* m_background = nullptr;
};

} // namespace

TEST_F(LoadingTest, EachTargetLoadsBuildsAheadAndMovesOnInOrder)
{
    struct Case
    {
        State from, loading, target;
        // Whether the menu music is gone once the gates have closed.
        bool stopsAudio;
        std::vector<std::string> loaded; // what startLoading does, in order
        // Whether the background director has a view after the work; here only the main menu as
        // target leaves one.
        bool menuBackground;
    };
    const Case cases[] = {
        {State::PlayStage, State::LoadingMainMenu, State::MainMenu, true, {"event 39", "build 3"}, true},
        {State::MainMenu,
         State::LoadingPlayStage,
         State::PlayStage,
         true,
         {"event 42", "level loaded", "build 4", "level started"},
         false},
        {State::MainMenu,
         State::LoadingPlayRaid,
         State::PlayRaid,
         true,
         {"event 43", "level loaded", "build 5", "level started"},
         false},
        {State::PlayTutorial,
         State::LoadingPlayStage,
         State::PlayStage,
         false,
         {"event 42", "level loaded", "build 4", "level started"},
         false},
        {State::MainMenu,
         State::LoadingPlayTutorial,
         State::PlayTutorial,
         true,
         {"event 44", "level loaded", "build 6", "event 35", "level started"}, // the screen hides the aircraft
         false},
        {State::Intro, State::LoadingMainMenu, State::MainMenu, false, {"event 39", "build 3"}, true},
        {State::PlayRaid, State::LoadingOutro, State::Outro, true, {"event 46", "build 13"}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("from " + std::to_string(toInt(c.from)) + " to " + std::to_string(toInt(c.loading)));
        m_host->removeAllViews();
        // Puts the background into its menu state before every case, so the result does not depend
        // on the case that ran before.
        m_background->enterMainMenu();
        enter(c.from, c.loading);
        LoggedLoading* loading = LoggedLoading::make(c.loading, m_recorder.get());
        ASSERT_NE(loading, nullptr);
        loading->setup(m_controller.get(), ViewStateLoading::getTargetOf(c.loading));
        EXPECT_EQ(loading->getState(), c.loading);
        EXPECT_EQ(loading->getTargetState(), c.target);
        EXPECT_EQ(loading->getName(), "StateLoading");
        EXPECT_TRUE(loading->isHoldsPredecessors());
        EXPECT_TRUE(loading->handleBackButton());
        show(loading);

        run(0.55f); // the gates are still closing
        EXPECT_EQ(m_recorder->log, std::vector<std::string>{});
        run(0.1f); // closed
        EXPECT_EQ(m_recorder->log, std::vector<std::string>{"event 53"});
        // The music is settled when the gates close, a second before the loading starts.
        EXPECT_EQ(music(), c.stopsAudio ? Music::None : Music::Menu);

        run(0.9f);
        EXPECT_EQ(m_recorder->log.size(), 1u); // the work waits 1 s behind the closed gates
        run(0.2f);
        std::vector<std::string> expected{"event 53"};
        expected.insert(expected.end(), c.loaded.begin(), c.loaded.end());
        EXPECT_EQ(m_recorder->log, expected);
        EXPECT_EQ(m_background->getCurrentView() != nullptr, c.menuBackground);
        ViewState* next = loading->getNextView();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->getState(), c.target);
        EXPECT_FALSE(next->isAddOnTop());
        // The next screen already exists here while the controller is still in the loading state.
        EXPECT_EQ(m_controller->getCurrentState(), c.loading);

        run(0.25f);
        EXPECT_EQ(m_recorder->log, expected); // the controller's action comes 0.5 s after the work
        run(0.2f);
        // The outro thus has its music event twice, once from the work and once from the change:
        // "event 53", "event 46", "build 13", "event 46", "state 13".
        if (c.target == State::Outro)
            expected.push_back("event 46"); // doOutro's own music event
        expected.push_back("state " + std::to_string(toInt(c.target)));
        EXPECT_EQ(m_recorder->log, expected);

        // What the state manager does on the target: the prepared screen, one z step below the gates.
        show(next);
        // The lower z order keeps the new screen behind the gates until they open.
        EXPECT_LT(next->getLocalZOrder(), loading->getLocalZOrder());
        EXPECT_FLOAT_EQ(loading->getOutDuration(), 0.1f);
        run(0.45f);
        EXPECT_EQ(m_recorder->log, expected);
        run(0.1f);
        expected.push_back("event 54");
        EXPECT_EQ(m_recorder->log, expected);
        // The log has just been found equal to `expected`, so this counts real builds: the screen
        // built ahead is used and not built a second time.
        EXPECT_EQ(std::count(expected.begin(), expected.end(), "build " + std::to_string(toInt(c.target))), 1);
    }
}

TEST_F(LoadingTest, AudioStopsOnlyForTheTransitionsOfTheTable)
{
    const State screens[] = {State::MainMenu,  State::PlayStage, State::PlayRaid, State::PlayTutorial,
                             State::Highscore, State::Intro,     State::Outro};
    const std::pair<State, std::vector<State>> table[] = {
        {State::MainMenu, {State::PlayStage, State::PlayRaid, State::PlayTutorial, State::Outro}},
        {State::PlayStage, {State::MainMenu, State::PlayStage}},
        {State::PlayRaid, {State::MainMenu, State::PlayRaid, State::PlayTutorial}},
        {State::PlayTutorial, {State::MainMenu, State::PlayTutorial}},
        {State::Outro, {State::MainMenu, State::PlayStage, State::PlayRaid}},
    };
    // Tries all 35 pairs, so a pair missing from the table must answer false. The direction
    // matters: tutorial to raid stops the audio, raid to tutorial does not.
    for (const auto& [target, stopping] : table)
        for (State from : screens)
        {
            const bool stops = std::find(stopping.begin(), stopping.end(), from) != stopping.end();
            EXPECT_EQ(ViewStateLoading::stopsAudio(from, target), stops) << toInt(from) << " -> " << toInt(target);
        }
}

TEST_F(LoadingTest, SecondLoadingChangeWhileOneRunsIsIgnored)
{
    enter(State::MainMenu, State::LoadingPlayStage);
    ViewState* first = ScreenFactory::createView(State::LoadingPlayStage, m_controller.get(), nullptr);
    ASSERT_NE(dynamic_cast<ViewStateLoading*>(first), nullptr);
    show(first);
    frames(1);

    // A double tap: the state changes again, now from the loading state itself.
    m_controller->changeState(State::LoadingPlayStage);
    // A change to the state already set still moves it into the previous state, so the controller
    // no longer tells that the loading began at the main menu.
    ASSERT_EQ(m_controller->getPreviousState(), State::LoadingPlayStage);
    // With a loading screen passed as the current view no other is made, whether for the same
    // target or a different one.
    for (State again : {State::LoadingPlayStage, State::LoadingMainMenu, State::LoadingOutro})
        EXPECT_EQ(ScreenFactory::createView(again, m_controller.get(), first), nullptr) << toInt(again);

    // The running screen keeps the state it was entered from: main menu to stage play stops the audio.
    run(0.65f);
    EXPECT_EQ(static_cast<ViewStateLoading*>(first)->getEnteredFrom(), State::MainMenu);
    EXPECT_EQ(music(), Music::None);
    // Runs past the change of state at about 2.1 s; a second loading would have logged "level
    // loaded" twice.
    run(1.6f);
    EXPECT_EQ(m_recorder->count("level loaded"), 1);
    EXPECT_EQ(m_controller->getCurrentState(), State::PlayStage);
}

TEST_F(LoadingTest, NextScreenThatCannotBeBuiltIsBuiltByTheStateManager)
{
    // The real state manager, shown by the engine, with a loading screen that fails to build ahead.
    ViewStateManager* manager = ViewStateManager::create(m_controller.get());
    ASSERT_NE(manager, nullptr);
    RefPtr<ViewStateManager> keep(manager);
    // Holds the director while it moves between scenes, since removing it drops the old scene's
    // reference.
    RefPtr<ViewBackgroundDirector> background(m_background);
    m_background->removeFromParent();
    manager->getMainScene()->addChild(m_background, -1);
    m_director->runWithScene(manager->getMainScene());
    // The manager must not hear the state changes made by enter, or it would answer them with
    // screens of its own. It listens again once the failing screen is in place, in time for the
    // change to PlayStage.
    m_controller->removeListener(static_cast<StateListener*>(manager));
    enter(State::MainMenu, State::LoadingPlayStage);
    LoggedLoading* loading = LoggedLoading::make(State::LoadingPlayStage, m_recorder.get(), true);
    loading->setup(m_controller.get(), State::PlayStage);
    manager->changeView(loading, true);
    m_controller->addListener(static_cast<StateListener*>(manager));

    run(2.2f);
    // The attempt was made once and gave nothing; the screen checked below comes from the manager,
    // whose building does not pass through the logging override.
    EXPECT_EQ(m_recorder->count("build 4"), 1);
    EXPECT_EQ(loading->getNextView(), nullptr);
    ASSERT_EQ(m_controller->getCurrentState(), State::PlayStage);
    ViewState* shown = manager->getCurrentState();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getState(), State::PlayStage);
    run(0.6f);
    // The gates still open, and only once, over a screen the loading did not build itself.
    EXPECT_EQ(m_recorder->count("event 54"), 1);
    manager->term();
    manager->removeFromParent();
}
