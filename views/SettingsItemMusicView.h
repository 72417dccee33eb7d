// The settings row of the music volume.
#pragma once

#include "SettingsItemSliderView.h"

/// The slider of the music volume, from 0.0 to 1.0; the change takes effect at once.
class SettingsItemMusicView : public SettingsItemSliderView
{
public:
    /// Two-phase creation; autoreleased; null when `init` fails.
    static SettingsItemMusicView* create(GameController* controller, float width);

protected:
    SettingsItemMusicView(GameController* controller, float width)
        : SettingsItemSliderView(controller, width, "IDS_SETTINGS_MUSIC")
    {
    }
    float getValue() const override;
    void setValue(float value) override;
};
