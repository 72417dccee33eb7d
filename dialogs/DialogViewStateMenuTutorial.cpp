/*
 * Supplies the dialog for the tutorial menu's state and answers the back key with a click, then
 * the same controller cancel that the ordinary menu uses.
 */
#include "DialogViewStateMenuTutorial.h"

#include "DialogViewMenuTutorial.h"
#include "GameController.h"

DialogViewStateMenuTutorial::DialogViewStateMenuTutorial()
    : DialogViewState(State::MenuTutorial, "DialogMenuTutorial", 0.6f)
{
}

DialogView* DialogViewStateMenuTutorial::createDialog()
{
    return DialogViewMenuTutorial::create(m_controller);
}

void DialogViewStateMenuTutorial::onBackButton()
{
    click();
    m_controller->doDialogCancel();
}
