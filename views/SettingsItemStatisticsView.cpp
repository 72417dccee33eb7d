/*
 * Passes a button press on to the stored callback; create refuses an empty one, because calling an
 * empty std::function throws.
 */
#include "SettingsItemStatisticsView.h"

SettingsItemStatisticsView* SettingsItemStatisticsView::create(GameController* controller, float width,
                                                               Callback callback)
{
    if (!callback)
    {
        return nullptr;
    }
    return make(new SettingsItemStatisticsView(controller, width, std::move(callback)));
}

void SettingsItemStatisticsView::onPressed(engine::Ref* sender)
{
    m_callback(sender);
}
