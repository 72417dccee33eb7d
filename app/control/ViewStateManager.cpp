#include "ViewStateManager.h"

#include "GameController.h"
#include "Storage.h"
#include "StorageConfig.h"
#include "StorageHighscore.h"
#include "ViewState.h"
#include "ViewStatePlaceholder.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/Scene.h"

using namespace engine;

ViewStateManager* ViewStateManager::create(GameController* controller)
{
    auto* manager = new ViewStateManager();
    if (!manager->init(controller))
    {
        delete manager;
        return nullptr;
    }
    manager->autorelease();
    return manager;
}

ViewStateManager::~ViewStateManager()
{
    term();
}

bool ViewStateManager::init(GameController* controller)
{
    if (!ViewDirector::init())
    {
        return false;
    }
    Scene* scene = Scene::createWithPhysics();
    if (!scene || !scene->getPhysicsWorld())
    {
        return false;
    }
    m_mainScene = scene;
    scene->getPhysicsWorld()->setFixedUpdateRate(60);
    scene->addChild(this);

    m_keyListener = EventListenerKeyboard::create();
    m_keyListener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event)
    {
        // Once the early listener is up it has routed every release already: a key the screen did not take
        // must not reach it a second time (perhaps a different screen, when the first answer changed it).
        if (!m_earlyKeyListener)
        {
            handleKeyReleased(code, event);
        }
    };
    m_keyListener->onKeyPressed = [this](EventKeyboard::KeyCode code, Event* event) { handleKeyPressed(code, event); };
    m_dispatcher = Director::getInstance()->getEventDispatcher();
    m_dispatcher->addEventListenerWithFixedPriority(m_keyListener.get(), 1);

    m_controller = controller;
    if (m_controller)
    {
        m_controller->addListener(static_cast<StateListener*>(this));
        m_controller->setMainScene(scene);
        addListener(m_controller);
    }
    return true;
}

void ViewStateManager::onEnter()
{
    ViewDirector::onEnter();
    if (m_earlyKeyListener || !m_controller || !m_dispatcher)
    {
        return;
    }
    // Sees key releases before any listener of the scene graph.
    m_earlyKeyListener = EventListenerKeyboard::create();
    m_earlyKeyListener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event)
    { handleKeyReleased(code, event); };
    m_dispatcher->addEventListenerWithFixedPriority(m_earlyKeyListener.get(), -1);
}

ViewState* ViewStateManager::getCurrentState() const
{
    return dynamic_cast<ViewState*>(getCurrentView());
}

bool ViewStateManager::handleKeyReleased(EventKeyboard::KeyCode code, Event* event)
{
    ViewState* view = getCurrentState();
    if (!view || !m_controller)
    {
        return false;
    }
    RefPtr<ViewState> keep(view); // the answer may replace the screen
    bool handled = false;
    if (static_cast<int>(code) == ViewState::kKeyBack)
    {
        handled = m_controller->getAnimationCounter() < 1 && view->handleBackButton();
    }
    else
    {
        handled = view->handleKeyReleased(static_cast<int>(code));
    }
    if (handled && event)
    {
        event->stopPropagation();
    }
    return handled;
}

bool ViewStateManager::handleKeyPressed(EventKeyboard::KeyCode code, Event* event)
{
    ViewState* view = getCurrentState();
    if (!view || !m_controller)
    {
        return false;
    }
    RefPtr<ViewState> keep(view);
    if (view->handleKeyPressed(static_cast<int>(code)))
    {
        if (event)
        {
            event->stopPropagation();
        }
        return true;
    }
    return false;
}

ViewState* ViewStateManager::createView(State state)
{
    // Every screen and dialog is made here. Until a state has its own class, a placeholder stands in for it.
    // The launch and loading screens (1, 2, 14 to 18) have theirs, made by the factory; when it makes none
    // (a second loading change while one runs) the screen shown stays the view of the change, and only
    // without a factory or with no screen yet does the plain labelled placeholder stand in, so that a change
    // always shows a view.
    switch (state)
    {
    case State::None:
    case State::Exit:
    case State::DialogBase:
    case State::RatingPostponed:
    case State::RatingThanks:
    case State::LevelInfo:
        return nullptr;
    default:
        break;
    }
    if (m_factory)
    {
        if (ViewState* view = m_factory(state, m_controller, getCurrentState()))
        {
            return view;
        }
        if (hasScreenClass(state) && getCurrentState())
        {
            return nullptr;
        }
    }
    ViewStatePlaceholder* view = ViewStatePlaceholder::create(state);
    if (!view)
    {
        return nullptr;
    }
    view->setup(m_controller);
    return view;
}

bool ViewStateManager::hasScreenClass(State state)
{
    switch (state)
    {
    case State::Privacy:
    case State::Loader:
    case State::LoadingMainMenu:
    case State::LoadingPlayStage:
    case State::LoadingPlayRaid:
    case State::LoadingPlayTutorial:
    case State::LoadingOutro:
        return true;
    default:
        return false;
    }
}

ViewState* ViewStateManager::takePreparedView(State state)
{
    // The screen built ahead stays referenced by the loader or loading screen that made it.
    ViewState* current = getCurrentState();
    if (ViewState* prepared = current ? current->getNextView() : nullptr)
    {
        return prepared;
    }
    // Nothing was built ahead: build it now, below the screen that covers it.
    ViewState* view = createView(state);
    if (view)
    {
        view->setAddOnTop(false);
    }
    return view;
}

