/*
 * Creates the pause dialog; its back key ends in doPauseCancel(), not in the doDialogCancel() that
 * the menus use.
 */
#include "DialogViewStatePause.h"

#include "DialogViewPause.h"
#include "GameController.h"

DialogViewStatePause::DialogViewStatePause() : DialogViewState(State::Pause, "DialogViewStatePause", 0.55f) {}

DialogView* DialogViewStatePause::createDialog()
{
    return DialogViewPause::create(m_controller);
}

void DialogViewStatePause::onBackButton()
{
    click();
    m_controller->doPauseCancel();
}
