/*
 * Builds the in-game menu: a message over three buttons on a strip, each of which clicks and then
 * hands the choice to the controller. The strip is made before the buttons, which are added to it,
 * but gets its place at the end of init.
 */
#include "DialogViewMenu.h"

#include "GameController.h"

#include "engine/Sprite.h"

DialogViewMenu* DialogViewMenu::create(GameController* controller)
{
    return createDialog<DialogViewMenu>(controller);
}

bool DialogViewMenu::init()
{
    if (!Node::init())
        return false;
    initPopupPanel();
    m_bottomBackground = addBottomStrip("gfx/dialogs/popup_bottom.png");
    initLabels();
    initMenu();
    // Comes after initLabels, which fits the popup to its message; placed earlier, the strip would
    // go by the old size.
    placePopupStrip(m_bottomBackground);
    return true;
}

void DialogViewMenu::initLabels()
{
    growToLabel(addMessageLabel(textOf("IDS_DIALOG_TITLE_MENU")));
}

void DialogViewMenu::initMenu()
{
    addButton(m_bottomBackground, "gfx/dialogs/button_back.png", kButtonBack, 0.25f, 0.2f,
              [this]
              {
                  click();
                  m_controller->doLoadingMainMenu();
              });
    addButton(m_bottomBackground, "gfx/dialogs/button_restart.png", kButtonRestart, 0.5f, 0.1f,
              [this]
              {
                  click();
                  m_controller->doRestart();
              });
    addButton(m_bottomBackground, "gfx/dialogs/button_cancel.png", kButtonCancel, 0.75f, 0.2f,
              [this]
              {
                  click();
                  m_controller->doDialogCancel();
              });
}
