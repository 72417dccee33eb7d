// The play screens as scenarios: from the loading screen through the first press, steering, pause, crash, fuel
// and the map's end to the level's result; and the tutorial's steps.
#include "NightShade.h"
#include "PlayFixture.h"

#include "CockpitView.h"
#include "GameView.h"
#include "InputBase.h"
#include "InputDevice.h"
#include "InputTouch.h"
#include "InputsManager.h"
#include "MapLayerView.h"
#include "MapView.h"
#include "PanelCounter.h"
#include "PostEffectView.h"
#include "ScreenFactory.h"
#include "TutorialGameView.h"
#include "TutorialMapLayerView.h"
#include "ViewStatePlayRaid.h"
#include "ViewStatePlayStage.h"
#include "ViewStatePlayTutorial.h"

#include "Game.h"
#include "Mission.h"
#include "Player.h"
#include "StorageConfig.h"

using namespace engine;

namespace
{

/// A device the test steers: active with the vector it is given.
class TestInput : public InputBase
{
public:
    TestInput() : InputBase(Rect()) {}
    void steer(const Vec2& v)
    {
        m_velocity = v;
        m_active = true;
    }
};

class PlayStateTest : public PlayTest
{
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        manager->setViewFactory(&ScreenFactory::createView); // the real screens and dialogs
        if (!controller->getMainScene())
            controller->setMainScene(manager->getMainScene());
        controller->doStart(); // the frame loop refreshes screens and the game every frame
    }
    Game* game() const { return controller->getGame(); }
    /// The play screen of type T among the stacked views (a dialog may lie over it), or null.
    template <class T> T* screen() const
    {
        for (ViewLayer* layer : manager->getViews())
            if (auto* play = dynamic_cast<T*>(layer))
                return play;
        return nullptr;
    }
    /// The top state's number.
    int top() const { return toInt(controller->getCurrentState()); }

    /// Goes through the loading screen to `state`; true when the play screen is up and has come in.
    bool enter(State state)
    {
        if (state == State::PlayStage)
            controller->doLoadingPlayStage();
        else if (state == State::PlayRaid)
            controller->doLoadingPlayRide();
        else
            controller->doLoadingPlayTutorial();
        const bool entered = runUntil(
            [&]
            {
                ViewStatePlay* view = screen<ViewStatePlay>();
                return view && view->getState() == state && !view->isAnimatingIn();
            },
            60 * 8);
        if (!entered)
            ADD_FAILURE() << "stack " << ::testing::PrintToString(stack()) << " views "
                          << ::testing::PrintToString(viewStates());
        return entered;
    }
    /// Waits until the aircraft has flown in.
    template <class V> bool ready(V* view)
    {
        return runUntil([&] { return view->isReady(); }, 60 * 4);
    }
    void press(ViewStatePlay* play) { play->onPress(nullptr); }
    /// A stage entered with its briefing closed, the aircraft flown in and the screen focused; null (with the
    /// failure added) when a step does not come.
    ViewStatePlayStage* briefedStage()
    {
        if (!enter(State::PlayStage))
            return nullptr;
        auto* play = screen<ViewStatePlayStage>();
        if (!runUntil([&] { return top() == toInt(State::MissionInfo); }, 60 * 3))
        {
            ADD_FAILURE() << "no briefing";
            return nullptr;
        }
        controller->doDialogCancel();
        if (!ready(play->getGameView()) || !runUntil([&] { return play->isFocused(); }, 60))
        {
            ADD_FAILURE() << "the aircraft did not fly in or the screen took no focus";
            return nullptr;
        }
        return play;
    }
};

