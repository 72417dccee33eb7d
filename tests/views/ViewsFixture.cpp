/*
 * Sets up and clears away the surroundings of a view test and reads back what a view shows.
 * `SetUp` starts the headless engine, runs a scene, loads the sprite sheet and makes a controller;
 * tests that need the game model then call `loadGame`. `TearDown` goes the other way: views first,
 * then the controller, then the engine. The reading helpers look at sprite frames and label texts
 * in the node tree, so they need no drawn picture.
 */
#include "ViewsFixture.h"

#include "Game.h"
#include "Misc.h"
#include "PanelDigits.h"

#include "engine/AutoreleasePool.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>

using namespace engine;

TestScreen* TestScreen::create()
{
    auto* screen = new TestScreen();
    // An object that fails `init` is not in the autorelease pool yet, so it is deleted directly.
    // After `autorelease` the pool releases it, and a delete would free it twice.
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
    ASSERT_NO_FATAL_FAILURE(HeadlessTest::SetUp());
    // A constant seed makes random choices repeat from run to run.
    Misc::seed(20240214);
    m_scene = Scene::create();
    m_director->runWithScene(m_scene);
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("gfx/sheets/main_sheet.plist"));

    m_controller = std::make_unique<GameController>();
    m_controller->init();
    m_controller->setMainScene(m_scene);
    m_controller->loadStorageConfig();
    // The log is registered as a plain pointer to a member of the fixture, so `TearDown` has to
    // take it off again.
    m_controller->getGame()->getCustomEventsManager()->addListener(&m_events);
}

void ViewsTest::TearDown()
{
    // `TearDown` also runs after a `SetUp` that stopped at a failed assertion, so the scene and
    // the controller may still be null.
    if (m_scene)
    {
        m_scene->removeAllChildren();
    }
    // Views that were never added to the scene are held by the pool. They go now, while the
    // controller they were created with still exists.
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
    HeadlessTest::TearDown();
}

void ViewsTest::loadGame()
{
    loadGameModel(*m_controller);
}

void ViewsTest::show(Node* node)
{
    ASSERT_NE(node, nullptr);
    m_scene->addChild(node);
}

bool ViewsTest::shows(const Sprite* sprite, const std::string& name)
{
    const SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    // Frames are compared by identity with the cached one. The check for a null frame keeps an
    // unknown name from matching a sprite that has no frame.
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
            // A frame name is the font's prefix, the digit and the extension, so prefix "a/" and
            // digit 7 give "a/7.png".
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
    // The screen joins the running scene before it takes the focus.
    screen->focus();
    return screen;
}
