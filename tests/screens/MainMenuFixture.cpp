/*
 * Puts a main menu on a loaded game for tests to drive. The game services are installed before the
 * base set-up and removed after the base tear-down, so they are there for the whole of both.
 * `m_loaded` makes openMenu() load at most once, while later calls build a new menu on the same
 * model.
 */
#include "MainMenuFixture.h"

#include "PlayManager.h"
#include "ViewStatePlaceholder.h"

#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"

using namespace engine;

void MainMenuTest::SetUp()
{
    platform::GameServices::Config config;
    config.mode = platform::CallbackQueue::Mode::Manual;
    config.latency = 0.1;
    m_services = platform::GameServices::install(config);
    ScreensTest::SetUp();
    if (HasFatalFailure())
        return;
    m_controller->getPlayManager()->init();
}

void MainMenuTest::TearDown()
{
    ScreensTest::TearDown();
    platform::GameServices::uninstall();
}

void MainMenuTest::loadAll()
{
    m_loaded = true;
    loadGame();
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("gfx/sheets/main_sheet.plist");
}

ViewStateMainMenu* MainMenuTest::openMenu()
{
    if (!m_loaded)
        loadAll();
    m_menu = ViewStateMainMenu::create();
    if (!m_menu)
        return nullptr;
    m_menu->setup(m_controller.get());
    show(m_menu);
    run(1.5f);
    return m_menu;
}

void MainMenuTest::answerServices()
{
    // Advancing by 0.2 passes the configured latency of 0.1, so waiting answers are due at the
    // pump.
    m_services->getQueue().advance(0.2);
    m_services->getQueue().pumpOnThread();
    frames(1);
}

void MainMenuTest::pushDialog()
{
    ViewStatePlaceholder* dialog = ViewStatePlaceholder::create(State::Message);
    dialog->setup(m_controller.get());
    m_host->pushView(dialog, true);
    run(0.5f);
}

float MainMenuTest::offsetOf(Page page) const
{
    const Node* root = m_menu->getPage(page);
    const float w = Director::getInstance()->getVisibleSize().width;
    // With a width of 400 and the page at 600, (600 - 200) / 400 gives 1.
    return (root->getPositionX() - 0.5f * w) / w;
}
