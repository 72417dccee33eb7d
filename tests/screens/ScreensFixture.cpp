#include "ScreensFixture.h"

#include "Game.h"
#include "StatisticsStorage.h"
#include "Storage.h"
#include "StorageConfig.h"
#include "StorageHighscore.h"
#include "StoragePlay.h"

#include "engine/AutoreleasePool.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/FontAtlasCache.h"
#include "engine/GLProgramCache.h"
#include "engine/GLProgramState.h"
#include "engine/GLView.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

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

ScreenHost* ScreenHost::create()
{
    auto* host = new ScreenHost();
    if (!host->init())
    {
        delete host;
        return nullptr;
    }
    host->autorelease();
    return host;
}

void Recorder::onEvent(CustomEventType type, int value, float amount)
{
    // The weather's sound loops (lightning, rain, storm and snow on and off) follow the level's weather, which
    // the play screen's game view starts; they tell nothing of the screens' own flow.
    const int n = static_cast<int>(type);
    if (n >= static_cast<int>(CustomEventType::Lightning) && n <= static_cast<int>(CustomEventType::SnowstormOff))
        return;
    log.push_back("event " + std::to_string(static_cast<int>(type)));
}

void Recorder::onStateChanged()
{
    log.push_back("state " + std::to_string(toInt(m_controller->getCurrentState())));
}

std::vector<std::string> Recorder::only(const std::string& prefix) const
{
    std::vector<std::string> lines;
    for (const std::string& line : log)
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line);
    return lines;
}

int Recorder::count(const std::string& line) const
{
    int n = 0;
    for (const std::string& l : log)
        n += l == line ? 1 : 0;
    return n;
}

void ScreensTest::SetUp()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    m_root = std::filesystem::temp_directory_path() / ("hf_screens_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root);

    const char* assets = std::getenv("HF_ASSETS");
    ASSERT_NE(assets, nullptr) << "HF_ASSETS names the built asset tree";
    FileUtils* files = FileUtils::getInstance();
    files->reset();
    files->setWritablePath(m_root.string());
    files->setSearchPaths({assets});
    freshStores();

    m_director = Director::getInstance();
    m_director->reset();
    GLView* view = m_director->getOpenGLView();
    view->setFrameSize(480.0f, 800.0f);
    view->setDesignResolutionSize(480.0f, 800.0f, ResolutionPolicy::FIXED_WIDTH);
    m_scene = Scene::create();
    m_director->runWithScene(m_scene);
    m_host = ScreenHost::create();
    m_hostKeep = m_host;
    m_scene->addChild(m_host);

    m_controller = std::make_unique<GameController>();
    m_controller->init();
    m_controller->setMainScene(m_scene);
    m_controller->loadStorageConfig();
    m_recorder = std::make_unique<Recorder>(m_controller.get());
    m_controller->addListener(m_recorder.get());
    m_controller->getGame()->addListener(m_recorder.get());
    m_controller->getGame()->getCustomEventsManager()->addListener(m_recorder.get());
}

void ScreensTest::TearDown()
{
    if (m_host)
        m_host->removeAllViews();
    m_hostKeep.reset();
    if (m_controller)
    {
        if (Game* game = m_controller->getGame())
        {
            game->removeListener(m_recorder.get());
            game->getCustomEventsManager()->removeListener(m_recorder.get());
        }
        m_controller->removeListener(m_recorder.get());
        m_controller->term();
        m_controller.reset();
    }
    m_recorder.reset();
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

void ScreensTest::frames(int n)
{
    for (int i = 0; i < n; ++i)
        m_director->mainLoop(kFrame);
}

void ScreensTest::run(float seconds)
{
    frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-3f)));
}

void ScreensTest::show(ViewState* view)
{
    ASSERT_NE(view, nullptr);
    m_host->changeView(view, true);
}

void ScreensTest::loadGame()
{
    m_controller->loadStorage();
    m_controller->loadGame();
    m_controller->loadAudioManager();
    m_controller->loadSkinManager();
    m_controller->loadLanguageManager();
    m_controller->loadOthers();
    m_controller->loadGameData();
}

Vec2 ScreensTest::centreOf(const Node* node)
{
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(0.5f * size.width, 0.5f * size.height));
}

void ScreensTest::tap(Node* node)
{
    const Vec2 at = centreOf(node);
    m_director->getEventDispatcher()->dispatchTouchBegan(1, at);
    m_director->getEventDispatcher()->dispatchTouchEnded(1, at);
}

void ScreensTest::writeSettings(std::initializer_list<std::pair<const char*, bool>> values)
{
    StorageConfig* config = StorageConfig::getInstance();
    for (const auto& [key, value] : values)
        config->setBoolForKey(key, value);
    config->save();
    StorageConfig::destroyInstance();
    m_controller->loadStorageConfig();
}

bool ScreensTest::savedSetting(const char* key, bool defaultValue)
{
    // A second reader of the settings file, beside the store the game holds in memory.
    struct ConfigFile : StorageBase
    {
        ConfigFile() : StorageBase("UserConfig.dat") {}
    } file;
    file.load();
    return file.getBoolForKey(key, defaultValue);
}
