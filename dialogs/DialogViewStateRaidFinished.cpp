/*
 * Supplies the finished-raid dialog for its state; the back key is consumed with a click, so it
 * cannot skip the result.
 */
#include "DialogViewStateRaidFinished.h"

#include "DialogViewRaidFinished.h"
#include "GameController.h"

DialogViewStateRaidFinished::DialogViewStateRaidFinished()
    : DialogViewState(State::RaidFinished, "StateDialogRaidFinished", 0.55f)
{
}

DialogView* DialogViewStateRaidFinished::createDialog()
{
    return DialogViewRaidFinished::create(m_controller);
}

void DialogViewStateRaidFinished::onBackButton()
{
    click(); // the dialog stays: only its buttons lead on
}
