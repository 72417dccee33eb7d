// The settings row that shares the game.
#pragma once

#include "SettingsItemButtonView.h"

/// Its button clicks, then hands the share text to the platform whatever the prompt manager's steps say.
class SettingsItemShareView : public SettingsItemButtonView
{
public:
    /// Two-phase creation; autoreleased; null when `init` fails.
    static SettingsItemShareView* create(GameController* controller, float width);

protected:
    SettingsItemShareView(GameController* controller, float width)
        : SettingsItemButtonView(controller, width, "IDS_SETTINGS_SHARE", "gfx/menu/button_share.png",
                                 "gfx/menu/button_share_hover.png")
    {
    }
    void onPressed(engine::Ref* sender) override;
};
