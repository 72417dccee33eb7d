// The play layer: the scrolling map, the player's aircraft and shots and the sky traffic, the camera that follows
// the aircraft, and the game rules applied to every collision the map reports.
#pragma once

#include "MapObjectType.h"
#include "MapViewListener.h"
#include "WeatherTypes.h"

#include "engine/Node.h"

#include <vector>

class BirdView;
class CloudView;
class GameController;
class JammerView;
class MapContainer;
class MapFragmentView;
class MapView;
class Player;
class PlayerView;
class ShotView;

/// The map layer inside the game view: a node holding the MapView of the level, the PlayerView (z 10), its
/// ShotViews (z 9), clouds (z 11), the jammer (z 12) and birds (z 10). The game view creates and loads it, feeds
/// it the steering vector (`updateVelocity`) and refreshes it every frame; everything that happens is told
/// through custom events (`GameController::dispatchEvent`), which the game model counts.
///
/// As the map view's listener it applies the collision rules by the kinds of the two objects.
class MapLayerView : public engine::Node, public MapViewListener
{
public:
    /// Zoom levels (the layer's scale; a larger scale shows less of the map).
    static constexpr float kZoomNormal = 1.2f;
    static constexpr float kZoomForward = 1.0f;
    static constexpr float kZoomBack = 1.4f;
    /// The zoom eases by this share of the way each frame.
    static constexpr float kZoomEasing = 0.05f;
    /// Scrolling speed of a map layer after `load`, points per second.
    static constexpr float kBaseSpeed = 70.0f;
    /// How far the aircraft may drift forward or back from where it flew in, points.
    static constexpr float kOffsetLimit = 50.0f;

    /// Two-phase creation; then `load`. Neither pointer is owned.
    static MapLayerView* create(GameController* controller, MapContainer* container);
    MapLayerView(GameController* controller, MapContainer* container);
    ~MapLayerView() override;

    bool init() override;
    /// Builds the map view for the container and the aircraft, and places the camera. The aircraft cannot collide
    /// until `showPlayer` (or its fly-in and new lives say otherwise).
    void load();
    /// Leaving play: jammer off, engine sound off, fuel no longer low.
    void term();
    /// One frame: camera, zoom, map, aircraft, shots, collision tests, sky traffic.
    void refresh(float dt);
    /// The steering vector (x right, y up, each -1..1) for the next frame.
    void updateVelocity(const engine::Vec2& v);
    void startScrolling();
    void stopScrolling();
    void setInitialSpeed(const engine::Vec2& speed);
    /// Fires a shot when one may be fired (one live shot at a time, any number in god mode).
    void shot();
    bool isShotPossible() const;

    // --- The aircraft -----------------------------------------------------------------------------------------
    /// The fly-in from below the screen (2.5 s); then the camera follows it.
    virtual void movePlayerIn();
    /// The fly-off at the end of the map (2 s); custom event 31 when it has left.
    virtual void movePlayerAway();
    /// A new life: the aircraft blinks in and the map scrolls again.
    void restartPlayer();
    /// The aircraft's node crashes and the map stops.
    void callPlayerCrashed();
    void showPlayer();
    void hidePlayer();
    /// The survivor in contact is picked up.
    void survivorRescued();

    // --- Sky traffic ------------------------------------------------------------------------------------------
    void spawnCloud(CloudType type);
    void spawnJammer();
    void spawnBirds();
    void rain();
    void rainStorm();
    void snow();
    void snowStorm();
    void sunny();
    void thunder();

    // --- Rules (the collision operations of MapViewListener) --------------------------------------------------
    void onCollisionStart(MapObjectView* a, MapObjectView* b) override;
    void onCollisionEnd(MapObjectView* a, MapObjectView* b) override;
    void onCollisionWithGround(MapObjectView* object) override;
    void onCollisionWithWater(MapObjectView* object, bool b1, bool b2, bool b3, bool b4, bool b5, bool b6, bool b7,
                              bool b8, bool b9) override;
    /// The aircraft crashed: bad message, custom events 51 and 35. Once per life: later reports before the next
    /// life (a second fragment, terrain and an object in the same frame) are ignored.
    void playerCrashed();
    /// A ring: barrel roll and custom event 50.
    void playerBarrel();
    /// A coin: custom event 52 (1 for a bonus coin).
    void playerCoinCollect(bool bonus);

    // --- Camera -----------------------------------------------------------------------------------------------
    /// Holds `node` at the window's centre moved by (dx, dy).
    void startFollow(engine::Node* node, float dx, float dy);
    void stopFollow();
    /// A shake of `duration` seconds (0 or less: until `stopShaking`); ignored while one runs.
    void startShaking(float duration, float amplitudeX, float amplitudeY);
    void stopShaking();
    bool isShaking() const { return m_shaking; }