TEST_F(PlayStateTest, AStageStartsOnTheFirstPressFollowsThePlayerAndPauses)
{
    ASSERT_TRUE(enter(State::PlayStage));
    auto* play = screen<ViewStatePlayStage>();
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(runUntil([&] { return top() == toInt(State::MissionInfo); }, 60 * 3)) << "the briefing opens";

    GameView* view = play->getGameView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(ready(view));
    ASSERT_NE(play->getInstruction(), nullptr);
    press(play);
    EXPECT_FALSE(game()->isGameRunning()) << "a press under a dialog starts nothing";
    EXPECT_NE(play->getInstruction(), nullptr);

    controller->doDialogCancel();
    ASSERT_TRUE(runUntil([&] { return play->isFocused(); }, 60 * 2));
    press(play);
    EXPECT_TRUE(game()->isGameRunning());
    EXPECT_EQ(play->getInstruction(), nullptr) << "the hint goes for good";
    MapView* map = view->getMapLayer()->getMapView();
    EXPECT_TRUE(map->isScrolling());

    // The cockpit counts the mission's goal from the start.
    const Mission* mission = game()->getCurrentMission();
    ASSERT_NE(mission, nullptr);
    game()->getPlayer()->points += 1; // any change of the player reaches the cockpit
    play->onPlayerChanged();
    const int* counter = game()->getPlayer()->getGoalCounter(mission->getGoal());
    ASSERT_NE(play->getCockpit(), nullptr);
    ASSERT_NE(play->getCockpit()->getPanelCounter(), nullptr);
    EXPECT_EQ(play->getCockpit()->getPanelCounter()->getValue(),
              counter ? *counter : game()->getPlayer()->bridges);

    // Steering reaches the map layer a frame late; the menu pauses it all and zeroes the steering.
    auto* input = new TestInput();
    play->getInputsManager()->addInput(input);
    input->autorelease();
    input->steer(Vec2(0.5f, 0.25f));
    frames(3); // read in the second frame, handed on in the third
    EXPECT_EQ(play->getLastInput(), Vec2(0.5f, 0.25f));
    EXPECT_EQ(view->getVelocity(), Vec2(0.5f, 0.25f));

    controller->doMenuGameplayMenu();
    EXPECT_EQ(top(), toInt(State::Menu));
    EXPECT_FALSE(game()->isGameRunning());
    EXPECT_FALSE(map->isScrolling());
    frames(30);
    EXPECT_EQ(play->getLastInput(), Vec2());
    EXPECT_EQ(view->getVelocity(), Vec2());
    controller->doDialogCancel();
    EXPECT_TRUE(game()->isGameRunning());
    EXPECT_TRUE(map->isScrolling());
}

TEST_F(PlayStateTest, ACrashCostsALifeAndTheAircraftComesBack)
{
    ASSERT_TRUE(enter(State::PlayRaid));
    auto* play = screen<ViewStatePlayRaid>();
    ASSERT_NE(play, nullptr);
    EXPECT_NE(top(), toInt(State::MissionInfo)) << "the raid has no briefing";
    ASSERT_TRUE(ready(play->getGameView()));
    press(play);
    ASSERT_TRUE(game()->isGameRunning());
    const int lives = game()->getPlayer()->lives;
    game()->playerCrashed();
    EXPECT_EQ(game()->getPlayer()->lives, lives - 1);
    EXPECT_FALSE(play->getGameView()->getMapLayer()->getMapView()->isScrolling());
    // The level goes on: the aircraft is back and the map scrolls again.
    EXPECT_TRUE(runUntil([&] { return play->getGameView()->getMapLayer()->getMapView()->isScrolling(); }, 60 * 6));
}

TEST_F(PlayStateTest, RunningOutOfFuelCrashes)
{
    ASSERT_TRUE(enter(State::PlayRaid));
    auto* play = screen<ViewStatePlayRaid>();
    ASSERT_TRUE(ready(play->getGameView()));
    press(play);
    const int lives = game()->getPlayer()->lives;
    game()->getPlayer()->fuel = 0.002f;
    EXPECT_TRUE(runUntil([&] { return game()->getPlayer()->lives < lives; }, 60 * 5));
}

TEST_F(PlayStateTest, TheMapsEndFinishesTheLevel)
{
    ViewStatePlayStage* play = briefedStage();
    ASSERT_NE(play, nullptr);
    press(play);
    ASSERT_TRUE(game()->isGameRunning());
    controller->setGodMode(true);
    controller->dispatchEvent(CustomEventType::MapEnded, 0, 0.0f);
    EXPECT_FALSE(play->getGameView()->getMapLayer()->getMapView()->isScrolling());
    // The aircraft flies off the map and the controller lays the result over the screen.
    const auto isResult = [&]
    {
        const int s = top();
        return s == toInt(State::MissionComplete) || s == toInt(State::MissionFailed) ||
               s == toInt(State::MissionContinue);
    };
    EXPECT_TRUE(runUntil(isResult, 60 * 5)) << "state " << top();
    EXPECT_EQ(controller->getStateStack().front(), State::PlayStage);
}

TEST_F(PlayStateTest, SteeringComesFromTheSettingWithATouchFallback)
{
    using S = ViewStatePlay::Steering;
    struct Case
    {
        int setting;
        bool readings;
        S steering;
    };
    for (const Case& c : {Case{0, false, S::Touch}, Case{0, true, S::Touch}, Case{1, false, S::Touch},
                          Case{1, true, S::Tilt}, Case{2, true, S::Touch}, Case{-1, true, S::Touch}})
        EXPECT_EQ(ViewStatePlay::steeringFor(c.setting, c.readings), c.steering) << c.setting << c.readings;

    // A stored value that is neither touch nor tilt still flies by touch, with the keys and a pad beside it.
    controller->setCurrentControls(static_cast<ControlsType>(7));
    ASSERT_TRUE(enter(State::PlayRaid));
    auto* play = screen<ViewStatePlayRaid>();
    ASSERT_NE(play->getInputsManager(), nullptr);
    const auto& inputs = play->getInputsManager()->getInputs();
    ASSERT_EQ(inputs.size(), 3u);
    EXPECT_NE(dynamic_cast<InputTouch*>(inputs.back()), nullptr);
}

