/*
 * Keeps a tree of nodes and drives its geometry, inherited opacity and colour, life cycle and
 * drawing, and passes scheduling, actions and event pausing on to the shared managers. A parent
 * owns one reference to each child, while the child's _parent is a plain back pointer that is
 * cleared on removal. Setters mostly mark state dirty; sorting and matrices are worked out on the
 * next read or visit. Joining a running parent triggers onEnter and leaving it triggers onExit,
 * which resume and pause the node's callbacks, actions and listeners. Since such callbacks may
 * change the tree, the life cycle loops walk a copy of the child list.
 */
#include "engine/Node.h"
#include "engine/Renderer.h"

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

// Shared by all parents and raised on each insert or reorder. It breaks ties between equal z
// orders, which std::sort would not keep in insertion order by itself.
unsigned s_globalOrderOfArrival = 0;

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// A copy of the children that keeps them alive while callbacks run and possibly change the list.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children)
{
    // A child in the copy may have left its parent meanwhile, so the loops check _parent or the
    // live list before acting on it.
    return std::vector<RefPtr<Node>>(children.begin(), children.end());
}

} // namespace

Node::Node()
{
    // The other methods use these three managers without a null check, so the Director has to
    // supply them before a node is created.
    Director* director = Director::getInstance();
    _scheduler = director->getScheduler();
    _actionManager = director->getActionManager();
    _eventDispatcher = director->getEventDispatcher();
}

// No exit callbacks run here. A child that someone else still references outlives this node, so
// its _parent is cleared before the release. Actions, scheduled callbacks and listeners are
// registered under this address and must go too, or they would later reach a freed node.
Node::~Node()
{
    for (Node* child : _children)
    {
        child->_parent = nullptr;
        child->release();
    }
    _children.clear();
    _actionManager->dropActionsOfDeletedTarget(this);
    _scheduler->unscheduleAllForTarget(this);
    _eventDispatcher->removeEventListenersForTarget(this);
}

Node* Node::create()
{
    return createAutoreleased<Node>();
}

bool Node::init()
{
    return true;
}

// --- Children --------------------------------------------------------------------------------------------------

void Node::addChild(Node* child)
{
    // Keeps the z order the child already has.
    if (child)
        addChild(child, child->_localZOrder);
}

void Node::addChild(Node* child, int localZOrder)
{
    // A child that already has a parent is ignored without a message; it must be removed from
    // there first.
    if (!child || child->_parent || child == this)
        return;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    // Checked before the tag is written, so a refused child keeps its old tag.
    if (!child || child->_parent || child == this)
        return;
    child->_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (!child || child->_parent || child == this)
        return;
    child->_name = name;
    insertChild(child, localZOrder);
}

// Links the child completely, with parent, order, opacity and colour, before any enter callback
// runs, so that onEnter sees a finished tree. Callers must already have checked that the child has
// no parent.
void Node::insertChild(Node* child, int localZOrder)
{
    // This is the parent's one reference; removal or the destructor gives it back.
    child->retain();
    _children.push_back(child);
    _reorderChildDirty = true;
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = ++s_globalOrderOfArrival;
    child->_parent = this;
    child->setTransformDirty();
    EventDispatcher::markSceneGraphDirty();

    // 255 and white are the neutral factors: multiplying by them leaves the child's own values
    // unchanged.
    child->updateDisplayedOpacity(_cascadeOpacityEnabled ? _displayedOpacity : 255);
    child->updateDisplayedColor(_cascadeColorEnabled ? _displayedColor : Color3B::WHITE);

    if (_running && !child->_running)
    {
        // onEnter may remove the child again, which could drop its last reference, hence the local
        // one and the second look at _parent. If this node is still in a transition, the child
        // gets its finish call later, when onEnterTransitionDidFinish() walks the children.
        RefPtr<Node> keep(child);
        child->onEnter();
        if (_transitionFinished && child->_parent == this)
            child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child)
        return;
    // A node that is not a child of this one is ignored.
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end())
        detachChild(static_cast<size_t>(it - _children.begin()), cleanup);
}

