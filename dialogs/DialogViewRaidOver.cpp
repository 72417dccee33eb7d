/*
 * Sets up the shared result dialog for a lost raid. Restart calls doRestartLevelRide directly, as
 * DialogViewRaidFinished does, and not the general doRestart.
 */
#include "DialogViewRaidOver.h"

#include "GameController.h"

DialogViewRaidOver::DialogViewRaidOver(GameController* controller)
    : DialogViewResult(controller, {&kGameOverHeader, "IDS_TITLE_GAMEOVER", false, false})
{
}

DialogViewRaidOver* DialogViewRaidOver::create(GameController* controller)
{
    return createDialog<DialogViewRaidOver>(controller);
}

void DialogViewRaidOver::menuRestartCallback(engine::Ref*)
{
    click();
    m_controller->doRestartLevelRide();
}
