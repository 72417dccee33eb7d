// The tutorial's game view: the tutorial map layer through an unchanging darkness pass, without weather.
#pragma once

#include "MapGameView.h"
#include "TutorialMapLayerView.h"

class MapContainer;

/// A reduced twin of GameView: the same map building, restart types, custom events and map events, but no
/// weather effects, rain, darkness changes, jammer or birds; the snow field exists and is refreshed, never
/// started; restarting the aircraft raises no event.
class TutorialGameView : public MapGameView
{
public:
    /// Two-phase creation; autoreleased, null when init fails.
    static TutorialGameView* create(GameController* controller);

    /// Builds the map, sets the restart types, listens to the map view, resets and starts the weather, listens
    /// to the custom events.
    void load(MapContainer* container);
    void refresh(float dt) override { refreshScene(dt); }

    TutorialMapLayerView* getMapLayer() const { return static_cast<TutorialMapLayerView*>(m_layer); }

private:
    explicit TutorialGameView(GameController* controller) : MapGameView(controller) {}
};
