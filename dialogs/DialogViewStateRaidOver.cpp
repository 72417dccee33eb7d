#include "DialogViewStateRaidOver.h"

#include "DialogViewRaidOver.h"
#include "GameController.h"

DialogViewStateRaidOver::DialogViewStateRaidOver() : DialogViewState(State::RaidOver, "StateDialogRaidOver", 0.55f) {}

DialogView* DialogViewStateRaidOver::createDialog()
{
    return DialogViewRaidOver::create(m_controller);
}

void DialogViewStateRaidOver::onBackButton()
{
    click(); // the dialog stays: only its buttons lead on
}
