// A button that shows one icon and brightens it while pressed; the base of the campaign and mission tiles.
#pragma once

#include "engine/Sprite.h"
#include "engine/ui/Widget.h"

#include <string>

/// A widget with one icon sprite (anchored at its lower-left corner; the button's content size is the
/// icon's). Each change of the widget's press state runs the matching look once: pressed draws the icon with
/// the brightness program, normal with the standard program, disabled changes nothing.
class CustomButton : public engine::ui::Widget
{
public:
    /// The look applied last; None before the first change, so the first change always applies.
    enum class RenderState : int
    {
        Normal = 0,
        Pressed = 1,
        Disabled = 2,
        None = 3,
    };

    /// Two-phase creation with touch enabled; autoreleased; null when init fails.
    static CustomButton* create(const std::string& image, bool fromSheet);
    /// Subclasses construct, then call init.
    CustomButton() = default;

    using engine::ui::Widget::init;
    /// The widget's initialisation, then the icon from the sprite-frame cache (`fromSheet`) or from the image
    /// file of that name; false when either fails.
    virtual bool init(const std::string& image, bool fromSheet);

    /// Sets the icon's anchor when there is an icon.
    void setIconAnchorPoint(const engine::Vec2& anchor);
    /// Runs the look of `state` when it differs from the one stored, then stores it. Ignored until `init` has
    /// finished: the widget's own initialisation changes the press state before a subclass's members exist.
    void setRenderState(RenderState state);
    RenderState getRenderState() const { return m_renderState; }
    engine::Sprite* getIcon() const { return m_icon; }
    /// The factor of the pressed look (1.15).
    float getBrightness() const { return m_brightness; }

    /// The looks; subclasses call these first.
    virtual void onChangedToNormal();
    virtual void onChangedToPressed();
    virtual void onChangedToDisabled();

protected:
    void onPressStateChangedToNormal() override { setRenderState(RenderState::Normal); }
    void onPressStateChangedToPressed() override { setRenderState(RenderState::Pressed); }
    void onPressStateChangedToDisabled() override { setRenderState(RenderState::Disabled); }

    RenderState m_renderState = RenderState::None;
    bool m_ready = false; // init has finished
    engine::Sprite* m_icon = nullptr; // a child
    float m_brightness = 1.15f;
};
