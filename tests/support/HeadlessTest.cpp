/*
 * Steps and touches a windowless engine for the tests, and sets up and clears the singletons they
 * share. The helpers act on the current director, so a test uses them between SetUp and TearDown.
 * Time passes only through runFrames(), in fixed steps.
 */
#include "HeadlessTest.h"

#include "GameController.h"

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

using namespace engine;

void runFrames(int n)
{
    Director* director = Director::getInstance();
    for (int i = 0; i < n; ++i)
    {
        director->mainLoop(kFrameSeconds);
    }
}

int framesCovering(float seconds)
{
    // The small allowance keeps rounding noise from adding a frame: 0.5 s gives 30 - 0.001,
    // rounded up to 30, while 0.51 s gives 30.6 and so 31.
    return static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-3f));
}

Vec2 centreOf(const Node* node)
{
    // The size is in the node's own space: 100 x 40 gives (50, 20), which is then carried to world
    // points.
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(0.5f * size.width, 0.5f * size.height));
}

void tapAt(const Vec2& at, int id)
{
    // No frame runs between the two events, and the shared id makes them one touch.
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    events->dispatchTouchBegan(id, at);
    events->dispatchTouchEnded(id, at);
}

Node* findNamed(Node* root, const std::string& name)
{
    if (!root)
    {
        return nullptr;
    }
    if (root->getName() == name)
    {
        return root;
    }
    for (Node* child : root->getChildren())
    {
        if (Node* found = findNamed(child, name))
        {
            return found;
        }
    }
    return nullptr;
}

void loadGameModel(GameController& controller)
{
    controller.loadStorage();
    controller.loadGame();
    controller.loadAudioManager();
    controller.loadSkinManager();
    controller.loadLanguageManager();
    controller.loadOthers();
    controller.loadGameData();
}

void HeadlessTest::SetUp()
{
    // The path stays empty when the folder could not be made. A failed ASSERT here skips the test
    // body, but TearDown still runs.
    ASSERT_FALSE(m_root.empty()) << "no temporary folder";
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
    // Frame and design size are equal, so the view does not scale.
    view->setDesignResolutionSize(480.0f, 800.0f, ResolutionPolicy::FIXED_WIDTH);
}

void HeadlessTest::TearDown()
{
    // The director goes before the caches, because its scene may still use what they hold.
    Director::destroyInstance();
    m_director = nullptr;
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    FontAtlasCache::purgeCachedData();
    GLProgramState::clearSharedStates();
    GLProgramCache::destroyInstance();
    AutoreleasePool::getInstance().clear();
    freshStores();
    FileUtils::getInstance()->reset();
}
