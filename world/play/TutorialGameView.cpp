/*
 * Builds the tutorial's scene in two phases: create makes the bare view, then load puts the map
 * layer in, switches the post effect off, restarts the weather and only then listens for events.
 */
#include "TutorialGameView.h"

#include "GameController.h"
#include "PostEffectView.h"

#include "Game.h"

TutorialGameView* TutorialGameView::create(GameController* controller)
{
    auto* view = new TutorialGameView(controller);
    if (!view->init())
    {
        // Not autoreleased yet, so a failed view is deleted by hand.
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

void TutorialGameView::load(MapContainer* container)
{
    buildScene(TutorialMapLayerView::create(m_controller, container));
    // The tutorial's light never changes from the neutral one: its pass would change no pixel.
    m_postEffect->setPostEffectsEnabled(false);
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    if (WeatherManager* weather = game ? game->getWeatherManager() : nullptr)
    {
        weather->reset();
        weather->start();
    }
    listen(true);
}
