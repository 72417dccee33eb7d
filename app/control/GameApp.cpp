#include "GameApp.h"

#include "AdCardView.h"
#include "GameController.h"
#include "Misc.h"
#include "ViewBackgroundDirector.h"
#include "ViewStateManager.h"

#include "engine/Director.h"
#include "engine/Scene.h"

using namespace engine;

GameApp::GameApp() = default;

GameApp::~GameApp()
{
    if (m_controller)
    {
        m_controller->term();
    }
    m_viewStateManager.reset();
    m_backgroundDirector = nullptr;
    m_controller.reset();
    Misc::term();
}

ResolutionPolicy GameApp::chooseResolutionPolicy(const Size& visible)
{
    return visible.width / kDesignWidth >= visible.height / kDesignHeight ? ResolutionPolicy::FIXED_HEIGHT
                                                                          : ResolutionPolicy::FIXED_WIDTH;
}

bool GameApp::applicationDidFinishLaunching()
{
    Director* director = Director::getInstance();
    if (GLView* view = director->getOpenGLView())
    {
        // The frame before any design resolution is the visible area of the device.
        view->setDesignResolutionSize(kDesignWidth, kDesignHeight, chooseResolutionPolicy(view->getFrameSize()));
    }

    Application* application = Application::getInstance();
    if (application && application->getOptions().hasSeed)
    {
        Misc::init(application->getOptions().seed);
    }
    else
    {
        Misc::init();
    }

    if (application)
    {
        application->setKeepScreenOn(true);
        application->setAccelerometerEnabled(true);
    }

    m_controller = std::make_unique<GameController>();
    m_controller->init();
    m_controller->setDesignResolutionSize(Size(kDesignWidth, kDesignHeight));

    // The background director is the first state listener, the state manager the second.
    ViewBackgroundDirector* background = ViewBackgroundDirector::create();
    if (!background)
    {
        return false;
    }
    background->setController(m_controller.get());
    m_controller->setViewBackgroundDirector(background);
    m_backgroundDirector = background;

    ViewStateManager* manager = ViewStateManager::create(m_controller.get());
    if (!manager)
    {
        return false;
    }

    manager->setViewFactory(m_viewFactory);
    m_viewStateManager = manager;
    m_controller->setViewStateManager(manager);
    director->setClearColor(Color4B(0, 0, 0, 255));
    director->runWithScene(manager->getMainScene());
    manager->getMainScene()->addChild(background, -1);
    manager->getMainScene()->addChild(AdCardView::create(), AdCardView::kZOrder, AdCardView::kName);

    m_controller->doInitialLoading();
    return true;
}

void GameApp::applicationDidEnterBackground()
{
    if (m_controller)
    {
        m_controller->doEnterBackground();
    }
    Director::getInstance()->stopAnimation();
}

void GameApp::applicationWillEnterForeground()
{
    Director::getInstance()->startAnimation();
    if (m_controller)
    {
        m_controller->doEnterForeground();
    }
}

void GameApp::applicationWillTerminate()
{
    if (m_controller)
    {
        m_controller->term();
    }
    // The window closed, a termination signal came or the frame limit ran out: what the player did reaches
    // the disk as it does through the exit state (which has written it already when it ran).
    ViewStateManager::saveStores();
}
