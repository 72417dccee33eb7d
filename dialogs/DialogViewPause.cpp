/*
 * Shows the pause text over a single OK button. init lets the text size the popup before it places
 * the strip.
 */
#include "DialogViewPause.h"

#include "GameController.h"

#include "engine/Sprite.h"

DialogViewPause* DialogViewPause::create(GameController* controller)
{
    return createDialog<DialogViewPause>(controller);
}

bool DialogViewPause::init()
{
    if (!Node::init())
        return false;
    initPopupPanel();
    m_bottomBackground = addBottomStrip("gfx/dialogs/dialog_bottom_bkg.png");
    initLabels();
    initMenu();
    placeDialogStrip(m_bottomBackground);
    return true;
}

void DialogViewPause::initLabels()
{
    growToLabel(addMessageLabel(textOf("IDS_PAUSE_GAME")));
}

void DialogViewPause::initMenu()
{
    addButton(m_bottomBackground, "gfx/dialogs/button_ok.png", kButtonOk, 0.5f, 0.0f,
              [this]
              {
                  click();
                  // Not doDialogCancel, which the other OK buttons here use: leaving the pause may
                  // also have to resume play.
                  m_controller->doPauseCancel();
              });
}
