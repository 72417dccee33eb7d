// Base of the touchable user-interface widgets: touch tracking, enabled/bright/highlighted states, callbacks.
#pragma once

#include "engine/EventListenerTouch.h"
#include "engine/Node.h"

#include <functional>

namespace engine
{
class EventListenerTouchOneByOne;
class Event;
class Touch;
} // namespace engine

namespace engine::ui
{

/// A touchable node. With touch enabled it claims a touch that begins inside its content rectangle while it
/// is enabled, it and all its ancestors are visible, and the point is not clipped away by an ancestor that
/// clips (a ScrollView, a clipping rectangle node). It then reports BEGAN, MOVED while the finger moves, and on
/// release ENDED when the finger is still inside (then the click callback runs) or CANCELED otherwise.
///
/// Looks: the press-state hooks run when the look changes: onPressStateChangedToPressed while highlighted,
/// onPressStateChangedToNormal when released or re-enabled, onPressStateChangedToDisabled when made not bright
/// (setEnabled(false) does that). Values set in code (setEnabled, setHighlighted) fire no touch callback.
///
/// Opacity and colour cascade to the widget's children (its pictures and title).
///
/// Widgets that hold other widgets (ScrollView) see their descendants' touches through interceptTouchEvent and
/// may take a touch over with cancelTouch().
class Widget : public Node
{
public:
    /// Phases reported to touch callbacks.
    enum class TouchEventType
    {
        BEGAN,
        MOVED,
        ENDED,
        CANCELED,
    };
    /// Where a picture name is looked up: an image file, or a frame of the sprite-frame cache.
    enum class TextureResType
    {
        LOCAL,
        PLIST,
    };
    /// The look a bright widget shows.
    enum class BrightStyle
    {
        NONE,
        NORMAL,
        HIGHLIGHT,
    };

    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;

    /// A plain widget; autoreleased.
    static Widget* create();
    bool init() override;
    ~Widget() override;

    /// An enabled widget takes touches; a disabled one shows its disabled look (setBright(enabled)).
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    /// Not bright shows the disabled look; bright shows the normal (or pressed) look.
    void setBright(bool bright);
    bool isBright() const { return _bright; }
    /// Switches between the normal and the pressed look of a bright widget.
    void setBrightStyle(BrightStyle style);
    BrightStyle getBrightStyle() const { return _brightStyle; }
    /// The pressed look (true) or the normal one; set while a touch is held inside.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }

    /// Registers or removes the widget's touch listener (scene-graph priority).
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    /// Whether a touch the widget claims is kept from listeners behind it (true by default).
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }

    /// The callback for every phase of touches the widget claims (replaces an earlier one).
    void addTouchEventListener(const ccWidgetTouchCallback& callback) { _touchCallback = callback; }
    /// The callback for a touch released inside (after the ENDED touch callback).
    void addClickEventListener(const ccWidgetClickCallback& callback) { _clickCallback = callback; }

    /// True when the world point lies in the content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    /// True when the world point could reach this node: it and its ancestors are visible and no clipping
    /// ancestor cuts the point away.
    bool isTouchReachable(const Vec2& worldPoint) const;

    /// Where the claimed touch began, is now, ended (world points).
    const Vec2& getTouchBeganPosition() const { return _touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return _touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return _touchEndPosition; }
    /// True while the widget tracks a touch.
    bool isTracking() const { return _trackedTouch != nullptr && !_touchCancelled; }

    /// Ends the tracked touch for this widget: unhighlights it and reports CANCELED; later moves and the
    /// release of that touch are ignored. Nothing happens when no touch is tracked.
    void cancelTouch();

    /// Touch handlers the listener calls; subclasses extend them (call the base).
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    /// Called on every widget ancestor for each phase of a descendant's touch; `sender` is the descendant.
    /// Empty here.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    void onExit() override;

    Widget();

protected:
    /// Press-state hooks: the look to show now. Empty here.
    virtual void onPressStateChangedToNormal();
    virtual void onPressStateChangedToPressed();
    virtual void onPressStateChangedToDisabled();

    /// Report a phase to the callbacks (subclasses add their own events around them).
    virtual void pushDownEvent();
    virtual void moveEvent();
    virtual void releaseUpEvent();
    virtual void cancelUpEvent();

    /// Tells every widget ancestor about a phase of this widget's touch.
    void propagateTouchEvent(TouchEventType type, Touch* touch);

    bool _enabled = true;
    bool _bright = true;
    bool _highlighted = false;
    bool _touchEnabled = false;
    bool _swallowTouches = true;
    BrightStyle _brightStyle = BrightStyle::NONE;
    Vec2 _touchBeganPosition;
    Vec2 _touchMovePosition;
    Vec2 _touchEndPosition;
    Touch* _trackedTouch = nullptr; // only compared, never dereferenced after the touch ends
    bool _touchCancelled = false;   // taken over by an ancestor: later phases only propagate

private:
    ccWidgetTouchCallback _touchCallback;
    ccWidgetClickCallback _clickCallback;
    RefPtr<EventListenerTouchOneByOne> _touchListener;
};

} // namespace engine::ui
