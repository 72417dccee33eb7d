/*
 * Draws a horizontal slider from bar, progress and ball sprites and turns touches into a whole
 * number from 0 to _maxPercent. Texture loads and value changes end in layout, which places the
 * sprites from _percent and lets showBall pick the one visible ball. The touch handlers call the
 * Widget handler first, because it decides whether the touch is tracked, and only then move the
 * ball or send events. _contentSize, taken from the bar, is the scale for both drawing and reading
 * touches.
 */
#include "engine/ui/Slider.h"

#include "engine/Sprite.h"
#include "engine/Touch.h"

#include "ui/WidgetSprite.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{

Slider::Slider() = default;

Slider* Slider::create()
{
    return createAutoreleased<Slider>();
}

Slider* Slider::create(const std::string& barTexture, const std::string& normalBallTexture, TextureResType texType)
{
    Slider* s = create();
    // Empty names are refused here because replaceWidgetSprite takes an empty name as a request to
    // clear the slot and reports success.
    if (!s || barTexture.empty() || normalBallTexture.empty() || !s->loadBarTexture(barTexture, texType) ||
        !s->loadSlidBallTextureNormal(normalBallTexture, texType))
        return nullptr; // autoreleased: the pool frees it
    return s;
}

bool Slider::init()
{
    if (!Widget::init())
        return false;
    setTouchEnabled(true);
    return true;
}

bool Slider::loadBarTexture(const std::string& name, TextureResType texType)
{
    if (!replaceWidgetSprite(this, _bar, name, texType, -2))
        return false;
    // The bar sets the widget's size, which layout and percentAt measure against, so this must
    // come before layout. With an empty name the old size stays.
    if (_bar)
        setContentSize(_bar->getContentSize());
    layout();
    return true;
}

bool Slider::loadProgressBarTexture(const std::string& name, TextureResType texType)
{
    if (!replaceWidgetSprite(this, _progress, name, texType, -1))
        return false;
    if (_progress)
    {
        _progress->setAnchorPoint(Vec2(0.0f, 0.5f));
        // Keeps the uncut rectangle. layout cuts from this copy each time; cutting the sprite's
        // current rectangle would shrink it further with every call.
        _progressRect = _progress->getTextureRect();
    }
    layout();
    return true;
}

bool Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                  TextureResType texType)
{
    // Stops at the first failure, and balls replaced before it stay replaced.
    return loadSlidBallTextureNormal(normal, texType) && loadSlidBallTexturePressed(pressed, texType) &&
           loadSlidBallTextureDisabled(disabled, texType);
}

bool Slider::loadSlidBallTextureNormal(const std::string& name, TextureResType texType)
{
    if (!replaceWidgetSprite(this, _ballNormal, name, texType, 1))
        return false;
    layout();
    return true;
}

bool Slider::loadSlidBallTexturePressed(const std::string& name, TextureResType texType)
{
    if (!replaceWidgetSprite(this, _ballPressed, name, texType, 1))
        return false;
    layout();
    return true;
}

bool Slider::loadSlidBallTextureDisabled(const std::string& name, TextureResType texType)
{
    if (!replaceWidgetSprite(this, _ballDisabled, name, texType, 1))
        return false;
    layout();
    return true;
}

void Slider::setPercent(int percent)
{
    percent = std::clamp(percent, 0, _maxPercent);
    // Sends no event: only the touch handlers call notify, so a change made from code is silent.
    if (percent == _percent)
        return;
    _percent = percent;
    layout();
}

void Slider::setMaxPercent(int percent)
{
    // At least 1, because layout divides by it. Lowering the maximum pulls the value along: 80
    // with a new maximum of 50 becomes 50.
    _maxPercent = std::max(1, percent);
    _percent = std::min(_percent, _maxPercent);
    layout();
}

