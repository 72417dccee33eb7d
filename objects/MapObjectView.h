// The base of every object on the river map: its kind, flags, placement, patrol, box test, crash and restart.
#pragma once

#include "MapObjectType.h"

#include "engine/Node.h"
#include "engine/Value.h"

namespace engine
{
class Sprite;
}

class ParticlesCrashView;
class ParticlesExplosionView;

/// A map object: an engine node (a child of a map fragment, or of the map layer for the player's craft, shots
/// and spawned objects) holding one main sprite and optionally a crash and an explosion emitter.
///
/// Life cycle: created, loaded (`load`), placed (`setProperties`, or its creator sets the fields), started
/// (`move`); then refreshed every frame by its owner, tested by the collision tests (`collide`), crashed by the
/// rules (`crash`, after they cleared `active`) and restarted to its placed state (`restart`). An object never
/// deletes itself: a destroyed object stays in its lists, plays its crash and comes back on restart.
///
/// The fields are public: the collision tests, the rules, the fragments and the map layer read and set them.
class MapObjectView : public engine::Node
{
public:
    /// Values of `direction`.
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;
    static constexpr int kForward = 2; ///< up the screen
    static constexpr int kBack = 3;    ///< down the screen

    ~MapObjectView() override;

    // --- Own operations ---------------------------------------------------------------------------------------
    /// The engine node's initialisation; every subclass runs the plain node initialisation.
    bool init() override = 0;
    /// Does nothing in every subclass.
    virtual void term() = 0;
    /// Builds the sprite, sets the content size, creates the emitters. False when a frame the object needs is
    /// missing (the object is then unusable and its creator drops it).
    virtual bool load() = 0;
    /// Every frame, from the owner: advances the emitters, then patrols (nothing while inactive, static or
    /// waiting).
    virtual void refresh(float dt);
    /// Whether `other`, at `p` (its position in this object's parent's space), touches this object: the two
    /// collision boxes centred on the positions intersect, touching edges included.
    virtual bool collide(MapObjectView* other, const engine::Vec2& p);
    /// Reads the placement from a tile-map object's properties ("x", "y", "direction", "static", "waiting",
    /// "waitingDistance", "speedx", "speedy", "minx", "maxx", "miny", "maxy"); a missing key leaves its field.
    virtual void setProperties(const engine::ValueMap& properties);
    /// The object is destroyed (the rules cleared `active`): stops moving, runs the crash animation and starts
    /// the emitters. The node stays visible; crash animations hide it where the object disappears.
    virtual void crash();
    /// A shot hit the terrain; empty here.
    virtual void crashGround();
    /// Whether the map layer must keep an object whose `active` is clear in its lists; true here.
    virtual bool isActive() const;
    /// Back to the placed state: active, visible, at the start position, direction and waiting state, emitters
    /// reset, then `move`. Collidable flags, `isStatic`, speeds and bounds stay.
    virtual void restart();
    /// Starts the look and the patrol that `isStatic`, `waiting` and `direction` call for.
    virtual void move();
    /// Left becomes right and right left, then `move`; other directions: nothing.
    virtual void switchHorizontalMove();
    /// Forward becomes back and back forward, then `move`; other directions: nothing.
    virtual void switchVerticalMove();
    /// Stops every action of the main sprite.
    virtual void cancelAnimation();
    /// 0.7 x the content width.
    virtual float getCollisionWidth() const;
    /// 0.7 x the content height.
    virtual float getCollisionHeight() const;
    virtual void runNormalAnimation();
    virtual void runLeftAnimation();
    virtual void runRightAnimation();
    virtual void runFrontAnimation();
    virtual void runBackAnimation();
    virtual void runCrashAnimation();
    /// Empty; no class overrides it.
    virtual void loadParticles();
    /// Reactions to reaching a patrol bound: turn back.
    virtual void onMaxX();
    virtual void onMinX();
    virtual void onMaxY();
    virtual void onMinY();

    // --- Plain operations -------------------------------------------------------------------------------------
    /// `waiting` = w, `canMove` = not w.
    void setWaiting(bool w);
    /// Clears `waiting`, sets `canMove` and starts the move; the fragment calls it when the player comes near.
    void stopWaiting();
    void moveLeft();
    void cancelLeft();
    void moveRight();
    void cancelRight();
    void moveForward();
    void cancelForward();
    void moveBack();
    void cancelBack();
    /// Hides the node; crash sequences schedule it at their end.
    void hideCallback();
    /// Advances the crash emitter, then the explosion emitter, when `hasParticles` (a missing one is skipped).
    void refreshParticles(float dt);
    /// Shows and starts both emitters (those that exist) when `hasParticles`.
    void startParticles();
    /// Resets and hides both emitters (those that exist) when `hasParticles`.
    void restartParticles();
    /// Creates, loads, hides and adds the two emitters with the given counts and spreads (fractions of the
    /// content size) and sets `hasParticles`; a count below 1 creates no emitter of that kind. False when an
    /// emitter cannot be built.
    bool addParticles(int explosionCount, float explosionSpreadX, float explosionSpreadY, int crashCount,
                      float crashSpreadX, float crashSpreadY);
    /// Makes `frameName` the main sprite (added as a child, centred on the node's origin) and the node's content
    /// size the sprite's. False when the sheet has no such frame.
    bool loadSprite(const std::string& frameName);

    // --- Fields -----------------------------------------------------------------------------------------------
    MapObjectType type = MapObjectType::None;
    /// kLeft, kRight, kForward or kBack.
    int direction = kRight;
    /// Points per second.
    float speedX = 0.0f;
    float speedY = 0.0f;
    /// Not destroyed: the rules clear it, `restart` sets it.
    bool active = true;
    /// Takes part in collision tests of any kind.
    bool collidable = true;
    /// Tested against the terrain (nothing changes it).
    bool groundCollidable = true;
    /// Tested against other objects, shots and clouds.
    bool objectCollidable = true;
    /// Parked until the player comes within `waitingDistance`.
    bool waiting = false;
    /// Never moves; shows its normal animation.
    bool isStatic = true;
    bool movingLeft = false;
    bool movingRight = false;
    bool movingForward = false;
    bool movingBack = false;
    /// Always the negation of `waiting`.
    bool canMove = true;
    /// Bounds of the patrol offsets (offsets from the placed position).
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    /// Distance travelled from the placed position along each axis.
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    /// A waiting object starts when the player's craft is this close vertically.
    float waitingDistance = 200.0f;
    /// The main sprite, a child; the target of every animation (null until `load`).
    engine::Sprite* sprite = nullptr;
    int startDirection = kRight;
    engine::Vec2 startPosition;
    bool startWaiting = false;
    /// Counts as an enemy for the collision rules.
    bool enemy = false;
    /// Children, or null.
    ParticlesCrashView* crashParticles = nullptr;
    ParticlesExplosionView* explosionParticles = nullptr;
    /// The emitters are driven by the base.
    bool hasParticles = false;

protected:
    MapObjectView();
};
