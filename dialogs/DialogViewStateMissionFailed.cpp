/*
 * Supplies the lost-mission dialog for its state and absorbs the back key, so a press makes the
 * click but requests nothing from the controller.
 */
#include "DialogViewStateMissionFailed.h"

#include "DialogViewMissionFailed.h"
#include "GameController.h"

DialogViewStateMissionFailed::DialogViewStateMissionFailed()
    : DialogViewState(State::MissionFailed, "StateDialogMissionFailed", 0.55f)
{
}

DialogView* DialogViewStateMissionFailed::createDialog()
{
    return DialogViewMissionFailed::create(m_controller);
}

void DialogViewStateMissionFailed::onBackButton()
{
    click(); // the dialog stays: only its buttons lead on
}
