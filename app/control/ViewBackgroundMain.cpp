/*
 * Fills the menu background with the richest picture it can build. A demo map from the factory is
 * used alone when it provides a node; otherwise a water-coloured layer is laid down and a
 * scrolling stack of the map's fragments goes over it, if there are fragments and the stack can be
 * created. Refreshing drives whichever map exists, and ending the view ends the demo map before
 * the base class does its part.
 */
#include "ViewBackgroundMain.h"

#include "GameController.h"
#include "ViewBackgroundMapScroll.h"

#include "Game.h"
#include "MapContainer.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"

#include <string>
#include <vector>

using namespace engine;

namespace
{

/// The fragment names of the model's background map; empty when there is none.
std::vector<std::string> backgroundFragments(const GameController* controller)
{
    std::vector<std::string> names;
    const Game* game = controller ? controller->getGame() : nullptr;
    const MapContainer* map = game ? game->getMapBackground() : nullptr;
    // A null map fails the condition at once, which leaves the list empty.
    for (int k = 0; map && k < map->getFragmentCount(); ++k)
    {
        names.push_back(map->getFragment(k)->getName());
    }
    return names;
}

ViewBackgroundMain::DemoMapFactory& demoMapFactory()
{
    // Built on first use, so a factory can be set before any background exists, whatever the order
    // of static initialisation.
    static ViewBackgroundMain::DemoMapFactory factory;
    return factory;
}

} // namespace

void ViewBackgroundMain::setDemoMapFactory(DemoMapFactory factory)
{
    demoMapFactory() = std::move(factory);
}

ViewBackgroundMain* ViewBackgroundMain::create()
{
    auto* view = new ViewBackgroundMain();
    if (!view->init())
    {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ViewBackgroundMain::init()
{
    return ViewBackground::init();
}

void ViewBackgroundMain::initBackground()
{
    const Game* game = m_controller ? m_controller->getGame() : nullptr;
    if (demoMapFactory() && game && game->getMapBackground())
    {
        m_demo = demoMapFactory()(m_controller);
        if (m_demo && m_demo->getNode())
        {
            addChild(m_demo->getNode());
            return;
        }
        // A demo map without a node is dropped here, so refresh and onTerm do not act on something
        // that was never shown.
        m_demo.reset();
    }
    Director* director = Director::getInstance();
    const Size size = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    if (LayerColor* water = LayerColor::create(kWater, size.width, size.height))
    {
        water->setPosition(origin);
        // Added before the map so that the map, a later sibling, draws over it.
        addChild(water);
    }
    const std::vector<std::string> fragments = backgroundFragments(m_controller);
    if (fragments.empty())
    {
        return;
    }
    m_map = ViewBackgroundMapScroll::create(fragments, Rect(origin, size));
    if (m_map)
    {
        addChild(m_map);
    }
}

void ViewBackgroundMain::refresh(float dt)
{
    m_elapsed += dt;
    if (m_demo)
    {
        m_demo->refresh(dt);
    }
    if (m_map)
    {
        m_map->scroll(dt);
    }
}

void ViewBackgroundMain::onTerm()
{
    if (m_demo)
    {
        // Only ended here: the object lives on until the view is destroyed, so getDemoMap still
        // returns it afterwards.
        m_demo->term();
    }
    ViewBackground::onTerm();
}