    // --- Operations no part of play calls ---------------------------------------------------------------------
    void pausePlay();
    void resumePlay();
    void resetMap();
    void setScrollingSpeed(float x, float y);
    int getBridgesCount() const;
    int getEnemiesCount() const;
    int getSurvivorsCount() const;
    int getRadarsCount() const;
    int getMagneticMinesCount() const;
    void moveLeft();
    void moveRight();
    void moveForward();
    void moveBack();
    void cancelLeft();
    void cancelRight();
    void cancelForward();
    void cancelBack();

    // --- Access -----------------------------------------------------------------------------------------------
    MapView* getMapView() const { return m_mapView; }
    PlayerView* getPlayerView() const { return m_player; }
    const std::vector<ShotView*>& getShots() const { return m_shots; }
    const std::vector<CloudView*>& getClouds() const { return m_clouds; }
    const std::vector<BirdView*>& getBirds() const { return m_birds; }
    JammerView* getJammer() const { return m_jammer; }
    MapObjectView* getSurvivorInContact() const { return m_survivor; }
    /// The aircraft has finished flying in.
    bool isMovedIn() const { return m_movedIn; }
    int getSpeedLevel() const { return m_speedLevel; }
    const engine::Vec2& getCurrentSpeed() const { return m_currentSpeed; }
    const engine::Vec2& getBaseSpeed() const { return m_baseSpeed; }
    float getTargetZoom() const { return m_targetZoom; }
    float getOffset() const { return m_offset; }
    const engine::Vec2& getShakeOffset() const { return m_shakeOffset; }
    engine::Node* getCameraAnchor() const { return m_anchor; }
    engine::Node* getFollowedNode() const { return m_followed; }
    const engine::Size& getWindowSize() const { return m_windowSize; }
    float getSideMargin() const { return m_sideMargin; }

protected:
    /// Tests the aircraft and the shots against the map (and the clouds, where there is sky traffic).
    void checkCollisions();
    /// The sky traffic's share of a frame.
    void refreshSky(float dt);
    /// The clouds' test against the aircraft.
    void checkSkyCollisions();
    /// Keeps the layer inside the map's sides.
    void centerView();
    void followStep();
    void shakeStep();
    void refreshPlayer(float dt);
    void refreshShots(float dt);
    void checkShots();
    void addShot();
    void refreshClouds(float dt);
    void refreshJammer(float dt);
    void refreshBirds(float dt);
    void checkCollisionsWithClouds();
    /// Runs `look` on every cloud.
    void eachCloud(void (CloudView::*look)());
    /// A coin where `object` stood, when coins are active.
    void dropCoin(MapObjectView* object);
    void shotHit(MapObjectView* shot, MapObjectView* target);
    void bridgeShot(MapObjectView* shot, MapObjectView* bridge);
    void aircraftMeets(MapObjectView* aircraft, MapObjectView* other);
    void dispatch(int type, int value = 0, float amount = 0.0f);
    Player* player() const;
    bool isGodMode() const;
    /// The aircraft moves in the layer (exists, flies, active, not going away).
    bool playerSteerable() const;
    /// The moves in and away: the layer's fly-in and fly-off actions, with their end calls.
    void flyIn(bool blinking, bool clearCollidable);
    void flyAway(float seconds, bool engineOffAtEnd);

    GameController* m_controller = nullptr;
    PlayerView* m_player = nullptr;
    engine::Size m_playerSize;
    std::vector<ShotView*> m_shots; // children, owned by the node tree
    MapContainer* m_container = nullptr;
    MapView* m_mapView = nullptr;
    float m_sideMargin = 0.0f;
    float m_mapX = 0.0f;
    engine::Vec2 m_currentSpeed;
    engine::Vec2 m_baseSpeed;
    float m_zoomEasing = kZoomEasing;
    float m_targetZoom = kZoomNormal;
    engine::Size m_mapSize;
    bool m_shaking = false;
    float m_shakeTimer = 0.0f;
    float m_shakeDuration = 0.0f;
    engine::Vec2 m_shakeAmplitude;
    engine::Vec2 m_shakeOffset;
    /// The part of the layer's position that the shake added last frame.
    engine::Vec2 m_shakeApplied;
    engine::Size m_windowSize;
    engine::Vec2 m_followPoint;
    engine::Node* m_followed = nullptr;
    std::vector<CloudView*> m_clouds;
    std::vector<BirdView*> m_birds;
    JammerView* m_jammer = nullptr;
    int m_speedLevel = -1;
    engine::Vec2 m_velocity;
    MapObjectView* m_survivor = nullptr;
    bool m_movedIn = false;
    float m_offset = 0.0f;
    engine::Node* m_anchor = nullptr;
    /// The crash of the current life was reported.
    bool m_crashReported = false;
    float m_frameDt = 0.0f;
    /// Clouds, the jammer and birds fly over this layer (not over the tutorial's).
    bool m_skyTraffic = true;
    /// Whether showing and hiding the aircraft also switches its `collidable` flag.
    bool m_showSetsCollidable = true;
};
