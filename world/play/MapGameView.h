// What the stage's and the tutorial's game views share: a map layer through a darkness pass, a snow field, the
// custom events about the aircraft and the map's end, and the map view's events.
#pragma once

#include "CustomEventListener.h"
#include "MapViewListener.h"
#include "PlayView.h"

#include "engine/Node.h"

class EffectView;
class GameController;
class MapLayerView;
class PostEffectView;

/// The base of GameView and TutorialGameView. It holds the map layer (a child of a post-effect view whose one
/// pass is the darkness program at "f_value" 0 and "f_light" 1), the snow field, the steering handed to the
/// layer each frame, and forwards the play screen's calls to the layer. Every call is skipped without a layer.
class MapGameView : public engine::Node, public CustomEventListener, public MapViewListener, public PlayView
{
public:
    ~MapGameView() override;
    bool init() override;

    /// Leaves the map view's listeners, ends the map layer and leaves the custom events.
    void term() override;
    void updateVelocity(const engine::Vec2& velocity) override { m_velocity = velocity; }
    void setInitialMapSpeed(const engine::Vec2& speed);
    /// The layer's moved-in flag: the aircraft has finished flying in.
    bool isReady() const override;
    /// The map layer's restart.
    void restartPlayer() override;
    void startScrolling() override;
    void stopScrolling() override;
    void callPlayerCrashed() override;
    void shot() override;
    void showPlayer() override;
    void hidePlayer() override;
    void movePlayerIn() override;

    /// Fuel low and fine to the aircraft, a rescue to it and the layer, the map's end and a reached goal stop
    /// the map and send the aircraft away.
    void onEvent(CustomEventType type, int value, float amount) override;
    void onMapViewLooped() override {}
    /// Custom event 37.
    void onMapViewEnded() override;
    /// To the game model (which follows a fragment's own weather).
    void onFragmentActivated(MapFragment* fragment) override;
    void onFragmentDeactivated(MapFragment* fragment) override;

    PostEffectView* getPostEffectView() const { return m_postEffect; }
    EffectView* getEffectView() const { return m_effect; }
    engine::Vec2 getVelocity() const { return m_velocity; }

protected:
    explicit MapGameView(GameController* controller) : m_controller(controller) {}

    /// Loads `layer` and builds the scene around it: the post-effect view holding it, the snow field; the
    /// mission's restart types; the view listens to the map view.
    void buildScene(MapLayerView* layer);
    /// Joins or leaves the custom events (and whatever a subclass adds in `onListen`).
    void listen(bool on);
    virtual void onListen(bool on) {}
    /// The layer's steering and frame, then the snow field's.
    void refreshScene(float dt);

    MapLayerView* m_layer = nullptr;        // a child of the post-effect view
    PostEffectView* m_postEffect = nullptr; // children, owned by the node tree
    EffectView* m_effect = nullptr;
    engine::Vec2 m_velocity;
    GameController* m_controller = nullptr; // not owned

private:
    bool m_listening = false;
};
