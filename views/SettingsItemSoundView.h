// The settings row of the sound volume.
#pragma once

#include "SettingsItemSliderView.h"

/// The slider of the sound volume, from 0.0 to 1.0; the change takes effect at once.
class SettingsItemSoundView : public SettingsItemSliderView
{
public:
    /// Two-phase creation; autoreleased; null when `init` fails.
    static SettingsItemSoundView* create(GameController* controller, float width);

protected:
    SettingsItemSoundView(GameController* controller, float width)
        : SettingsItemSliderView(controller, width, "IDS_SETTINGS_SOUND")
    {
    }
    float getValue() const override;
    void setValue(float value) override;
};
