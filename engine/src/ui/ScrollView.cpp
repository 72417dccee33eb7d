/*
 * A widget that scrolls one inner container node vertically by touch, by inertia or by code.
 * Children added to the view go into _inner, whose y position is the scroll offset: minOffset
 * shows the top of the content and maxOffset the bottom. Touches reach it either directly or
 * through interceptTouchEvent from child widgets; they drive dragTo, and releaseDrag then chooses
 * inertia, a spring back or rest. update advances whichever _mode is active once per frame, and
 * the position changes of dragging, inertia, springing and timed scrolling go through setOffset,
 * which sends events only for movement by the user.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Renderer.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{
namespace
{

constexpr float kInertiaDecay = 4.0f;     // per second: speed falls to about 2% in one second
constexpr float kOverscrollDecay = 24.0f; // per second, while inertia carries the content past a limit
constexpr float kMinInertiaSpeed = 20.0f; // points per second; slower releases just stop
constexpr float kSpringRate = 12.0f;      // per second: share of the remaining distance covered
constexpr float kDragResistance = 0.5f;   // past a limit with bounce, the content follows half the finger

} // namespace

ScrollView::ScrollView() = default;
ScrollView::~ScrollView() = default;

ScrollView* ScrollView::create()
{
    return createAutoreleased<ScrollView>();
}

bool ScrollView::init()
{
    if (!Widget::init())
        return false;
    _inner = Node::create();
    _inner->setAnchorPoint(Vec2(0.0f, 0.0f));
    _inner->setCascadeOpacityEnabled(true);
    _inner->setCascadeColorEnabled(true);
    // Calls Node's version by name, because this class's own addChild would try to put the
    // container inside itself.
    Node::addChild(_inner, 0);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContentSize(const Size& size)
{
    Widget::setContentSize(size);
    // May be called before init has made the container. A resize also takes the content back to
    // its top, as setInnerContainerSize does.
    if (_inner)
        setInnerContainerSize(_inner->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size)
{
    const Size view = getContentSize();
    // The container is at least as large as the view. The size is built in a local first, since
    // the argument may refer to the container's own size, as it does when setContentSize calls
    // this.
    Size s(std::max(size.width, view.width), std::max(size.height, view.height));
    _inner->setContentSize(s);
    // Aligns the top edges, as y grows upwards: a view of 400 and content of 1000 put the
    // container at -600.
    _inner->setPosition(Vec2(0.0f, view.height - s.height));
}

const Size& ScrollView::getInnerContainerSize() const
{
    return _inner->getContentSize();
}

void ScrollView::setInnerContainerPosition(const Vec2& position)
{
    _inner->setPosition(position);
}

const Vec2& ScrollView::getInnerContainerPosition() const
{
    return _inner->getPosition();
}

Rect ScrollView::getClippingWorldRect() const
{
    return getNodeToWorldTransform().applyToRect(Rect(0.0f, 0.0f, _contentSize.width, _contentSize.height));
}

float ScrollView::minOffset() const
{
    // The offset at which the top of the content meets the top of the view: 400 - 1000 = -600.
    // Content no taller than the view gives 0.
    return std::min(0.0f, _contentSize.height - _inner->getContentSize().height);
}

bool ScrollView::canScroll() const
{
    // Limits only movement by the user. The jump and scroll functions do not ask it, and BOTH
    // moves the content along y only.
    return _direction == Direction::VERTICAL || _direction == Direction::BOTH;
}

// --- Moving in code ------------------------------------------------------------------------------------------

void ScrollView::jumpToTop()
{
    jumpToPercentVertical(0.0f);
}
void ScrollView::jumpToBottom()
{
    jumpToPercentVertical(100.0f);
}

void ScrollView::jumpToPercentVertical(float percent)
{
    stopAutoScroll();
    float p = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    // Percent 0 is the top and 100 the bottom. With offsets from -600 to 0, 25 percent gives -450.
    // No scroll events are sent, since the user did not move it.
    setOffset(minOffset() + (maxOffset() - minOffset()) * p, false);
}

void ScrollView::scrollToTop(float seconds, bool attenuated)
{
    scrollToPercentVertical(0.0f, seconds, attenuated);
}
void ScrollView::scrollToBottom(float seconds, bool attenuated)
{
    scrollToPercentVertical(100.0f, seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated)
{
    float p = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    float target = minOffset() + (maxOffset() - minOffset()) * p;
    // Written this way round to catch NaN as well as zero and negative times. update divides by
    // the time, so startAuto must get a positive one.
    if (!(seconds > 0.0f))
    {
        stopAutoScroll();
        setOffset(target, false);
        return;
    }
    startAuto(target, seconds, attenuated);
}

float ScrollView::getScrolledPercentVertical() const
{
    float range = maxOffset() - minOffset();
    // Content that fits has no range to divide by and counts as being at the top.
    if (range <= 0.0f)
        return 0.0f;
    return std::clamp((_inner->getPositionY() - minOffset()) / range * 100.0f, 0.0f, 100.0f);
}

void ScrollView::stopAutoScroll()
{
    // Ends inertia, springing and timed scrolling alike, but a finger that is dragging keeps
    // control.
    if (_mode != Mode::DRAGGING)
        _mode = Mode::IDLE;
    _velocity = 0.0f;
}

void ScrollView::startAuto(float target, float seconds, bool attenuated)
{
    _mode = Mode::AUTO;
    _autoFrom = _inner->getPositionY();
    _autoTo = target;
    _autoTime = seconds;
    _autoElapsed = 0.0f;
    _autoAttenuated = attenuated;
    // A timed movement is not the user's, so a SCROLLING_ENDED still due from an earlier drag is
    // dropped.
    _userMoved = false;
}

// --- Moving by the user --------------------------------------------------------------------------------------

void ScrollView::notify(EventType type)
{
    if (_eventCallback)
        _eventCallback(this, type);
}

void ScrollView::setOffset(float y, bool byUser)
{
    const float old = _inner->getPositionY();
    // No movement means no event, for example when the finger pulls on against a limit without
    // bounce.
    if (y == old)
        return;
    _inner->setPositionY(y);
    if (!byUser)
        return;
    _userMoved = true;
    // A handler may remove the view from its parent, and the view is still used between the events
    // below.
    RefPtr<ScrollView> keep(this);
    notify(EventType::SCROLLING);
    // Compares the old and new offsets, so the event comes on reaching the limit and not on each
    // frame beyond it. With the limit at -600, going from -590 to -605 sends it, and from -605 to
    // -610 does not.
    if (y <= minOffset() && old > minOffset())
        notify(EventType::SCROLL_TO_TOP);
    if (y >= maxOffset() && old < maxOffset())
        notify(EventType::SCROLL_TO_BOTTOM);
}

void ScrollView::moveBy(float dy, bool byUser)
{
    if (!canScroll() || dy == 0.0f)
        return;
    float y = _inner->getPositionY();
    const float lo = minOffset(), hi = maxOffset();
    if (_bounceEnabled)
    {
        // Past a limit the content follows the finger at reduced speed; only the part beyond is reduced.
        float target = y + dy;
        if (dy < 0.0f && target < lo)
        {
            // The part of the move that still lies within the limit, which counts in full. With lo
            // at -300, y at -290 and dy of -30, 10 points are inside and the other 20 are halved,
            // so the target is -310. Once y is past the limit, inside is 0 and the whole move is
            // halved.
            const float inside = std::max(0.0f, y - lo);
            target = y - inside - (-dy - inside) * kDragResistance;
        }
        else if (dy > 0.0f && target > hi)
        {
            const float inside = std::max(0.0f, hi - y);
            target = y + inside + (dy - inside) * kDragResistance;
        }
        y = target;
    }
    else
    {
        y = std::clamp(y + dy, lo, hi);
    }
    setOffset(y, byUser);
}

// Only notes the touch and stops a running movement. The mode becomes DRAGGING in dragTo, at the
// first move that is passed on to the content.
void ScrollView::beginTracking(Touch* touch)
{
    _dragTouch = touch;
    _dragStart = touch->getLocation();
    _pendingDistance = 0.0f;
    _velocity = 0.0f;
    // A finger on the content catches it.
    if (_mode != Mode::DRAGGING)
        _mode = Mode::IDLE;
}

void ScrollView::dragTo(Touch* touch)
{
    // Both points are taken into the view's own space, so the content keeps up with the finger
    // even if the view or a parent is scaled.
    const float dy = convertToNodeSpace(touch->getLocation()).y - convertToNodeSpace(touch->getPreviousLocation()).y;
    _mode = Mode::DRAGGING;
    // Several moves may arrive between two frames; they add up here until update turns them into a
    // speed.
    _pendingDistance += dy;
    moveBy(dy, true);
}

void ScrollView::releaseDrag()
{
    _dragTouch = nullptr;
    _dragFromChild = false;
    if (_mode != Mode::DRAGGING)
        return;
    // _velocity is the smoothed speed from the last update. A finger that rested before lifting
    // has let it fade, so the content settles instead of flying on.
    if (_inertiaEnabled && std::fabs(_velocity) >= kMinInertiaSpeed && canScroll())
        _mode = Mode::INERTIA;
    else
        settle();
}

void ScrollView::settle()
{
    const float y = _inner->getPositionY();
    // Outside the limits the movement is not over yet. SCROLLING_ENDED waits, because _userMoved
    // stays set until the spring has finished and settle is called again.
    if (_bounceEnabled && (y < minOffset() || y > maxOffset()))
    {
        _mode = Mode::SPRING_BACK;
        return;
    }
    _mode = Mode::IDLE;
    _velocity = 0.0f;
    if (_userMoved)
    {
        // Cleared before the event is sent, so that a handler which moves the view does not have
        // its own change overwritten afterwards.
        _userMoved = false;
        notify(EventType::SCROLLING_ENDED);
    }
}

void ScrollView::update(float dt)
{
    // Also turns away NaN. The DRAGGING case divides by dt.
    if (!(dt > 0.0f))
        return;
    // The cases below go on using members after the handlers have run, and a handler may release
    // the view.
    RefPtr<ScrollView> keep(this);
    const float lo = minOffset(), hi = maxOffset();
    switch (_mode)
    {
    case Mode::IDLE:
        break;
    case Mode::DRAGGING:
    {
        // The finger's speed, smoothed over a few frames; a still finger lets it fade.
        const float sample = _pendingDistance / dt;
        // Half the old speed and half the new sample. Moving 10 points in each frame of 1/60
        // second is 600 points per second, so the value goes 300, 450, 525; with a still finger it
        // halves every frame.
        _velocity = 0.5f * _velocity + 0.5f * sample;
        _pendingDistance = 0.0f;
        break;
    }
    case Mode::INERTIA:
    {
        float y = _inner->getPositionY() + _velocity * dt;
        const bool outside = y < lo || y > hi;
        // Without bounce the content stops dead at the limit, and the movement ends in this same
        // frame.
        if (!_bounceEnabled && outside)
        {
            setOffset(std::clamp(y, lo, hi), true);
            _velocity = 0.0f;
            settle();
            break;
        }
        setOffset(y, true);
        // The exponential makes the slowing depend on elapsed time and not on the frame rate: two
        // frames of dt/2 slow it as much as one of dt. Past a limit it brakes six times harder,
        // and settle then starts the spring.
        _velocity *= std::exp(-(outside ? kOverscrollDecay : kInertiaDecay) * dt);
        if (std::fabs(_velocity) < kMinInertiaSpeed)
            settle();
        break;
    }
    case Mode::SPRING_BACK:
    {
        const float y = _inner->getPositionY();
        const float target = std::clamp(y, lo, hi);
        // Covers a share of the remaining distance: at 1/60 second that is a fifth, so 10 points
        // outside becomes 8. The min keeps a long frame from overshooting.
        float next = y + (target - y) * std::min(1.0f, kSpringRate * dt);
        // Shares of a remainder would take very long to reach the target exactly, so the last half
        // point is closed in one step. The comparison below relies on next being exactly target.
        if (std::fabs(target - next) < 0.5f)
            next = target;
        setOffset(next, true);
        if (next == target)
        {
            // y is the offset before this step and still lies outside, so it tells which end the
            // content came back from.
            notify(y > hi ? EventType::BOUNCE_BOTTOM : EventType::BOUNCE_TOP);
            settle();
        }
        break;
    }
    case Mode::AUTO:
    {
        _autoElapsed += dt;
        float t = std::min(1.0f, _autoElapsed / _autoTime);
        // Cubic ease out, fast at first and slow at the end: half way through the time, 1 - 0.5 *
        // 0.5 * 0.5 = 0.875 of the distance is done. Both forms reach exactly 1 at the end.
        float eased = _autoAttenuated ? 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t) : t;
        setOffset(_autoFrom + (_autoTo - _autoFrom) * eased, false);
        if (t >= 1.0f)
            _mode = Mode::IDLE;
        break;
    }
    }
}

void ScrollView::onEnter()
{
    Widget::onEnter();
    scheduleUpdate();
}

void ScrollView::onExit()
{
    unscheduleUpdate();
    // The end of a touch may not arrive after the view has left the scene, and a leftover
    // _dragTouch would keep a new touch from being tracked. Inertia, springing and timed scrolling
    // keep their mode and go on when the view enters again.
    _dragTouch = nullptr;
    _dragFromChild = false;
    if (_mode == Mode::DRAGGING)
        _mode = Mode::IDLE;
    Widget::onExit();
}

// --- Touches -------------------------------------------------------------------------------------------------

bool ScrollView::onTouchBegan(Touch* touch, Event* event)
{
    if (!Widget::onTouchBegan(touch, event))
        return false;
    // If a child's touch is already being followed, the new one is claimed by the widget but does
    // not move the content.
    if (!_dragTouch)
    {
        beginTracking(touch);
        _dragFromChild = false;
    }
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event)
{
    Widget::onTouchMoved(touch, event);
    if (touch == _dragTouch && !_dragFromChild)
        dragTo(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event)
{
    Widget::onTouchEnded(touch, event);
    if (touch == _dragTouch)
        releaseDrag();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event)
{
    Widget::onTouchCancelled(touch, event);
    if (touch == _dragTouch)
        releaseDrag();
}

// Lets a drag that starts on a child widget scroll the view. At first the touch is only watched;
// once it has moved further than _childCancelDistance the child's press is cancelled, and later
// moves drag the content.
void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    if (sender == this)
        return;
    switch (type)
    {
    case TouchEventType::BEGAN:
        if (!_dragTouch && _touchEnabled && _enabled)
        {
            beginTracking(touch);
            _dragFromChild = true;
        }
        break;
    case TouchEventType::MOVED:
        if (touch != _dragTouch)
            break;
        if (_dragFromChild)
        {
            const Vec2 d = touch->getLocation() - _dragStart;
            // Only distance along the scroll direction counts, so a sideways move, or a view that
            // cannot scroll, leaves the touch with the child.
            const float along = canScroll() ? std::fabs(d.y) : 0.0f;
            if (along > _childCancelDistance)
            {
                // Cleared before cancelTouch, whose handlers may call back into this view and
                // should find the touch already taken over.
                _dragFromChild = false;
                sender->cancelTouch();
            }
        }
        else if (_trackedTouch != touch) // a touch the view claimed itself moves it through onTouchMoved
        {
            dragTo(touch);
        }
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        if (touch == _dragTouch)
            releaseDrag();
        break;
    }
}

// --- Children ------------------------------------------------------------------------------------------------

void ScrollView::addChild(Node* child)
{
    _inner->addChild(child);
}
void ScrollView::addChild(Node* child, int localZOrder)
{
    _inner->addChild(child, localZOrder);
}
void ScrollView::addChild(Node* child, int localZOrder, int tag)
{
    _inner->addChild(child, localZOrder, tag);
}
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name)
{
    _inner->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup)
{
    // A child added through this class has _inner as its parent. Anything else, including _inner
    // itself, is left to Widget.
    if (child && child->getParent() == _inner)
        _inner->removeChild(child, cleanup);
    else
        Widget::removeChild(child, cleanup);
}

void ScrollView::removeAllChildren()
{
    // Empties the container but keeps the container itself, which the other methods use without a
    // null check.
    _inner->removeAllChildren();
}
void ScrollView::removeAllChildrenWithCleanup(bool cleanup)
{
    _inner->removeAllChildrenWithCleanup(cleanup);
}

// --- Drawing -------------------------------------------------------------------------------------------------

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    if (!isVisible())
        return;
    // Needed for the clip rectangle and the scroll bar only; Widget::visit takes the parent's
    // transform, and passing this one would apply the view's own twice.
    const AffineTransform transform = parentTransform * getNodeToParentTransform();
    const Rect view(0.0f, 0.0f, _contentSize.width, _contentSize.height);
    if (_clippingEnabled)
        renderer.pushClipRect(transform.applyToRect(view));
    // The scroll bar is drawn after this call, so that it comes over the content, and before the
    // clip is popped, so that it stays within the view.
    Widget::visit(renderer, parentTransform, parentFlags);
    const float innerHeight = _inner->getContentSize().height;
    if (_scrollBarEnabled && innerHeight > view.size.height && view.size.height > 0.0f)
    {
        // The bar has the same share of the view as the view has of the content. A view of 400
        // with content of 1000 gives a bar of 160 and a travel of 240, and at 25 percent the bar
        // stands at y 180.
        const float barHeight = view.size.height * view.size.height / innerHeight;
        const float travel = view.size.height - barHeight;
        // Percent 0 (top) puts the bar at the top of the view.
        const float y = travel * (1.0f - getScrolledPercentVertical() / 100.0f);
        const uint8_t alpha = static_cast<uint8_t>(_scrollBarOpacity * getDisplayedOpacity() / 255u);
        renderer.drawRect(Rect(view.size.width - _scrollBarWidth, y, _scrollBarWidth, barHeight),
                          Color4B(_scrollBarColor, alpha), transform, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    }
    // Must match the push above under the same condition, or the clip would stay on for nodes
    // drawn later.
    if (_clippingEnabled)
        renderer.popClipRect();
}

void ScrollView::draw(Renderer& renderer, const AffineTransform& transform, uint32_t)
{
    if (_backgroundType != BackGroundColorType::SOLID)
        return;
    // The background's own opacity is scaled by that of the node: 128 with a displayed opacity of
    // 128 gives 64.
    const uint8_t alpha = static_cast<uint8_t>(_backgroundOpacity * getDisplayedOpacity() / 255u);
    if (alpha == 0)
        return;
    renderer.drawRect(Rect(0.0f, 0.0f, _contentSize.width, _contentSize.height), Color4B(_backgroundColor, alpha),
                      transform, BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

} // namespace engine::ui
