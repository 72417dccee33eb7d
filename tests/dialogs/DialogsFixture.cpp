/*
 * Drives a real controller, state manager and screen factory without a window and records what
 * they do as lines of text. SetUp wires the objects and attaches the log last, the play and menu
 * helpers bring up a screen and empty the log, and a test then pushes dialogs or presses buttons
 * and compares the lines it takes. Game time moves through frames and run, while ad time moves
 * through adsWait. The ad helpers need useAds first, since it creates the activity whose queue
 * they drive.
 */
#include "DialogsFixture.h"

#include "AdsManager.h"
#include "DialogView.h"
#include "DialogViewState.h"
#include "Game.h"
#include "Misc.h"
#include "ScreenFactory.h"

#include "platform/JavaBridge.h"

#include "engine/AutoreleasePool.h"
#include "engine/EventKeyboard.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>

using namespace engine;

std::vector<std::string> flowOf(const std::vector<std::string>& lines)
{
    std::vector<std::string> kept;
    for (const std::string& line : lines)
    {
        // Lines about the state stack pass because they lack the "event " prefix; of the events,
        // just 4 and 1 stay. So "event 39", "push 22", "event 4" becomes "push 22", "event 4".
        if (line.rfind("event ", 0) != 0 || line == "event 4" || line == "event 1")
            kept.push_back(line);
    }
    return kept;
}

std::function<void(GameController*)> pushing(State state)
{
    return [state](GameController* c) { c->pushState(state); };
}

void FlowLog::onEvent(CustomEventType type, int, float)
{
    // Logged before the callback runs, so whatever onClick sets off in the log comes after its
    // click.
    lines.push_back("event " + std::to_string(static_cast<int>(type)));
    if (type == CustomEventType::ButtonClick && onClick)
        onClick();
}

void FlowLog::onStateChanged()
{
    lines.push_back("change " + std::to_string(toInt(m_controller->getCurrentState())));
}

void FlowLog::onStatePushed()
{
    lines.push_back("push " + std::to_string(toInt(m_controller->getCurrentState())));
}

int FlowLog::count(const std::string& line) const
{
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

void DialogsTest::SetUp()
{
    // A fatal failure inside the base set-up returns from that function alone; the macro makes
    // this one stop too.
    ASSERT_NO_FATAL_FAILURE(HeadlessTest::SetUp());
    Misc::seed(20240214);
    platform::JavaBridge::getInstance().reset();
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("gfx/sheets/main_sheet.plist"));

    m_controller = std::make_unique<GameController>();
    m_controller->init();
    m_controller->setDesignResolutionSize(Size(480, 800));
    m_background = ViewBackgroundDirector::create();
    m_background->setController(m_controller.get());
    m_controller->setViewBackgroundDirector(m_background);
    m_manager = ViewStateManager::create(m_controller.get());
    // The counted reference keeps the raw m_manager pointer valid until TearDown lets go of it.
    m_managerKeep = m_manager;
    m_manager->setViewFactory(&ScreenFactory::createView);
    m_controller->setViewStateManager(m_manager);
    m_director->runWithScene(m_manager->getMainScene());
    m_manager->getMainScene()->addChild(m_background, -1);
    frames(1);

    m_controller->loadStorageConfig();
    loadGameModel(*m_controller);

    // The log needs the loaded game for its events manager, and attaching it this late keeps the
    // state changes of the set-up out of it.
    m_log = std::make_unique<FlowLog>(m_controller.get());
    m_controller->addListener(m_log.get());
    m_controller->getGame()->getCustomEventsManager()->addListener(m_log.get());
}

void DialogsTest::TearDown()
{
    // The controller is null when SetUp stopped early. Otherwise both listeners are detached while
    // the log and the game still exist, and the log is freed after the controller.
    if (m_controller)
    {
        if (Game* game = m_controller->getGame())
            game->getCustomEventsManager()->removeListener(m_log.get());
        m_controller->removeListener(m_log.get());
        m_controller->term();
        m_controller.reset();
    }
    m_managerKeep.reset();
    m_log.reset();
    AutoreleasePool::getInstance().clear();
    m_activity.reset();
    platform::JavaBridge::getInstance().reset();
    HeadlessTest::TearDown();
}