void ViewStateManager::onStateChanged()
{
    if (!m_controller)
    {
        return;
    }
    m_pushedWithView.clear();
    const State state = m_controller->getCurrentState();
    const State previous = m_controller->getPreviousState();
    ViewState* view = nullptr;
    switch (state)
    {
    case State::Exit:
        doExit();
        return;
    case State::MainMenu:
        if (previous == State::LoadingMainMenu || previous == State::Loader)
        {
            view = takePreparedView(state);
        }
        else if ((view = createView(state)))
        {
            view->setWaitsForSuccessor(false);
        }
        break;
    case State::PlayStage:
        view = previous == State::LoadingPlayStage ? takePreparedView(state) : createView(state);
        break;
    case State::PlayRaid:
        view = previous == State::LoadingPlayRaid ? takePreparedView(state) : createView(state);
        break;
    case State::PlayTutorial:
        view = previous == State::LoadingPlayTutorial ? takePreparedView(state) : createView(state);
        break;
    case State::Intro:
        if (previous == State::Loader)
        {
            view = takePreparedView(state);
        }
        else if ((view = createView(state)))
        {
            view->setWaitsForSuccessor(false);
        }
        break;
    case State::Outro:
        view = previous == State::LoadingOutro ? takePreparedView(state) : createView(state);
        break;
    case State::Privacy:
    case State::Loader:
    case State::Highscore:
    case State::LoadingMainMenu:
    case State::LoadingPlayStage:
    case State::LoadingPlayRaid:
    case State::LoadingPlayTutorial:
    case State::LoadingOutro:
        view = createView(state);
        break;
    default:
        return; // no screen for this state: the views stay as they are
    }
    if (view)
    {
        changeView(view, true);
    }
}

void ViewStateManager::onStatePushed()
{
    if (!m_controller)
    {
        return;
    }
    // Only dialog states lay a view over the screen; any other state pushed gets none.
    const State state = m_controller->getCurrentState();
    ViewState* dialog = isDialogState(state) ? createView(state) : nullptr;
    m_pushedWithView.push_back(dialog != nullptr);
    if (dialog)
    {
        pushView(dialog, true);
    }
}

void ViewStateManager::onStatePopped()
{
    // Only a state that got a view closes one: the view stack stays in step with the state stack.
    if (m_pushedWithView.empty())
    {
        return;
    }
    const bool hadView = m_pushedWithView.back();
    m_pushedWithView.pop_back();
    if (hadView)
    {
        popView(true);
    }
}

template <class F> void ViewStateManager::forward(ViewLayer* view, F&& f)
{
    // Held until every listener has run: the director's own handling may have removed the last reference.
    auto* state = dynamic_cast<ViewState*>(view);
    if (!state)
    {
        return;
    }
    m_listeners.notify([&](ViewStateListener& listener) { f(listener, state); });
}

void ViewStateManager::onAnimationStart(ViewLayer* view)
{
    RefPtr<ViewLayer> keep(view);
    ViewDirector::onAnimationStart(view);
    forward(view, [](ViewStateListener& l, ViewState* v) { l.onAnimationStart(v); });
}

void ViewStateManager::onAnimationEnd(ViewLayer* view)
{
    RefPtr<ViewLayer> keep(view);
    ViewDirector::onAnimationEnd(view);
    forward(view, [](ViewStateListener& l, ViewState* v) { l.onAnimationEnd(v); });
}

void ViewStateManager::onAnimationInStart(ViewLayer* view)
{
    RefPtr<ViewLayer> keep(view);
    ViewDirector::onAnimationInStart(view);
    forward(view, [](ViewStateListener& l, ViewState* v) { l.onAnimationInStart(v); });
}

void ViewStateManager::onAnimationInEnd(ViewLayer* view)
{
    RefPtr<ViewLayer> keep(view);
    ViewDirector::onAnimationInEnd(view);
    forward(view, [](ViewStateListener& l, ViewState* v) { l.onAnimationInEnd(v); });
}

void ViewStateManager::onAnimationOutStart(ViewLayer* view)
{
    RefPtr<ViewLayer> keep(view);
    ViewDirector::onAnimationOutStart(view);
    forward(view, [](ViewStateListener& l, ViewState* v) { l.onAnimationOutStart(v); });
}

void ViewStateManager::onAnimationOutEnd(ViewLayer* view)
{
    RefPtr<ViewLayer> keep(view);
    ViewDirector::onAnimationOutEnd(view);
    forward(view, [](ViewStateListener& l, ViewState* v) { l.onAnimationOutEnd(v); });
}

void ViewStateManager::doExit()
{
    RefPtr<ViewStateManager> keep(this);
    removeFromParentAndCleanup(true);
    saveStores();
    Director::getInstance()->end();
}

void ViewStateManager::saveStores()
{
    for (StorageBase* store : std::initializer_list<StorageBase*>{Storage::getInstance(), StorageConfig::getInstance(),
                                                                  StorageHighscore::getInstance()})
    {
        if (store)
        {
            store->save();
        }
    }
}

void ViewStateManager::term()
{
    removeAllViews();
    m_pushedWithView.clear();
    for (auto* listener : {&m_keyListener, &m_earlyKeyListener})
    {
        if (*listener && m_dispatcher)
        {
            m_dispatcher->removeEventListener(listener->get());
        }
        listener->reset();
    }
    m_dispatcher.reset();
    if (m_controller)
    {
        m_controller->removeListener(static_cast<StateListener*>(this));
        m_controller = nullptr;
    }
    m_listeners.clear();
    m_factory = nullptr;
}
