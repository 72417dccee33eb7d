/*
 * Covers the visible area with a single water-coloured layer and adds up the time passed to
 * refresh.
 */
#include "ViewBackgroundMain.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"

using namespace engine;

ViewBackgroundMain* ViewBackgroundMain::create()
{
    auto* view = new ViewBackgroundMain();
    if (!view->init())
    {
        // Not yet autoreleased at this point, so a failed view has to be deleted by hand.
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
    Director* director = Director::getInstance();
    const Size size = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    if (LayerColor* water = LayerColor::create(kWater, size.width, size.height))
    {
        // The visible area need not start at 0,0, so the layer is moved to its origin.
        water->setPosition(origin);
        addChild(water);
    }
}

void ViewBackgroundMain::refresh(float dt)
{
    m_elapsed += dt;
}

void ViewBackgroundMain::onTerm()
{
    ViewBackground::onTerm();
}
