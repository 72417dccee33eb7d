/*
 * Narrows the base map layer through two flags set at construction, and hands both player moves to
 * the base class's flyIn and flyAway with its own arguments.
 */
#include "TutorialMapLayerView.h"

#include "MapView.h"

TutorialMapLayerView* TutorialMapLayerView::create(GameController* controller, MapContainer* container)
{
    auto* layer = new TutorialMapLayerView(controller, container);
    if (!layer->init())
    {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

TutorialMapLayerView::TutorialMapLayerView(GameController* controller, MapContainer* container)
    : MapLayerView(controller, container)
{
    m_skyTraffic = false;
    m_showSetsCollidable = false;
}

void TutorialMapLayerView::movePlayerIn()
{
    flyIn(false, false);
}

void TutorialMapLayerView::movePlayerAway()
{
    flyAway(1.0f, false);
}

float TutorialMapLayerView::getDistance() const
{
    // Without a map view the distance reads as 0.
    return m_mapView ? m_mapView->getDistance() : 0.0f;
}
