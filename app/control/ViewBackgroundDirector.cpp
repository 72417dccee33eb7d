/*
 * Swaps the menu background in and out and keeps this director registered with whichever
 * controller it currently holds. The controller has to be set before enterMainMenu, which passes
 * the stored pointer on to the new view.
 */
#include "ViewBackgroundDirector.h"

#include "GameController.h"
#include "ViewBackgroundMain.h"

ViewBackgroundDirector* ViewBackgroundDirector::create()
{
    auto* view = new ViewBackgroundDirector();
    if (!view->init())
    {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ViewBackgroundDirector::~ViewBackgroundDirector()
{
    // After an explicit term the controller is already null, so this second call has nothing to
    // unregister from.
    term();
}

bool ViewBackgroundDirector::init()
{
    return ViewDirector::init();
}

void ViewBackgroundDirector::setController(GameController* controller)
{
    if (m_controller)
    {
        // Leaving the old controller first means that only the current one notifies this object;
        // passing null just unregisters.
        m_controller->removeListener(static_cast<StateListener*>(this));
    }
    m_controller = controller;
    if (m_controller)
    {
        m_controller->addListener(static_cast<StateListener*>(this));
    }
}

void ViewBackgroundDirector::enterMainMenu()
{
    ViewBackgroundMain* view = ViewBackgroundMain::create();
    if (!view)
    {
        return;
    }
    view->setup(m_controller);
    // Runs after setup because it reads the view's controller to find the map.
    view->initBackground();
    changeView(view, true);
}

void ViewBackgroundDirector::enterPlay()
{
    changeView(nullptr, false);
}

void ViewBackgroundDirector::term()
{
    removeAllViews();
    setController(nullptr);
}
