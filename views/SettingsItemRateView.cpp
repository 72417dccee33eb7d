/*
 * Turns a press of the row's button into a click and then the controller's forced rating request.
 */
#include "SettingsItemRateView.h"

#include "GameController.h"

SettingsItemRateView* SettingsItemRateView::create(GameController* controller, float width)
{
    return make(new SettingsItemRateView(controller, width));
}

void SettingsItemRateView::onPressed(engine::Ref*)
{
    click();
    m_controller->doRateForce();
}
