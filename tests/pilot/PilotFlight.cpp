/*
 * Runs the real game on a headless engine and reports how one flight went. SetUp prepares a data
 * folder of the test's own, launch() brings the application to the main menu and hooks
 * FlightEvents to the game's events, and TearDown undoes both. Once a play screen is up, fly()
 * gives it a PilotInput and steps the main loop, asking PilotPlanner for steering and fire before
 * each frame of free flight. Event counts gather in m_events->log and are joined with the player's
 * figures at the end. fly() needs launch() first, since that creates m_events.
 */
#include "PilotFlight.h"

#include "PilotInput.h"
#include "PilotPlanner.h"

#include "DialogView.h"
#include "DialogViewState.h"
#include "Game.h"
#include "GameApp.h"
#include "GameController.h"
#include "GameView.h"
#include "InputsManager.h"
#include "MapLayerView.h"
#include "Misc.h"
#include "Player.h"
#include "ScreenFactory.h"
#include "TutorialGameView.h"
#include "TutorialMapLayerView.h"
#include "ViewStateManager.h"
#include "ViewStatePlayStage.h"
#include "ViewStatePlayTutorial.h"

#include "HeadlessTest.h"

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Renderer.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace engine
{
bool writePngFile(const std::string& path, const uint8_t* rgba, int width, int height);
}

void FlightEvents::onEvent(CustomEventType type, int value, float)
{
    if (type != CustomEventType::EngineSound)
    {
        std::string text = std::to_string(static_cast<int>(type));
        // A zero value leaves the bare type number, so an event of type 18 reads "18" with value 0
        // and "18:2" with value 2. The trace in fly() compares whole strings and therefore picks
        // out the zero-valued ones.
        if (value)
        {
            text += ':';
            text += std::to_string(value);
        }
        frame.push_back(text);
    }
    switch (type)
    {
    case CustomEventType::LifeLost:
        ++log.livesLost;
        break;
    case CustomEventType::CoinCollected:
        ++log.coinsCollected;
        // A coin event of value 1 is worth three in the wallet and one of another value is worth
        // one: values 1 and 0 give coinsCollected 2 and coinsCharged 4.
        log.coinsCharged += value == 1 ? 3.0f : 1.0f;
        break;
    case CustomEventType::SurvivorRescued:
        ++log.survivorsRescued;
        break;
    default:
        break;
    }
}

void PilotFlight::SetUp()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Names of parameterised tests contain slashes, which would split the folder name into nested
    // directories.
    for (char& c : name)
        if (c == '/')
            c = '_';
    m_root = std::filesystem::temp_directory_path() / ("hf_pilot_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root);
    const char* assets = std::getenv("HF_ASSETS");
    // A failure here skips the test body, but TearDown still runs; terminate() copes because m_app
    // is still null.
    ASSERT_NE(assets, nullptr) << "HF_ASSETS names the built asset tree";
    FileUtils::getInstance()->reset();
    FileUtils::getInstance()->setWritablePath(m_root.string());
    FileUtils::getInstance()->setSearchPaths({assets});
    Director::getInstance()->reset();
    Director::getInstance()->getOpenGLView()->setFrameSize(480.0f, 800.0f);
    // A player who has accepted the privacy notice and switched the intro off.
    std::ofstream(m_root / "UserConfig.dat")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>prefIntroOnLaunch</key><false/><key>prefPrAct</key><false/></dict></plist>\n";
}

