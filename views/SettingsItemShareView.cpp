/*
 * Turns a press of the row's button into a click and then the controller's forced share request.
 */
#include "SettingsItemShareView.h"

#include "GameController.h"

SettingsItemShareView* SettingsItemShareView::create(GameController* controller, float width)
{
    return make(new SettingsItemShareView(controller, width));
}

void SettingsItemShareView::onPressed(engine::Ref*)
{
    click();
    m_controller->doShareForce();
}
