// A settings row with a title over a slider from 0 to 100 bound to one setting from 0.0 to 1.0.
#pragma once

#include "SettingsItemView.h"

#include "engine/ui/Slider.h"

/// Dragging the ball sets the value at once (percent / 100); releasing it writes the settings file. The
/// sliders dispatch no click. A drag while the screen has no focus is undone.
class SettingsItemSliderView : public SettingsItemView
{
public:
    /// The title, then the slider below it at 50; the pair is moved up into the row's height.
    bool init() override;
    /// The slider shows the setting × 100, truncated (a stored 0.70 shows 70).
    void refresh() override;
    engine::ui::Slider* getSlider() const { return m_slider; }

protected:
    SettingsItemSliderView(GameController* controller, float width, std::string titleKey)
        : SettingsItemView(controller, width), m_titleKey(std::move(titleKey))
    {
    }

    /// The setting's current value, 0.0 to 1.0.
    virtual float getValue() const = 0;
    /// Puts a new value into the setting (and the settings store in memory).
    virtual void setValue(float value) = 0;

    engine::ui::Slider* m_slider = nullptr; // a child

private:
    void onSlider(engine::Ref* sender, engine::ui::Slider::EventType type);

    std::string m_titleKey;
};
