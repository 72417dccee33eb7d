/*
 * Binds the check box to the controller's tutorial setting: refresh reads it, and a change is set
 * before saveConfig so that the new value is written.
 */
#include "SettingsItemTutorialView.h"

#include "GameController.h"

SettingsItemTutorialView* SettingsItemTutorialView::create(GameController* controller, float width)
{
    return make(new SettingsItemTutorialView(controller, width));
}

void SettingsItemTutorialView::refresh()
{
    if (m_checkBox)
    {
        m_checkBox->setSelected(m_controller->isTutorialActive());
    }
}

void SettingsItemTutorialView::onChanged(bool selected)
{
    click();
    m_controller->setTutorialActive(selected);
    m_controller->saveConfig();
}
