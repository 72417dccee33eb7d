// A scrolling area: an inner container larger than the view, dragged with inertia and clipped to the view.
#pragma once

#include "engine/ui/Widget.h"

#include <functional>

namespace engine::ui
{

/// A scroll view. Children added to it go into the inner container, a node anchored at its lower-left corner
/// whose position is the scroll offset: (0, view height − inner height) shows the top of the content, (0, 0)
/// its bottom. The inner container is never smaller than the view.
///
/// Drawing is clipped to the view's rectangle (as an axis-aligned box in the frame), and touches outside it do
/// not reach the children. A finger that starts on a child widget scrolls the view once it has moved more than
/// getChildCancelDistance() points: the child is then told CANCELED (Widget::cancelTouch) and the view follows
/// the finger. On release the content keeps moving with the finger's speed and slows down (inertia). Without
/// bounce the offset stays within its limits; with bounce the content can be pulled past them and springs back.
///
/// Positions and percentages set in code (jumpTo..., scrollTo..., setInnerContainerPosition) fire no event.
class ScrollView : public Widget
{
public:
    enum class Direction
    {
        NONE,
        VERTICAL,
        HORIZONTAL,
        BOTH,
    };
    /// Events told to addEventListener callbacks, for movement the user caused.
    enum class EventType
    {
        SCROLL_TO_TOP,    ///< the content reached its top limit
        SCROLL_TO_BOTTOM, ///< the content reached its bottom limit
        SCROLLING,        ///< the content moved (drag, inertia or spring back)
        BOUNCE_TOP,       ///< the content sprang back from past its top
        BOUNCE_BOTTOM,    ///< the content sprang back from past its bottom
        SCROLLING_ENDED,  ///< the content came to rest after the user moved it
    };
    /// Whether a background colour is drawn under the content.
    enum class BackGroundColorType
    {
        NONE,
        SOLID,
    };
    using ccScrollViewCallback = std::function<void(Ref*, EventType)>;

    /// An empty vertical scroll view; autoreleased.
    static ScrollView* create();
    bool init() override;
    ~ScrollView() override;

    /// Scrolling direction; only vertical scrolling is supported, the others keep the content still.
    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }

    /// The inner container (children of the scroll view live here).
    Node* getInnerContainer() const { return _inner; }
    /// Resizes the content, at least to the view's size, keeping its top at the view's top.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    /// Places the inner container; the offset is used as given (not limited).
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void setBounceEnabled(bool enabled) { _bounceEnabled = enabled; }
    bool isBounceEnabled() const { return _bounceEnabled; }
    void setInertiaScrollEnabled(bool enabled) { _inertiaEnabled = enabled; }
    bool isInertiaScrollEnabled() const { return _inertiaEnabled; }
    /// A thin bar along the right edge that shows the visible part of the content (on by default).
    void setScrollBarEnabled(bool enabled) { _scrollBarEnabled = enabled; }
    bool isScrollBarEnabled() const { return _scrollBarEnabled; }
    void setScrollBarColor(const Color3B& color) { _scrollBarColor = color; }
    void setScrollBarOpacity(uint8_t opacity) { _scrollBarOpacity = opacity; }
    void setScrollBarWidth(float width) { _scrollBarWidth = width; }
    /// Clipping of drawing and touches to the view (on by default).
    void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }
    bool isClippingEnabled() const { return _clippingEnabled; }
    /// The view's rectangle in world space (bounding box under the current transform).
    Rect getClippingWorldRect() const;
    /// How far a finger started on a child must move before the view takes the touch over.
    float getChildCancelDistance() const { return _childCancelDistance; }
    void setChildCancelDistance(float points) { _childCancelDistance = points; }

    void setBackGroundColorType(BackGroundColorType type) { _backgroundType = type; }
    BackGroundColorType getBackGroundColorType() const { return _backgroundType; }
    void setBackGroundColor(const Color3B& color) { _backgroundColor = color; }
    const Color3B& getBackGroundColor() const { return _backgroundColor; }
    void setBackGroundColorOpacity(uint8_t opacity) { _backgroundOpacity = opacity; }
    uint8_t getBackGroundColorOpacity() const { return _backgroundOpacity; }

    /// Moves the content to its top / bottom / a percentage (0 top, 100 bottom) at once.
    void jumpToTop();
    void jumpToBottom();
    void jumpToPercentVertical(float percent);
    /// The same over `seconds` (0: at once); `attenuated` eases out.
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    /// Where the content stands now: 0 at its top, 100 at its bottom (0 when nothing can scroll).
    float getScrolledPercentVertical() const;
    /// Stops inertia, spring back and code-started scrolling.
    void stopAutoScroll();
    /// True while the content moves on its own (inertia, spring back, scrollTo...).
    bool isAutoScrolling() const { return _mode != Mode::IDLE && _mode != Mode::DRAGGING; }
    /// True while a finger drags the content.
    bool isDragging() const { return _mode == Mode::DRAGGING; }

    /// The callback for user-caused movement (replaces an earlier one).
    void addEventListener(const ccScrollViewCallback& callback) { _eventCallback = callback; }

    // Children go into the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void setContentSize(const Size& size) override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

    ScrollView();

private:
    enum class Mode
    {
        IDLE,
        DRAGGING,
        INERTIA,
        SPRING_BACK,
        AUTO,
    };

    float minOffset() const; // offset that shows the top of the content
    float maxOffset() const { return 0.0f; }
    bool canScroll() const;
    void moveBy(float dy, bool byUser);
    void setOffset(float y, bool byUser);
    void beginTracking(Touch* touch);
    void dragTo(Touch* touch);
    void releaseDrag();
    void startAuto(float target, float seconds, bool attenuated);
    void notify(EventType type);
    void settle();

    Node* _inner = nullptr; // child of the node itself, never of the inner container's forwarding
    Direction _direction = Direction::VERTICAL;
    bool _bounceEnabled = false;
    bool _inertiaEnabled = true;
    bool _clippingEnabled = true;
    bool _scrollBarEnabled = true;
    Color3B _scrollBarColor{52, 65, 87};
    uint8_t _scrollBarOpacity = 100;
    float _scrollBarWidth = 4.0f;
    BackGroundColorType _backgroundType = BackGroundColorType::NONE;
    Color3B _backgroundColor = Color3B::WHITE;
    uint8_t _backgroundOpacity = 255;
    float _childCancelDistance = 8.0f;

    Mode _mode = Mode::IDLE;
    Touch* _dragTouch = nullptr; // only compared
    bool _dragFromChild = false; // the finger started on a child widget and has not yet moved enough
    Vec2 _dragStart;
    float _pendingDistance = 0.0f; // moved since the last update, for the speed estimate
    float _velocity = 0.0f;        // points per second along y
    float _autoFrom = 0.0f;
    float _autoTo = 0.0f;
    float _autoTime = 0.0f;
    float _autoElapsed = 0.0f;
    bool _autoAttenuated = false;
    bool _userMoved = false; // SCROLLING_ENDED is owed when the content comes to rest
    ccScrollViewCallback _eventCallback;
};

} // namespace engine::ui
