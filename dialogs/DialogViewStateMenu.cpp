/*
 * Builds the menu dialog when asked and turns the back key into a click followed by the
 * controller's dialog cancel.
 */
#include "DialogViewStateMenu.h"

#include "DialogViewMenu.h"
#include "GameController.h"

DialogViewStateMenu::DialogViewStateMenu() : DialogViewState(State::Menu, "StateDialogSettings", 0.6f) {}

DialogView* DialogViewStateMenu::createDialog()
{
    return DialogViewMenu::create(m_controller);
}

void DialogViewStateMenu::onBackButton()
{
    click();
    m_controller->doDialogCancel();
}