void Node::detachChild(size_t index, bool cleanup)
{
    RefPtr<Node> child(_children[index]);
    // Exit callbacks may change this node's children (even remove the child itself): look it up again after.
    if (child->_running)
    {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup, actions and scheduled callbacks stay registered but paused by onExit, and
    // carry on when the node enters again.
    if (cleanup)
        child->cleanup();
    auto it = std::find(_children.begin(), _children.end(), child.get());
    // Not found means that a callback has already removed the child and released the parent's
    // reference. Releasing again here would take a reference that belongs to someone else.
    if (it == _children.end())
        return;
    _children.erase(it);
    child->_parent = nullptr;
    // With no parent left, the displayed values go back to the child's own opacity and colour.
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(Color3B::WHITE);
    EventDispatcher::markSceneGraphDirty();
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    // Removes just the first match in draw order; others with the same tag stay.
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

void Node::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // Works in two passes: first all children exit and clean up while still attached, then they
    // are unlinked. Children added by those callbacks are not in the copy and therefore stay.
    auto children = snapshot(_children);
    for (auto& child : children)
    {
        if (child->_parent != this)
            continue;
        if (child->_running)
        {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup)
            child->cleanup();
    }
    for (auto& child : children)
    {
        auto it = std::find(_children.begin(), _children.end(), child.get());
        // A callback may have removed this child itself, in which case its reference is already
        // released.
        if (it == _children.end())
            continue;
        _children.erase(it);
        child->_parent = nullptr;
        child->updateDisplayedOpacity(255);
        child->updateDisplayedColor(Color3B::WHITE);
        child->release();
    }
    EventDispatcher::markSceneGraphDirty();
}

void Node::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    // The parent's reference may be the last one, so nothing may touch this node after the call.
    if (_parent)
        _parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const
{
    for (Node* child : getChildren())
        if (child->_tag == tag)
            return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : getChildren())
        if (child->_name == name)
            return child;
    return nullptr;
}

// Climbs to the topmost node and returns null if that is not a Scene, as in a subtree that has not
// been attached to one.
Scene* Node::getScene() const
{
    const Node* root = this;
    while (root->_parent)
        root = root->_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

const std::vector<Node*>& Node::getChildren() const
{
    // Sorts first, so callers see draw order. They get the live list, not a copy: adding or
    // removing children while iterating over it invalidates the iterators.
    sortChildrenIfNeeded();
    return _children;
}

void Node::sortChildrenIfNeeded() const
{
    if (!_reorderChildDirty)
        return;
    // Lower z first, then earlier arrival. Children given as (z, arrival) (0, 5), (0, 3), (-1, 9)
    // end up as (-1, 9), (0, 3), (0, 5).
    std::sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        return a->_localZOrder != b->_localZOrder ? a->_localZOrder < b->_localZOrder
                                                  : a->_orderOfArrival < b->_orderOfArrival;
    });
    _reorderChildDirty = false;
}

void Node::sortAllChildren()
{
    sortChildrenIfNeeded();
}

void Node::reorderChild(Node* child, int localZOrder)
{
    if (!child || child->_parent != this)
        return;
    child->_localZOrder = localZOrder;
    // A new arrival number puts the child after all siblings with the same z, even if its z did
    // not change.
    child->_orderOfArrival = ++s_globalOrderOfArrival;
    _reorderChildDirty = true;
    EventDispatcher::markSceneGraphDirty();
}

void Node::setLocalZOrder(int localZOrder)
{
    // Unlike reorderChild(), setting the same value again does not move the node among its equals.
    if (localZOrder == _localZOrder)
        return;
    if (_parent)
        _parent->reorderChild(this, localZOrder);
    else
        _localZOrder = localZOrder;
}

// --- Geometry --------------------------------------------------------------------------------------------------

void Node::setTransformDirty()
{
    // Two flags because two readers clear them separately: getNodeToParentTransform() clears the
    // first when it rebuilds the matrix, processParentFlags() the second during a visit. With a
    // single flag, reading the matrix between a move and the next frame would hide the move from
    // drawing.
    _transformDirty = true;
    _transformUpdated = true;
}

void Node::setPosition(const Vec2& position)
{
    if (position == _position)
        return;
    _position = position;
    setTransformDirty();
}

void Node::getPosition(float* x, float* y) const
{
    if (x)
        *x = _position.x;
    if (y)
        *y = _position.y;
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    if (anchor == _anchorPoint)
        return;
    _anchorPoint = anchor;
    // The anchor is a fraction of the content size, and this is the same point in node units: size
    // 200x100 with anchor (0.5, 0.5) gives (100, 50). setContentSize() has to recompute it as
    // well.
    _anchorPointInPoints = {_contentSize.width * anchor.x, _contentSize.height * anchor.y};
    setTransformDirty();
}

