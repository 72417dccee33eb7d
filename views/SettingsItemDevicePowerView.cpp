/*
 * Ties the slider row to the controller's tilt power, reading and writing it directly, with no
 * copy held in this class.
 */
#include "SettingsItemDevicePowerView.h"

#include "GameController.h"

SettingsItemDevicePowerView* SettingsItemDevicePowerView::create(GameController* controller, float width)
{
    return make(new SettingsItemDevicePowerView(controller, width));
}

float SettingsItemDevicePowerView::getValue() const
{
    return m_controller->getDevicePower();
}

void SettingsItemDevicePowerView::setValue(float value)
{
    m_controller->setDevicePower(value);
}