void DialogsTest::playStage()
{
    Game* game = m_controller->getGame();
    game->loadLevelStage();
    game->startGame();
    game->playLevelStage();
    m_controller->changeState(State::PlayStage);
    run(0.5f);
    // The stage's screen opens its briefing when it has come in; the tests start from the screen alone.
    if (m_controller->getCurrentState() == State::MissionInfo)
    {
        m_controller->doDialogCancel();
        run(0.6f);
    }
    m_log->lines.clear();
}

void DialogsTest::playRaid()
{
    Game* game = m_controller->getGame();
    game->loadLevelRaid();
    game->startGame();
    game->playLevelRaid();
    m_controller->changeState(State::PlayRaid);
    run(0.5f);
    m_log->lines.clear();
}

void DialogsTest::playTutorial()
{
    Game* game = m_controller->getGame();
    game->loadTutorial();
    game->startGame();
    game->playTutorial();
    m_controller->changeState(State::PlayTutorial);
    run(0.5f);
    m_log->lines.clear();
}

void DialogsTest::showMainMenu()
{
    m_controller->changeState(State::MainMenu);
    run(0.5f);
    // The main menu may have laid a prompt over itself; the tests choose their own dialogs.
    while (isDialogState(m_controller->getCurrentState()))
    {
        // Prompts can lie on top of each other, so the loop pops one at a time and gives each 0.6
        // seconds before looking again.
        m_controller->popState(m_controller->getCurrentState());
        run(0.6f);
    }
    m_log->lines.clear();
}

DialogViewState* DialogsTest::push(State state)
{
    m_controller->pushState(state);
    return topDialogState();
}

DialogViewState* DialogsTest::topDialogState() const
{
    // The cast gives null both for an ordinary screen and for no view at all.
    return dynamic_cast<DialogViewState*>(m_manager->getCurrentView());
}

DialogView* DialogsTest::topDialog() const
{
    DialogViewState* state = topDialogState();
    return state ? state->getDialogView() : nullptr;
}

Node* DialogsTest::button(const std::string& name) const
{
    Node* node = find(topDialog(), name);
    // A failed expectation doesn't end the test, so the caller can still receive null.
    EXPECT_NE(node, nullptr) << "no button " << name;
    return node;
}

void DialogsTest::pressBack()
{
    m_manager->handleKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
}

void DialogsTest::useAds(platform::DesktopActivity::FakeAds mode)
{
    platform::DesktopActivity::Config config;
    config.ads = mode;
    config.mode = platform::CallbackQueue::Mode::Manual;
    config.fillDelay = 1.0;
    config.cardSeconds = 2.0;
    config.notice = [](const std::string&) {};
    // Destroys the old activity before the new one is built; assignment alone would have both
    // alive for a moment.
    m_activity.reset();
    m_activity = std::make_unique<platform::DesktopActivity>(config);
    AdsManager* ads = m_controller->getAdsManager();
    ads->init();
    ads->initRewardedVideo();
    ads->loadRewardedVideo();
    // 1.5 seconds exceeds the fill delay of 1.0, so a requested video has had time to arrive.
    adsWait(1.5);
}

void DialogsTest::adsWait(double seconds)
{
    // Advancing comes first so that callbacks falling due are there to be pumped, and the frame
    // then lets the game act on them.
    m_activity->getQueue().advance(seconds);
    m_activity->getQueue().pumpOnThread();
    frames(1);
}

std::vector<int> DialogsTest::stack() const
{
    std::vector<int> states;
    for (State s : m_controller->getStateStack())
        states.push_back(toInt(s));
    return states;
}

std::vector<std::string> DialogsTest::takeLog()
{
    std::vector<std::string> lines;
    // Swapping with an empty vector hands over the lines and clears the log in one step.
    lines.swap(m_log->lines);
    return lines;
}
