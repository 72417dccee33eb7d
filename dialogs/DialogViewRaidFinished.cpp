/*
 * Sets up the shared result dialog for a finished raid, with the header and title of a completed
 * mission. Next leads to the outro and restart to the raid, both through the controller.
 */
#include "DialogViewRaidFinished.h"

#include "GameController.h"

DialogViewRaidFinished::DialogViewRaidFinished(GameController* controller)
    : DialogViewResult(controller, {&kCompleteHeader, "IDS_TITLE_MISSION_COMPLETE", false, true})
{
}

DialogViewRaidFinished* DialogViewRaidFinished::create(GameController* controller)
{
    return createDialog<DialogViewRaidFinished>(controller);
}

void DialogViewRaidFinished::menuNextCallback(engine::Ref*)
{
    click();
    m_controller->doLoadingOutro();
}

void DialogViewRaidFinished::menuRestartCallback(engine::Ref*)
{
    click();
    m_controller->doRestartLevelRide();
}
