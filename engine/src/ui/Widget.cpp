/*
 * Follows one touch at a time and turns it into a highlight, notices to ancestor widgets, and
 * touch and click callbacks. setTouchEnabled registers the listener, onTouchBegan claims a touch
 * in _trackedTouch, and later phases ignore other touches. Ancestors hear of a phase before the
 * widget's own callback, so the handlers check afterwards whether the touch was cancelled or
 * dropped meanwhile. _bright, _brightStyle and _highlighted together choose which
 * onPressStateChanged hook a subclass gets.
 */
#include "engine/ui/Widget.h"

#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Touch.h"

#include "ui/TouchReach.h"

namespace engine::ui
{

Widget::Widget() = default;

Widget::~Widget()
{
    // The listener's lambdas hold a bare this, so it must not stay registered after the widget is
    // gone.
    if (_touchListener && _touchListener->isRegistered() && getEventDispatcher())
        getEventDispatcher()->removeEventListener(_touchListener.get());
}

Widget* Widget::create()
{
    return createAutoreleased<Widget>();
}

bool Widget::init()
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // A widget's pictures are its children: they fade and tint with it.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setBright(true);
    return true;
}

void Widget::setEnabled(bool enabled)
{
    // Blocks new touches and makes a held one end as cancelled; setBright alone changes only the
    // look.
    _enabled = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright)
{
    _bright = bright;
    if (_bright)
    {
        // setBrightStyle ignores an unchanged style. Without this reset, a widget that was NORMAL
        // before being dimmed would keep its disabled look when brightened again.
        _brightStyle = BrightStyle::NONE;
        setBrightStyle(_highlighted ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
    }
    else
    {
        onPressStateChangedToDisabled();
    }
}

void Widget::setBrightStyle(BrightStyle style)
{
    if (_brightStyle == style)
        return;
    _brightStyle = style;
    if (style == BrightStyle::NORMAL)
        onPressStateChangedToNormal();
    else if (style == BrightStyle::HIGHLIGHT)
        onPressStateChangedToPressed();
}

void Widget::setHighlighted(bool highlighted)
{
    if (highlighted == _highlighted)
        return;
    _highlighted = highlighted;
    // While dimmed, the highlight is only remembered; setBright(true) picks it up later.
    if (_bright)
        setBrightStyle(_highlighted ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
    else
        onPressStateChangedToDisabled();
}

void Widget::setTouchEnabled(bool enabled)
{
    if (enabled == _touchEnabled)
        return;
    _touchEnabled = enabled;
    EventDispatcher* dispatcher = getEventDispatcher();
    if (!dispatcher)
        return;
    if (enabled)
    {
        _touchListener = EventListenerTouchOneByOne::create();
        _touchListener->setSwallowTouches(_swallowTouches);
        // The handlers are virtual, so an override such as Slider::onTouchBegan is what runs.
        _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        _touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        _touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        _touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        dispatcher->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
    }
    else
    {
        if (_touchListener && _touchListener->isRegistered())
            dispatcher->removeEventListener(_touchListener.get());
        _touchListener.reset();
        // A leftover tracked touch would make onTouchBegan refuse every touch after enabling
        // again.
        _trackedTouch = nullptr;
        _touchCancelled = false;
        setHighlighted(false);
    }
}

void Widget::setSwallowTouches(bool swallow)
{
    // Kept in the field as well, so a listener created later starts with the same setting.
    _swallowTouches = swallow;
    if (_touchListener)
        _touchListener->setSwallowTouches(swallow);
}

bool Widget::hitTest(const Vec2& worldPoint) const
{
    // Testing in local space makes the widget's own position, scale and rotation count.
    Vec2 p = convertToNodeSpace(worldPoint);
    return Rect(0, 0, _contentSize.width, _contentSize.height).containsPoint(p);
}

bool Widget::isTouchReachable(const Vec2& worldPoint) const
{
    return ui::isTouchReachable(this, worldPoint);
}

bool Widget::onTouchBegan(Touch* touch, Event*)
{
    // A second finger is refused while one is tracked.
    if (_trackedTouch || !_touchEnabled || !_enabled)
        return false;
    const Vec2 p = touch->getLocation();
    if (!isTouchReachable(p) || !hitTest(p))
        return false;
    RefPtr<Widget> keep(this); // a callback may remove this widget from the tree
    // The state is set before any callback runs, since cancelTouch does nothing without a tracked
    // touch.
    _trackedTouch = touch;
    _touchCancelled = false;
    _touchBeganPosition = _touchMovePosition = p;
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::BEGAN, touch);
    // An ancestor may have cancelled the touch during BEGAN; the widget's own callback then hears
    // nothing of the press, yet the touch stays claimed.
    if (!_touchCancelled)
        pushDownEvent();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*)
{
    if (touch != _trackedTouch)
        return;
    RefPtr<Widget> keep(this);
    const Vec2 p = touch->getLocation();
    _touchMovePosition = p;
    // Sliding off drops the highlight and sliding back restores it; onTouchEnded reads it to tell
    // a click from a cancel.
    if (!_touchCancelled)
        setHighlighted(_enabled && hitTest(p) && isTouchReachable(p));
    propagateTouchEvent(TouchEventType::MOVED, touch);
    if (!_touchCancelled && _trackedTouch == touch)
        moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event*)
{
    if (touch != _trackedTouch)
        return;
    RefPtr<Widget> keep(this);
    _touchEndPosition = touch->getLocation();
    propagateTouchEvent(TouchEventType::ENDED, touch);
    // Tracking may have ended during the call above, for example through onExit.
    if (_trackedTouch != touch)
        return;
    // Both answers are copied before the resets below wipe them. Tracking is cleared before the
    // callbacks, so they find the widget free for a new touch.
    const bool cancelled = _touchCancelled;
    const bool inside = _highlighted && _enabled;
    _trackedTouch = nullptr;
    _touchCancelled = false;
    if (cancelled)
        return;
    setHighlighted(false);
    // A tap without any move counts as inside, because the highlight from onTouchBegan still
    // holds.
    if (inside)
        releaseUpEvent();
    else
        cancelUpEvent();
}

void Widget::onTouchCancelled(Touch* touch, Event*)
{
    if (touch != _trackedTouch)
        return;
    RefPtr<Widget> keep(this);
    _touchEndPosition = touch->getLocation();
    propagateTouchEvent(TouchEventType::CANCELED, touch);
    if (_trackedTouch != touch)
        return;
    const bool cancelled = _touchCancelled;
    _trackedTouch = nullptr;
    _touchCancelled = false;
    // cancelTouch has already sent CANCELED, so it is not sent twice.
    if (cancelled)
        return;
    setHighlighted(false);
    cancelUpEvent();
}

void Widget::cancelTouch()
{
    if (!_trackedTouch || _touchCancelled)
        return;
    RefPtr<Widget> keep(this);
    // The touch stays claimed so that its later phases still reach the ancestors, which took it over.
    _touchCancelled = true;
    setHighlighted(false);
    cancelUpEvent();
}

void Widget::interceptTouchEvent(TouchEventType, Widget*, Touch*) {}

void Widget::propagateTouchEvent(TouchEventType type, Touch* touch)
{
    // Goes from the nearest ancestor to the root, stepping over nodes that are not widgets.
    for (Node* n = getParent(); n; n = n->getParent())
        if (auto* w = dynamic_cast<Widget*>(n))
            w->interceptTouchEvent(type, this, touch);
}

void Widget::onExit()
{
    // A widget taken off the screen mid-touch must not come back pressed.
    _trackedTouch = nullptr;
    _touchCancelled = false;
    setHighlighted(false);
    Node::onExit();
}

void Widget::onPressStateChangedToNormal() {}
void Widget::onPressStateChangedToPressed() {}
void Widget::onPressStateChangedToDisabled() {}

void Widget::pushDownEvent()
{
    if (_touchCallback)
        _touchCallback(this, TouchEventType::BEGAN);
}

void Widget::moveEvent()
{
    if (_touchCallback)
        _touchCallback(this, TouchEventType::MOVED);
}

void Widget::releaseUpEvent()
{
    // The touch callback may release the widget, and _clickCallback is still read after it.
    RefPtr<Widget> keep(this);
    if (_touchCallback)
        _touchCallback(this, TouchEventType::ENDED);
    if (_clickCallback)
        _clickCallback(this);
}

void Widget::cancelUpEvent()
{
    if (_touchCallback)
        _touchCallback(this, TouchEventType::CANCELED);
}

} // namespace engine::ui
