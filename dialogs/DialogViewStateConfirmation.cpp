/*
 * Serves two confirmation popups from one state class, choosing the text and the buttons by the
 * State passed to setup. The base setup calls back into createDialog, which wires each button to a
 * method here that clicks and then passes the request to the controller.
 */
#include "DialogViewStateConfirmation.h"

#include "DialogViewConfirmation.h"
#include "GameController.h"
#include "LanguageManager.h"

DialogViewStateConfirmation::DialogViewStateConfirmation()
    : DialogViewState(State::DialogBase, "StateDialogConfirmationStopGame", 0.55f)
{
}

void DialogViewStateConfirmation::setup(GameController* controller, State state)
{
    // The State must be stored before the base setup runs, because createDialog, called from
    // there, switches on it.
    m_state = state;
    DialogViewState::setup(controller);
}

DialogView* DialogViewStateConfirmation::createDialog()
{
    LanguageManager* language = m_controller->getLanguageManager();
    // Without a language manager the text is empty, but the dialog is still requested.
    auto textOf = [language](const char* key) { return language ? language->getString(key) : std::string(); };
    switch (m_state)
    {
    case State::ConfirmStopGame:
        // Three callbacks ask for main menu, restart and cancel; the exit case below passes two
        // and so has no restart.
        return DialogViewConfirmation::create(
            m_controller, textOf("IDS_EXIT_GAME"), [this](engine::Ref* sender) { menuMainMenuCallback(sender); },
            [this](engine::Ref* sender) { menuRestartCallback(sender); },
            [this](engine::Ref* sender) { menuCancelCallback(sender); });
    case State::ConfirmExitGame:
        return DialogViewConfirmation::create(
            m_controller, textOf("IDS_EXIT_APP"), [this](engine::Ref* sender) { menuExitCallback(sender); },
            [this](engine::Ref* sender) { menuCancelCallback(sender); });
    default:
        // For any other State the overlay is built without a dialog.
        return nullptr;
    }
}

void DialogViewStateConfirmation::menuMainMenuCallback(engine::Ref*)
{
    click();
    m_controller->doLoadingMainMenu();
}

void DialogViewStateConfirmation::menuRestartCallback(engine::Ref*)
{
    click();
    m_controller->doRestart();
}

void DialogViewStateConfirmation::menuExitCallback(engine::Ref*)
{
    click();
    m_controller->doExit();
}

void DialogViewStateConfirmation::menuCancelCallback(engine::Ref*)
{
    click();
    m_controller->doDialogCancel();
}

void DialogViewStateConfirmation::onBackButton()
{
    click();
    m_controller->doDialogCancel();
}