void Slider::layout()
{
    const float w = _contentSize.width, h = _contentSize.height;
    const float share = static_cast<float>(_percent) / static_cast<float>(_maxPercent);
    if (_bar)
        _bar->setPosition(Vec2(w * 0.5f, h * 0.5f));
    if (_progress)
    {
        // The progress picture is cut to the filled share of its width, so it grows from the left end.
        Rect r = _progressRect;
        // Rounds to the nearest whole width: 25 of 100 on a picture 150 wide gives 37.5, cut to
        // 38.
        r.size.width = std::floor(_progressRect.size.width * share + 0.5f);
        _progress->setTextureRect(r);
        _progress->setVisible(r.size.width > 0.0f);
        // Uses the full width, not the cut one, so the left end stays put: a picture 180 wide on a
        // bar of 200 starts at x 10.
        _progress->setPosition(Vec2((w - _progressRect.size.width) * 0.5f, h * 0.5f));
    }
    // Hidden balls move too, so a change of state swaps pictures in place.
    for (Sprite* s : {_ballNormal, _ballPressed, _ballDisabled})
        if (s)
            s->setPosition(Vec2(w * share, h * 0.5f));
    showBall();
}

void Slider::showBall()
{
    // The normal ball stands in for a missing pressed or disabled one.
    Sprite* shown = _ballNormal;
    if (!_bright && _ballDisabled)
        shown = _ballDisabled;
    else if (_bright && _brightStyle == BrightStyle::HIGHLIGHT && _ballPressed)
        shown = _ballPressed;
    for (Sprite* s : {_ballNormal, _ballPressed, _ballDisabled})
        if (s)
            s->setVisible(s == shown);
}

// The three hooks can share showBall because Widget updates _bright and _brightStyle before
// calling them.
void Slider::onPressStateChangedToNormal()
{
    showBall();
}
void Slider::onPressStateChangedToPressed()
{
    showBall();
}
void Slider::onPressStateChangedToDisabled()
{
    showBall();
}

bool Slider::hitTest(const Vec2& worldPoint) const
{
    if (Widget::hitTest(worldPoint))
        return true;
    if (!_ballNormal)
        return false;
    // The ball may stick out past the bar, so it is tested as well. The normal ball serves even
    // while hidden, as layout moves all three together.
    Vec2 p = _ballNormal->convertToNodeSpace(worldPoint);
    const Size& s = _ballNormal->getContentSize();
    return Rect(0, 0, s.width, s.height).containsPoint(p);
}

int Slider::percentAt(const Vec2& worldPoint) const
{
    if (!(_contentSize.width > 0.0f))
        return _percent;
    const float x = convertToNodeSpace(worldPoint).x;
    const float share = std::clamp(x / _contentSize.width, 0.0f, 1.0f);
    // Truncates: x 151 on a width of 200 with maximum 100 gives 75.5, so 75.
    return static_cast<int>(share * static_cast<float>(_maxPercent));
}

void Slider::notify(EventType type)
{
    if (_eventCallback)
        _eventCallback(this, type);
}

bool Slider::onTouchBegan(Touch* touch, Event* event)
{
    if (!Widget::onTouchBegan(touch, event))
        return false;
    RefPtr<Slider> keep(this);
    // Set before the event so that the callback reads the new value.
    setPercent(percentAt(touch->getLocation()));
    notify(EventType::ON_SLIDEBALL_DOWN);
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event)
{
    // Other touches still go to the base class, which passes the phases of a cancelled one on to
    // the ancestors.
    if (touch != _trackedTouch || _touchCancelled)
        return Widget::onTouchMoved(touch, event);
    RefPtr<Slider> keep(this);
    Widget::onTouchMoved(touch, event);
    if (_touchCancelled || _trackedTouch != touch) // a scroll view took the touch over
        return;
    // The ball follows the finger anywhere: keep the pressed look while dragging.
    setHighlighted(true);
    setPercent(percentAt(touch->getLocation()));
    // Sent on every tracked move, even when the value stays the same.
    notify(EventType::ON_PERCENTAGE_CHANGED);
}

void Slider::onTouchEnded(Touch* touch, Event* event)
{
    // Checked before the base call, which clears _trackedTouch and _touchCancelled.
    if (touch != _trackedTouch || _touchCancelled)
        return Widget::onTouchEnded(touch, event);
    RefPtr<Slider> keep(this);
    Widget::onTouchEnded(touch, event);
    notify(EventType::ON_PERCENTAGE_CHANGED);
    notify(EventType::ON_SLIDEBALL_UP);
}

void Slider::onTouchCancelled(Touch* touch, Event* event)
{
    if (touch != _trackedTouch || _touchCancelled)
        return Widget::onTouchCancelled(touch, event);
    RefPtr<Slider> keep(this);
    Widget::onTouchCancelled(touch, event);
    notify(EventType::ON_SLIDEBALL_CANCEL);
}

} // namespace engine::ui
