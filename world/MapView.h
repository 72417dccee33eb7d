// The scrolling map of one level: its fragments stacked bottom to top, moved down the screen, made live, dropped
// or looped, with the clocks of the animated tiles and the weather's water.
#pragma once

#include "CollisionListener.h"
#include "ListenerList.h"
#include "MapObjectCounts.h"
#include "MapObjectType.h"
#include "MapViewListener.h"
#include "TileFrame.h"

#include "engine/Node.h"

#include <memory>
#include <vector>

class GameController;
class MapContainer;
class MapFragmentView;
class MapObjectView;

/// The map view: a node owning the MapFragmentViews of one MapContainer (its children, the lowest first). It
/// moves them down at the scrolling speed while it scrolls, makes live the fragments that meet the extended
/// window (the visible window stretched down by 30 % of its height), and either keeps every fragment (optionally
/// looping) or, for a dynamic map, loads them one at a time and drops those that have passed. Collision tests are
/// forwarded to the live fragments; their reports and the map's events go to the MapViewListeners in the order
/// of adding.
///
/// A fragment that cannot be read, or has no "background" layer, is left out with a warning; the others play.
class MapView : public engine::Node, public CollisionListener
{
public:
    /// Two-phase creation; null on failure. Neither pointer is owned.
    static MapView* create(GameController* controller, MapContainer* container);
    MapView(GameController* controller, MapContainer* container);
    ~MapView() override;

    bool init() override;
    /// Builds the tile clocks, then the first fragment (dynamic) or all of them, and hands every fragment the
    /// target object. Set the visible window and the layer scale first.
    void load();
    /// Does nothing.
    void term() {}
    /// One frame: fragments made live, loaded, dropped or looped; fragments refreshed and moved down; the tile
    /// clocks and the water advanced; the view moved sideways by the speed's x.
    void refresh(float dt);

    void startScrolling() { m_scrolling = true; }
    void stopScrolling() { m_scrolling = false; }
    void resumeMap() { startScrolling(); }
    void pauseMap() { stopScrolling(); }
    void resetMap() { stopScrolling(); }
    bool isScrolling() const { return m_scrolling; }
    /// y is the speed at which the map comes down the screen, points per second.
    void setScrollingSpeed(float x, float y) { m_speed = engine::Vec2(x, y); }
    const engine::Vec2& getScrollingSpeed() const { return m_speed; }
    void setVisibleWindow(float x, float y, float width, float height);
    const engine::Rect& getVisibleWindow() const { return m_window; }
    /// The map layer's scale, written before `load` and every frame.
    void setLayerScale(float scale) { m_layerScale = scale; }
    float getLayerScale() const { return m_layerScale; }
    /// The player's aircraft (not owned), handed to every fragment, also those loaded later.
    void setTargetObject(MapObjectView* target);
    MapObjectView* getTargetObject() const { return m_target; }
    /// Objects of `type` keep their state when a looping map restarts their fragment.
    void addRestartObjectType(MapObjectType type);

    // --- Water and animated tiles -----------------------------------------------------------------------------
    /// The water fades in over about 3.3 s and cycles a frame every `frameTime` seconds.
    void startWaterAnimation(float frameTime);
    /// The water fades out over about 3.3 s.
    void stopWaterAnimation();
    void initTileFrames();
    void updateTileFrames(float dt);
    void updateWaterTileFrames(float dt);
    void clearTileFrames();
    bool isWaterOn() const { return m_waterOn; }
    bool isWaterFading() const { return m_fading; }
    float getWaterLevel() const { return m_light; }
    int getWaterFrame() const { return m_waterFrame; }
    float getWaterFrameTime() const { return m_waterFrameTime; }
    const std::vector<std::unique_ptr<TileFrame>>& getTileFrames() const { return m_tileFrames; }

