// The tutorial's game view: the tutorial map layer through an unchanging darkness pass, without weather.
#pragma once

#include "CustomEventListener.h"
#include "MapViewListener.h"
#include "PlayView.h"

#include "engine/Node.h"

class EffectView;
class GameController;
class MapContainer;
class PostEffectView;
class TutorialMapLayerView;

/// A reduced twin of GameView: the same map building, restart types, custom events and map events, but no
/// weather effects, rain, darkness changes, jammer or birds; the snow field exists and is refreshed, never
/// started.
class TutorialGameView : public engine::Node, public CustomEventListener, public MapViewListener, public PlayView
{
public:
    /// Two-phase creation; autoreleased, null when init fails.
    static TutorialGameView* create(GameController* controller);
    ~TutorialGameView() override;
    bool init() override;

    /// Builds the map, sets the restart types, listens to the map view, resets and starts the weather, listens
    /// to the custom events.
    void load(MapContainer* container);
    void term() override;
    void refresh(float dt) override;
    void updateVelocity(const engine::Vec2& velocity) override { m_velocity = velocity; }
    void setInitialMapSpeed(const engine::Vec2& speed);
    bool isReady() const override;
    /// The map layer's restart only, without an event.
    void restartPlayer() override;
    void startScrolling() override;
    void stopScrolling() override;
    void callPlayerCrashed() override;
    void shot() override;
    void showPlayer() override;
    void hidePlayer() override;
    void movePlayerIn() override;

    void onEvent(CustomEventType type, int value, float amount) override;
    void onMapViewLooped() override {}
    void onMapViewEnded() override;
    void onFragmentActivated(MapFragment* fragment) override;
    void onFragmentDeactivated(MapFragment* fragment) override;

    TutorialMapLayerView* getMapLayer() const { return m_mapLayer; }
    PostEffectView* getPostEffectView() const { return m_postEffect; }
    EffectView* getEffectView() const { return m_effect; }
    engine::Vec2 getVelocity() const { return m_velocity; }

private:
    explicit TutorialGameView(GameController* controller) : m_controller(controller) {}
    void listen(bool on);

    TutorialMapLayerView* m_mapLayer = nullptr; // a child of the post-effect view
    PostEffectView* m_postEffect = nullptr;     // children, owned by the node tree
    EffectView* m_effect = nullptr;
    engine::Vec2 m_velocity;
    GameController* m_controller = nullptr; // not owned
    bool m_listening = false;
};
