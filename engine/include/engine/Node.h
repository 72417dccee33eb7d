// The scene-graph node: transform, children, colour, scheduling, actions and event hooks.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine
{

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class Touch;

/// Flags handed down the tree during a visit.
enum NodeFlags : uint32_t
{
    /// The transform of this node or of an ancestor changed since the last visit.
    FLAGS_TRANSFORM_DIRTY = 1u << 0,
    /// The content size of this node changed since the last visit.
    FLAGS_CONTENT_SIZE_DIRTY = 1u << 1,
};

/// A scene-graph node. Children are owned (retained) by their parent and kept ordered by local z, then arrival.
/// Positions are in the parent's space, in points, y up. Rotation is in degrees, clockwise.
/// A subclass that overrides one overload of an overloaded operation (addChild, setPosition, setScale) should
/// add `using Node::name;` so the other overloads stay visible.
class Node : public Ref
{
public:
    /// Tag of a node or action that has none.
    static constexpr int INVALID_TAG = -1;

    /// Two-phase creation; autoreleased; null when init fails.
    static Node* create();
    /// Initialises the node; subclasses call it first. Returns false on failure.
    virtual bool init();
    ~Node() override;

    // --- Children ------------------------------------------------------------------------------------------
    /// Adds `child` (retained) with its current local z order. A child that already has a parent is ignored.
    virtual void addChild(Node* child);
    /// Adds `child` with local z order `localZOrder`.
    virtual void addChild(Node* child, int localZOrder);
    /// Adds `child` with a z order and a tag.
    virtual void addChild(Node* child, int localZOrder, int tag);
    /// Adds `child` with a z order and a name.
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    /// Removes `child` (cleanup stops its actions and callbacks, recursively). Safe during walks and callbacks.
    virtual void removeChild(Node* child, bool cleanup = true);
    /// Removes the first child with `tag`.
    virtual void removeChildByTag(int tag, bool cleanup = true);
    /// Removes the first child named `name`.
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    /// Removes all children.
    virtual void removeAllChildren();
    /// Removes all children, with or without cleanup.
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    /// Removes this node from its parent with cleanup. May free this node: do not touch it afterwards
    /// unless you hold a reference.
    virtual void removeFromParent();
    /// Removes this node from its parent; `cleanup` stops its actions and scheduled callbacks.
    virtual void removeFromParentAndCleanup(bool cleanup);
    /// First child with `tag`, or null.
    Node* getChildByTag(int tag) const;
    /// First child named `name`, or null.
    Node* getChildByName(const std::string& name) const;
    /// First child with `tag`, cast to T (unchecked static cast), or null.
    template <class T> T* getChildByTag(int tag) const { return static_cast<T*>(getChildByTag(tag)); }
    /// First child named `name`, cast to T (unchecked static cast), or null.
    template <class T> T* getChildByName(const std::string& name) const
    {
        return static_cast<T*>(getChildByName(name));
    }
    /// Children ordered by local z order, then order of arrival.
    const std::vector<Node*>& getChildren() const;
    /// Number of children.
    size_t getChildrenCount() const { return _children.size(); }
    /// The parent, or null.
    Node* getParent() const { return _parent; }
    /// The scene at the root of this node's tree, or null when the root is not a scene.
    Scene* getScene() const;
    /// Moves `child` to a new local z order (it becomes the last of that z).
    virtual void reorderChild(Node* child, int localZOrder);
    /// Sorts the children when their order changed (done before every visit).
    virtual void sortAllChildren();

    // --- Identity ------------------------------------------------------------------------------------------
    /// Sets the local z order; the parent reorders its children.
    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return _localZOrder; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    /// Opaque user pointer; not owned.
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    /// A user object retained by the node (may be null).
    void setUserObject(Ref* object) { _userObject = object; }
    Ref* getUserObject() const { return _userObject.get(); }

    // --- Geometry ------------------------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void getPosition(float* x, float* y) const;
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    /// Normalised anchor point: (0,0) lower-left, (1,1) upper-right of the content.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    /// The anchor point in points (anchor times content size).
    const Vec2& getAnchorPointInPoints() const { return _anchorPointInPoints; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }
    /// Scales both axes by `scale`.
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    /// The scale; meaningful when both axes match (returns X otherwise).
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    /// Rotation in degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotationX; }
    /// Rotation of the x axis alone (a skew by rotation), degrees clockwise.
    virtual void setRotationSkewX(float degrees);
    float getRotationSkewX() const { return _rotationX; }
    /// Rotation of the y axis alone, degrees clockwise.
    virtual void setRotationSkewY(float degrees);
    float getRotationSkewY() const { return _rotationY; }
    /// Skew along x in degrees.
    virtual void setSkewX(float degrees);
    float getSkewX() const { return _skewX; }
    /// Skew along y in degrees.
    virtual void setSkewY(float degrees);
    float getSkewY() const { return _skewY; }
    /// When set, the position places the lower-left corner instead of the anchor point.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    /// Bounding box of the content in the parent's space.
    virtual Rect getBoundingBox() const;

    // --- Transforms and conversions ------------------------------------------------------------------------
    /// Maps this node's space to its parent's.
    virtual const AffineTransform& getNodeToParentTransform() const;
    /// Maps the parent's space to this node's.
    AffineTransform getParentToNodeTransform() const;
    /// Maps this node's space to world (scene) space.
    AffineTransform getNodeToWorldTransform() const;
    /// Maps world space to this node's space.
    AffineTransform getWorldToNodeTransform() const;
    /// World point to node space (origin at the lower-left of the content).
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    /// Node point to world space.
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// World point to node space relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    /// Anchor-relative node point to world space.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    /// The touch's location in node space.
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    /// The touch's location in node space relative to the anchor point.
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // --- Visibility and colour -----------------------------------------------------------------------------
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }
    /// Draws the quads of this node and its subtree together (Renderer::beginBatch): for a node of many small
    /// sprites (particles, snow flakes). The pixels and their order stay those of a plain visit.
    void setBatchedDrawing(bool batched) { _batchedDrawing = batched; }
    bool isBatchedDrawing() const { return _batchedDrawing; }
    /// Own opacity 0..255; the displayed opacity also carries the parent's when cascading.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _realOpacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    /// Own colour; the displayed colour also carries the parent's when cascading.
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    /// When enabled, children multiply their opacity by this node's displayed opacity.
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
    /// When enabled, children multiply their colour by this node's displayed colour.
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    /// Recomputes the displayed opacity from `parentOpacity`; drawables override to refresh vertex colours
    /// (call the base).
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    /// Recomputes the displayed colour from `parentColor`; drawables override (call the base).
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- Life cycle ----------------------------------------------------------------------------------------
    /// True between onEnter and onExit (the node is in the running scene).
    bool isRunning() const { return _running; }
    /// Called when the node joins the running scene; resumes its callbacks, actions and listeners.
    /// Overrides must call the base.
    virtual void onEnter();
    /// Called after a scene transition into the node's scene finished. Overrides call the base.
    virtual void onEnterTransitionDidFinish();
    /// Called when a transition out of the node's scene starts. Overrides call the base.
    virtual void onExitTransitionDidStart();
    /// Called when the node leaves the running scene; pauses its callbacks, actions and listeners.
    /// Overrides must call the base.
    virtual void onExit();
    /// Stops all actions and scheduled callbacks of this node and its descendants.
    virtual void cleanup();

    // --- Rendering seam ------------------------------------------------------------------------------------
    /// Walks this node: visible children with z < 0, then draw(), then the others. `parentTransform` maps the
    /// parent's space to frame-buffer pixels (y up).
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags);
    /// Draws this node alone; `transform` maps node space to frame-buffer pixels. Empty in Node.
    virtual void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags);

    // --- Scheduling ----------------------------------------------------------------------------------------
    /// Calls update(dt) every frame at priority 0.
    void scheduleUpdate();
    /// Calls update(dt) every frame; lower priorities run first.
    void scheduleUpdateWithPriority(int priority);
    /// Stops calling update(dt).
    void unscheduleUpdate();
    /// The per-frame callback, dt in seconds.
    virtual void update(float dt);
    /// Calls `callback` every frame under `key`.
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    /// Calls `callback` every `interval` seconds under `key` (0 = every frame).
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    /// Calls `callback` after `delay`, then every `interval`, `repeat` + 1 times in all (kRepeatForever: no end).
    void schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    /// Calls `callback` once after `delay` seconds.
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    /// Cancels the callback under `key`.
    void unschedule(const std::string& key);
    /// True when a callback is scheduled under `key`.
    bool isScheduled(const std::string& key) const;
    /// Cancels every scheduled callback of this node, update included.
    void unscheduleAllCallbacks();
    /// Pauses this node's scheduled callbacks, actions and event listeners.
    virtual void pause();
    /// Resumes this node's scheduled callbacks, actions and event listeners.
    virtual void resume();

    // --- Actions -------------------------------------------------------------------------------------------
    /// Runs `action` on this node (the action manager retains it); returns it.
    Action* runAction(Action* action);
    /// Stops and removes `action`.
    void stopAction(Action* action);
    /// Stops the first action with `tag`.
    void stopActionByTag(int tag);
    /// Stops every action with `tag`.
    void stopAllActionsByTag(int tag);
    /// Stops every action of this node.
    void stopAllActions();
    /// First running action with `tag`, or null.
    Action* getActionByTag(int tag) const;
    /// Number of running actions.
    size_t getNumberOfRunningActions() const;
    /// Number of running actions with `tag`.
    size_t getNumberOfRunningActionsByTag(int tag) const;

    // --- Animation seam ------------------------------------------------------------------------------------
    /// Shows `frame` (a SpriteFrame, passed as its Ref base); Animate calls it. Empty in Node: sprites override.
    virtual void setSpriteFrameForAnimation(Ref* frame);
    /// The frame shown now (a SpriteFrame as its Ref base), or null. Animate uses it to restore the original.
    virtual Ref* getSpriteFrameForAnimation() const;

    // --- Managers ------------------------------------------------------------------------------------------
    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }

    /// Prefer create(); a node made directly starts with a count of 1 owned by the caller.
    Node();

