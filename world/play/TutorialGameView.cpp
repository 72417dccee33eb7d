#include "TutorialGameView.h"

#include "EffectView.h"
#include "GameController.h"
#include "MapView.h"
#include "PlayScene.h"
#include "PlayerView.h"
#include "PostEffectView.h"
#include "TutorialMapLayerView.h"

#include "Game.h"

using namespace engine;

TutorialGameView* TutorialGameView::create(GameController* controller)
{
    auto* view = new TutorialGameView(controller);
    if (!view->init())
    {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

TutorialGameView::~TutorialGameView()
{
    listen(false);
}

bool TutorialGameView::init()
{
    return Node::init();
}

void TutorialGameView::load(MapContainer* container)
{
    m_mapLayer = TutorialMapLayerView::create(m_controller, container);
    if (m_mapLayer)
        m_mapLayer->load();
    m_postEffect = PlayScene::createDarknessView();
    addChild(m_postEffect);
    if (m_mapLayer)
        m_postEffect->addChild(m_mapLayer);
    m_effect = PlayScene::createSnowField();
    if (m_effect)
        addChild(m_effect);

    // The tutorial's light never changes from the neutral one: its pass would change no pixel.
    m_postEffect->setPostEffectsEnabled(false);
    MapView* map = m_mapLayer ? m_mapLayer->getMapView() : nullptr;
    PlayScene::addRestartTypes(map, m_controller);
    if (map)
        map->addListener(this);
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    if (WeatherManager* weather = game ? game->getWeatherManager() : nullptr)
    {
        weather->reset();
        weather->start();
    }
    listen(true);
}

void TutorialGameView::listen(bool on)
{
    // The flag first: a view that has left every list touches no controller, which may be gone by now.
    if (on == m_listening)
        return;
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    if (!game)
        return;
    m_listening = on;
    if (on)
        game->getCustomEventsManager()->addListener(this);
    else
        game->getCustomEventsManager()->removeListener(this);
}

void TutorialGameView::term()
{
    if (m_mapLayer && m_mapLayer->getMapView())
        m_mapLayer->getMapView()->removeListener(this);
    if (m_mapLayer)
        m_mapLayer->term();
    listen(false);
}

void TutorialGameView::refresh(float dt)
{
    if (m_mapLayer)
    {
        m_mapLayer->updateVelocity(m_velocity);
        m_mapLayer->refresh(dt);
    }
    if (m_effect)
        m_effect->refresh(dt);
}

void TutorialGameView::setInitialMapSpeed(const Vec2& speed)
{
    if (m_mapLayer)
        m_mapLayer->setInitialSpeed(speed);
}

bool TutorialGameView::isReady() const
{
    return m_mapLayer && m_mapLayer->isMovedIn();
}

void TutorialGameView::restartPlayer()
{
    if (m_mapLayer)
        m_mapLayer->restartPlayer();
}

void TutorialGameView::startScrolling()
{
    if (m_mapLayer)
        m_mapLayer->startScrolling();
}

void TutorialGameView::stopScrolling()
{
    if (m_mapLayer)
        m_mapLayer->stopScrolling();
}

void TutorialGameView::callPlayerCrashed()
{
    if (m_mapLayer)
        m_mapLayer->callPlayerCrashed();
}

void TutorialGameView::shot()
{
    if (m_mapLayer)
        m_mapLayer->shot();
}

void TutorialGameView::showPlayer()
{
    if (m_mapLayer)
        m_mapLayer->showPlayer();
}

void TutorialGameView::hidePlayer()
{
    if (m_mapLayer)
        m_mapLayer->hidePlayer();
}

void TutorialGameView::movePlayerIn()
{
    if (m_mapLayer)
        m_mapLayer->movePlayerIn();
}

void TutorialGameView::onEvent(CustomEventType type, int, float)
{
    PlayScene::answerEvent(m_mapLayer, type);
}

void TutorialGameView::onMapViewEnded()
{
    if (m_controller)
        m_controller->dispatchEvent(CustomEventType::MapEnded, 0, 0.0f);
}

void TutorialGameView::onFragmentActivated(MapFragment* fragment)
{
    if (Game* game = m_controller ? m_controller->getGame() : nullptr)
        game->mapFragmentActivated(fragment);
}

void TutorialGameView::onFragmentDeactivated(MapFragment* fragment)
{
    if (Game* game = m_controller ? m_controller->getGame() : nullptr)
        game->mapFragmentDeactivated(fragment);
}
