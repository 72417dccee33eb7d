/*
 * Shows whatever dialog message the controller holds when the dialog is created; the mission
 * briefing reads the same text.
 */
#include "DialogViewStateMsg.h"

#include "DialogViewMsg.h"
#include "GameController.h"

DialogViewStateMsg::DialogViewStateMsg() : DialogViewState(State::Message, "DialogViewStateMsg", 0.55f) {}

DialogView* DialogViewStateMsg::createDialog()
{
    return DialogViewMsg::create(m_controller, m_controller->getDialogMessage());
}

void DialogViewStateMsg::onBackButton()
{
    click();
    m_controller->doDialogCancel();
}
