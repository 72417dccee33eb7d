#include "ViewsFixture.h"

#include "Game.h"
#include "Misc.h"
#include "PanelDigits.h"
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

TestScreen* TestScreen::create()
{
    auto* screen = new TestScreen();
    if (!screen->init())
    {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

int EventLog::count(int type) const
{
    return static_cast<int>(std::count(events.begin(), events.end(), type));
}

void ViewsTest::SetUp()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    m_root = std::filesystem::temp_directory_path() / ("hf_views_" + std::to_string(::getpid()) + "_" + name);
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

    m_director = Director::getInstance();
    m_director->reset();
    GLView* view = m_director->getOpenGLView();
    view->setFrameSize(480.0f, 800.0f);
    view->setDesignResolutionSize(480.0f, 800.0f, ResolutionPolicy::FIXED_WIDTH);
    m_scene = Scene::create();
    m_director->runWithScene(m_scene);
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("gfx/sheets/main_sheet.plist"));

    m_controller = std::make_unique<GameController>();
    m_controller->init();
    m_controller->setMainScene(m_scene);
    m_controller->loadStorageConfig();
    m_controller->getGame()->getCustomEventsManager()->addListener(&m_events);
}

void ViewsTest::TearDown()
{
    if (m_scene)
    {
        m_scene->removeAllChildren();
    }
    AutoreleasePool::getInstance().clear();
    if (m_controller)
    {
        if (Game* game = m_controller->getGame())
        {
            game->getCustomEventsManager()->removeListener(&m_events);
        }
        m_controller->term();
        m_controller.reset();
    }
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

void ViewsTest::frames(int n)
{
    for (int i = 0; i < n; ++i)
    {
        m_director->mainLoop(kFrame);
    }
}

void ViewsTest::run(float seconds)
{
    frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-3f)));
}

void ViewsTest::loadGame()
{
    m_controller->loadStorage();
    m_controller->loadGame();
    m_controller->loadAudioManager();
    m_controller->loadSkinManager();
    m_controller->loadLanguageManager();
    m_controller->loadOthers();
    m_controller->loadGameData();
}

void ViewsTest::show(Node* node)
{
    ASSERT_NE(node, nullptr);
    m_scene->addChild(node);
}

bool ViewsTest::shows(const Sprite* sprite, const std::string& name)
{
    const SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return sprite && frame && sprite->getSpriteFrame() == frame;
}

std::string ViewsTest::digitsOf(const PanelDigits* panel)
{
    std::string text;
    for (const Sprite* digit : panel->getDigits())
    {
        char shown = '?';
        for (char c = '0'; c <= '9'; ++c)
        {
            if (shows(digit, panel->getFont() + c + ".png"))
            {
                shown = c;
            }
        }
        text += shown;
    }
    return text;
}

std::vector<std::string> ViewsTest::labelsOf(const Node* node)
{
    std::vector<std::string> texts;
    for (const Node* child : node->getChildren())
    {
        if (const auto* label = dynamic_cast<const Label*>(child))
        {
            texts.push_back(label->getString());
        }
    }
    return texts;
}

Label* ViewsTest::firstLabel(const Node* node)
{
    for (Node* child : node->getChildren())
    {
        if (auto* label = dynamic_cast<Label*>(child))
        {
            return label;
        }
    }
    return nullptr;
}

TestScreen* ViewsTest::focusedScreen()
{
    TestScreen* screen = TestScreen::create();
    m_scene->addChild(screen);
    screen->focus();
    return screen;
}

Vec2 ViewsTest::centreOf(const Node* node)
{
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(0.5f * size.width, 0.5f * size.height));
}

void ViewsTest::tapAt(const Vec2& at, int id)
{
    m_director->getEventDispatcher()->dispatchTouchBegan(id, at);
    m_director->getEventDispatcher()->dispatchTouchEnded(id, at);
}
