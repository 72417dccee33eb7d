/*
 * Builds the tutorial's menu in the same steps as DialogViewMenu: panel, strip, message, buttons,
 * and the strip's place last, once the message has sized the popup. The buttons click and then
 * call the controller.
 */
#include "DialogViewMenuTutorial.h"

#include "GameController.h"

#include "engine/Sprite.h"

DialogViewMenuTutorial* DialogViewMenuTutorial::create(GameController* controller)
{
    return createDialog<DialogViewMenuTutorial>(controller);
}

bool DialogViewMenuTutorial::init()
{
    if (!Node::init())
        return false;
    initPopupPanel();
    m_bottomBackground = addBottomStrip("gfx/dialogs/popup_bottom.png");
    initLabels();
    initMenu();
    placePopupStrip(m_bottomBackground);
    return true;
}

void DialogViewMenuTutorial::initLabels()
{
    growToLabel(addMessageLabel(textOf("IDS_DIALOG_TITLE_MENU_TUTORIAL")));
}

void DialogViewMenuTutorial::initMenu()
{
    addButton(m_bottomBackground, "gfx/dialogs/button_back.png", kButtonBack, 0.25f, 0.2f,
              [this]
              {
                  click();
                  m_controller->doLoadingPlayRide();
              });
    // Going back to the tutorial is a plain closing of the dialog, so OK calls doDialogCancel, as
    // the cancel button of DialogViewMenu does.
    addButton(m_bottomBackground, "gfx/dialogs/button_ok.png", kButtonOk, 0.5f, 0.1f,
              [this]
              {
                  click();
                  m_controller->doDialogCancel();
              });
    addButton(m_bottomBackground, "gfx/dialogs/button_restart.png", kButtonRestart, 0.75f, 0.2f,
              [this]
              {
                  click();
                  m_controller->doRestartTutorial();
              });
}
