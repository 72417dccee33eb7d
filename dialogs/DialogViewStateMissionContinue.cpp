/*
 * Creates the mission's continue offer for its state; the back key clicks and then declines
 * through doContinueCancel(), the call that the raid's offer shares.
 */
#include "DialogViewStateMissionContinue.h"

#include "DialogViewMissionContinue.h"
#include "GameController.h"

DialogViewStateMissionContinue::DialogViewStateMissionContinue()
    : DialogViewState(State::MissionContinue, "DialogViewStateMissionContinue", 0.55f)
{
}

DialogView* DialogViewStateMissionContinue::createDialog()
{
    return DialogViewMissionContinue::create(m_controller);
}

void DialogViewStateMissionContinue::onBackButton()
{
    click();
    m_controller->doContinueCancel();
}
