// The settings row of the tilt power.
#pragma once

#include "SettingsItemSliderView.h"

/// The slider of the tilt power, from 0.0 to 1.0; the change takes effect at once.
class SettingsItemDevicePowerView : public SettingsItemSliderView
{
public:
    /// Two-phase creation; autoreleased; null when `init` fails.
    static SettingsItemDevicePowerView* create(GameController* controller, float width);

protected:
    SettingsItemDevicePowerView(GameController* controller, float width)
        : SettingsItemSliderView(controller, width, "IDS_SETTINGS_DEVICE_POWER")
    {
    }
    float getValue() const override;
    void setValue(float value) override;
};
