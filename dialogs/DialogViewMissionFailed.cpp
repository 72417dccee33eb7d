/*
 * Sets up the shared result dialog for a lost mission. Restart is the one answer defined here, and
 * doRestart leaves the choice of level to the controller.
 */
#include "DialogViewMissionFailed.h"

#include "GameController.h"

DialogViewMissionFailed::DialogViewMissionFailed(GameController* controller)
    : DialogViewResult(controller, {&kGameOverHeader, "IDS_TITLE_MISSION_FAILED", false, false})
{
}

DialogViewMissionFailed* DialogViewMissionFailed::create(GameController* controller)
{
    return createDialog<DialogViewMissionFailed>(controller);
}

void DialogViewMissionFailed::menuRestartCallback(engine::Ref*)
{
    click();
    m_controller->doRestart();
}
