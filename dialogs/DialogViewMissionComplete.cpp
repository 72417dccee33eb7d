/*
 * Sets up the shared result dialog for a won mission and answers its next and restart buttons
 * through the controller.
 */
#include "DialogViewMissionComplete.h"

#include "Game.h"
#include "GameController.h"

DialogViewMissionComplete::DialogViewMissionComplete(GameController* controller)
    : DialogViewResult(controller, {&kCompleteHeader, "IDS_TITLE_MISSION_COMPLETE", true, true})
{
}

DialogViewMissionComplete* DialogViewMissionComplete::create(GameController* controller)
{
    return createDialog<DialogViewMissionComplete>(controller);
}

void DialogViewMissionComplete::menuNextCallback(engine::Ref*)
{
    click();
    Game* game = m_controller->getGame();
    // Must come before doNextLevelStage, which relies on the move having succeeded. A refusal and
    // a missing game both end in the main menu.
    if (game && game->moveToNextMission())
        m_controller->doNextLevelStage();
    else
        m_controller->doLoadingMainMenu();
}

void DialogViewMissionComplete::menuRestartCallback(engine::Ref*)
{
    click();
    m_controller->doRestartLevelStage();
}
