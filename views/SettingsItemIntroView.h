// The settings row of the intro at launch.
#pragma once

#include "SettingsItemCheckBoxView.h"

/// The check box of the intro at launch: a change sets it, clicks and writes the settings file.
class SettingsItemIntroView : public SettingsItemCheckBoxView
{
public:
    /// Two-phase creation; autoreleased; null when `init` fails.
    static SettingsItemIntroView* create(GameController* controller, float width);
    /// The box is selected exactly when the setting is on.
    void refresh() override;

protected:
    SettingsItemIntroView(GameController* controller, float width)
        : SettingsItemCheckBoxView(controller, width, "IDS_SETTINGS_INTRO", 0.5f)
    {
    }
    void onChanged(bool selected) override;
};
