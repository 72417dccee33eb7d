/*
 * Ties the won-mission dialog to its state; the back key is overridden so that it asks the
 * controller for no cancel and no change of state.
 */
#include "DialogViewStateMissionComplete.h"

#include "DialogViewMissionComplete.h"
#include "GameController.h"

DialogViewStateMissionComplete::DialogViewStateMissionComplete()
    : DialogViewState(State::MissionComplete, "StateDialogMissionComplete", 0.6f)
{
}

DialogView* DialogViewStateMissionComplete::createDialog()
{
    return DialogViewMissionComplete::create(m_controller);
}

void DialogViewStateMissionComplete::onBackButton()
{
    click(); // the dialog stays: only its buttons lead on
}
