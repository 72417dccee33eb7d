/*
 * Binds the check box to the controller's intro setting: refresh reads it, and a change is set
 * before saveConfig so that the new value is written.
 */
#include "SettingsItemIntroView.h"

#include "GameController.h"

SettingsItemIntroView* SettingsItemIntroView::create(GameController* controller, float width)
{
    return make(new SettingsItemIntroView(controller, width));
}

void SettingsItemIntroView::refresh()
{
    if (m_checkBox)
    {
        m_checkBox->setSelected(m_controller->isIntroOnLaunch());
    }
}

void SettingsItemIntroView::onChanged(bool selected)
{
    click();
    m_controller->setIntroOnLaunch(selected);
    m_controller->saveConfig();
}