// --- The tutorial ------------------------------------------------------------------------------------------

class TutorialTest : public PlayStateTest
{
protected:
    void SetUp() override
    {
        PlayStateTest::SetUp();
        ASSERT_TRUE(enter(State::PlayTutorial));
        play = screen<ViewStatePlayTutorial>();
        ASSERT_NE(play, nullptr);
        input = new TestInput();
        input->autorelease();
        play->getInputsManager()->addInput(input);
    }
    /// Lets the map scroll until the tutorial reaches `step`.
    bool untilStep(int step) { return runUntil([&] { return play->getStep() == step; }, 60 * 60); }
    MapView* map() const { return play->getGameView()->getMapLayer()->getMapView(); }

    ViewStatePlayTutorial* play = nullptr;
    TestInput* input = nullptr;
};

TEST_F(TutorialTest, StepsGoByTapsSteeringAndDistance)
{
    EXPECT_EQ(play->getStep(), 0);
    EXPECT_FALSE(play->getMenuButton()->getRendererClicked() == nullptr);
    press(play);
    EXPECT_EQ(play->getStep(), 1);

    input->steer(Vec2(0.15f, -0.19f));
    frames(3);
    EXPECT_EQ(play->getStep(), 1) << "leaning too little";
    input->steer(Vec2(0.2f, 0));
    frames(2);
    EXPECT_EQ(play->getStep(), 2);
    input->steer(Vec2());

    // The game starts by itself once the aircraft is in; the explanation at 800 points pauses it.
    ASSERT_TRUE(runUntil([&] { return game()->isGameRunning(); }, 60 * 5));
    ASSERT_TRUE(untilStep(3));
    EXPECT_GE(play->getGameView()->getMapLayer()->getDistance(), 800.0f);
    EXPECT_FALSE(game()->isGameRunning());
    frames(120);
    EXPECT_EQ(play->getStep(), 3) << "the explanation waits however long";
    press(play);
    EXPECT_EQ(play->getStep(), 4);
    EXPECT_TRUE(game()->isGameRunning());
    EXPECT_TRUE(map()->isScrolling());
}

// While an explanation waits, nothing that resumes the game on its way out lets the map scroll.
TEST_F(TutorialTest, TheExplanationsPauseHolds)
{
    press(play);
    press(play);
    ASSERT_TRUE(untilStep(3));
    const float distance = play->getGameView()->getMapLayer()->getDistance();

    const std::function<void()> detours[] = {
        [&] { controller->doMenuTutorial(); frames(40); controller->doDialogCancel(); },
        [&] { controller->doConfirmStopGame(); frames(40); controller->doDialogCancel(); },
        [&] { controller->doEnterBackground(); controller->doEnterForeground(); frames(40); controller->doPauseCancel(); },
    };
    for (const auto& detour : detours)
    {
        detour();
        frames(60);
        EXPECT_EQ(top(), toInt(State::PlayTutorial));
        EXPECT_FALSE(game()->isGameRunning());
        EXPECT_FALSE(map()->isScrolling());
        EXPECT_EQ(play->getStep(), 3);
    }
    EXPECT_FLOAT_EQ(play->getGameView()->getMapLayer()->getDistance(), distance);
    ASSERT_TRUE(runUntil([&] { return play->isFocused(); }, 60));
    press(play);
    EXPECT_TRUE(map()->isScrolling());
}

TEST_F(TutorialTest, TheStepNeverPassesTheLastAndThePanelFitsItsText)
{
    for (int i = 0; i < 20; ++i)
        play->runNextStep();
    EXPECT_EQ(play->getStep(), play->getStepCount());
    press(play); // nothing more happens
    EXPECT_EQ(play->getStep(), 9);

    play->updateInfoPanel("IDS_TUTORIAL_INFO_1", 0);
    ASSERT_NE(play->getPanelBackground(), nullptr);
    const float label = play->getInfoText()->getContentSize().height;
    EXPECT_FLOAT_EQ(play->getPanelBackground()->getContentSize().height, std::max(150.0f, 1.5f * label));
    EXPECT_FLOAT_EQ(ViewStatePlayTutorial::distanceOfStep(2), 800.0f);
    EXPECT_FLOAT_EQ(ViewStatePlayTutorial::distanceOfStep(8), 3500.0f);
}