void Node::setContentSize(const Size& size)
{
    if (size == _contentSize)
        return;
    _contentSize = size;
    _anchorPointInPoints = {size.width * _anchorPoint.x, size.height * _anchorPoint.y};
    _contentSizeDirty = true;
    setTransformDirty();
}

void Node::setScale(float scale)
{
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY)
{
    if (scaleX == _scaleX && scaleY == _scaleY)
        return;
    _scaleX = scaleX;
    _scaleY = scaleY;
    setTransformDirty();
}

void Node::setScaleX(float scaleX)
{
    setScale(scaleX, _scaleY);
}

void Node::setScaleY(float scaleY)
{
    setScale(_scaleX, scaleY);
}

void Node::setRotation(float degrees)
{
    // Both angles are compared because the skew setters can make them differ.
    if (degrees == _rotationX && degrees == _rotationY)
        return;
    _rotationX = _rotationY = degrees;
    setTransformDirty();
}

void Node::setRotationSkewX(float degrees)
{
    if (degrees == _rotationX)
        return;
    _rotationX = degrees;
    setTransformDirty();
}

void Node::setRotationSkewY(float degrees)
{
    if (degrees == _rotationY)
        return;
    _rotationY = degrees;
    setTransformDirty();
}

void Node::setSkewX(float degrees)
{
    if (degrees == _skewX)
        return;
    _skewX = degrees;
    setTransformDirty();
}

void Node::setSkewY(float degrees)
{
    if (degrees == _skewY)
        return;
    _skewY = degrees;
    setTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    if (ignore == _ignoreAnchorPointForPosition)
        return;
    _ignoreAnchorPointForPosition = ignore;
    setTransformDirty();
}

Rect Node::getBoundingBox() const
{
    // The result is in the parent's coordinates and covers this node's own content size; children
    // that stick out are not counted.
    return getNodeToParentTransform().applyToRect(Rect(0.0f, 0.0f, _contentSize.width, _contentSize.height));
}

