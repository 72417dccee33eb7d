#include "DialogsFixture.h"

#include "AdsManager.h"
#include "DialogView.h"
#include "DialogViewState.h"
#include "Game.h"
#include "Misc.h"
#include "ScreenFactory.h"
#include "StatisticsStorage.h"
#include "Storage.h"
#include "StorageConfig.h"
#include "StorageHighscore.h"
#include "StoragePlay.h"

#include "platform/JavaBridge.h"

#include "engine/AutoreleasePool.h"
#include "engine/EventDispatcher.h"
#include "engine/EventKeyboard.h"
#include "engine/FileUtils.h"
#include "engine/FontAtlasCache.h"
#include "engine/GLProgramCache.h"
#include "engine/GLProgramState.h"
#include "engine/GLView.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

} // namespace

void FlowLog::onEvent(CustomEventType type, int, float)
{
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
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    m_root = std::filesystem::temp_directory_path() / ("hf_dialogs_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root);

    const char* assets = std::getenv("HF_ASSETS");
    ASSERT_NE(assets, nullptr) << "HF_ASSETS names the built asset tree";
    FileUtils* files = FileUtils::getInstance();
    files->reset();
    files->setWritablePath(m_root.string());
    files->setSearchPaths({assets});
    freshStores();
    Misc::seed(20240214);
    platform::JavaBridge::getInstance().reset();

    m_director = Director::getInstance();
    m_director->reset();
    GLView* view = m_director->getOpenGLView();
    view->setFrameSize(480.0f, 800.0f);
    view->setDesignResolutionSize(480.0f, 800.0f, ResolutionPolicy::FIXED_WIDTH);
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("gfx/sheets/main_sheet.plist"));

    m_controller = std::make_unique<GameController>();
    m_controller->init();
    m_controller->setDesignResolutionSize(Size(480, 800));
    m_background = ViewBackgroundDirector::create();
    m_background->setController(m_controller.get());
    m_controller->setViewBackgroundDirector(m_background);
    m_manager = ViewStateManager::create(m_controller.get());
    m_managerKeep = m_manager;
    m_manager->setViewFactory(&ScreenFactory::createView);
    m_controller->setViewStateManager(m_manager);
    m_director->runWithScene(m_manager->getMainScene());
    m_manager->getMainScene()->addChild(m_background, -1);
    frames(1);

    m_controller->loadStorageConfig();
    m_controller->loadStorage();
    m_controller->loadGame();
    m_controller->loadAudioManager();
    m_controller->loadSkinManager();
    m_controller->loadLanguageManager();
    m_controller->loadOthers();
    m_controller->loadGameData();

    m_log = std::make_unique<FlowLog>(m_controller.get());
    m_controller->addListener(m_log.get());
    m_controller->getGame()->getCustomEventsManager()->addListener(m_log.get());
}

void DialogsTest::TearDown()
{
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
    Director::destroyInstance();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    FontAtlasCache::purgeCachedData();
    GLProgramState::clearSharedStates();
    GLProgramCache::destroyInstance();
    AutoreleasePool::getInstance().clear();
    freshStores();
    FileUtils::getInstance()->reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

void DialogsTest::frames(int n)
{
    for (int i = 0; i < n; ++i)
        m_director->mainLoop(kFrame);
}

void DialogsTest::run(float seconds)
{
    frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-3f)));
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
    return dynamic_cast<DialogViewState*>(m_manager->getCurrentView());
}

DialogView* DialogsTest::topDialog() const
{
    DialogViewState* state = topDialogState();
    return state ? state->getDialogView() : nullptr;
}

Node* DialogsTest::find(Node* root, const std::string& name)
{
    if (!root)
        return nullptr;
    if (root->getName() == name)
        return root;
    for (Node* child : root->getChildren())
    {
        if (Node* found = find(child, name))
            return found;
    }
    return nullptr;
}

Node* DialogsTest::button(const std::string& name) const
{
    Node* node = find(topDialog(), name);
    EXPECT_NE(node, nullptr) << "no button " << name;
    return node;
}

Vec2 DialogsTest::centreOf(const Node* node)
{
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(0.5f * size.width, 0.5f * size.height));
}

void DialogsTest::tapAt(const Vec2& at, int id)
{
    m_director->getEventDispatcher()->dispatchTouchBegan(id, at);
    m_director->getEventDispatcher()->dispatchTouchEnded(id, at);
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
    m_activity.reset();
    m_activity = std::make_unique<platform::DesktopActivity>(config);
    AdsManager* ads = m_controller->getAdsManager();
    ads->init();
    ads->initRewardedVideo();
    ads->loadRewardedVideo();
    adsWait(1.5);
}

void DialogsTest::adsWait(double seconds)
{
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
    lines.swap(m_log->lines);
    return lines;
}