// --- The game view's light and weather ----------------------------------------------------------------------

class GameViewTest : public PlayStateTest
{
};

TEST_F(GameViewTest, ANightStormIsDarkAtOnceAndTheRainGrows)
{
    controller->setWeatherEnabled(true);
    ASSERT_TRUE(enter(State::PlayRaid));
    auto* play = screen<ViewStatePlayRaid>();
    GameView* view = play->getGameView();
    game()->getWeatherManager()->updateWeather({WeatherTimeOfDay::Night}, {WeatherCondition::Storm});
    view->term();
    // A fresh view of the same map under a night storm.
    GameView* night = GameView::create(controller.get());
    night->load(game()->getMapRaid());
    director->getRunningScene()->addChild(night);
    EXPECT_NEAR(night->getShaderValue(), -0.5f, 1e-5f);
    EXPECT_TRUE(night->getPostEffectView()->getPostEffectsEnabled());
    EXPECT_EQ(night->getPostEffectView()->getPass(0)->getGLProgram()->getColorFunction(), &NightShade::shade);
    EXPECT_EQ(night->getRainCount(), 0);
    for (int i = 1; i <= 5; ++i)
    {
        night->refresh(1.0f / 60);
        EXPECT_EQ(night->getRainCount(), i);
    }
    EXPECT_FLOAT_EQ(night->getMapLayer()->getMapView()->getWaterFrameTime(), 0.2f);
    night->onConditionChange(WeatherCondition::Storm, WeatherCondition::Sunny);
    for (int i = 0; i < 3; ++i)
        night->refresh(1.0f / 60);
    EXPECT_EQ(night->getRainCount(), 0);

    night->onLightning();
    night->refresh(1.0f / 60);
    EXPECT_GT(night->getShaderLight(), 1.0f);
    for (int i = 0; i < 60; ++i)
        night->refresh(1.0f / 60);
    EXPECT_FLOAT_EQ(night->getShaderLight(), 1.0f);
    night->term();
}

// By a clear day the darkness pass would change no pixel: the map is drawn straight, until a flash lights it.
TEST_F(GameViewTest, AClearDayDrawsTheMapWithoutThePass)
{
    controller->setWeatherEnabled(true);
    ASSERT_TRUE(enter(State::PlayRaid));
    game()->getWeatherManager()->updateWeather({WeatherTimeOfDay::Day}, {WeatherCondition::Sunny});
    GameView* day = GameView::create(controller.get());
    day->load(game()->getMapRaid());
    director->getRunningScene()->addChild(day);
    day->refresh(1.0f / 60);
    EXPECT_FLOAT_EQ(day->getShaderValue(), 0.0f);
    EXPECT_FALSE(day->getPostEffectView()->getPostEffectsEnabled());
    day->onLightning();
    day->refresh(1.0f / 60);
    EXPECT_TRUE(day->getPostEffectView()->getPostEffectsEnabled());
    for (int i = 0; i < 60; ++i)
        day->refresh(1.0f / 60);
    EXPECT_FALSE(day->getPostEffectView()->getPostEffectsEnabled());
    day->term();
}

TEST_F(GameViewTest, TheJammerWaitsAndBirdsComeOften)
{
    ASSERT_TRUE(enter(State::PlayRaid));
    GameView* view = screen<ViewStatePlayRaid>()->getGameView();
    EXPECT_GE(view->getJammerDelay(), 100.0f);
    EXPECT_LT(view->getJammerDelay(), 140.0f);
    EXPECT_GE(view->getBirdDelay(), 5.0f);
    EXPECT_LT(view->getBirdDelay(), 25.0f);
}

} // namespace

namespace
{

// From the loading screen to the result: the aircraft cannot be hit, flies the whole map untouched and the
// controller lays the mission's result over the screen when it has left the map.
TEST_F(PlayStateTest, AStageIsPlayedFromItsLoadingToItsResult)
{
    ViewStatePlayStage* play = briefedStage();
    ASSERT_NE(play, nullptr);
    controller->setGodMode(true);
    press(play);
    ASSERT_TRUE(game()->isGameRunning());
    const auto isResult = [&]
    {
        const int s = top();
        return s == toInt(State::MissionComplete) || s == toInt(State::MissionFailed) ||
               s == toInt(State::MissionContinue);
    };
    EXPECT_TRUE(runUntil(isResult, 60 * 240)) << "state " << top() << " distance "
                                              << play->getGameView()->getMapLayer()->getMapView()->getDistance();
    EXPECT_TRUE(game()->isMapEnd());
}

} // namespace
