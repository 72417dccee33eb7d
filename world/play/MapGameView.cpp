/*
 * Places a map layer inside a darkness view with a snow field beside it, hands calls and frames on
 * to the layer, and relays events between map, controller and game. buildScene must come first,
 * since without a layer the forwarded calls do nothing. Two listener lists are joined separately:
 * the map view's in buildScene and the custom events' in listen. term leaves both.
 */
#include "MapGameView.h"

#include "EffectView.h"
#include "GameController.h"
#include "MapLayerView.h"
#include "MapView.h"
#include "PlayScene.h"
#include "PlayerView.h"
#include "PostEffectView.h"

#include "Game.h"

using namespace engine;

MapGameView::~MapGameView()
{
    // Does nothing after term. During destruction onListen resolves to this class's empty version,
    // so a subclass leaves its own listeners through an earlier listen(false).
    listen(false);
}

bool MapGameView::init()
{
    return Node::init();
}

void MapGameView::buildScene(MapLayerView* layer)
{
    m_layer = layer;
    if (m_layer)
        m_layer->load();
    m_postEffect = PlayScene::createDarknessView();
    addChild(m_postEffect);
    // Only the layer goes inside the post-effect view, so the darkness pass does not touch the
    // snow field added to this node below.
    if (m_layer)
        m_postEffect->addChild(m_layer);
    m_effect = PlayScene::createSnowField();
    if (m_effect)
        addChild(m_effect);
    MapView* map = m_layer ? m_layer->getMapView() : nullptr;
    PlayScene::addRestartTypes(map, m_controller);
    if (map)
        map->addListener(this);
}

void MapGameView::listen(bool on)
{
    // The flag first: a view that has left every list touches no controller, which may be gone by now.
    if (on == m_listening)
        return;
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    if (!game)
        return;
    // Set only once a game is found, so a call made without one changes nothing and can be
    // repeated later.
    m_listening = on;
    if (on)
        game->getCustomEventsManager()->addListener(this);
    else
        game->getCustomEventsManager()->removeListener(this);
    onListen(on);
}

void MapGameView::term()
{
    // Leaving the map view first keeps its events from arriving here while the layer ends.
    if (m_layer && m_layer->getMapView())
        m_layer->getMapView()->removeListener(this);
    if (m_layer)
        m_layer->term();
    listen(false);
}

void MapGameView::refreshScene(float dt)
{
    if (m_layer)
    {
        // The steering goes in before the refresh, so the layer moves with this frame's vector and
        // not the last one.
        m_layer->updateVelocity(m_velocity);
        m_layer->refresh(dt);
    }
    if (m_effect)
        m_effect->refresh(dt);
}

void MapGameView::setInitialMapSpeed(const Vec2& speed)
{
    if (m_layer)
        m_layer->setInitialSpeed(speed);
}

bool MapGameView::isReady() const
{
    return m_layer && m_layer->isMovedIn();
}

void MapGameView::restartPlayer()
{
    if (m_layer)
        m_layer->restartPlayer();
}

void MapGameView::startScrolling()
{
    if (m_layer)
        m_layer->startScrolling();
}

void MapGameView::stopScrolling()
{
    if (m_layer)
        m_layer->stopScrolling();
}

void MapGameView::callPlayerCrashed()
{
    if (m_layer)
        m_layer->callPlayerCrashed();
}

void MapGameView::shot()
{
    if (m_layer)
        m_layer->shot();
}

void MapGameView::showPlayer()
{
    if (m_layer)
        m_layer->showPlayer();
}

void MapGameView::hidePlayer()
{
    if (m_layer)
        m_layer->hidePlayer();
}

void MapGameView::movePlayerIn()
{
    if (m_layer)
        m_layer->movePlayerIn();
}

void MapGameView::onEvent(CustomEventType type, int, float)
{
    PlayScene::answerEvent(m_layer, type);
}

void MapGameView::onMapViewEnded()
{
    // The layer is not stopped here; that is onEvent's answer to MapEnded.
    if (m_controller)
        m_controller->dispatchEvent(CustomEventType::MapEnded, 0, 0.0f);
}

void MapGameView::onFragmentActivated(MapFragment* fragment)
{
    if (Game* game = m_controller ? m_controller->getGame() : nullptr)
        game->mapFragmentActivated(fragment);
}

void MapGameView::onFragmentDeactivated(MapFragment* fragment)
{
    if (Game* game = m_controller ? m_controller->getGame() : nullptr)
        game->mapFragmentDeactivated(fragment);
}
