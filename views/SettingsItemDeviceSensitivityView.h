// The settings row of the tilt sensitivity.
#pragma once

#include "SettingsItemSliderView.h"

/// The slider of the tilt sensitivity, from 0.0 to 1.0; the change takes effect at once.
class SettingsItemDeviceSensitivityView : public SettingsItemSliderView
{
public:
    /// Two-phase creation; autoreleased; null when `init` fails.
    static SettingsItemDeviceSensitivityView* create(GameController* controller, float width);

protected:
    SettingsItemDeviceSensitivityView(GameController* controller, float width)
        : SettingsItemSliderView(controller, width, "IDS_SETTINGS_DEVICE_SENSITIVITY")
    {
    }
    float getValue() const override;
    void setValue(float value) override;
};
