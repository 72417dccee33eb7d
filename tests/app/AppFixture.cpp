/*
 * Builds and takes down the world in which engine and controller tests run. EngineTest resets the
 * engine singletons, points file access at the temporary folder before the stores are renewed, and
 * seeds the random numbers so that runs repeat. ControllerTest adds the controller, the background
 * director and the state manager on top, and releases them before the director is destroyed.
 */
#include "AppFixture.h"

#include "Misc.h"

#include "engine/FileUtils.h"
#include "engine/GLProgramCache.h"
#include "engine/SpriteFrameCache.h"

void EngineTest::SetUp()
{
    director = engine::Director::getInstance();
    director->reset();
    engine::FileUtils::getInstance()->reset();
    engine::FileUtils::getInstance()->setWritablePath(data.path().string());
    freshStores();
    Misc::seed(20240214);
    scene = engine::Scene::create();
    director->runWithScene(scene);
}

void EngineTest::TearDown()
{
    engine::Director::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::GLProgramCache::destroyInstance();
    freshStores();
    engine::FileUtils::getInstance()->reset();
}

void ControllerTest::SetUp()
{
    EngineTest::SetUp();
    controller = std::make_unique<GameController>();
    controller->init();
    controller->setDesignResolutionSize(engine::Size(480, 800));
    background = ViewBackgroundDirector::create();
    background->setController(controller.get());
    controller->setViewBackgroundDirector(background);
    manager = ViewStateManager::create(controller.get());
    // The counted reference keeps the manager alive until TearDown resets it, so the raw pointer
    // stays usable in the tests.
    managerRef = manager;
    controller->setViewStateManager(manager);
    director->runWithScene(manager->getMainScene());
    manager->getMainScene()->addChild(background, -1);
    frames(1); // the scene switch
}

void ControllerTest::TearDown()
{
    if (controller)
    {
        // The controller is terminated and deleted while the manager is still referenced and the
        // director still exists.
        controller->term();
    }
    controller.reset();
    managerRef.reset();
    EngineTest::TearDown();
}

void ControllerTest::loadModel()
{
    controller->loadStorageConfig();
    controller->loadStorage();
    controller->loadGame();
    controller->loadGameData();
}

std::vector<int> ControllerTest::stack() const
{
    std::vector<int> states;
    for (State s : controller->getStateStack())
    {
        states.push_back(toInt(s));
    }
    return states;
}

std::vector<int> ControllerTest::viewStates() const
{
    std::vector<int> states;
    for (ViewLayer* layer : manager->getViews())
    {
        auto* view = dynamic_cast<ViewState*>(layer);
        // A layer that is no ViewState is listed as -1, so the positions still match the stacked
        // views.
        states.push_back(view ? toInt(view->getState()) : -1);
    }
    return states;
}