// The order matters: the application saves its stores while terminating, so the data folder and
// the writable path must still be there, and the engine goes only after the application that uses
// it. The error_code overload keeps a failed removal from throwing.
void PilotFlight::TearDown()
{
    terminate();
    Director::destroyInstance();
    AutoreleasePool::getInstance().clear();
    FileUtils::getInstance()->reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

// The ASSERTs leave only this function, not the test that called it, so callers check
// HasFatalFailure() before they go on. On an early failure m_listening stays false and terminate()
// removes no listener.
void PilotFlight::launch()
{
    m_app = std::make_unique<GameApp>();
    m_app->setViewFactory(&ScreenFactory::createView);
    ASSERT_TRUE(m_app->applicationDidFinishLaunching());
    // The same flight every run: both of the game's random sources from a fixed seed (the launch seeds the C
    // library's from the clock).
    std::srand(20);
    Misc::seed(20);
    ASSERT_TRUE(runUntil(State::MainMenu, 30.0f));
    // A first launch offers the daily reward over the menu; taking it closes it.
    runFor(1.5f);
    if (state() == State::Reward)
    {
        ASSERT_TRUE(tap(DialogView::kButtonOk));
        runFor(0.6f);
    }
    ASSERT_EQ(state(), State::MainMenu);
    m_events = std::make_unique<FlightEvents>();
    game()->getCustomEventsManager()->addListener(m_events.get());
    m_listening = true;
}

// Does nothing without an application, so a test may call it itself before TearDown does. The
// listener is taken off while the game still exists.
void PilotFlight::terminate()
{
    if (!m_app)
        return;
    if (m_listening && game())
        game()->getCustomEventsManager()->removeListener(m_events.get());
    m_listening = false;
    m_app->applicationWillTerminate();
    m_app.reset();
}

// This and the three accessors below read through m_app without a check, so they hold only between
// launch() and terminate().
GameController* PilotFlight::controller() const
{
    return m_app->getController();
}

Game* PilotFlight::game() const
{
    return controller()->getGame();
}

ViewState* PilotFlight::currentState() const
{
    return m_app->getViewStateManager()->getCurrentState();
}

State PilotFlight::state() const
{
    return controller()->getCurrentState();
}

// The state is tested before each step, so a state already reached costs no frame, and once more
// after the last step. 15 seconds come to about 900 steps of game time, however long they really
// take.
bool PilotFlight::runUntil(State wanted, float seconds)
{
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i)
    {
        if (state() == wanted)
            return true;
        Director::getInstance()->mainLoop(kStep);
    }
    return state() == wanted;
}

void PilotFlight::runFor(float seconds)
{
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i)
        Director::getInstance()->mainLoop(kStep);
}

bool PilotFlight::tap(const std::string& name)
{
    auto* dialog = dynamic_cast<DialogViewState*>(m_app->getViewStateManager()->getCurrentView());
    Node* button = dialog ? findNamed(dialog->getDialogView(), name) : nullptr;
    if (!button)
        return false;
    tapAt(centreOf(button));
    return true;
}