protected:
    /// Marks the cached transform stale.
    void setTransformDirty();
    /// Pushes this node's displayed opacity/colour to its children (when cascading).
    void updateCascadeOpacity();
    void updateCascadeColor();
    void disableCascadeOpacity();
    void disableCascadeColor();

    /// Transform state of the last visit (FLAGS_*), combined from the parent's.
    uint32_t processParentFlags(uint32_t parentFlags);

    mutable std::vector<Node*> _children;
    Node* _parent = nullptr;
    int _localZOrder = 0;
    unsigned _orderOfArrival = 0;
    mutable bool _reorderChildDirty = false;
    int _tag = INVALID_TAG;
    std::string _name;
    void* _userData = nullptr;
    RefPtr<Ref> _userObject;

    Vec2 _position;
    Vec2 _anchorPoint;
    Vec2 _anchorPointInPoints;
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotationX = 0.0f;
    float _rotationY = 0.0f;
    float _skewX = 0.0f;
    float _skewY = 0.0f;
    bool _ignoreAnchorPointForPosition = false;
    mutable AffineTransform _transform;
    mutable bool _transformDirty = true;
    bool _transformUpdated = true;
    bool _contentSizeDirty = true;

    bool _visible = true;
    bool _batchedDrawing = false;
    uint8_t _realOpacity = 255;
    uint8_t _displayedOpacity = 255;
    Color3B _realColor = Color3B::WHITE;
    Color3B _displayedColor = Color3B::WHITE;
    bool _cascadeOpacityEnabled = false;
    bool _cascadeColorEnabled = false;

    bool _running = false;
    bool _transitionFinished = false;

    RefPtr<Scheduler> _scheduler;
    RefPtr<ActionManager> _actionManager;
    RefPtr<EventDispatcher> _eventDispatcher;

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(size_t index, bool cleanup);
    void sortChildrenIfNeeded() const;
};

} // namespace engine
