// The launch as the engine calls it: the object graph, the walk to the main menu, the trips to the
// background and back, and a shutdown in which nothing outlives what it is registered with.
#include "AppFixture.h"

#include "AudioManager.h"
#include "CustomEventListener.h"
#include "Game.h"
#include "GameApp.h"
#include "GameLooper.h"
#include "ScreenFactory.h"
#include "WalletListener.h"
#include "WeatherListener.h"

#include "engine/EventDispatcher.h"
#include "engine/EventKeyboard.h"
#include "engine/GLView.h"

namespace
{

class GameAppTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // An earlier launch accepted the privacy notice and turned the intro off.
        data.write("UserConfig.dat", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                     "<key>prefIntroOnLaunch</key><false/><key>prefPrAct</key><false/>"
                                     "</dict></plist>\n");
        director->getOpenGLView()->setFrameSize(600, 800);
        app->setViewFactory(&ScreenFactory::createView); // the real launch screens, as the program has them
    }
    void TearDown() override
    {
        if (app)
        {
            app->applicationWillTerminate();
            app.reset();
        }
        EngineTest::TearDown();
    }
    GameController* controller() const { return app->getController(); }
    std::unique_ptr<GameApp> app = std::make_unique<GameApp>();
};

// A screen that, like the play world's views, listens to the game's events, its wallet and its weather
// while it is shown, and leaves them when it is terminated or destroyed.
class ListeningScreen : public ViewState, public CustomEventListener, public WalletListener, public WeatherListener
{
public:
    static ListeningScreen* make(GameController* controller)
    {
        auto* view = new ListeningScreen();
        view->init();
        view->autorelease();
        view->setup(controller);
        return view;
    }
    void setup(GameController* controller) override
    {
        ViewState::setup(controller);
        m_game = controller->getGame();
        m_game->getCustomEventsManager()->addListener(this);
        m_game->getWalletManager()->addListener(this);
        m_game->getWeatherManager()->addListener(this);
    }
    void onTerm() override
    {
        leave();
        ViewState::onTerm();
    }
    ~ListeningScreen() override { leave(); }
    void onEvent(CustomEventType, int, float) override { ++events; }
    int events = 0;

private:
    ListeningScreen() : ViewState(State::PlayStage) {}
    void leave()
    {
        if (!m_game)
            return;
        m_game->getCustomEventsManager()->removeListener(this);
        m_game->getWalletManager()->removeListener(this);
        m_game->getWeatherManager()->removeListener(this);
        m_game = nullptr;
    }
    Game* m_game = nullptr;
};

} // namespace

TEST_F(GameAppTest, LaunchBuildsTheSceneAndWalksFromPrivacyThroughTheLoaderToTheMainMenu)
{
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    // 600 x 800 is relatively wider than 480 x 800: the design height stays.
    EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_FLOAT_EQ(director->getOpenGLView()->getDesignResolutionSize().height, 800.0f);
    EXPECT_TRUE(controller()->isPortrait());
    EXPECT_EQ(controller()->getCurrentState(), State::Privacy);

    engine::Scene* main = app->getViewStateManager()->getMainScene();
    frames(1);
    EXPECT_EQ(director->getRunningScene(), main);
    EXPECT_EQ(app->getViewBackgroundDirector()->getParent(), main);
    EXPECT_EQ(app->getViewBackgroundDirector()->getLocalZOrder(), -1);
    EXPECT_EQ(app->getViewStateManager()->getParent(), main);
    EXPECT_EQ(controller()->getLooper(), nullptr); // no game logic before the loading has ended

    ASSERT_TRUE(runUntil([&] { return controller()->getCurrentState() == State::MainMenu; }));
    ASSERT_NE(controller()->getLooper(), nullptr);
    EXPECT_EQ(controller()->getLooper()->getParent(), main);
    EXPECT_TRUE(controller()->getLooper()->isLooping());
    EXPECT_EQ(controller()->getPreviousState(), State::Loader);
}

TEST_F(GameAppTest, TheBackgroundStopsTheFrameLoopAndPausesPlayUnderThePauseDialog)
{
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    ASSERT_TRUE(runUntil([&] { return controller()->getCurrentState() == State::MainMenu; }));
    frames(60);
    const std::vector<State> menu = controller()->getStateStack();
    app->applicationDidEnterBackground(); // on a menu screen: nothing is pushed
    EXPECT_FALSE(director->isAnimating());
    EXPECT_EQ(controller()->getStateStack(), menu);
    app->applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_EQ(controller()->getStateStack(), menu);

    controller()->getGame()->loadLevelRaid();
    controller()->changeState(State::PlayRaid);
    controller()->getGame()->startGame();
    frames(30);
    app->applicationDidEnterBackground();
    EXPECT_TRUE(controller()->getGame()->isPaused());
    EXPECT_EQ(controller()->getCurrentState(), State::Pause);
    app->applicationWillEnterForeground();
    EXPECT_EQ(controller()->getCurrentState(), State::Pause); // still paused when the app is back
    EXPECT_TRUE(controller()->getGame()->isPaused());
    app->applicationDidEnterBackground(); // under the pause dialog: no second one
    app->applicationWillEnterForeground();
    EXPECT_EQ(controller()->getStateStack().size(), 2u);
}

TEST_F(GameAppTest, ShutdownTerminatesTheViewsBeforeTheManagersTheyListenTo)
{
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    ASSERT_TRUE(runUntil([&] { return controller()->getCurrentState() == State::MainMenu; }));
    ASSERT_NE(controller()->getAudioManager(), nullptr);
    ListeningScreen* screen = ListeningScreen::make(controller());
    app->getViewStateManager()->pushView(screen, true);
    // A second one that the loader-style screens keep ahead, alive only through the shown screen.
    screen->setNextView(ListeningScreen::make(controller()));
    controller()->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    EXPECT_EQ(screen->events, 1);
    frames(10);

    // Terminating deletes the game, its events, the wallet and the weather; the screens must have left
    // them first (the sanitizers report any late removal as a use after free).
    app->applicationWillTerminate();
    EXPECT_EQ(controller()->getGame(), nullptr);
    EXPECT_EQ(controller()->getAudioManager(), nullptr);
    EXPECT_EQ(app->getViewStateManager()->getChildrenCount(), 0u);
    EXPECT_EQ(app->getViewBackgroundDirector()->getChildrenCount(), 0u);

    // The engine goes on delivering keys and frames until it stops: nothing reaches the deleted managers.
    engine::EventKeyboard up(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    director->getEventDispatcher()->dispatchEvent(&up);
    frames(5);
    app->applicationWillTerminate(); // a second time does nothing
    app.reset();
    frames(2);
}
