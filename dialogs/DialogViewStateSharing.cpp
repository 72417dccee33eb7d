/*
 * Creates the sharing prompt and routes the back key to the dialog's static putOff(); a click()
 * here would sound twice.
 */
#include "DialogViewStateSharing.h"

#include "DialogViewSharing.h"
#include "GameController.h"

DialogViewStateSharing::DialogViewStateSharing() : DialogViewState(State::Sharing, "DialogViewStateSharing", 0.55f) {}

DialogView* DialogViewStateSharing::createDialog()
{
    return DialogViewSharing::create(m_controller);
}

void DialogViewStateSharing::onBackButton()
{
    DialogViewSharing::putOff(m_controller);
}
