// The settings row that opens the store's rating prompt.
#pragma once

#include "SettingsItemButtonView.h"

/// Its button clicks, then asks for the rating prompt whatever the prompt manager's steps say.
class SettingsItemRateView : public SettingsItemButtonView
{
public:
    /// Two-phase creation; autoreleased; null when `init` fails.
    static SettingsItemRateView* create(GameController* controller, float width);

protected:
    SettingsItemRateView(GameController* controller, float width)
        : SettingsItemButtonView(controller, width, "IDS_SETTINGS_RATE", "gfx/menu/button_rate.png",
                                 "gfx/menu/button_rate_hover.png")
    {
    }
    void onPressed(engine::Ref* sender) override;
};