const AffineTransform& Node::getNodeToParentTransform() const
{
    if (!_transformDirty)
        return _transform;

    // Rotation is clockwise: rotating the x axis by +90 degrees points it down. The x rotation turns the
    // y axis (a horizontal skew), the y rotation turns the x axis.
    float cx = 1.0f, sx = 0.0f, cy = 1.0f, sy = 0.0f;
    if (_rotationX != 0.0f || _rotationY != 0.0f)
    {
        cx = std::cos(_rotationX * kDegToRad);
        sx = std::sin(_rotationX * kDegToRad);
        cy = std::cos(_rotationY * kDegToRad);
        sy = std::sin(_rotationY * kDegToRad);
    }
    // (a, b) is where the x axis goes and (c, d) where the y axis goes. At 90 degrees and scale 1
    // that is (0, -1) and (1, 0), a clockwise quarter turn.
    AffineTransform m{cy * _scaleX, -sy * _scaleX, sx * _scaleY, cx * _scaleY, 0.0f, 0.0f};
    if (_skewX != 0.0f || _skewY != 0.0f)
    {
        AffineTransform skew{1.0f, std::tan(_skewY * kDegToRad), std::tan(_skewX * kDegToRad), 1.0f, 0.0f, 0.0f};
        // The right-hand matrix acts first, so points are skewed before they are scaled and
        // rotated.
        m = m * skew;
    }
    Vec2 origin = _position;
    // Moving the origin by the unscaled anchor puts the bottom left corner on the position when
    // there is no scale, rotation or skew, while these still act around the anchor.
    if (_ignoreAnchorPointForPosition)
        origin += _anchorPointInPoints;
    const Vec2& ap = _anchorPointInPoints;
    // Picks the translation that puts the anchor exactly on origin. Position (300, 200), anchor
    // (100, 50) and scale 2 give tx = 300 - 200 = 100 and ty = 200 - 100 = 100.
    m.tx = origin.x - (m.a * ap.x + m.c * ap.y);
    m.ty = origin.y - (m.b * ap.x + m.d * ap.y);
    _transform = m;
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getParentToNodeTransform() const
{
    return getNodeToParentTransform().inverted();
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, because a point passes through the nearest parent
    // first and the root last.
    for (const Node* p = _parent; p; p = p->_parent)
        t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const
{
    return getNodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    // Measured from the anchor instead of the bottom left corner.
    return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const
{
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const
{
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

// --- Visibility and colour -------------------------------------------------------------------------------------

void Node::setVisible(bool visible)
{
    _visible = visible;
}

void Node::setOpacity(uint8_t opacity)
{
    // The node's own value is kept apart from the displayed one, so it survives changes in the
    // parents.
    _realOpacity = opacity;
    updateCascadeOpacity();
}

void Node::setColor(const Color3B& color)
{
    _realColor = color;
    updateCascadeColor();
}

void Node::updateCascadeOpacity()
{
    uint8_t parentOpacity = 255;
    // A parent that does not cascade counts as fully opaque here.
    if (_parent && _parent->isCascadeOpacityEnabled())
        parentOpacity = _parent->getDisplayedOpacity();
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateCascadeColor()
{
    Color3B parentColor = Color3B::WHITE;
    if (_parent && _parent->isCascadeColorEnabled())
        parentColor = _parent->getDisplayedColor();
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity)
{
    // The product is computed as int, so it cannot overflow a byte, and the division rounds down:
    // 128 under a parent at 128 gives 16384 / 255 = 64. The walk goes on below this node only
    // while cascading is enabled.
    _displayedOpacity = static_cast<uint8_t>(_realOpacity * parentOpacity / 255);
    if (_cascadeOpacityEnabled)
        for (Node* child : _children)
            child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    _displayedColor.r = static_cast<uint8_t>(_realColor.r * parentColor.r / 255);
    _displayedColor.g = static_cast<uint8_t>(_realColor.g * parentColor.g / 255);
    _displayedColor.b = static_cast<uint8_t>(_realColor.b * parentColor.b / 255);
    if (_cascadeColorEnabled)
        for (Node* child : _children)
            child->updateDisplayedColor(_displayedColor);
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    if (enabled == _cascadeOpacityEnabled)
        return;
    _cascadeOpacityEnabled = enabled;
    if (enabled)
        updateCascadeOpacity();
    else
        disableCascadeOpacity();
}

void Node::setCascadeColorEnabled(bool enabled)
{
    if (enabled == _cascadeColorEnabled)
        return;
    _cascadeColorEnabled = enabled;
    if (enabled)
        updateCascadeColor();
    else
        disableCascadeColor();
}

void Node::disableCascadeOpacity()
{
    // Hands the children the neutral factor so they return to their own opacity. This node's
    // displayed opacity stays, as it depends on the parent's setting and not on its own.
    for (Node* child : _children)
        child->updateDisplayedOpacity(255);
}

void Node::disableCascadeColor()
{
    for (Node* child : _children)
        child->updateDisplayedColor(Color3B::WHITE);
}

// --- Life cycle ------------------------------------------------------------------------------------------------

void Node::onEnter()
{
    // Stays false until onEnterTransitionDidFinish(), so insertChild() knows not to send the
    // finish call to a new child too early.
    _transitionFinished = false;
    // Running first, so children added by a child's onEnter enter through addChild.
    _running = true;
    EventDispatcher::markSceneGraphDirty();
    // Children that a sibling's onEnter has just added are already running and must not enter
    // twice.
    for (auto& child : snapshot(_children))
        if (child->_parent == this && !child->_running)
            child->onEnter();
    resume();
}

void Node::onEnterTransitionDidFinish()
{
    _transitionFinished = true;
    for (auto& child : snapshot(_children))
        if (child->_parent == this)
            child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart()
{
    for (auto& child : snapshot(_children))
        if (child->_parent == this)
            child->onExitTransitionDidStart();
}

void Node::onExit()
{
    // The flag drops before the children exit, so a child added by one of their callbacks does not
    // enter a node that is leaving.
    pause();
    _running = false;
    for (auto& child : snapshot(_children))
        if (child->_parent == this && child->_running)
            child->onExit();
}

void Node::cleanup()
{
    // Covers the whole subtree but leaves event listeners registered; the destructor removes
    // those.
    stopAllActions();
    unscheduleAllCallbacks();
    for (auto& child : snapshot(_children))
        if (child->_parent == this)
            child->cleanup();
}

// --- Rendering -------------------------------------------------------------------------------------------------

uint32_t Node::processParentFlags(uint32_t parentFlags)
{
    // The parent's flags are passed on, so moving one node marks everything below it. The node's
    // own flags are cleared once reported and therefore show up in a single visit.
    uint32_t flags = parentFlags;
    if (_transformUpdated)
        flags |= FLAGS_TRANSFORM_DIRTY;
    if (_contentSizeDirty)
        flags |= FLAGS_CONTENT_SIZE_DIRTY;
    _transformUpdated = false;
    _contentSizeDirty = false;
    return flags;
}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    // Returns before the flags are read, so a change made to this node while hidden is still
    // reported once it is visible again.
    if (!_visible)
        return;
    uint32_t flags = processParentFlags(parentFlags);
    AffineTransform transform = parentTransform * getNodeToParentTransform();
    // The walk below reads _children directly and stops at the first z order of 0 or more, so the
    // list must be sorted first. Children with z -1, 0 and 3 give the order -1, this node, 0, 3.
    sortChildrenIfNeeded();
    // The batch covers the node and its whole subtree. A return added before the end of this
    // method would leave it open.
    if (_batchedDrawing)
        renderer.beginBatch();

    // Index walk with a reference on each child: a draw or visit that changes the tree cannot free what we use.
    size_t i = 0;
    for (; i < _children.size(); ++i)
    {
        if (_children[i]->_localZOrder >= 0)
            break;
        RefPtr<Node> child(_children[i]);
        child->visit(renderer, transform, flags);
    }
    draw(renderer, transform, flags);
    for (; i < _children.size(); ++i)
    {
        RefPtr<Node> child(_children[i]);
        child->visit(renderer, transform, flags);
    }
    if (_batchedDrawing)
        renderer.endBatch();
}

void Node::draw(Renderer&, const AffineTransform&, uint32_t) {}

// --- Scheduling ------------------------------------------------------------------------------------------------

void Node::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority)
{
    // Starts paused if the node is not running; resume() in onEnter() then sets it going. The
    // lambda holds a plain this, which is why the destructor has to unschedule.
    _scheduler->scheduleUpdate(this, priority, !_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate()
{
    _scheduler->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key)
{
    schedule(callback, 0.0f, kRepeatForever, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key)
{
    schedule(callback, interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                    const std::string& key)
{
    // The key together with this node identifies the callback; unschedule() and isScheduled() need
    // the same key.
    _scheduler->schedule(callback, this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key)
{
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key)
{
    _scheduler->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const
{
    return _scheduler->isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllCallbacks()
{
    bool paused = _scheduler->isTargetPaused(this);
    _scheduler->unscheduleAllForTarget(this);
    // Forgetting the callbacks must not forget that the node is paused.
    if (paused)
        _scheduler->pauseTarget(this);
}

void Node::pause()
{
    // Affects this node alone. Children are paused or resumed through their own onExit and
    // onEnter, so calling pause() by hand leaves them going, and _running does not change.
    _scheduler->pauseTarget(this);
    _actionManager->pauseTarget(this);
    _eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::resume()
{
    _scheduler->resumeTarget(this);
    _actionManager->resumeTarget(this);
    _eventDispatcher->resumeEventListenersForTarget(this);
}

// --- Actions ---------------------------------------------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    // An action given to a node that is not running waits, paused, until the node enters. Null is
    // passed straight back to the caller.
    if (action)
        _actionManager->addAction(action, this, !_running);
    return action;
}

void Node::stopAction(Action* action)
{
    // Identified by the action alone, while the tag calls also pass this node and so are limited
    // to it.
    _actionManager->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    _actionManager->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag)
{
    _actionManager->removeAllActionsByTag(tag, this);
}

void Node::stopAllActions()
{
    _actionManager->removeAllActionsFromTarget(this);
}

Action* Node::getActionByTag(int tag) const
{
    return _actionManager->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const
{
    return _actionManager->getNumberOfRunningActionsInTarget(this);
}

size_t Node::getNumberOfRunningActionsByTag(int tag) const
{
    return _actionManager->getNumberOfRunningActionsInTargetByTag(this, tag);
}

void Node::setSpriteFrameForAnimation(Ref*) {}

Ref* Node::getSpriteFrameForAnimation() const
{
    return nullptr;
}

} // namespace engine
