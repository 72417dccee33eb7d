/*
 * Builds the briefing from the controller's dialog message, read at creation, so that text must be
 * set before the dialog is asked for.
 */
#include "DialogViewStateMissionInfo.h"

#include "DialogViewMissionInfo.h"
#include "GameController.h"

DialogViewStateMissionInfo::DialogViewStateMissionInfo()
    : DialogViewState(State::MissionInfo, "DialogViewStateMissionInfo", 0.55f)
{
}

DialogView* DialogViewStateMissionInfo::createDialog()
{
    return DialogViewMissionInfo::create(m_controller, m_controller->getDialogMessage());
}

void DialogViewStateMissionInfo::onBackButton()
{
    click();
    m_controller->doDialogCancel();
}
