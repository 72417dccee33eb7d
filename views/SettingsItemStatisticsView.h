// The settings row that leads to the statistics page.
#pragma once

#include "SettingsItemButtonView.h"

#include <functional>

/// Its button runs the callback given at creation, with the button as the sender; the row itself sends and
/// changes nothing (the callback clicks and changes the page).
class SettingsItemStatisticsView : public SettingsItemButtonView
{
public:
    using Callback = std::function<void(engine::Ref*)>;

    /// Two-phase creation; autoreleased; null when `init` fails or the callback is empty.
    static SettingsItemStatisticsView* create(GameController* controller, float width, Callback callback);

protected:
    SettingsItemStatisticsView(GameController* controller, float width, Callback callback)
        : SettingsItemButtonView(controller, width, "IDS_SETTINGS_STATISTICS", "gfx/menu/button_stats.png",
                                 "gfx/menu/button_stats_hover.png"),
          m_callback(std::move(callback))
    {
    }
    void onPressed(engine::Ref* sender) override;

private:
    Callback m_callback;
};
