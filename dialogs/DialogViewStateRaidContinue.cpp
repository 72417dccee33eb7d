/*
 * Creates the raid's continue offer for its state and maps the back key to a click and the
 * controller's refusal of the offer.
 */
#include "DialogViewStateRaidContinue.h"

#include "DialogViewRaidContinue.h"
#include "GameController.h"

DialogViewStateRaidContinue::DialogViewStateRaidContinue()
    : DialogViewState(State::RaidContinue, "DialogViewStateRaidContinue", 0.55f)
{
}

DialogView* DialogViewStateRaidContinue::createDialog()
{
    return DialogViewRaidContinue::create(m_controller);
}

void DialogViewStateRaidContinue::onBackButton()
{
    click();
    m_controller->doContinueCancel();
}
