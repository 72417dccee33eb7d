/*
 * Ties the slider row to the controller's tilt sensitivity.
 */
#include "SettingsItemDeviceSensitivityView.h"

#include "GameController.h"

SettingsItemDeviceSensitivityView* SettingsItemDeviceSensitivityView::create(GameController* controller, float width)
{
    return make(new SettingsItemDeviceSensitivityView(controller, width));
}

float SettingsItemDeviceSensitivityView::getValue() const
{
    return m_controller->getDeviceSensitivity();
}

// Hands the slider's number on unchanged; no clamping or saving is done at this level.
void SettingsItemDeviceSensitivityView::setValue(float value)
{
    m_controller->setDeviceSensitivity(value);
}