FlightLog PilotFlight::fly(State play, MissionTarget goal, float seconds)
{
    m_events->log = FlightLog();
    // The reference keeps the play screen alive for the whole flight, even after the controller
    // has moved on to another one; stage, tutorial and playState all point into it.
    RefPtr<ViewState> screen(currentState());
    auto* playState = dynamic_cast<ViewStatePlay*>(screen.get());
    auto* stage = dynamic_cast<ViewStatePlayStage*>(screen.get());
    auto* tutorial = dynamic_cast<ViewStatePlayTutorial*>(screen.get());
    // EXPECT is used because ASSERT cannot leave a function that returns a value; the check
    // further down returns the empty log instead.
    EXPECT_NE(playState, nullptr);
    MapLayerView* layer = nullptr;
    if (stage && stage->getGameView())
        layer = stage->getGameView()->getMapLayer();
    if (tutorial && tutorial->getGameView())
        layer = tutorial->getGameView()->getMapLayer();
    EXPECT_NE(layer, nullptr);
    PilotInput* input = nullptr;
    if (playState && playState->getInputsManager())
    {
        const Size size = Director::getInstance()->getVisibleSize();
        input = PilotInput::create(Rect(0, 0, size.width, size.height));
        playState->getInputsManager()->addInput(input);
    }
    EXPECT_NE(input, nullptr);
    if (!playState || !layer || !input)
        return m_events->log;

    PilotPlanner planner(goal);
    const bool trace = std::getenv("HF_PILOT_TRACE") != nullptr;
    // HF_PILOT_SHOTS=DIR:FROM:TO:EVERY draws every EVERY-th frame of the flight from FROM to TO into DIR.
    std::string shotDir;
    // A negative shotTo means no last frame, and fields missing from the variable keep these
    // defaults. "out:100:400:50" draws frames 100, 150 and so on to 400; "out" alone draws every
    // 30th frame from the start.
    int shotFrom = 0, shotTo = -1, shotEvery = 30;
    if (const char* wanted = std::getenv("HF_PILOT_SHOTS"))
    {
        std::string text = wanted;
        const size_t colon = text.find(':');
        shotDir = text.substr(0, colon);
        if (colon != std::string::npos)
            std::sscanf(text.c_str() + colon + 1, "%d:%d:%d", &shotFrom, &shotTo, &shotEvery);
        std::filesystem::create_directories(shotDir);
    }
    std::unique_ptr<Renderer> renderer;
    const int limit = static_cast<int>(seconds / kStep);
    int frames = 0;
    // Frames still to let pass before the next tap, shared by the waiting branches below. After a
    // tap sets 30, thirty frames go by and the next one taps again; a button that isn't there yet
    // is tried again each frame.
    int wait = 0;
    for (; frames < limit; ++frames)
    {
        const State now = state();
        if (now == State::MissionInfo)
        {
            if (wait-- <= 0 && tap(DialogView::kButtonOk))
                wait = 30;
        }
        else if (now != play)
        {
            // A state other than the play screen or the mission's info dialog ends the flight,
            // whether it was won or lost.
            break;
        }
        else if (tutorial && (tutorial->getStep() == 0 || tutorial->isExplaining()))
        {
            input->steer(Vec2());
            if (wait-- <= 0)
            {
                input->tap();
                wait = 30;
            }
        }
        else if (tutorial && tutorial->getStep() == 1)
        {
            input->steer(Vec2(0.0f, 0.5f));
        }
        else if (!game()->isStarted())
        {
            input->steer(Vec2());
            if (wait-- <= 0)
            {
                input->tap();
                wait = 10;
            }
        }
        else
        {
            const PilotPlanner::Decision d = planner.decide(layer, game());
            input->steer(d.steering);
            if (d.fire)
                input->tap();
        }
        // Taken before the frame runs, so the comparison below shows whether a life went during
        // this very frame.
        const int lost = m_events->log.livesLost;
        m_events->frame.clear();
        const bool shoot = !shotDir.empty() && frames >= shotFrom && (shotTo < 0 || frames <= shotTo) &&
                           (frames - shotFrom) % std::max(shotEvery, 1) == 0;
        if (shoot && !renderer)
            renderer = std::make_unique<Renderer>();
        // The renderer is set only around a frame that is to be drawn and taken away afterwards,
        // so the other frames cost no drawing.
        Director::getInstance()->setRenderer(shoot ? renderer.get() : nullptr);
        Director::getInstance()->mainLoop(kStep);
        Director::getInstance()->setRenderer(nullptr);
        if (shoot)
        {
            char file[64];
            std::snprintf(file, sizeof file, "/frame_%06d.png", frames);
            writePngFile(shotDir + file, reinterpret_cast<const uint8_t*>(renderer->pixels()), renderer->width(),
                         renderer->height());
        }
        if (trace)
        {
            std::string events;
            for (const std::string& e : m_events->frame)
                if (e == "18" || e == "19" || e == "20" || e == "21" || e == "10" || e == "28" || e == "29")
                    events += " " + e;
            if (!events.empty() || frames % 600 == 0)
                std::printf("pilot trace: frame %d, fuel %.2f, lives %d%s\n", frames, game()->getPlayer()->fuel,
                            game()->getPlayer()->lives, events.c_str());
        }
        if (trace)
        {
            const std::string missed = planner.missed(layer);
            if (!missed.empty())
                std::printf("%s%s", std::getenv("HF_PILOT_TRACE")[0] == '2' ? planner.recent().c_str() : "",
                            missed.c_str());
        }
        // recent() must come before describe(): describe() makes a fresh decision, which would
        // append a line to the history and perhaps push the oldest one out.
        if (trace && m_events->log.livesLost != lost)
        {
            std::printf("%s", planner.recent().c_str());
            std::string events;
            for (const std::string& e : m_events->frame)
                events += " " + e;
            std::printf("pilot trace: frame %d, life lost; events%s; %s\n", frames, events.c_str(),
                        planner.describe(layer, game()).c_str());
        }
    }
    FlightLog log = m_events->log;
    log.frames = frames;
    // If time ran out, this is still the play state; the raid test relies on that to tell that the
    // pilot is still flying.
    log.end = state();
    if (const Player* player = game()->getPlayer())
    {
        log.points = player->points;
        log.stars = player->stars;
        log.shots = player->shots;
        log.hits = player->hits;
    }
    return log;
}

void PilotFlight::print(const std::string& name, const FlightLog& log)
{
    std::printf("pilot: %s: frames %d, points %.0f, stars %d, lives lost %d (shots %d, hits %d, coins %d, "
                "survivors %d)\n",
                name.c_str(), log.frames, log.points, log.stars, log.livesLost, log.shots, log.hits,
                log.coinsCollected, log.survivorsRescued);
    std::fflush(stdout);
}
