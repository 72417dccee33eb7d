// The settings row of the tutorial offer before play.
#pragma once

#include "SettingsItemCheckBoxView.h"

/// The check box of the tutorial offer before play: a change sets it, clicks and writes the settings file.
class SettingsItemTutorialView : public SettingsItemCheckBoxView
{
public:
    /// Two-phase creation; autoreleased; null when `init` fails.
    static SettingsItemTutorialView* create(GameController* controller, float width);
    /// The box is selected exactly when the setting is on.
    void refresh() override;

protected:
    SettingsItemTutorialView(GameController* controller, float width)
        : SettingsItemCheckBoxView(controller, width, "IDS_SETTINGS_TUTORIAL", 0.5f)
    {
    }
    void onChanged(bool selected) override;
};