    // --- Collision tests, forwarded to the live fragments -----------------------------------------------------
    // Each stops as soon as the tested object is no longer active, so one hit is never counted twice where two
    // fragments overlap.
    void checkCollisions();
    /// Only for an object that is `collidable` and `groundCollidable`.
    void checkCollisionWithGround(MapObjectView* object, MovingType movingType);
    void checkCollisionWithObjects(MapObjectView* object);
    void checkShotCollisionWithObjects(MapObjectView* shot);
    void checkShotCollisionWithGround(MapObjectView* shot, MovingType movingType);
    void checkBridgeCollisionWithObjects(MapObjectView* bridge);
    void showCollisionLayer();
    void hideCollisionLayer();
    void showCollisionPath();
    void hideCollisionPath();

    // --- Listeners --------------------------------------------------------------------------------------------
    void addListener(MapViewListener* listener) { m_listeners.add(listener); }
    void removeListener(MapViewListener* listener) { m_listeners.remove(listener); }
    void removeAllListeners() { m_listeners.clear(); }
    void onCollisionStart(MapObjectView* a, MapObjectView* b) override;
    void onCollisionEnd(MapObjectView* a, MapObjectView* b) override;
    void onCollisionWithGround(MapObjectView* object) override;
    void onCollisionWithWater(MapObjectView* object, bool b1, bool b2, bool b3, bool b4, bool b5, bool b6, bool b7,
                              bool b8, bool b9) override;

    // --- Fragments --------------------------------------------------------------------------------------------
    /// The fragment meets the extended window.
    bool isFragmentVisible(MapFragmentView* fragment) const;
    /// The fragment's top edge is at or below the extended window's top edge.
    bool isFragmentDone(MapFragmentView* fragment) const;
    /// Adds the fragment's counters (but its coins) to the totals.
    void updateParameters(MapFragmentView* fragment);
    /// The fragment views, the lowest on the map first.
    const std::vector<MapFragmentView*>& getFragments() const { return m_fragments; }
    /// The fragment view that holds `object`, or null.
    MapFragmentView* getFragmentOf(const MapObjectView* object) const;
    MapContainer* getContainer() const { return m_container; }
    /// The index in the container of the fragment loaded last (dynamic maps); -1 before the first.
    int getFragmentIndex() const { return m_fragmentIndex; }
    /// A non-looping dynamic map has loaded its last fragment and told its end.
    bool isEnded() const { return m_ended; }
    const MapObjectCounts& getTotals() const { return m_totals; }
    /// Points scrolled since creation.
    float getDistance() const { return m_distance; }

private:
    void loadAllFragments();
    void loadFirstFragment();
    void loadNextFragment();
    /// A loaded fragment view of container fragment `k`, or null (warned) when it cannot be read.
    MapFragmentView* makeFragment(int k);
    void activate(MapFragmentView* fragment);
    void refreshDynamic();
    void refreshStatic();
    /// The top of the stack: where the next fragment's bottom goes.
    float stackTop() const;
    template <class F> void tell(F&& f) { m_listeners.notify(f); }
    /// Runs `test` on every live fragment, in order, while `object` is active.
    template <class F> void forward(MapObjectView* object, F&& test);

    GameController* m_controller = nullptr;
    std::vector<MapFragmentView*> m_fragments; // children, owned by the node tree
    MapContainer* m_container = nullptr;
    bool m_scrolling = false;
    engine::Vec2 m_speed;
    ListenerList<MapViewListener> m_listeners;
    engine::Rect m_window;
    int m_fragmentIndex = -1;
    float m_layerScale = 1.0f;
    MapObjectCounts m_totals;
    bool m_waterOn = false;
    float m_waterTimer = 0.0f;
    float m_waterFrameTime = 0.25f;
    int m_waterFrame = 0;
    int m_waterFrameCount = 3;
    bool m_fading = false;
    float m_fadeRate = 0.0f;
    float m_light = 0.0f;
    std::vector<std::unique_ptr<TileFrame>> m_tileFrames;
    MapObjectView* m_target = nullptr;
    float m_distance = 0.0f;
    std::vector<MapObjectType> m_restartTypes;
    bool m_ended = false;
};
