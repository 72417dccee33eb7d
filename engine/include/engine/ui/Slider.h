// A horizontal slider: a bar, a progress bar filling it from the left, and a ball at the current percent.
#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine
{
class Sprite;
}

namespace engine::ui
{

/// A slider widget, touch enabled from creation; its content size is the bar's. The percent runs from 0 at
/// the bar's left end to the maximum percent (100 by default) at its right end, a whole number. A touch that
/// begins on the bar or on the ball sets the percent from the finger's x and tells ON_SLIDEBALL_DOWN; every
/// move sets it again and tells ON_PERCENTAGE_CHANGED (the finger may leave the bar; the percent is limited);
/// the release tells ON_PERCENTAGE_CHANGED, then ON_SLIDEBALL_UP; a cancelled touch tells ON_SLIDEBALL_CANCEL.
/// setPercent in code tells nothing.
class Slider : public Widget
{
public:
    enum class EventType
    {
        ON_PERCENTAGE_CHANGED,
        ON_SLIDEBALL_DOWN,
        ON_SLIDEBALL_UP,
        ON_SLIDEBALL_CANCEL,
    };
    using ccSliderCallback = std::function<void(Ref*, EventType)>;

    /// A slider without pictures; autoreleased.
    static Slider* create();
    /// A slider with a bar and a ball picture; null when either cannot be loaded.
    static Slider* create(const std::string& barTexture, const std::string& normalBallTexture,
                          TextureResType texType = TextureResType::LOCAL);
    bool init() override;

    /// The pictures; each returns false when a named picture cannot be loaded (empty names: none).
    bool loadBarTexture(const std::string& name, TextureResType texType = TextureResType::LOCAL);
    bool loadProgressBarTexture(const std::string& name, TextureResType texType = TextureResType::LOCAL);
    bool loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "", TextureResType texType = TextureResType::LOCAL);
    bool loadSlidBallTextureNormal(const std::string& name, TextureResType texType = TextureResType::LOCAL);
    bool loadSlidBallTexturePressed(const std::string& name, TextureResType texType = TextureResType::LOCAL);
    bool loadSlidBallTextureDisabled(const std::string& name, TextureResType texType = TextureResType::LOCAL);

    /// Moves the ball without telling the event callback; limited to 0..max percent.
    void setPercent(int percent);
    int getPercent() const { return _percent; }
    /// The percent at the bar's right end (at least 1).
    void setMaxPercent(int percent);
    int getMaxPercent() const { return _maxPercent; }
    /// The callback for user changes (replaces an earlier one).
    void addEventListener(const ccSliderCallback& callback) { _eventCallback = callback; }

    /// The bar or the ball holds the point.
    bool hitTest(const Vec2& worldPoint) const override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    Sprite* getBarRenderer() const { return _bar; }
    Sprite* getProgressBarRenderer() const { return _progress; }
    Sprite* getSlidBallRenderer() const { return _ballNormal; }

    Slider();

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    int percentAt(const Vec2& worldPoint) const;
    void layout();
    void showBall();
    void notify(EventType type);

    Sprite* _bar = nullptr; // children
    Sprite* _progress = nullptr;
    Rect _progressRect; // the progress picture's whole texture rectangle
    Sprite* _ballNormal = nullptr;
    Sprite* _ballPressed = nullptr;
    Sprite* _ballDisabled = nullptr;
    int _percent = 0;
    int _maxPercent = 100;
    ccSliderCallback _eventCallback;
};

} // namespace engine::ui
