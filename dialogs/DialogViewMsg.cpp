/*
 * Shows one translated message over an OK button that closes the dialog. The key is kept from
 * construction and translated in init, where the message sizes the popup before the strip gets its
 * place.
 */
#include "DialogViewMsg.h"

#include "GameController.h"

#include "engine/Sprite.h"

DialogViewMsg* DialogViewMsg::create(GameController* controller, const std::string& textKey)
{
    return createDialog<DialogViewMsg>(controller, textKey);
}

bool DialogViewMsg::init()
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

void DialogViewMsg::initLabels()
{
    growToLabel(addMessageLabel(textOf(m_textKey)));
}

void DialogViewMsg::initMenu()
{
    // Needs the strip, so init makes that first.
    addButton(m_bottomBackground, "gfx/dialogs/button_ok.png", kButtonOk, 0.5f, 0.0f,
              [this]
              {
                  click();
                  m_controller->doDialogCancel();
              });
}
